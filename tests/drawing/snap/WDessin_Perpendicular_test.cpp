// The perpendicular construction: where the dragged line's foot lands on a reference line,
// polygon, rectangle, oval, arc or box, with exact values, and that the object list stays as it
// was.

#include "drawing/ToolsFixture.h"

#include "geometry/intersections/Ellipse_Solvers.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_Rect.h"
#include "model/texts/Objet_String.h"

namespace {

template <class T>
std::shared_ptr<T> objet(std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    auto o = std::make_shared<T>();
    o->LPointsX = vk::Array<double>(xs);
    o->LPointsY = vk::Array<double>(ys);
    o->Min_Max();
    return o;
}

std::shared_ptr<Objet_Arc> arc(double cx, double cy, double rx, double ry, double start, double sweep)
{
    return objet<Objet_Arc>({ cx, rx, sweep }, { cy, start, ry });
}

} // namespace

class Perpendicular : public ToolsFixture {
protected:
    Perpendicular()
    {
        Module1::Dessin_Courant = w;
        layers({ 0 }, 0);
        target = objet<Objet_Line>({ 0, 0 }, { 0, 0 });
        append(target);
        w->Ref_Perp_Poly = 0;
    }
    int64_t append(const std::shared_ptr<Objet_Dessin>& o)
    {
        w->Liste_Objet.Append(o);
        w->Dim_Liste += 1;
        w->Tab_Layers(0)->nombre_object += 1;
        return w->Dim_Liste;
    }
    // The reference replaces the previous one at index 2; the target is index 1.
    void reference(const std::shared_ptr<Objet_Dessin>& o)
    {
        if (w->Dim_Liste >= 2)
            w->Liste_Objet(2) = o;
        else
            append(o);
        w->Ref_Perp = 2;
    }
    QString line(double x, double y)
    {
        w->Ligne_Perpendiculaire(1, x, y);
        return QStringLiteral("%1,%2 %3,%4")
            .arg(target->LPointsX(0))
            .arg(target->LPointsY(0))
            .arg(target->LPointsX(1))
            .arg(target->LPointsY(1));
    }
    std::shared_ptr<Objet_Line> target;
};

TEST_F(Perpendicular, TheFootLiesOnTheReferenceLine)
{
    struct Case {
        double x0, y0, x1, y1, x, y;
        const char* expected;
    };
    for (const Case& c : {
             Case { 0, 0, 10, 10, 0, 10, "5,5 0,10" },
             Case { 0, 0, 10, 0, 20, 3, "20,0 20,3" }, // beyond the end, on the line's extension
             Case { 3, 0, 3.00005, 10, 7, 4, "3,4 7,4" }, // vertical within 0.0001
             Case { 0, 0, 0.0001, 10, 7, 4, "0,4 7,4" }, // exactly 0.0001: still vertical
             Case { 0, 2, 1000, 2.01, 7, 4, "7,2 7,4" }, // level within 0.00001
         }) {
        reference(objet<Objet_Line>({ c.x0, c.x1 }, { c.y0, c.y1 }));
        EXPECT_EQ(line(c.x, c.y), c.expected) << c.x1;
    }
    EXPECT_EQ(target->Min_y, 2) << "the bounds follow the new points";
    EXPECT_EQ(target->Max_y, 4);
}

// The nearest edge holding its foot wins, the lower-numbered on a tie; past a corner the edge
// used last is extended.
TEST_F(Perpendicular, APolygonGivesItsNearestEdge)
{
    reference(objet<Objet_Polygon>({ 0, 10, 10, 0, 0 }, { 0, 0, 10, 10, 0 }));
    EXPECT_EQ(line(5, 12), "5,10 5,12");
    EXPECT_EQ(w->Ref_Perp_Poly, 3);
    EXPECT_EQ(line(5, 5), "5,0 5,5");
    EXPECT_EQ(w->Ref_Perp_Poly, 1);
    EXPECT_EQ(line(10, 0), "10,0 10,0");
    EXPECT_EQ(w->Ref_Perp_Poly, 1);
    w->Ref_Perp_Poly = 2;
    EXPECT_EQ(line(15, 15), "10,15 15,15");
    EXPECT_EQ(w->Ref_Perp_Poly, 2) << "changed only when an edge holds the foot";
    // An edge number that names no edge here: the nearest edge is extended.
    w->Ref_Perp_Poly = 40;
    EXPECT_EQ(line(15, -3), "15,0 15,-3");
    EXPECT_TRUE(errors.isEmpty());
}

