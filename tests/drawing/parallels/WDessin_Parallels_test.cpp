// The parallels of every kind of object, made through the dispatcher as every road makes them:
// exact points of lines, arcs, boxes and polygons on both sides, the order of the copies, their
// layer, selection and groups, the spline's temporary polygon, the Bezier curve's polygons and the
// kinds that get none.

#include "drawing/DrawingFixture.h"
#include "model/ModelTestSupport.h"

#include "common/Module1_Globals.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"

#include <QPointF>

#include <cmath>
#include <vector>

namespace {

using Points = std::vector<QPointF>;

class Parallels : public vktest::DrawingFixture {
protected:
    Parallels() { Module1::Fl_Parallel_ActiveLayer = false; }
    ~Parallels() override { Module1::Fl_Parallel_ActiveLayer = false; }

    // The object filed at the end of the active layer, selected; its index.
    template <class T> int64_t place(const vk::Ref<T>& object)
    {
        object->Num_Layer = d->Actif_Layer;
        object->Min_Max();
        d->Liste_Objet.Append(object.shared());
        d->Dim_Liste = d->Liste_Objet.LastIndex();
        // The parallels of earlier cases are filed with it.
        d->Hierarchise_Objets(d->ObjetsHierarchises() + 1);
        int64_t i = d->Dim_Liste;
        while (d->Liste_Objet(i) != object.shared())
            --i;
        select({ i });
        return i;
    }
    template <class T> static vk::Ref<T> made(const Points& points)
    {
        return modeltest::listePoints<T>(points);
    }
    int64_t line(double x0, double y0, double x1, double y1)
    {
        return place(made<Objet_Line>({ { x0, y0 }, { x1, y1 } }));
    }
    int64_t polygon(const Points& points) { return place(made<Objet_Polygon>(points)); }
    int64_t arc(double rx, double ry)
    {
        auto a = made<Objet_Arc>({ { 50, 0 }, { rx, 30 }, { 120, ry } });
        return place(a);
    }
    template <class T> int64_t box(double x0, double y0, double x1, double y1, double angle = 0)
    {
        auto b = made<T>({ { x0, y0 }, { x1, y1 } });
        b->angle = angle;
        return place(b);
    }

    Points points(int64_t i) const
    {
        const Objet_Dessin& o = *d->Liste_Objet(i);
        Points result;
        for (int64_t k = 0; k <= o.LPointsX.LastIndex(); ++k)
            result.emplace_back(o.LPointsX(k), o.LPointsY(k));
        return result;
    }
    // The points of the objects appended after `first`, in list order.
    std::vector<Points> appended(int64_t first) const
    {
        std::vector<Points> result;
        for (int64_t i = first + 1; i <= d->Dim_Liste; ++i)
            result.push_back(points(i));
        return result;
    }
    // Runs the dispatcher on the selection; the index of the last object before it.
    int64_t run(int64_t nbIn, double distIn, int64_t nbOut, double distOut)
    {
        const int64_t before = d->Dim_Liste;
        d->DoParallele(nbIn, distIn, nbOut, distOut);
        return before;
    }
};

std::string text(const std::vector<Points>& all)
{
    std::string s;
    for (const Points& points : all) {
        s += "[";
        for (const QPointF& p : points)
            s += "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
        s += "]";
    }
    return s;
}

// Exactly equal, point for point (QPointF's own comparison is fuzzy).
::testing::AssertionResult Exact(
    const std::vector<Points>& actual, const std::vector<Points>& expected, double tolerance = 0)
{
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i) {
        same = actual[i].size() == expected[i].size();
        for (std::size_t k = 0; same && k < actual[i].size(); ++k)
            same = std::abs(actual[i][k].x() - expected[i][k].x()) <= tolerance
                && std::abs(actual[i][k].y() - expected[i][k].y()) <= tolerance;
    }
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text(actual) << " instead of " << text(expected);
}

} // namespace

