// The window's box index, which its searches and its repaint ask without a walk over the drawing
// while nothing changed, answers what a flat scan of the list answers after changes made by the
// program's own roads: the tools' additions, moves, mirrors, rotations and scalings, a new
// stroke width, copy and paste, cut, the stacking order, the filing of new objects in the active
// layer, undo and redo, shapes made polygons in their place, and repaints between changes. And
// the picture that a rebuild draws through it after such changes shows what a drawing of every
// object shows.

#include "drawing/SelectionTestSupport.h"

#include "drawing/selection/WDessin_BoxIndex.h"
#include "platform/graphics/Picture.h"

#include <QImage>

#include <cmath>
#include <random>

using namespace seltest;

namespace {

class BoxIndexRoads : public SelectionTest {
protected:
    std::mt19937 random { 90 };

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }

    // The index's answers for rectangles and points, its widest stroke and width, against a
    // flat scan over positions 0 to Dim_Liste.
    void expectFlatScan(const char* road)
    {
        SCOPED_TRACE(road);
        Index_Boites& index = w->Index_Des_Boites();
        ASSERT_EQ(index.Dernier(), w->Dim_Liste);
        double widest = 0, largest = 0;
        for (int64_t i = 0; i <= w->Dim_Liste; ++i) {
            Objet_Dessin& o = *w->Liste_Objet(i);
            if (o.Return_type() != Code_Objet::String)
                widest = std::max(widest, o.Ep_Trait);
            largest = std::max(largest, std::abs(o.Ep_Trait));
        }
        EXPECT_EQ(index.Trait_Max(), widest);
        EXPECT_EQ(index.Epaisseur_Max(), std::optional<double>(largest));
        for (int k = 0; k < 40; ++k) {
            const double left = uniform(-300, 700), top = uniform(-300, 700);
            const double size = k % 5 == 0 ? uniform(300, 1500) : uniform(0, 60);
            std::vector<int64_t> scanned, found;
            for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
                const Objet_Dessin& o = *w->Liste_Objet(i);
                if (!(o.Max_x < left || o.Max_y < top || o.Min_x > left + size || o.Min_y > top + size))
                    scanned.push_back(i);
            }
            index.Dans_Rectangle(left, top, left + size, top + size, 1, w->Dim_Liste, found);
            EXPECT_EQ(found, scanned) << "rectangle at " << left << ", " << top << " of " << size;

            const double x = uniform(-100, 600), y = uniform(-100, 600);
            std::vector<int64_t> under, picked;
            for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
                const Objet_Dessin& o = *w->Liste_Objet(i);
                if (x >= o.Min_x - 3 && x <= o.Max_x + 3 && y >= o.Min_y - 3 && y <= o.Max_y + 3)
                    under.push_back(i);
            }
            for (int64_t i = index.Prochain_Pres(1, w->Dim_Liste, 1, x, y, 3); i <= w->Dim_Liste;
                 i = index.Prochain_Pres(i + 1, w->Dim_Liste, 1, x, y, 3))
                picked.push_back(i);
            EXPECT_EQ(picked, under) << "point " << x << ", " << y;
        }
    }

    // The picture rebuilt whole, its objects found through the index, against the pass that
    // draws every object of the visible layers, with nothing selected: the same pixels, but
    // along the picture's edges, where the rebuild also strokes objects lying just beyond it.
    void expectPictureOfAll(const char* road)
    {
        SCOPED_TRACE(road);
        w->Deselect_All(true);
        w->WP_Coef_Zoom = -1;
        w->Dessine_NoSelected();
        constexpr int edge = 24;
        const QRect inside = w->WPict->image().rect().adjusted(edge, edge, -edge, -edge);
        const QImage rebuilt = w->WPict->image().copy(inside);
        w->Dessine_All();
        EXPECT_TRUE(rebuilt == w->WPict->image().copy(inside));
        int painted = 0;
        for (int y = 0; y < rebuilt.height(); ++y)
            for (int x = 0; x < rebuilt.width(); ++x)
                painted += qAlpha(rebuilt.pixel(x, y)) != 0 ? 1 : 0;
        EXPECT_GT(painted, 500);
    }

    // Selects the objects at these positions alone.
    void only(std::initializer_list<int64_t> positions)
    {
        w->Deselect_All(true);
        for (const int64_t i : positions)
            w->Selectionne_Objet(i, false);
    }
};

