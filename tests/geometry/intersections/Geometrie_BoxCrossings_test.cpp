// Crossings of the current line with an ellipse (in its three forms) and with a rectangle, read
// from the crossing registers as the cutting and clipping commands read them.

#include "geometry/intersections/Geometrie_BoxCrossings.h"

#include "model/ModelTestSupport.h"
#include "geometry/core/Geometrie_State.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "TestSupport.h"
#include "support/TestBoxes.h"

#include <cmath>

namespace {

using vktest::Pt;

void ligne(Pt a, Pt b)
{
    Geometrie::X_Inter1 = a.x;
    Geometrie::Y_Inter1 = a.y;
    Geometrie::X_Inter2 = b.x;
    Geometrie::Y_Inter2 = b.y;
}

// Both register points, within `marge` of the expected ones.
void registres(Pt first, Pt second, double marge = 1e-9)
{
    EXPECT_NEAR(Geometrie::X_Inter1, first.x, marge);
    EXPECT_NEAR(Geometrie::Y_Inter1, first.y, marge);
    EXPECT_NEAR(Geometrie::X_Inter2, second.x, marge);
    EXPECT_NEAR(Geometrie::Y_Inter2, second.y, marge);
}

using BoxCrossings = modeltest::ObjetTest;

TEST_F(BoxCrossings, EllipseGeometryFormSlopedAndVerticalLines)
{
    // A sloped (here horizontal) line: the greater x first.
    ligne({ -20, 0 }, { 20, 0 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(0, 0, 10, 10, 0));
    registres({ 10, 0 }, { -10, 0 });

    // A horizontal tangent does not cross; a vertical one does, twice at its point of contact.
    ligne({ -20, 10 }, { 20, 10 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(0, 0, 10, 10, 0));
    ligne({ 10, -20 }, { 10, 20 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(0, 0, 10, 10, 0));
    registres({ 10, 0 }, { 10, 0 });

    // A vertical line: the smaller y first, the x of the line's first point.
    ligne({ 6, 20 }, { 6.000001, -20 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(0, 0, 10, 10, 0));
    registres({ 6, -8 }, { 6, 8 });
    ligne({ 10.5, -20 }, { 10.5, 20 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(0, 0, 10, 10, 0));

    // A sloped line through an off-centre ellipse: (x - 5)^2/16 + (y + 1)^2/4 = 1 and y = x - 6.
    ligne({ 0, -6 }, { 10, 4 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(5, -1, 4, 2, 0));
    const double u = 4.0 / std::sqrt(5.0);
    registres({ 5 + u, -1 + u }, { 5 - u, -1 - u });
    ligne({ 0, 10 }, { 10, 20 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(5, -1, 4, 2, 0));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BoxCrossings, TurnedEllipsesWorkInTheirOwnAxes)
{
    // rx 20 along the ellipse's x axis, turned by 90 degrees: it stands 20 high.
    ligne({ 0, -50 }, { 0, 50 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(0, 0, 20, 10, 90));
    registres({ 0, 20 }, { 0, -20 });
    ligne({ -50, 0 }, { 50, 0 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(0, 0, 20, 10, 90));
    // The line is vertical in the ellipse's axes: the smaller y there, -10, comes back as x = 10.
    registres({ 10, 0 }, { -10, 0 });

    // A turned ellipse away from the origin: centre (3, 4), rx 5, ry 1, turned by 30 degrees. The
    // line along its long axis crosses it at the ends of that axis.
    const double c = std::cos(30.0 / 57.29577951308232);
    const double s = std::sin(30.0 / 57.29577951308232);
    ligne({ 3 - 10 * c, 4 - 10 * s }, { 3 + 10 * c, 4 + 10 * s });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(3, 4, 5, 1, 30));
    registres({ 3 + 5 * c, 4 + 5 * s }, { 3 - 5 * c, 4 - 5 * s });
    // A parallel line beyond the short radius misses it.
    ligne({ 3 - 10 * c - 2 * s, 4 - 10 * s + 2 * c }, { 3 + 10 * c - 2 * s, 4 + 10 * s + 2 * c });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(3, 4, 5, 1, 30));
}

TEST_F(BoxCrossings, EllipseFormThatTakesTheLineAndFormOnAShape)
{
    Geometrie::X_Inter1 = Geometrie::Y_Inter1 = Geometrie::X_Inter2 = Geometrie::Y_Inter2 = -777;
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(-20, 0, 20, 0, 0, 0, 10, 10, 0));
    registres({ 10, 0 }, { -10, 0 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(-20, 10, 20, 10, 0, 0, 10, 10, 0));

    // The ellipse inscribed in the box (-10, -5)-(10, 5).
    auto oval = vktest::boite<Objet_Oval>(-10, -5, 10, 5, 0);
    ligne({ 0, -20 }, { 0, 20 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(oval));
    registres({ 0, -5 }, { 0, 5 });
    ligne({ -20, 0 }, { 20, 0 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(oval));
    registres({ 10, 0 }, { -10, 0 });

    // The box (0, 0)-(20, 10) turned by 90 degrees about its centre (10, 5): the ellipse is 10
    // wide and 20 high there. The horizontal line through the centre is vertical in its axes.
    auto turned = vktest::boite<Objet_Oval>(0, 0, 20, 10, 90);
    ligne({ -100, 5 }, { 100, 5 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(turned));
    registres({ 15, 5 }, { 5, 5 });
    ligne({ 10, -100 }, { 10, 100 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Oval(turned));
    registres({ 10, 15 }, { 10, -5 });
    ligne({ 16, -100 }, { 16, 100 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(turned));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BoxCrossings, EllipsesWithoutAnswerAndFailures)
{
    // A zero radius computes no number: no crossing, whatever the line.
    ligne({ -20, 1 }, { 20, 2 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(0, 0, 0, 10, 0));
    ligne({ 0, -20 }, { 0, 20 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(0, 0, 0, 10, 0));
    ligne({ -20, 1 }, { 20, 2 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(vktest::boite<Objet_Oval>(0, -5, 0, 5, 0)));
    EXPECT_TRUE(tags.isEmpty());

    // A missing shape is logged and answers false.
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Oval(vk::Ref<Objet_Oval>()));
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Rect(vk::Ref<Objet_Rect>()));
    EXPECT_EQ(tags,
        QStringList({ QStringLiteral("WDessin:Intersection_Ligne_Oval"),
            QStringLiteral("WDessin:Intersection_Ligne_Rect") }));
}

TEST_F(BoxCrossings, RectangleSidesInTheirOrder)
{
    auto rect = vktest::boite<Objet_Rect>(0, 0, 10, 5, 0);
    const struct {
        const char* name;
        Pt p1, p2;
        bool crosses;
        Pt first, second;
    } cases[] = {
        { "horizontal: left then right", { -5, 2 }, { 15, 2 }, true, { 0, 2 }, { 10, 2 } },
        { "horizontal, right to left", { 15, 2 }, { -5, 2 }, true, { 0, 2 }, { 10, 2 } },
        // The top side gives (0, 0) again, which is skipped; the bottom gives (5, 5).
        { "diagonal from a corner", { 0, 0 }, { 10, 10 }, true, { 0, 0 }, { 5, 5 } },
        { "touching one corner", { -5, 5 }, { 5, -5 }, true, { 0, 0 }, { 0, 0 } },
        { "vertical", { 3, -10 }, { 3, 10 }, true, { 3, 0 }, { 3, 5 } },
        { "vertical upwards", { 3, 10 }, { 3, -10 }, true, { 3, 0 }, { 3, 5 } },
        { "vertical on the left side", { 0, -10 }, { 0, 10 }, true, { 0, 0 }, { 0, 5 } },
        { "top then bottom", { 2, -5 }, { 4, 15 }, true, { 2.5, 0 }, { 3, 5 } },
        { "left then bottom", { -2, 1 }, { 2, 3 }, true, { 0, 2 }, { 6, 5 } },
        { "through two corners", { -10, -5 }, { 20, 10 }, true, { 0, 0 }, { 10, 5 } },
        { "along the top side", { -1, 0 }, { 1, 0 }, true, { 0, 0 }, { 10, 0 } },
        // No crossing: both register points hold the line's first point.
        { "missing", { 20, 0 }, { 30, 10 }, false, { 20, 0 }, { 20, 0 } },
        { "vertical, missing", { 11, -10 }, { 11, 10 }, false, { 11, -10 }, { 11, -10 } },
        { "horizontal, missing", { -5, 6 }, { 15, 6 }, false, { -5, 6 }, { -5, 6 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ligne(c.p1, c.p2);
        EXPECT_EQ(Geometrie::Intersection_Ligne_Rect(rect), c.crosses);
        registres(c.first, c.second);
    }
    // A vertical line keeps the x of each of its own points (within 0.00001 of each other).
    ligne({ 3, -10 }, { 3.000004, 10 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Rect(rect));
    EXPECT_EQ(Geometrie::X_Inter1, 3);
    EXPECT_EQ(Geometrie::X_Inter2, 3.000004);
    EXPECT_EQ(Geometrie::Y_Inter1, 0);
    EXPECT_EQ(Geometrie::Y_Inter2, 5);
    // Near a corner the left side and the top give two hits: within 0.0001 of the first in x and
    // in y they are one, and the single crossing is repeated; beyond, the top gives the second.
    ligne({ -1, 1.00005 }, { 1, -0.99995 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Rect(rect));
    registres({ 0, 0.00005 }, { 0, 0.00005 }, 1e-12);
    ligne({ -1, 1.0002 }, { 1, -0.9998 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Rect(rect));
    registres({ 0, 0.0002 }, { 0.0002, 0 }, 1e-12);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BoxCrossings, TurnedRectanglesWorkInTheirOwnAxes)
{
    // The box (0, 0)-(10, 4) turned by 90 degrees about (5, 2) covers x 3..7 and y -3..7.
    auto rect = vktest::boite<Objet_Rect>(0, 0, 10, 4, 90);
    ligne({ -10, 0 }, { 20, 0 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Rect(rect));
    // Vertical in the box's axes: the smaller y there comes back as the greater x.
    registres({ 7, 0 }, { 3, 0 });
    ligne({ 5, -10 }, { 5, 20 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Rect(rect));
    // Horizontal in the box's axes: its left side first, which lies at the bottom here.
    registres({ 5, -3 }, { 5, 7 });
    // A miss leaves the line's first point in both, turned there and back.
    ligne({ -10, 8 }, { 20, 8 });
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Rect(rect));
    registres({ -10, 8 }, { -10, 8 });

    // Turned by 45 degrees: the square (-1, -1)-(1, 1) becomes a diamond with its corners on the
    // axes at a distance of the square root of 2.
    auto diamond = vktest::boite<Objet_Rect>(-1, -1, 1, 1, 45);
    ligne({ -5, 0 }, { 5, 0 });
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Rect(diamond));
    const double r2 = std::sqrt(2.0);
    EXPECT_NEAR(std::hypot(Geometrie::X_Inter1, Geometrie::Y_Inter1), r2, 1e-9);
    EXPECT_NEAR(std::hypot(Geometrie::X_Inter2, Geometrie::Y_Inter2), r2, 1e-9);
    EXPECT_NEAR(Geometrie::Y_Inter1, 0, 1e-9);
    EXPECT_NEAR(Geometrie::X_Inter1 + Geometrie::X_Inter2, 0, 1e-9);
    EXPECT_TRUE(tags.isEmpty());
}

} // namespace
