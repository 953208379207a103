// The parallels tool's drag step on its own: the spacing each offset rule gives for the cursor's
// distance, the side each kind takes for the cursor, the previous step's parallels replaced, and
// a count of objects inside the layers that cannot be had costing the drawing nothing.

#include "drawing/DrawingFixture.h"
#include "model/ModelTestSupport.h"

#include "common/Module1_Globals.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"

#include <QPointF>

namespace {

class DragStep : public vktest::DrawingFixture {
protected:
    DragStep()
        : saved { Module1::Type_Offset, Module1::Nb_Offset, Module1::Valeur_Offset }
    {
        Module1::Fl_Parallel_ActiveLayer = false;
        Module1::Nb_Offset = 1;
    }
    ~DragStep() override
    {
        Module1::Type_Offset = saved.type;
        Module1::Nb_Offset = saved.count;
        Module1::Valeur_Offset = saved.offset;
    }
    // The object filed in the active layer as the tool's reference.
    template <class T> int64_t reference(const std::vector<QPointF>& points)
    {
        auto o = modeltest::listePoints<T>(points);
        o->Num_Layer = d->Actif_Layer;
        d->Liste_Objet.Append(o.shared());
        d->Dim_Liste = d->Liste_Objet.LastIndex();
        d->Hierarchise_Objets(d->Dim_Liste);
        d->Ref_Perp = d->Dim_Liste;
        return d->Dim_Liste;
    }
    // The first y of each parallel behind the layers' ranges.
    std::vector<double> shown() const
    {
        std::vector<double> ys;
        for (int64_t i = d->ObjetsHierarchises() + 1; i <= d->Dim_Liste; ++i)
            ys.push_back(d->Liste_Objet(i)->LPointsY(0));
        return ys;
    }

    struct {
        int64_t type;
        int64_t count;
        double offset;
    } saved;
};

} // namespace

// The spacing: the cursor's distance, the typed offset whatever the distance, or the typed
// offset up to one and a half offsets and the nearest whole multiple of it beyond. The side of a
// line follows the cursor whichever way the line runs.
TEST_F(DragStep, EachOffsetRuleGivesItsSpacingOnTheCursorsSide)
{
    const struct {
        int64_t type;
        double cursorY;
        double expected;
    } cases[] = {
        { 0, 20, 20 },
        { 0, -20, -20 },
        { 0, 7.5, 7.5 },
        { 1, 3, 10 },
        { 1, 47, 10 },
        { 1, -47, -10 },
        { 2, 3, 10 },
        { 2, 14, 10 },
        { 2, 15, 10 },
        { 2, 16, 20 },
        { 2, 24, 20 },
        { 2, 26, 30 },
        { 2, -26, -30 },
    };
    Module1::Valeur_Offset = 10;
    for (const bool reversed : { false, true }) {
        d->Liste_Objet.ResizeTo(0);
        d->Dim_Liste = 0;
        d->Tab_Layers(0)->nombre_object = 0;
        if (reversed)
            reference<Objet_Line>({ { 100, 0 }, { 0, 0 } });
        else
            reference<Objet_Line>({ { 0, 0 }, { 100, 0 } });
        for (const auto& c : cases) {
            SCOPED_TRACE(
                std::to_string(c.type) + " at " + std::to_string(c.cursorY) + (reversed ? " reversed" : ""));
            Module1::Type_Offset = c.type;
            d->DoMouseDrag_Para(50, c.cursorY);
            EXPECT_EQ(shown(), std::vector<double> { c.expected });
            EXPECT_EQ(d->NbSelected, 0);
        }
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// Every step replaces the parallels of the step before; one with no spacing (the cursor on the
// object) or no count shows none.
TEST_F(DragStep, AStepShowsOnlyItsOwnParallels)
{
    Module1::Type_Offset = 0;
    Module1::Nb_Offset = 3;
    reference<Objet_Line>({ { 0, 0 }, { 100, 0 } });
    for (int step = 0; step < 4; ++step)
        d->DoMouseDrag_Para(50, 20);
    EXPECT_EQ(shown(), (std::vector<double> { 20, 40, 60 }));
    d->DoMouseDrag_Para(50, 0);
    EXPECT_TRUE(shown().empty());
    d->DoMouseDrag_Para(50, -20);
    EXPECT_EQ(shown(), (std::vector<double> { -20, -40, -60 }));
    Module1::Nb_Offset = 0;
    d->DoMouseDrag_Para(50, -20);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(d->Dim_Liste, 1);
}

// Inside a closed shape is the in side: an arc's inside also needs the cursor within its sweep;
// an open polygon counts as closed back to its first point.
TEST_F(DragStep, ShapesTakeTheirInsideAsTheInSide)
{
    Module1::Type_Offset = 1;
    Module1::Valeur_Offset = 5;
    // Circle of radius 50 about (100, 100), from 0 over 90 degrees: the quarter towards +x, +y.
    auto arc = modeltest::listePoints<Objet_Arc>({ { 100, 100 }, { 50, 0 }, { 90, 50 } });
    arc->Num_Layer = 0;
    d->Liste_Objet.Append(arc.shared());
    d->Dim_Liste = 1;
    d->Hierarchise_Objets(1);
    d->Ref_Perp = 1;
    d->DoMouseDrag_Para(120, 120); // inside the sweep
    ASSERT_EQ(d->Dim_Liste, 2);
    EXPECT_EQ(d->Liste_Objet(2)->LPointsX(1), 45);
    d->DoMouseDrag_Para(80, 80); // inside the circle, outside the sweep
    ASSERT_EQ(d->Dim_Liste, 2);
    EXPECT_EQ(d->Liste_Objet(2)->LPointsX(1), 55);

    d->Liste_Objet.ResizeTo(0);
    d->Dim_Liste = 0;
    d->Tab_Layers(0)->nombre_object = 0;
    reference<Objet_Polygon>({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
    d->DoMouseDrag_Para(50, 50);
    ASSERT_EQ(d->Dim_Liste, 2);
    EXPECT_NEAR(d->Liste_Objet(2)->LPointsX(1), 95, 1e-9);
    EXPECT_NEAR(d->Liste_Objet(2)->LPointsY(1), 5, 1e-9);
    d->DoMouseDrag_Para(50, -30);
    ASSERT_EQ(d->Dim_Liste, 2);
    EXPECT_NEAR(d->Liste_Objet(2)->LPointsX(1), 105, 1e-9);
    EXPECT_NEAR(d->Liste_Objet(2)->LPointsY(1), -5, 1e-9);
}

// When the count of objects inside the layers does not reach the picked object, nothing of the
// drawing is taken for a previous step's parallel.
TEST_F(DragStep, AWrongLayerCountRemovesNothing)
{
    Module1::Type_Offset = 0;
    reference<Objet_Line>({ { 0, 0 }, { 100, 0 } });
    reference<Objet_Line>({ { 0, 50 }, { 100, 50 } });
    d->Tab_Layers(0)->nombre_object = 0;
    d->DoMouseDrag_Para(50, 70);
    EXPECT_EQ(d->Dim_Liste, 2);
    EXPECT_EQ(d->Liste_Objet(1)->LPointsY(0), 0);
    EXPECT_EQ(d->Liste_Objet(2)->LPointsY(0), 50);
}