TEST_F(Parallels, LinesMovePerpendicularlyOntoTheirLeftThenTheirRight)
{
    const struct {
        const char* name;
        QPointF p0, p1;
        int64_t nbIn;
        double distIn;
        int64_t nbOut;
        double distOut;
        std::vector<Points> expected;
        double tolerance;
    } cases[] = {
        { "rightward", { 0, 0 }, { 10, 0 }, 2, 5, 1, 3,
            { { { 0, -5 }, { 10, -5 } }, { { 0, -10 }, { 10, -10 } }, { { 0, 3 }, { 10, 3 } } }, 0 },
        { "leftward", { 10, 0 }, { 0, 0 }, 2, 5, 1, 3,
            { { { 10, 5 }, { 0, 5 } }, { { 10, 10 }, { 0, 10 } }, { { 10, -3 }, { 0, -3 } } }, 1e-12 },
        { "downward, y kept exactly", { 2, 0 }, { 2, 10 }, 1, 4, 1, 4,
            { { { 6, 0 }, { 6, 10 } }, { { -2, 0 }, { -2, 10 } } }, 0 },
        { "upward", { 2, 10 }, { 2, 0 }, 1, 4, 0, 0, { { { -2, 10 }, { -2, 0 } } }, 0 },
        { "of no length", { 5, 5 }, { 5, 5 }, 2, 3, 0, 0, { { { 5, 5 }, { 5, 5 } }, { { 5, 5 }, { 5, 5 } } },
            0 },
        { "slanted", { 0, 0 }, { 3, 4 }, 1, 5, 1, 5, { { { 4, -3 }, { 7, 1 } }, { { -4, 3 }, { -1, 7 } } },
            1e-12 },
        { "negative spacing", { 0, 0 }, { 10, 0 }, 1, -5, 0, 0, { { { 0, 5 }, { 10, 5 } } }, 0 },
        { "none asked", { 0, 0 }, { 10, 0 }, 0, 5, -1, 3, {}, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d->Deselect_All(false);
        const int64_t source = line(c.p0.x(), c.p0.y(), c.p1.x(), c.p1.y());
        const int64_t before = run(c.nbIn, c.distIn, c.nbOut, c.distOut);
        EXPECT_TRUE(Exact(appended(before), c.expected, c.tolerance));
        for (int64_t i = before + 1; i <= d->Dim_Liste; ++i) {
            const Objet_Dessin& copy = *d->Liste_Objet(i);
            EXPECT_FALSE(copy.isSelected);
            EXPECT_EQ(copy.Min_y, std::min(copy.LPointsY(0), copy.LPointsY(1)));
            EXPECT_EQ(copy.Max_x, std::max(copy.LPointsX(0), copy.LPointsX(1)));
        }
        EXPECT_TRUE(d->Liste_Objet(source)->isSelected);
        EXPECT_TRUE(Exact({ points(source) }, { { c.p0, c.p1 } }));
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// Inner arcs only while both radii stay above zero, the loop going on past one that vanishes;
// outer arcs always. Centre, start and sweep stay.
TEST_F(Parallels, ArcsAreConcentric)
{
    const struct {
        double rx, ry;
        int64_t nbIn;
        double distIn;
        int64_t nbOut;
        double distOut;
        std::vector<QPointF> radii;
    } cases[] = {
        { 25, 25, 3, 10, 0, 0, { { 15, 15 }, { 5, 5 } } },
        { 30, 12, 2, 10, 0, 0, { { 20, 2 } } },
        { 20, 20, 2, 10, 0, 0, { { 10, 10 } } }, // a radius of exactly 0 is not made
        { 10, 10, 2, 0, 0, 0, { { 10, 10 }, { 10, 10 } } },
        { 3, 4, 0, 0, 2, 1.5, { { 4.5, 5.5 }, { 6, 7 } } },
        { 25, 25, 3, 10, 1, 5, { { 15, 15 }, { 5, 5 }, { 30, 30 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rx);
        d->Deselect_All(false);
        arc(c.rx, c.ry);
        const int64_t before = run(c.nbIn, c.distIn, c.nbOut, c.distOut);
        std::vector<Points> expected;
        for (const QPointF& r : c.radii)
            expected.push_back({ { 50, 0 }, { r.x(), 30 }, { 120, r.y() } });
        EXPECT_TRUE(Exact(appended(before), expected));
    }
}

// Boxes keep their centre and angle, each side moved by the offset; an inner offset past half a
// side crosses the corners and the box grows again; a rounded rectangle's diameters change by
// twice the offset, below zero too.
TEST_F(Parallels, BoxesMoveEverySide)
{
    box<Objet_Rect>(0, 0, 100, 40);
    int64_t before = run(2, 5, 1, 10);
    EXPECT_TRUE(Exact(appended(before),
        { { { 5, 5 }, { 95, 35 } }, { { 10, 10 }, { 90, 30 } }, { { -10, -10 }, { 110, 50 } } }));
    EXPECT_TRUE(vk::isa<Objet_Rect>(d->Liste_Objet(before + 1)));
    EXPECT_FALSE(d->Liste_Objet(before + 3)->isSelected);

    // The same box with its corners stored the other way round.
    d->Deselect_All(false);
    const int64_t reversed = box<Objet_Rect>(0, 0, 100, 40);
    d->Liste_Objet(reversed)->LPointsX = vk::Array<double> { 100, 0 };
    d->Liste_Objet(reversed)->LPointsY = vk::Array<double> { 40, 0 };
    before = run(2, 5, 1, 10);
    EXPECT_TRUE(Exact(appended(before),
        { { { 5, 5 }, { 95, 35 } }, { { 10, 10 }, { 90, 30 } }, { { -10, -10 }, { 110, 50 } } }));

    d->Deselect_All(false);
    box<Objet_Oval>(0, 0, 40, 20);
    before = run(4, 4, 1, 2);
    EXPECT_TRUE(Exact(appended(before),
        { { { 4, 4 }, { 36, 16 } }, { { 8, 8 }, { 32, 12 } }, { { 12, 8 }, { 28, 12 } },
            { { 16, 4 }, { 24, 16 } }, { { -2, -2 }, { 42, 22 } } }));
    const auto* oval = dynamic_cast<const Objet_Oval*>(d->Liste_Objet(before + 3).get());
    ASSERT_NE(oval, nullptr);
    ASSERT_TRUE(oval->Polygone_Contour());
    EXPECT_NEAR(oval->Polygone_Contour()->Max_x, 28, 1e-6);

    d->Deselect_All(false);
    const int64_t turned = box<Objet_Oval>(0, 0, 40, 20, 30);
    before = run(0, 0, 1, 2);
    EXPECT_TRUE(Exact(appended(before), { { { -2, -2 }, { 42, 22 } } }));
    EXPECT_EQ(dynamic_cast<const Objet_4Poignees&>(*d->Liste_Objet(before + 1)).angle, 30);
    const Objet_Dessin& copy = *d->Liste_Objet(before + 1);
    const Objet_Dessin& source = *d->Liste_Objet(turned);
    EXPECT_DOUBLE_EQ(copy.Min_x + copy.Max_x, source.Min_x + source.Max_x);
    EXPECT_DOUBLE_EQ(copy.Min_y + copy.Max_y, source.Min_y + source.Max_y);
    EXPECT_GT(copy.Max_x - copy.Min_x, source.Max_x - source.Min_x);

    d->Deselect_All(false);
    const int64_t rounded = box<Objet_RRect>(0, 0, 100, 40);
    auto& rr = dynamic_cast<Objet_RRect&>(*d->Liste_Objet(rounded));
    rr.Diam1 = 20;
    rr.Diam2 = 12;
    before = run(3, 5, 1, 5);
    std::vector<QPointF> diameters;
    for (int64_t i = before + 1; i <= d->Dim_Liste; ++i) {
        const auto& copy = dynamic_cast<const Objet_RRect&>(*d->Liste_Objet(i));
        diameters.emplace_back(copy.Diam1, copy.Diam2);
    }
    EXPECT_TRUE(Exact({ diameters }, { { { 10, 2 }, { 0, -8 }, { -10, -18 }, { 30, 22 } } }));
    EXPECT_TRUE(Exact({ points(before + 1) }, { { { 5, 5 }, { 95, 35 } } }));
}

// Mitred corners from the source's edges; the first corner decides which side is inside, so the
// in copies of a closed outline lie inside it in either direction.
TEST_F(Parallels, PolygonsKeepTheirInCopiesInside)
{
    const struct {
        const char* name;
        Points source;
        int64_t nbIn, nbOut;
        std::vector<Points> expected;
    } cases[] = {
        { "square, clockwise on the screen", { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 } }, 2,
            1,
            { { { 10, 10 }, { 90, 10 }, { 90, 90 }, { 10, 90 }, { 10, 10 } },
                { { 20, 20 }, { 80, 20 }, { 80, 80 }, { 20, 80 }, { 20, 20 } },
                { { -10, -10 }, { 110, -10 }, { 110, 110 }, { -10, 110 }, { -10, -10 } } } },
        { "square, the other way", { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 0 }, { 0, 0 } }, 1, 1,
            { { { 10, 10 }, { 10, 90 }, { 90, 90 }, { 90, 10 }, { 10, 10 } },
                { { -10, -10 }, { -10, 110 }, { 110, 110 }, { 110, -10 }, { -10, -10 } } } },
        { "closed, starting inside a side",
            { { 50, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 }, { 50, 0 } }, 1, 0,
            { { { 50, 10 }, { 90, 10 }, { 90, 90 }, { 10, 90 }, { 10, 10 }, { 50, 10 } } } },
        { "two points, no side test", { { 0, 0 }, { 100, 0 } }, 1, 1,
            { { { 0, -10 }, { 100, -10 } }, { { 0, 10 }, { 100, 10 } } } },
        { "turning back: the corner stays", { { 0, 0 }, { 100, 0 }, { 50, 0 } }, 1, 0,
            { { { 0, -10 }, { 100, 0 }, { 50, 10 } } } },
        { "a single point has no parallel", { { 5, 5 } }, 1, 1, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d->Deselect_All(false);
        polygon(c.source);
        const int64_t before = run(c.nbIn, 10, c.nbOut, 10);
        EXPECT_TRUE(Exact(appended(before), c.expected, 1e-9));
        for (int64_t i = before + 1; i <= d->Dim_Liste; ++i) {
            EXPECT_FALSE(d->Liste_Objet(i)->isSelected);
            EXPECT_TRUE(vk::isa<Objet_Polygon>(d->Liste_Objet(i)));
        }
    }
    // Vertical edges stay exactly vertical.
    d->Deselect_All(false);
    polygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 } });
    const int64_t before = run(1, 10, 0, 0);
    const Points copy = points(before + 1);
    EXPECT_EQ(copy[1].x(), copy[2].x());
    EXPECT_EQ(copy[3].x(), copy[0].x());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A shape being drawn with parallels takes no side test: its in copies lie on the left of each
// edge, outside this square.
TEST_F(Parallels, AShapeDrawnWithParallelsTakesNoSideTest)
{
    d->Fl_DoObjPara = true;
    polygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 } });
    const int64_t before = run(1, 10, 0, 0);
    d->Fl_DoObjPara = false;
    EXPECT_TRUE(Exact(appended(before),
        { { { -10, -10 }, { 110, -10 }, { 110, 110 }, { -10, 110 }, { -10, -10 } } }, 1e-9));
}

