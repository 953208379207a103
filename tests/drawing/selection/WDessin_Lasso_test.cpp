// The lasso tool: the outline drawn out at the end of the list, the objects wholly inside it
// selected (toggled with Shift) with groups all or nothing, and its live preview.

#include "drawing/SelectionTestSupport.h"

#include "model/boxes/Objet_RRect.h"
#include "model/texts/Objet_String_Lines.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"

#include <QCursor>
#include <QImage>

#include <array>
#include <functional>
#include <random>
#include <vector>

using namespace seltest;

namespace {

class Lasso : public SelectionTest {
protected:
    // A lasso pressed at the first point and dragged through the others.
    void lasso(std::initializer_list<QPointF> points)
    {
        Module1::Palette_Outils->Tool_Selected = Tools_Palette::Outil_Lasso;
        const QPointF first = *points.begin();
        Geometrie::X_Curseur = first.x();
        Geometrie::Y_Curseur = first.y();
        ASSERT_TRUE(w->DoToolLasso());
        for (auto p = points.begin() + 1; p != points.end(); ++p)
            w->DoMouseDrag_Lasso(p->x(), p->y());
    }
    // The release: the closing point, the bounds, the selection.
    void release()
    {
        Objet_Dessin& l = *w->Liste_Objet(w->Dim_Liste);
        l.LPointsX.Append(l.LPointsX(0));
        l.LPointsY.Append(l.LPointsY(0));
        l.Min_Max();
        w->Select_In_Polygon(w->Dim_Liste);
    }
    // A 10 x 10 rectangle at (x, y) in group g, added at the end of the list.
    std::shared_ptr<Objet_Rect> grouped(double x, double y, int64_t g)
    {
        auto o = rect(x, y, x + 10, y + 10);
        group(*o, { g });
        return add(o);
    }
    // A lasso of the triangle over the corner of the drawing, released: the selection it left,
    // checked against the flags.
    std::vector<int64_t> triangle()
    {
        lasso({ { 0.5, 0.5 }, { 200.5, 0.5 }, { 0.5, 200.5 } });
        release();
        EXPECT_TRUE(flagsMatchList());
        return selection();
    }
};

// A grouped rectangle whose group number cannot be read.
class Objet_Casse : public Objet_Rect {
public:
    int64_t LastGroupNumber() override { throw vk::OutOfBoundsException(QStringLiteral("broken")); }
};

} // namespace

TEST_F(Lasso, ThePressStartsAClosedDashedOutlineAtTheEndOfTheList)
{
    add(rect(0, 0, 10, 10));
    select({ 1 });
    w->Coef_Zoom = 2;
    lasso({ { 5, 6 } });
    ASSERT_EQ(w->Dim_Liste, 2);
    const Objet_Dessin& l = *w->Liste_Objet(2);
    EXPECT_TRUE(dynamic_cast<const Objet_Polygon*>(&l));
    EXPECT_EQ(valeurs(l.LPointsX), (std::vector<double> { 5, 5 }));
    EXPECT_EQ(l.CLine, 250);
    EXPECT_EQ(valeursPointille(l), (std::vector<double> { 5, 5 }));
    EXPECT_TRUE(l.isModif);
    EXPECT_FALSE(l.isSelected);
    EXPECT_EQ(w->Objet_Drag, 2);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 1); // outside every range
    w->DoMouseDrag_Lasso(20, 6);
    w->DoMouseDrag_Lasso(20, 30);
    EXPECT_EQ(valeurs(l.LPointsX), (std::vector<double> { 5, 20, 20, 5 }));
    EXPECT_EQ(valeurs(l.LPointsY), (std::vector<double> { 6, 6, 30, 6 }));
    EXPECT_TRUE(w->fl_Draw_Zero);
}

TEST_F(Lasso, ThePencilCollectsPointsWithoutClosing)
{
    add(polygon({ 1 }, { 1 }));
    Module1::Palette_Outils->Tool_Selected = Tools_Palette::Outil_Crayon;
    w->DoMouseDrag_Lasso(2, 3);
    EXPECT_EQ(valeurs(w->Liste_Objet(1)->LPointsX), (std::vector<double> { 1, 2 }));
    EXPECT_FALSE(w->fl_Draw_Zero);
}

