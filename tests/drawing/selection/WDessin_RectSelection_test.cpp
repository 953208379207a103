// Rectangle selection: inside or crossing, toggling, whole groups, the layers examined, and the
// live preview drawn while the rubber band is dragged.

#include "drawing/SelectionTestSupport.h"

#include "platform/graphics/Graphics.h"

#include <QCursor>
#include <QImage>

#include <algorithm>
#include <cmath>

using namespace seltest;

namespace {

class RectSelection : public SelectionTest {
protected:
    // A rubber band pressed at (x0, y0) and released at (x1, y1), drawing units at zoom 1.
    void band(double x0, double y0, double x1, double y1)
    {
        Objet_Dessin& f = *w->Liste_Objet(0);
        f.LPointsX(0) = x0;
        f.LPointsY(0) = y0;
        f.LPointsX(1) = x1;
        f.LPointsY(1) = y1;
        f.Min_Max();
        Module1::XClic = x0;
    }
    void release(double x1) { w->Select_In_Rect(0, static_cast<int64_t>(x1), 0); }

    // A preview with the pointer resting where the paint was made for.
    QImage preview(int64_t x, int64_t y)
    {
        QCursor::setPos(w->Canvas1->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y))));
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        vk::Graphics g(&image);
        w->Select_In_Rect_Live(g, 0, x, y);
        g.Close();
        return image;
    }
};

bool painted(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) != QColor(Qt::white);
}

} // namespace

TEST_F(RectSelection, InsideRuleTakesWholeGroupsOnTheExaminedLayers)
{
    w->Tab_Layers(0)->Fl_Visible = false; // active and hidden: examined
    layer(true, false);
    layer(false, false);
    w->Fl_SelectWALayers = false;
    auto locked = add(rect(10, 10, 20, 20), 0);
    locked->isLocked = true;
    auto g1 = add(rect(30, 30, 40, 40), 0);
    auto g2 = add(rect(300, 30, 310, 40), 0); // outside: its group goes
    group(*g1, { 1, 8 });
    group(*g2, { 8 });
    add(rect(50, 50, 60, 60), 1);
    add(rect(70, 70, 80, 80), 2);
    band(0, 0, 100, 100);
    release(100);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    w->Fl_SelectWALayers = true;
    w->Deselect_All(true);
    release(100);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 4 }));
    EXPECT_EQ(WDessinSelectionProbe::WPNbSelected(*w), -1);
    // Nothing inside: an empty list.
    w->Deselect_All(true);
    band(500, 500, 600, 600);
    release(600);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(w->Liste_Selected.LastIndex(), 0);
}

TEST_F(RectSelection, CrossingOnlyLeftwardsWithThePreference)
{
    auto crossing = add(line(50, 50, 300, 50));
    auto partner = add(line(500, 500, 600, 600));
    group(*crossing, { 2 });
    group(*partner, { 2 });
    add(line(400, 0, 400, 10));
    struct Case {
        bool option;
        double x0, x1;
        std::vector<int64_t> selected;
    };
    for (const Case& c : { Case { true, 100, 0, { 1, 2 } }, Case { true, 0, 100, {} },
             Case { false, 100, 0, {} }, Case { true, 100, 100, { 1, 2 } } }) {
        w->Deselect_All(true);
        w->w_Data_Prefs->fl_Option_InCutted = c.option;
        band(c.x0, 0, c.x1, 100);
        release(c.x1);
        EXPECT_EQ(selection(), c.selected) << c.option << " " << c.x0 << " " << c.x1;
    }
}

TEST_F(RectSelection, WithShiftTheBandTogglesAndKeepsGroupsWhole)
{
    add(rect(10, 10, 20, 20));
    auto g1 = add(rect(30, 10, 40, 20));
    auto g2 = add(rect(300, 10, 310, 20));
    add(rect(400, 400, 410, 410));
    group(*g1, { 3 });
    group(*g2, { 3 });
    select({ 1, 2, 3, 4 });
    band(0, 0, 100, 100);
    release(100);
    // 1 toggled off, the group half covered goes whole, 4 outside stays.
    EXPECT_EQ(selection(), (std::vector<int64_t> { 4 }));
    EXPECT_TRUE(flagsMatchList());
}

// Selected objects of layers the band does not examine stay selected and listed, so that the
// commands act on everything drawn selected.
TEST_F(RectSelection, SelectedObjectsOfOtherLayersStayListed)
{
    layer(false, false);
    add(rect(10, 10, 20, 20), 0);
    add(rect(10, 10, 20, 20), 1);
    select({ 2 });
    band(0, 0, 100, 100);
    release(100);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2 }));
    EXPECT_TRUE(flagsMatchList());
}