// A spline's and a Bezier curve's parallels are polygons through their curves: a Bezier copy
// would be put back onto its source when its curve is sampled again from its control points.
TEST_F(Parallels, CurvesGetPolygonParallels)
{
    auto spline = made<Objet_Spline>({ { 0, 0 }, { 50, 40 }, { 100, 0 }, { 150, 40 } });
    const int64_t s = place(spline);
    const int64_t curvePoints = spline->LocalPointsX.Count();
    const QString splineRecord = spline->Return_As_String();
    int64_t before = run(1, 10, 1, 10);
    ASSERT_EQ(d->Dim_Liste, before + 2);
    for (int64_t i = before + 1; i <= d->Dim_Liste; ++i) {
        EXPECT_FALSE(vk::isa<Objet_Spline>(d->Liste_Objet(i)));
        ASSERT_TRUE(vk::isa<Objet_Polygon>(d->Liste_Objet(i)));
        EXPECT_EQ(d->Liste_Objet(i)->LPointsX.Count(), curvePoints);
    }
    EXPECT_EQ(d->Liste_Objet(s)->Return_As_String(), splineRecord);

    d->Deselect_All(false);
    auto bezier = vk::Ref<Objet_Bezier>::make();
    bezier->Constructor(nullptr);
    bezier->Affecte_mPtsXY(
        vk::Array<QPointF> { { 0, 0 }, { 0, 0 }, { 30, -30 }, { 70, -30 }, { 100, 0 }, { 100, 0 } });
    bezier->CalculCubicBezier();
    place(bezier);
    before = run(0, 0, 1, 5);
    ASSERT_EQ(d->Dim_Liste, before + 1);
    const std::shared_ptr<Objet_Dessin> copy = d->Liste_Objet(before + 1);
    EXPECT_FALSE(vk::isa<Objet_Bezier>(copy));
    EXPECT_TRUE(vk::isa<Objet_Polygon>(copy));
    ASSERT_EQ(copy->LPointsX.Count(), bezier->LPointsX.Count());
    // Every sample moved off the curve by the offset (its middle one straight down).
    const int64_t middle = copy->LPointsX.LastIndex() / 2;
    EXPECT_NEAR(std::hypot(copy->LPointsX(middle) - bezier->LPointsX(middle),
                    copy->LPointsY(middle) - bezier->LPointsY(middle)),
        5, 0.05);
}