TEST_F(Lasso, SelectsWhatLiesWhollyInsideAndRemovesItself)
{
    add(rect(10, 10, 20, 20)); // inside
    add(rect(60, 10, 90, 20)); // inside the lasso's bounds, across its notch
    auto g1 = add(rect(10, 60, 20, 70));
    auto g2 = add(rect(300, 300, 310, 310));
    group(*g1, { 4 });
    group(*g2, { 4 });
    auto locked = add(rect(30, 30, 40, 40));
    locked->isLocked = true;
    // A U-shaped lasso: the notch from x 50 to 100 reaches down to y 50.
    lasso({ { 0, 0 }, { 50, 0 }, { 50, 50 }, { 100, 50 }, { 100, 0 }, { 150, 0 }, { 150, 100 }, { 0, 100 } });
    release();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 5 }));
    EXPECT_EQ(w->Dim_Liste, 5);
    EXPECT_EQ(w->Liste_Objet.LastIndex(), 5);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "2/2");
    EXPECT_TRUE(flagsMatchList());
}

// Bounds reaching past the lasso's box leave a turned oval or rounded rectangle to its outline,
// which its bounds (those of its turned box) hold with room to spare; the other kinds are out.
TEST_F(Lasso, ATurnedCurveWhoseBoundsReachPastTheBoxIsTakenByItsOutline)
{
    // 90 x 20 about (50, 50), turned an eighth of a turn: its bounds reach from 11.1 to 88.9.
    const auto turned = [&](auto box) {
        box->Constructor(nullptr);
        box->LPointsX = { 5, 95 };
        box->LPointsY = { 40, 60 };
        box->angle = 45;
        box->Min_Max();
        EXPECT_LT(box->Min_x, 13);
        return add(box);
    };
    turned(std::make_shared<Objet_Oval>()); // the ellipse from 17.4 to 82.6
    auto rounded = std::make_shared<Objet_RRect>();
    rounded->Diam1 = 20;
    rounded->Diam2 = 20;
    turned(rounded); // the rounded outline from 15.3 to 84.7
    add(rect(10, 40, 30, 50)); // across the box's left side
    lasso({ { 13, 13 }, { 87, 13 }, { 87, 87 }, { 13, 87 } });
    release();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2 }));
    EXPECT_TRUE(flagsMatchList());
}

TEST_F(Lasso, WithShiftTheLassoToggles)
{
    add(rect(10, 10, 20, 20));
    add(rect(30, 30, 40, 40));
    add(rect(300, 300, 310, 310));
    select({ 1, 3 });
    shift(true);
    lasso({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
    shift(false);
    EXPECT_TRUE(w->Fl_KeyShiftDown);
    release();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2, 3 }));
}

// An error half-way leaves neither the outline in the drawing nor half-toggled flags.
TEST_F(Lasso, AnErrorLeavesTheSelectionAsItWasAndTheOutlineGone)
{
    add(rect(10, 10, 20, 20));
    auto broken = std::make_shared<Objet_Casse>();
    broken->Constructor(nullptr);
    points(*broken, { 60, 160 }, { 30, 40 }); // across the lasso's outline, left unselected
    group(*broken, { 2 });
    add(broken);
    add(rect(300, 300, 310, 310));
    select({ 3 });
    shift(true);
    lasso({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
    shift(false);
    release();
    EXPECT_EQ(reported, QStringList { "WDessin:Select_In_Polygon" });
    EXPECT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(w->Liste_Objet.LastIndex(), 3);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3 }));
    EXPECT_TRUE(flagsMatchList());
}

TEST_F(Lasso, ThePreviewDrawsTheOutlineAndTheHandlesAndChangesNoFlag)
{
    add(rect(20, 20, 60, 60));
    add(rect(200, 200, 240, 240));
    lasso({ { 10, 10 }, { 100, 10 }, { 100, 100 }, { 10, 100 } });
    QCursor::setPos(w->Canvas1->mapToGlobal(QPoint(10, 100)));
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    vk::Graphics g(&image);
    w->Select_In_Polygon_Live(g, w->Dim_Liste, 10, 100);
    g.Close();
    EXPECT_NE(image.pixelColor(20, 20), QColor(Qt::white)); // a handle
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::white));
    int outline = 0; // the dashed outline along its right side
    for (int y = 12; y < 98; ++y)
        outline += image.pixelColor(100, y) != QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(outline, 20);
    EXPECT_LT(outline, 70);
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "1");
    EXPECT_EQ(w->NbSelected, -1);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_FALSE(w->Liste_Objet(i)->isSelected);
}