TEST_F(BoxIndexRoads, AnswersAsAFlatScanAfterEveryRoad)
{
    Layer& second = layer(true, false);
    (void)second;
    for (int k = 0; k < 60; ++k) {
        const double x = uniform(0, 400), y = uniform(0, 400);
        if (k % 3 == 0)
            add(rect(x, y, x + uniform(1, 40), y + uniform(1, 40)), k % 2);
        else
            add(line(x, y, x + uniform(-40, 40), y + uniform(-40, 40)), k % 2);
    }
    w->Actif_Layer = 0;
    w->Tab_Layers(0)->Fl_Actif = true;
    w->Fl_SelectWALayers = true;
    w->Reset_UndoData();
    expectFlatScan("the first look");
    expectFlatScan("nothing changed");

    w->Add_Line(500, 500, 560, 540, 1, 0, QString(), true, false, false, 100);
    w->Add_Rect(-200, -200, -150, -120, 1, 0, 7, false, 100, 100);
    expectFlatScan("objects added by the tools' routines");

    only({ 3, 10 });
    w->Liste_Move(uniform(-100, 100), uniform(-100, 100), false, true);
    expectFlatScan("a selection moved");

    only({ 4, 5, 6 });
    w->DoMirrorH();
    expectFlatScan("a selection mirrored");

    only({ 7, 20 });
    w->DoRotate(0.7, false, true);
    expectFlatScan("a selection rotated");

    only({ 8, 9 });
    w->DoScale(3, 0.5, false, false);
    expectFlatScan("a selection scaled");

    only({ 11 });
    w->EpaisseurTrait_Change(40, true);
    expectFlatScan("the widest stroke widened");
    w->EpaisseurTrait_Change(0.5, true);
    expectFlatScan("the widest stroke narrowed again");

    only({ 12, 13 });
    w->Liste_Copy();
    w->Deselect_All(true);
    w->Liste_Paste(false);
    expectFlatScan("a selection pasted");

    only({ 14, 30 });
    w->DoSendToBack();
    expectFlatScan("a selection sent to the back");
    only({ 2 });
    w->DoSendToFront();
    expectFlatScan("an object brought to the front");

    only({ 15 });
    w->Liste_Cut();
    expectFlatScan("an object cut");

    w->Add_Line(-80, 300, -20, 320, 1, 0, QString(), true, false, false, 100);
    only({ w->Dim_Liste });
    w->Update_Tab_Layers(true);
    expectFlatScan("a new object filed in the active layer");

    w->_EditUndo_Action();
    expectFlatScan("a step undone");
    w->_EditUndo_Action();
    w->_EditUndo_Action();
    expectFlatScan("steps undone");
    w->_EditRedo_Action();
    expectFlatScan("a step redone");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// Objects moved while others are added at the end or taken from it, with no look between: the
// index finds the moved ones among the positions that kept their objects.
TEST_F(BoxIndexRoads, AnswersAsAFlatScanAfterMovesAndChangesAtTheEnd)
{
    for (int k = 0; k < 80; ++k) {
        const double x = uniform(0, 400), y = uniform(0, 400);
        add(rect(x, y, x + uniform(1, 40), y + uniform(1, 40)));
    }
    expectFlatScan("the first look");

    only({ 3, 40 });
    w->Liste_Move(uniform(-100, 100), uniform(-100, 100), false, true);
    w->Add_Line(500, 500, 560, 540, 1, 0, QString(), true, false, false, 100);
    expectFlatScan("objects moved and one added");

    only({ 5 });
    w->Liste_Move(uniform(-100, 100), uniform(-100, 100), false, true);
    w->Liste_Objet.Remove(w->Dim_Liste);
    w->Dim_Liste -= 1;
    w->Add_Rect(-200, -200, -150, -120, 1, 0, 7, false, 100, 100);
    expectFlatScan("an object moved and the last replaced");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// The roads that put new objects in the place of others, and a repaint, which makes objects for
// a moment, between two changes: the index looks only at the notes when it may.
TEST_F(BoxIndexRoads, AnswersAsAFlatScanAfterObjectsReplacedInPlace)
{
    for (int k = 0; k < 30; ++k) {
        const double x = uniform(0, 400), y = uniform(0, 400);
        add(rect(x, y, x + uniform(1, 40), y + uniform(1, 40)));
    }
    expectFlatScan("the first look");

    only({ 4, 9, 17 });
    w->DoConverttoPolygon(false, false);
    ASSERT_EQ(w->Liste_Objet(9)->Return_type(), Code_Objet::Polygon);
    expectFlatScan("rectangles made polygons in place");

    w->Dessine_NoSelected();
    only({ 6 });
    w->Liste_Move(uniform(-100, 100), uniform(-100, 100), false, true);
    expectFlatScan("a repaint, then a move");
    w->Dessine_NoSelected();
    expectFlatScan("a repaint alone");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// Each change made between two rebuilds: the rebuild after it finds the objects changed, made
// and gone through the index, which the one before left as the drawing then stood (and with the
// patterns of the hatched rectangles, made by a drawing and kept, among the objects made since).
TEST_F(BoxIndexRoads, ARebuildAfterEachRoadShowsEveryObjectAsAFlatDrawing)
{
    // Every fifth shape on a second layer, after those of the first: the list keeps the layers'
    // objects in their order.
    Layer& second = layer(true, false);
    for (const int onLayer : { 0, 1 }) {
        for (int k = 0; k < 40; ++k) {
            if ((k % 5 == 0 ? 1 : 0) != onLayer)
                continue;
            const double x = uniform(40, 330), y = uniform(40, 230);
            if (k % 2 == 0) {
                auto r = add(rect(x, y, x + uniform(4, 40), y + uniform(4, 30)), onLayer);
                r->isRempli = k % 4 == 0;
                r->CFond = 3 + k % 5;
                r->CLine = k % 7;
                r->Ep_Trait = 1 + k % 3;
                if (k % 8 == 0) // its pattern made at the first drawing, and kept
                    r->Affecte_Hatch(45, 4, 0, 0, 0, 0, 0.25);
            } else {
                auto l = add(line(x, y, x + uniform(-30, 30), y + uniform(-30, 30)), onLayer);
                l->CLine = k % 6;
                l->Ep_Trait = 0.5 + k % 4;
            }
        }
    }
    w->Actif_Layer = 0;
    w->Tab_Layers(0)->Fl_Actif = true;
    w->Reset_UndoData();
    expectPictureOfAll("the first rebuild");
    expectPictureOfAll("nothing changed");
    second.Fl_Visible = false;
    expectPictureOfAll("a layer hidden");
    second.Fl_Visible = true;
    expectPictureOfAll("the layer shown again");

    only({ 3, 10, 21 });
    w->Liste_Move(uniform(-25, 25), uniform(-25, 25), false, true);
    expectPictureOfAll("a selection moved");

    w->_EditUndo_Action();
    expectPictureOfAll("the move undone");
    w->_EditRedo_Action();
    expectPictureOfAll("the move redone");

    only({ 5, 6 });
    w->Liste_Copy();
    w->Deselect_All(true);
    w->Liste_Paste(false);
    w->Liste_Move(30, 12, false, true); // the pasted copies, off their sources
    expectPictureOfAll("a selection pasted and moved");

    only({ 8 });
    w->EpaisseurTrait_Change(6, true);
    expectPictureOfAll("a stroke widened");

    only({ 12, 30 });
    w->DoSendToBack();
    expectPictureOfAll("a selection sent to the back");

    only({ 15 });
    w->Liste_Cut();
    expectPictureOfAll("an object cut");
    w->_EditUndo_Action();
    expectPictureOfAll("the cut undone");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

} // namespace