// The dispatcher: each kind through its own routine, all the parallels of one selected object
// before those of the next, nothing for texts, composed lines as composed lines.
TEST_F(Parallels, EachSelectedObjectTakesTheRouteOfItsKind)
{
    auto composed = made<Objet_ComposedLine>({ { 0, 0 }, { 10, 0 } });
    place(composed);
    arc(25, 25);
    d->Add_String(QStringLiteral("Note"), 100, 200, 24, 0, false, false, false, 7, 0,
        QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    d->Hierarchise_Objets(d->Dim_Liste);
    select({ d->Dim_Liste });
    const int64_t before = run(1, 5, 0, 0);
    ASSERT_EQ(d->Dim_Liste, before + 2);
    EXPECT_TRUE(vk::isa<Objet_ComposedLine>(d->Liste_Objet(before + 1)));
    EXPECT_TRUE(Exact({ points(before + 1) }, { { { 0, -5 }, { 10, -5 } } }));
    EXPECT_TRUE(vk::isa<Objet_Arc>(d->Liste_Objet(before + 2)));
    EXPECT_EQ(d->Liste_Objet(before + 2)->LPointsX(1), 20);
}

// On the active layer with its scale, and its colour only when the layer imposes it; the custom
// colour text stays. Off, the source's layer, scale and colours.
TEST_F(Parallels, TheActiveLayerStepMovesScaleAndColourAsTheLayerSays)
{
    layers(1);
    Layer& active = *d->Tab_Layers(1);
    active.Scale = 3;
    active.Couleur = 5;
    d->Actif_Layer = 0;
    const int64_t source = line(0, 0, 10, 0);
    d->Liste_Objet(source)->CLine = 2;
    d->Liste_Objet(source)->Rares_Ecrits().hexColorLine = QStringLiteral("&c112233");
    d->Liste_Objet(source)->Ech_Obj = 1;
    d->Actif_Layer = 1;
    const struct {
        bool onActive, layerColour;
        int64_t layer;
        double scale;
        int64_t colour;
    } cases[] = { { false, true, 0, 1, 2 }, { true, false, 1, 3, 2 }, { true, true, 1, 3, 5 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onActive * 2 + c.layerColour);
        Module1::Fl_Parallel_ActiveLayer = c.onActive;
        active.Fl_Color = c.layerColour;
        const int64_t before = run(1, 5, 0, 0);
        ASSERT_EQ(d->Dim_Liste, before + 1);
        const Objet_Dessin& copy = *d->Liste_Objet(before + 1);
        EXPECT_EQ(copy.Num_Layer, c.layer);
        EXPECT_EQ(copy.Ech_Obj, c.scale);
        EXPECT_EQ(copy.CLine, c.colour);
        EXPECT_EQ(copy.Rares().hexColorLine, QStringLiteral("&c112233"));
    }
}

// A count typed in the millions would exhaust the memory: nothing is made and the beep sounds.
TEST_F(Parallels, CountsBeyondWhatTheDrawingCanTakeMakeNothing)
{
    line(0, 0, 10, 0);
    const int64_t before = run(20'000'000, 1, 0, 0);
    EXPECT_EQ(d->Dim_Liste, before);
    EXPECT_EQ(ui->beepCount(), 1);
    run(1, 1, 1, 1);
    EXPECT_EQ(d->Dim_Liste, before + 2);
}