// The lasso looks only at the objects near it and at those selected before: what it selects is
// what a flat scan over every object of the list selects, whichever layers it examines, with a
// selection before it kept or toggled, and groups lying partly inside it, across layers, or
// partly selected before; for a lasso over much of the drawing or a small part of it, and one
// whose box holds objects outside it.
TEST_F(Lasso, SelectsWhatAFlatScanSelects)
{
    std::mt19937 random(90);
    const auto uniform = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    Layer& second = layer(true, false);
    // Rectangles on whole units; the lasso's outlines run on half units, so that none touches them:
    // a square, a small square, and an L of a bar along the square's top and a column down its
    // left side.
    constexpr double L = 100.5, T = 120.5, R = 300.5, B = 260.5;
    constexpr double SmallR = 190.5, SmallB = 210.5, BarB = 180.5, ColumnR = 190.5;
    enum class Shape { Square, SmallSquare, LShape };
    std::vector<int64_t> groupOf;
    for (int64_t onLayer = 0; onLayer <= 1; ++onLayer) {
        for (int k = 0; k < 80; ++k) {
            const int x = uniform(0, 400), y = uniform(0, 400);
            auto o = rect(x, y, x + uniform(1, 50), y + uniform(1, 50));
            const int64_t g = uniform(0, 2) == 0 ? uniform(1, 12) : 0;
            if (g > 0)
                group(*o, { 100 + g, g }); // outermost group g, shared across layers
            add(o, onLayer);
            groupOf.push_back(g);
        }
    }
    const int64_t count = w->Dim_Liste;
    const auto within = [&](int64_t i, double l, double t, double r, double b) {
        const Objet_Dessin& o = *w->Liste_Objet(i);
        return o.Min_x > l && o.Max_x < r && o.Min_y > t && o.Max_y < b;
    };
    // A rectangle lies inside the L when it lies in its bar or in its column.
    const auto insideShape = [&](int64_t i, Shape shape) {
        switch (shape) {
        case Shape::Square:
            return within(i, L, T, R, B);
        case Shape::SmallSquare:
            return within(i, L, T, SmallR, SmallB);
        case Shape::LShape:
            break;
        }
        return within(i, L, T, R, BarB) || within(i, L, T, ColumnR, B);
    };
    struct Case {
        const char* name;
        bool allVisible, secondVisible, shiftWithSelection;
        Shape shape = Shape::Square;
    };
    const Case cases[] = {
        { "active layer only", false, true, false },
        { "active layer only, a selection before toggled", false, true, true },
        { "every visible layer, a selection before toggled", true, true, true },
        { "every visible layer but a hidden one, a selection before toggled", true, false, true },
        { "every visible layer", true, true, false },
        { "a small lasso, a selection before toggled", true, true, true, Shape::SmallSquare },
        { "a small lasso", false, true, false, Shape::SmallSquare },
        { "an L, a selection before toggled", true, true, true, Shape::LShape },
        { "an L", false, true, false, Shape::LShape },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->Fl_SelectWALayers = c.allVisible;
        second.Fl_Visible = c.secondVisible;
        w->Deselect_All(true);
        std::vector<bool> before(static_cast<size_t>(count) + 1, false);
        if (c.shiftWithSelection) {
            for (int64_t i = 1; i <= count; ++i) {
                if (uniform(0, 3) == 0) {
                    before[static_cast<size_t>(i)] = true;
                    select({ i });
                }
            }
        }
        // The flat scan: every examined object toggled when inside, in the walk's order; the
        // grouped ones leave again when an examined member of their group ends unselected; the
        // objects selected on the other layers stay, listed after.
        const auto inside = [&](int64_t i) { return insideShape(i, c.shape); };
        const auto examined = [&](int64_t i) {
            return w->Liste_Objet(i)->Num_Layer == 0 || (c.allVisible && c.secondVisible);
        };
        std::vector<bool> after = before;
        std::vector<bool> incomplete(13, false);
        for (int64_t i = 1; i <= count; ++i) {
            if (!examined(i))
                continue;
            after[static_cast<size_t>(i)]
                = c.shiftWithSelection ? before[static_cast<size_t>(i)] != inside(i) : inside(i);
            if (!after[static_cast<size_t>(i)])
                incomplete[static_cast<size_t>(groupOf[static_cast<size_t>(i - 1)])] = true;
        }
        std::vector<int64_t> expected, others;
        for (int64_t i = 1; i <= count; ++i) {
            const int64_t g = groupOf[static_cast<size_t>(i - 1)];
            if (examined(i) && after[static_cast<size_t>(i)]
                && !(g > 0 && incomplete[static_cast<size_t>(g)]))
                expected.push_back(i);
            else if (!examined(i) && before[static_cast<size_t>(i)])
                others.push_back(i);
        }
        expected.insert(expected.end(), others.begin(), others.end());

        shift(c.shiftWithSelection);
        switch (c.shape) {
        case Shape::Square:
            lasso({ { L, T }, { R, T }, { R, B }, { L, B } });
            break;
        case Shape::SmallSquare:
            lasso({ { L, T }, { SmallR, T }, { SmallR, SmallB }, { L, SmallB } });
            break;
        case Shape::LShape:
            lasso({ { L, T }, { R, T }, { R, BarB }, { ColumnR, BarB }, { ColumnR, B }, { L, B } });
            break;
        }
        shift(false);
        release();
        EXPECT_EQ(selection(), expected);
        EXPECT_TRUE(flagsMatchList());
        EXPECT_EQ(w->Dim_Liste, count);
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// A group is taken whole or not at all wherever its members lie: in the lasso's box but outside
// its outline, outside its box, or brought inside by a move; and a member whose group numbers
// changed in place since the group index was made answers by its own numbers.
TEST_F(Lasso, TakesGroupsWholeWhereverTheirMembersLie)
{
    grouped(10, 10, 5);
    const auto inTheBoxOutside = grouped(150, 150, 5); // beyond the triangle's long side
    grouped(30, 30, 6);
    const auto outsideTheBox = grouped(300, 300, 6);
    grouped(50, 10, 7);
    grouped(10, 50, 7);
    EXPECT_EQ(triangle(), (std::vector<int64_t> { 5, 6 }));
    inTheBoxOutside->Deplace(-130, -130);
    outsideTheBox->Deplace(-250, -250);
    EXPECT_EQ(triangle(), (std::vector<int64_t> { 1, 2, 3, 4, 5, 6 }));
    group(*outsideTheBox, { 9 }); // nobody tells the group index
    outsideTheBox->Deplace(250, 250);
    EXPECT_EQ(triangle(), (std::vector<int64_t> { 1, 2, 3, 5, 6 }));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// With Shift, a group whose member ends unselected leaves whole, whatever each member was before
// and wherever the member that ends unselected lies; the outermost group decides.
TEST_F(Lasso, WithShiftAGroupLeavesWholeWhenAMemberEndsUnselected)
{
    // Where the group's second member lies (the triangle's box ends at 200).
    constexpr QPointF OutsideTheBox { 300, 300 }, InTheBoxOutside { 150, 150 }, Inside { 50, 10 };
    struct Case {
        const char* name;
        QPointF other;
        bool firstBefore, otherBefore; // selected before
        bool nested; // the second member's own inner group under the same outermost one
        std::vector<int64_t> expected;
    };
    const Case cases[] = {
        { "a member outside, unselected", OutsideTheBox, false, false, false, { 3 } },
        { "a member outside, selected", OutsideTheBox, false, true, false, { 1, 2, 3 } },
        { "a member outside, selected, nested", OutsideTheBox, false, true, true, { 1, 2, 3 } },
        { "the member inside toggled off", OutsideTheBox, true, true, false, { 3 } },
        { "the member inside toggled off, nested", OutsideTheBox, true, true, true, { 3 } },
        { "the member inside toggled off, the other in the box", InTheBoxOutside, true, true, false, { 3 } },
        { "a member in the box, unselected", InTheBoxOutside, false, false, true, { 3 } },
        { "the second inside toggled off", Inside, false, true, false, { 3 } },
        { "both inside toggled on", Inside, false, false, true, { 1, 2, 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->Deselect_All(true);
        while (w->Dim_Liste > 0) {
            w->Liste_Objet.Remove(w->Dim_Liste);
            w->Dim_Liste -= 1;
        }
        grouped(10, 10, 5);
        auto other = grouped(c.other.x(), c.other.y(), 5);
        if (c.nested)
            group(*other, { 8, 5 });
        add(rect(30, 30, 40, 40));
        if (c.firstBefore)
            select({ 1 });
        if (c.otherBefore)
            select({ 2 });
        shift(true);
        lasso({ { 0.5, 0.5 }, { 200.5, 0.5 }, { 0.5, 200.5 } });
        shift(false);
        release();
        EXPECT_EQ(selection(), c.expected);
        EXPECT_TRUE(flagsMatchList());
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// A text across the outline has its box fitted to its layout by the lasso's exact test, as its
// drawing fits it. A text left alone since its last fit keeps that box without a fit again; one
// whose box changed since, through its bounds or written directly while selected, as commands
// write the selected objects, is fitted again.
TEST_F(Lasso, FitsATextAcrossTheOutlineAgainOnceItsBoxChanged)
{
    auto t = add(text(80, 80, 150, 92, 10));
    t->Texte = QStringLiteral("one two three four five six seven eight");
    t->mFont = QStringLiteral("DejaVu Sans");
    t->CreateST();
    vk::Picture scratch(200, 200);
    t->Dessine(scratch.Graphics(), 0, 0, 1.0, false);
    const auto box = [&] {
        return std::array { t->LPointsX(0), t->LPointsY(0), t->LPointsX(1), t->LPointsY(1), t->Min_x,
            t->Min_y, t->Max_x, t->Max_y };
    };
    struct Change {
        const char* name;
        bool selected, narrowed;
        std::function<void()> apply;
    };
    const Change changes[] = {
        { "none", false, false, [] {} },
        { "narrowed, its bounds made again", false, true,
            [&] {
                t->LPointsX(1) = t->LPointsX(0) + 60;
                t->Min_Max();
            } },
        { "narrowed while selected, written directly", true, true,
            [&] { t->LPointsX(1) = t->LPointsX(0) + 25; } },
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // The first lasso fits the box as the drawing did; the one after the change fits it anew.
        triangle();
        const double before = t->LPointsY(1);
        if (c.selected)
            select({ 1 });
        c.apply();
        shift(c.selected);
        const std::vector<int64_t> selected = triangle();
        shift(false);
        EXPECT_EQ(selected, c.selected ? std::vector<int64_t> { 1 } : std::vector<int64_t> {});
        // Its box is the one a fit gives it: a fit again changes nothing.
        const auto fitted = box();
        t->Boite_Ajustee = 0;
        TexteLignes::Ajuste_Boite(*t);
        EXPECT_EQ(box(), fitted);
        if (c.narrowed) {
            EXPECT_GT(t->LPointsY(1), before); // narrower, its lines take more room down
        }
        w->Deselect_All(true);
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// The members of the groups are kept from one lasso to the next: a member added at the end of
// the list since, lying outside, leaves its group out, and one added inside completes it; the
// selection the lassos leave is the one their flags show.
TEST_F(Lasso, CountsTheMembersAddedSinceTheLastLasso)
{
    grouped(10, 10, 5);
    grouped(30, 30, 5);
    grouped(50, 10, 6);
    EXPECT_EQ(triangle(), (std::vector<int64_t> { 1, 2, 3 }));
    grouped(300, 300, 5); // outside
    EXPECT_EQ(triangle(), (std::vector<int64_t> { 3 }));
    grouped(20, 60, 6); // inside
    EXPECT_EQ(triangle(), (std::vector<int64_t> { 3, 5 }));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}