// A band that holds every object of the drawing: each examined object inverts, as for any band,
// whatever was selected before, on either rule, with the layers examined and with objects that
// moved out of the band and back or whose bounds are no numbers.
TEST_F(RectSelection, ABandOverTheWholeDrawingInvertsEveryExaminedObject)
{
    layer(true, false);
    struct Case {
        const char* name;
        bool allLayers;
        bool leftwards; // the crossing rule
        std::vector<int64_t> before;
        std::vector<int64_t> selected;
    };
    const Case cases[] = {
        { "nothing selected", true, false, {}, { 1, 2, 3, 4, 5 } },
        { "crossing, nothing selected", true, true, {}, { 1, 2, 3, 4, 5 } },
        { "one selected goes", true, false, { 4 }, { 1, 2, 3, 5 } },
        // The group's members leave together; under the crossing rule the group is taken whole.
        { "a group member selected", true, false, { 2 }, { 1, 4, 5 } },
        { "crossing, a group member selected", true, true, { 2 }, { 1, 2, 3, 4, 5 } },
        // The objects of the layer not examined keep their selection, listed after the others.
        { "other layer selected", false, false, { 5 }, { 1, 2, 3, 4, 5 } },
        { "other layer unselected", false, false, {}, { 1, 2, 3, 4 } },
    };
    add(rect(10, 10, 20, 20), 0);
    auto g1 = add(rect(30, 30, 40, 40), 0);
    auto g2 = add(rect(50, 30, 60, 40), 0);
    add(line(0, 0, 900, 900), 0);
    add(rect(70, 70, 80, 80), 1);
    group(*g1, { 6 });
    group(*g2, { 6 });
    w->w_Data_Prefs->fl_Option_InCutted = true;
    for (const Case& c : cases) {
        w->Deselect_All(true);
        w->Fl_SelectWALayers = c.allLayers;
        for (const int64_t i : c.before)
            select({ i });
        band(-10, -10, 1000, 1000);
        release(c.leftwards ? -20 : 1000);
        std::vector<int64_t> got = selection();
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.selected) << c.name;
        EXPECT_TRUE(flagsMatchList()) << c.name;
    }

    // An object moved out of the band leaves the others to the band; moved back, it is taken.
    Objet_Dessin& moving = *w->Liste_Objet(1);
    w->Fl_SelectWALayers = true;
    for (const double x : { 5000.0, 10.0 }) {
        w->Deselect_All(true);
        points(moving, { x, x + 10 }, { 10, 20 });
        band(-10, -10, 1000, 1000);
        release(1000);
        EXPECT_EQ(selection(),
            x > 1000 ? (std::vector<int64_t> { 2, 3, 4, 5 }) : (std::vector<int64_t> { 1, 2, 3, 4, 5 }))
            << x;
    }
    // Bounds that are no numbers: the object is asked itself, the others are taken.
    w->Deselect_All(true);
    moving.LPointsX(0) = std::nan("");
    moving.Min_Max();
    band(-10, -10, 1000, 1000);
    release(1000);
    for (const int64_t i : { 2, 3, 4, 5 })
        EXPECT_TRUE(w->Liste_Objet(i)->isSelected) << i;
    EXPECT_TRUE(flagsMatchList());
}

// The band over everything lists the examined objects layer by layer, as a walk over them meets
// them, past an empty layer and without the layers not examined.
TEST_F(RectSelection, ABandOverTheWholeDrawingListsTheExaminedLayersInTurn)
{
    w->Tab_Layers(0)->Fl_Actif = false;
    layer(true, false);
    layer(true, true);
    for (const int64_t l : { 0, 0, 2, 2, 2 })
        add(rect(10.0 * static_cast<double>(l), 10, 20, 20), l);
    for (const bool allLayers : { true, false }) {
        w->Deselect_All(true);
        w->Fl_SelectWALayers = allLayers;
        band(-10, -10, 1000, 1000);
        release(1000);
        EXPECT_EQ(selection(),
            allLayers ? (std::vector<int64_t> { 1, 2, 3, 4, 5 }) : (std::vector<int64_t> { 3, 4, 5 }))
            << allLayers;
        EXPECT_TRUE(flagsMatchList()) << allLayers;
    }
}

TEST_F(RectSelection, ThePreviewDrawsHandlesCountsAndRestoresEveryFlag)
{
    add(rect(20, 20, 60, 60));
    add(rect(200, 200, 240, 240));
    band(10, 10, 100, 100);
    Module1::XClic = 10;
    const QImage image = preview(100, 100);
    EXPECT_TRUE(painted(image, 20, 20)); // a handle on the corner of the object inside
    EXPECT_FALSE(painted(image, 200, 200));
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "1");
    EXPECT_EQ(w->NbSelected, -1); // the marker until the release
    EXPECT_FALSE(w->Liste_Objet(1)->isSelected);
    EXPECT_FALSE(w->Liste_Objet(2)->isSelected);
    // A selected object the band would deselect keeps its flag.
    w->NbSelected = 0;
    select({ 1 });
    preview(100, 100);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "0");
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    EXPECT_TRUE(flagsMatchList());
}

TEST_F(RectSelection, APreviewBehindThePointerExaminesNothing)
{
    add(rect(20, 20, 60, 60));
    band(10, 10, 100, 100);
    QCursor::setPos(w->Canvas1->mapToGlobal(QPoint(300, 280)));
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    vk::Graphics g(&image);
    w->Select_In_Rect_Live(g, 0, 100, 100);
    g.Close();
    EXPECT_FALSE(painted(image, 20, 20));
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "0");
    EXPECT_EQ(w->NbSelected, 0);
}