// A rectangle works on its outline, made for the call only: the object list is unchanged, also
// when the edge number left by another reference names no edge of it.
TEST_F(Perpendicular, ARectangleWorksOnAnOutlineThatNeverEntersTheList)
{
    reference(objet<Objet_Rect>({ 0, 100 }, { 0, 50 }));
    const auto before = w->Liste_Objet.Clone();
    w->Ref_Perp_Poly = 148;
    EXPECT_EQ(line(120, 80), "100,80 120,80") << "past the corner, the nearest edge";
    EXPECT_EQ(line(40, 70), "40,50 40,70");
    EXPECT_EQ(w->Ref_Perp_Poly, 3);
    EXPECT_EQ(line(120, 80), "120,50 120,80") << "past the corner, the edge used last";
    EXPECT_EQ(w->Dim_Liste, 2);
    ASSERT_EQ(w->Liste_Objet.LastIndex(), before.LastIndex());
    for (int64_t i = 0; i <= before.LastIndex(); ++i)
        EXPECT_EQ(w->Liste_Objet(i), before(i));
    EXPECT_TRUE(errors.isEmpty());
}

// Ovals and arcs go through the ellipse solver, which continues from the previous foot; a
// reference the snap search did not load (the parallel tool's pick) is loaded here.
TEST_F(Perpendicular, OvalsAndArcsUseTheEllipseSolver)
{
    Perp_Oval::PO_Init(5, 3, 0, 0, 700, 700, 0); // some earlier ellipse
    reference(objet<Objet_Oval>({ 0, 20 }, { 0, 20 }));
    w->Ligne_Perpendiculaire(1, 30, 12);
    EXPECT_NEAR(target->LPointsX(0), 10 + 10 * 20 / std::hypot(20.0, 2.0), 1e-9);
    EXPECT_NEAR(target->LPointsY(0), 10 + 10 * 2 / std::hypot(20.0, 2.0), 1e-9);
    EXPECT_EQ(Perp_Oval::PO_X, target->LPointsX(0)) << "the next solve starts from this foot";

    struct Case {
        double x, y, fx, fy, ex, ey;
    };
    // A quarter circle from direction 0 to 90 (y grows downwards).
    reference(arc(0, 0, 10, 10, 0, 90));
    Perp_Oval::PO_Init(10, 10, 10, 1, 0, 0, 0);
    for (const Case& c : {
             Case { 20, 20, 10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 20, 20 }, // in range
             Case { 12, -4, 10, 0, std::hypot(12.0, 4.0), 0 }, // nearer the start: on the radius
             Case { 0, 0, 10, 0, 0, 0 }, // at the centre the foot stays: to the centre
             Case { 20, 5, 10 * 20 / std::hypot(20.0, 5.0), 10 * 5 / std::hypot(20.0, 5.0), 20, 5 },
             Case { 5, 20, 10 * 5 / std::hypot(20.0, 5.0), 10 * 20 / std::hypot(20.0, 5.0), 5, 20 },
             Case { -5, 20, 0, 10, 0, std::hypot(5.0, 20.0) }, // nearer the end at 90
         }) {
        w->Ligne_Perpendiculaire(1, c.x, c.y);
        EXPECT_NEAR(target->LPointsX(0), c.fx, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(target->LPointsY(0), c.fy, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(target->LPointsX(1), c.ex, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(target->LPointsY(1), c.ey, 1e-9) << c.x << "," << c.y;
    }

    // An elliptic quarter parked at its end (0, 10), the cursor outside: away from the foci.
    reference(arc(0, 0, 20, 10, 0, 90));
    Perp_Oval::PO_Init(20, 10, -20, -0.5, 0, 0, 0);
    w->Ligne_Perpendiculaire(1, -30, -1);
    const double d = std::hypot(30.0, 11.0);
    EXPECT_NEAR(target->LPointsX(0), 0, 1e-9);
    EXPECT_NEAR(target->LPointsY(0), 10, 1e-9);
    EXPECT_NEAR(target->LPointsX(1), 0, 1e-9);
    EXPECT_NEAR(target->LPointsY(1), 10 + d, 1e-9);
    EXPECT_TRUE(errors.isEmpty());
}

// Texts, pictures and texture areas: a level or upright line from the nearest side of the
// unturned box; past a corner the line stays as it was.
TEST_F(Perpendicular, ABoxGivesALevelOrUprightLine)
{
    auto text = objet<Objet_String>({ 0, 100 }, { 0, 50 });
    text->angle = 30;
    reference(text);
    for (const auto& [x, y, expected] : {
             std::tuple { 150.0, 20.0, "100,20 150,20" }, std::tuple { 30.0, -40.0, "30,0 30,-40" },
             std::tuple { 10.0, 25.0, "0,25 10,25" }, std::tuple { 50.0, 45.0, "50,50 50,45" },
             std::tuple { 50.0, 25.0, "50,50 50,25" }, // halfway: the far sides, upright on a tie
             std::tuple { 0.0, 60.0, "0,50 0,60" },
             std::tuple { 150.0, 80.0, "0,50 0,60" }, // past a corner: unchanged
         })
        EXPECT_EQ(line(x, y), expected) << x << "," << y;
}
