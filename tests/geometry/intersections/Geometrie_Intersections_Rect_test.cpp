// Crossings of an unturned rectangle's sides with an arc or an oval near the cursor point.

#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/core/Geometrie_State.h"
#include "geometry/IntersectionsTestSupport.h"
#include "model/ModelTestSupport.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using intersectiontest::arc;
using intersectiontest::boite;
using intersectiontest::curseur;

using Routine = bool (*)(const vk::Ref<Objet_Dessin>&, const vk::Ref<Objet_Dessin>&);

// A rounded rectangle with large corners: they play no part, only its box does.
vk::Ref<Objet_Dessin> rectArrondi(double x0, double y0, double x1, double y1)
{
    auto r = boite<Objet_RRect>(x0, y0, x1, y1);
    r->Diam1 = 8;
    r->Diam2 = 8;
    return r;
}

struct Cas {
    const char* name;
    vk::Ref<Objet_Dessin> rect;
    QPointF from;
    double threshold;
    std::optional<QPointF> taken;
};

class IntersectionsRectTest : public modeltest::DessinTest {
protected:
    void verifie(Routine routine, const vk::Ref<Objet_Dessin>& shape, const std::vector<Cas>& cases)
    {
        for (const Cas& c : cases) {
            SCOPED_TRACE(c.name);
            modeltest::frontdrawing::SetSnap(c.threshold);
            curseur(c.from.x(), c.from.y());
            EXPECT_EQ(routine(c.rect, shape), c.taken.has_value());
            EXPECT_EQ(curseur(), c.taken.value_or(c.from));
        }
        // A side whose line misses the ellipse is no error.
        EXPECT_TRUE(tags.isEmpty());
    }
};

// The circle of radius 5 about the origin: the side y = 0 of the box (-10, 0)-(10, 20) crosses it
// at (5, 0) and (-5, 0); the box's other sides miss it.
TEST_F(IntersectionsRectTest, RectArcTriesTheSidesInOrderWithinTheBoxAndTheSweep)
{
    const std::vector<Cas> wholeCircle = {
        { "near the left crossing only", boite<Objet_Rect>(-10, 0, 10, 20), { -5, 1 }, 4, QPointF(-5, 0) },
        { "both near: the greater x first", boite<Objet_Rect>(-10, 0, 10, 20), { -4, 0 }, 1000,
            QPointF(5, 0) },
        { "at exactly the threshold", boite<Objet_Rect>(-10, 0, 10, 20), { -5, 2 }, 4, std::nullopt },
        { "just within the threshold", boite<Objet_Rect>(-10, 0, 10, 20), { -5, 2 }, 4.000001,
            QPointF(-5, 0) },
        { "a rounded rectangle's box", rectArrondi(-10, 0, 10, 20), { -5, 1 }, 4, QPointF(-5, 0) },
        // (0, 5) on the side x = 0 lies nearer, but the side y = 0 comes first.
        { "horizontal sides first", boite<Objet_Rect>(0, 0, 10, 10), { 0.5, 4 }, 100, QPointF(5, 0) },
        { "vertical side, the greater y first", boite<Objet_Rect>(0, -10, 10, 10), { 0.5, -4 }, 100,
            QPointF(0, 5) },
        // The line y = 0 meets the circle at (5, 0), right of the box; the side x = 3 at (3, 4).
        { "beyond the side's end", boite<Objet_Rect>(-10, 0, 3, 20), { 5, 0 }, 4, std::nullopt },
        { "the next side within the box", boite<Objet_Rect>(-10, 0, 3, 20), { 5, 0 }, 20.5, QPointF(3, 4) },
        { "a tangent side", boite<Objet_Rect>(-10, 5, 10, 20), { 0.5, 5.5 }, 1, QPointF(0, 5) },
        { "a box around the circle", boite<Objet_Rect>(-6, -6, 6, 6), { 0, 0 }, 1e12, std::nullopt },
    };
    verifie(Geometrie::Intersection_Rect_Arc, arc(0, 0, 5, 5, 0, 360), wholeCircle);

    // The left half only: (5, 0) lies on its ellipse but not on the drawn arc.
    verifie(Geometrie::Intersection_Rect_Arc, arc(0, 0, 5, 5, 90, 180),
        { { "the crossing on the drawn part", boite<Objet_Rect>(-10, 0, 10, 20), { 0, 0 }, 100,
              QPointF(-5, 0) },
            { "only off the drawn part", boite<Objet_Rect>(0, 0, 10, 20), { 5, 0 }, 4, std::nullopt } });
}

// The oval (x / 8)² + (y / 4)² = 1: the box (0, 0)-(20, 10) crosses it at (8, 0) on y = 0 and at
// (0, 4) on x = 0.
TEST_F(IntersectionsRectTest, RectOvalCrossesTheWholeEllipse)
{
    const std::vector<Cas> cases = {
        { "horizontal side", boite<Objet_Rect>(0, 0, 20, 10), { 7.5, 0.5 }, 1, QPointF(8, 0) },
        { "vertical side", boite<Objet_Rect>(0, 0, 20, 10), { 0.5, 3.8 }, 1, QPointF(0, 4) },
        { "horizontal sides first", boite<Objet_Rect>(0, 0, 20, 10), { 0.5, 3.8 }, 1000, QPointF(8, 0) },
        { "a rounded rectangle's box", rectArrondi(0, 0, 20, 10), { 0.5, 3.8 }, 1, QPointF(0, 4) },
        { "at exactly the threshold", boite<Objet_Rect>(0, 0, 20, 10), { 0, 2 }, 4, std::nullopt },
        // The lines of the sides cross the ellipse, but beyond the sides' ends.
        { "a box inside the oval", boite<Objet_Rect>(-3, -2, 3, 2), { 0, 0 }, 1e12, std::nullopt },
        { "a tangent side", boite<Objet_Rect>(8, -10, 20, 10), { 8.5, 0 }, 1, QPointF(8, 0) },
    };
    verifie(Geometrie::Intersection_Rect_Oval, boite<Objet_Oval>(-8, -4, 8, 4), cases);
}

TEST_F(IntersectionsRectTest, AWrongOrDamagedObjectIsLoggedAndGivesNoCrossing)
{
    auto damaged = arc(0, 0, 5, 5, 0, 360);
    damaged->LPointsY = vk::Array<double> { 0.0, 0.0 };
    auto line = vk::Ref<Objet_Line>::make();
    line->Constructor(nullptr);
    const struct {
        Routine routine;
        vk::Ref<Objet_Dessin> first, second;
        const char* tag;
    } cases[] = {
        { Geometrie::Intersection_Rect_Arc, boite<Objet_Rect>(-10, 0, 10, 20), damaged,
            "Geometrie:Intersection_Rect_Arc" },
        { Geometrie::Intersection_Rect_Oval, boite<Objet_Rect>(-10, 0, 10, 20), line,
            "Geometrie:Intersection_Rect_Oval" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        tags.clear();
        curseur(5, 0);
        EXPECT_FALSE(c.routine(c.first, c.second));
        EXPECT_EQ(curseur(), QPointF(5, 0));
        EXPECT_EQ(tags, QStringList { c.tag });
    }
}

} // namespace
