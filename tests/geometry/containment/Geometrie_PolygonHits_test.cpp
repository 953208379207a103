// Hit and inside tests of outlines given as point lists.

#include "geometry/containment/Geometrie_PolygonHits.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Contour {
    vk::Array<double> X;
    vk::Array<double> Y;
};

Contour contour(const std::vector<QPointF>& points)
{
    Contour c;
    for (const QPointF& p : points) {
        c.X.Append(p.x());
        c.Y.Append(p.y());
    }
    return c;
}

bool dedans(const Contour& c, double x, double y)
{
    Geometrie::Construc_TabEquaDroite(c.X, c.Y);
    return Geometrie::Point_In_Polygon(x, y, c.X, c.Y);
}

const std::vector<QPointF> Carre_Plein { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
const std::vector<QPointF> Losange { { 5, 0 }, { 10, 5 }, { 5, 10 }, { 0, 5 } };

template <class T> std::vector<T> ferme(std::vector<T> points)
{
    points.push_back(points.front());
    return points;
}

TEST(PointInPolygon, FourRaysVoteOnTheInside)
{
    const struct {
        const char* name;
        std::vector<QPointF> points;
        QPointF p;
        bool inside;
    } cases[] = {
        { "square, open", Carre_Plein, { 5, 5 }, true },
        { "square, closed", ferme(Carre_Plein), { 5, 5 }, true },
        { "square, beyond its right side", Carre_Plein, { 12, 5 }, false },
        { "square, at the height of its top side", ferme(Carre_Plein), { 5, 0 }, false },
        // Every ray passes through one vertex, which counts once.
        { "diamond centre, open", Losange, { 5, 5 }, true },
        { "diamond centre, closed", ferme(Losange), { 5, 5 }, true },
        // On an edge: only two rays count one, two against two.
        { "diamond edge point", ferme(Losange), { 7.5, 2.5 }, false },
        { "a single point", { { 5, 5 } }, { 5, 5 }, false },
        { "two points enclose nothing", { { 0, 0 }, { 10, 10 } }, { 5, 4 }, false },
        // A notch whose tip (5, 5) lies on the horizontal ray of (8, 5): touched, not crossed.
        { "notch tip on a ray",
            ferme(std::vector<QPointF> { { 0, 0 }, { 5, 5 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }), { 2, 5 },
            true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dedans(contour(c.points), c.p.x(), c.p.y()), c.inside);
    }
}

// The indexed form answers as the plain one, for points on a fine grid over outlines whose
// vertices and edges lie on the grid (rays through vertices, along flat edges, points on edges),
// and over outlines whose edges span most of the bands of the index: teeth across the whole
// height, one side gone over again and again, a star of long edges off the grid.
TEST(PointInPolygon, TheIndexedOutlineAnswersAsThePlainTest)
{
    std::vector<QPointF> wavy;
    for (int i = 0; i < 200; ++i) {
        const double t = 2 * 3.141592653589793 * i / 200;
        const double r = 10 + 2 * std::sin(9 * t);
        wavy.emplace_back(std::round(r * std::cos(t) * 4) / 4, std::round(r * std::sin(t) * 4) / 4);
    }
    std::vector<QPointF> teeth;
    for (int i = 0; i <= 96; ++i)
        teeth.emplace_back(-12 + 0.25 * i, i % 2 == 0 ? -10 : 10);
    teeth.insert(teeth.end(), { { 12, -11 }, { -12, -11 }, { -12, -10 } });
    std::vector<QPointF> sides;
    for (int i = 0; i < 40; ++i)
        sides.emplace_back(i % 2 == 0 ? QPointF(-10, -7.5) : QPointF(10, 5));
    sides.emplace_back(-10, 5);
    std::vector<QPointF> star;
    for (int i = 0; i < 101; ++i) {
        const double t = 2 * 3.141592653589793 * 37 * i / 101;
        star.emplace_back(12 * std::cos(t) + 0.1, 11 * std::sin(t) - 0.05);
    }
    const std::vector<QPointF> outlines[] = { Carre_Plein, ferme(Losange),
        ferme(std::vector<QPointF> {
            { 0, 0 }, { 5, 5 }, { 10, 0 }, { 10, 10 }, { 5, 10 }, { 5, 5 }, { 0, 10 } }),
        wavy, ferme(teeth), sides, star };
    for (const auto& points : outlines) {
        const Contour c = contour(points);
        Geometrie::Construc_TabEquaDroite(c.X, c.Y);
        const Geometrie::Contour_Indexe index(c.X, c.Y);
        int64_t inside = 0;
        for (double x = -13; x <= 13; x += 0.25) {
            for (double y = -13; y <= 13; y += 0.25) {
                const bool plain = Geometrie::Point_In_Polygon(x, y, c.X, c.Y);
                ASSERT_EQ(index.Contient(x, y), plain)
                    << x << ", " << y << " of " << points.size() << " points";
                inside += plain ? 1 : 0;
            }
        }
        EXPECT_GT(inside, 0);
    }
}

// A box meets the outline when an edge reaches into it, an edge spanning many bands of the index
// as much as one within the box's own: here a long side beside a hundred short ones.
TEST(PointInPolygon, TheIndexedOutlineTellsTheBoxesItsEdgesReach)
{
    std::vector<QPointF> points { { 0, 0 }, { 0, 100 } };
    for (int i = 0; i <= 100; ++i)
        points.emplace_back(10 + 2 * (i % 2), 100 - i);
    const Contour c = contour(points);
    Geometrie::Construc_TabEquaDroite(c.X, c.Y);
    const Geometrie::Contour_Indexe index(c.X, c.Y);
    for (double y = 5; y <= 90; y += 7.5) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(index.Touche_Boite(-1, y, 1, y + 3)); // across the long side
        EXPECT_TRUE(index.Touche_Boite(0, y, 2, y + 3)); // beside it, touching
        EXPECT_FALSE(index.Touche_Boite(3, y, 5, y + 3)); // between the sides
        EXPECT_TRUE(index.Touche_Boite(9, y, 13, y + 0.5)); // across the short ones
        EXPECT_FALSE(index.Touche_Boite(-5, y, -1, y + 3)); // beyond the long side
    }
}

TEST(PointInPolygon, AnEmptyOutlineIsLoggedAndIsOutside)
{
    QStringList tags;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    EXPECT_FALSE(Geometrie::Point_In_Polygon(1, 1, vk::Array<double>(), vk::Array<double>()));
    EXPECT_FALSE(Geometrie::Contour_Indexe(vk::Array<double>(), vk::Array<double>()).Contient(1, 1));
    vk::setErrorReporter({});
    EXPECT_EQ(tags, (QStringList { "Geometrie:Point_In_Polygon", "Geometrie:Point_In_Polygon" }));
}

// A spline whose computed curve is the given points, its bounds theirs.
vk::Ref<Objet_Spline> spline(const std::vector<QPointF>& points)
{
    auto s = vk::Ref<Objet_Spline>::make();
    s->Constructor(nullptr);
    const Contour c = contour(points);
    s->LocalPointsX = c.X;
    s->LocalPointsY = c.Y;
    s->Min_x = *std::min_element(c.X.begin(), c.X.end());
    s->Max_x = *std::max_element(c.X.begin(), c.X.end());
    s->Min_y = *std::min_element(c.Y.begin(), c.Y.end());
    s->Max_y = *std::max_element(c.Y.begin(), c.Y.end());
    return s;
}

bool dansCourbe(const vk::Ref<Objet_Spline>& s, double x, double y)
{
    Geometrie::Construc_TabEquaDroite(s->LocalPointsX, s->LocalPointsY);
    return Geometrie::Point_In_Polygon(x, y, s);
}

TEST(PointInPolygon, SplineFormCastsOneRayAwayFromTheCentre)
{
    const struct {
        const char* name;
        std::vector<QPointF> points;
        QPointF p;
        bool inside;
    } cases[] = {
        { "square centre: towards growing x", ferme(Carre_Plein), { 5, 5 }, true },
        { "square, inside near a corner", Carre_Plein, { 1, 9 }, true },
        { "square, outside its box", ferme(Carre_Plein), { 10.5, 5 }, false },
        // A point on the outline: its ray leaves away from the centre and crosses nothing,
        // where a ray always towards growing x would count the far side.
        { "square, on its left side", ferme(Carre_Plein), { 0, 3 }, false },
        { "square, on its top side", Carre_Plein, { 3, 0 }, false },
        // The middles of the diamond's sides lie in the diagonal directions from the centre;
        // the ray away from the centre leaves the diamond at once, any other crosses it.
        { "diamond, lower left side", ferme(Losange), { 2.5, 2.5 }, false },
        { "diamond, upper left side", ferme(Losange), { 2.5, 7.5 }, false },
        { "diamond, upper right side", ferme(Losange), { 7.5, 7.5 }, false },
        { "diamond, lower right side", Losange, { 7.5, 2.5 }, false },
        { "diamond, inside", Losange, { 6, 3 }, true },
        // Through the closing point of a closed list: judged with the last-but-one point before it.
        { "diamond, ray through its first point", ferme(Losange), { 5, 4 }, true },
        { "two points enclose nothing", { { 0, 0 }, { 10, 10 } }, { 5, 4 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dansCourbe(spline(c.points), c.p.x(), c.p.y()), c.inside);
    }
}

TEST(PointInPolygon, SplineFormRejectsPointsOutsideItsBoundsFirst)
{
    QStringList tags;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    const auto square = spline(ferme(Carre_Plein));
    Geometrie::TabEquaDroite.ResizeTo(0); // a table that holds no edge
    EXPECT_FALSE(Geometrie::Point_In_Polygon(12, 5, square));
    EXPECT_TRUE(tags.isEmpty());
    EXPECT_FALSE(Geometrie::Point_In_Polygon(5, 5, square));
    EXPECT_EQ(tags, QStringList { "Geometrie:Point_In_Polygon" });

    // A curve without points, once past its bounds, is an error too.
    tags.clear();
    auto empty = spline(Carre_Plein);
    empty->LocalPointsX = vk::Array<double>();
    empty->LocalPointsY = vk::Array<double>();
    EXPECT_FALSE(Geometrie::Point_In_Polygon(5, 5, empty));
    vk::setErrorReporter({});
    EXPECT_EQ(tags, QStringList { "Geometrie:Point_In_Polygon" });
}

TEST(ClicOnPolygon, EdgesThenCentroidThenInside)
{
    const Contour square = contour(ferme(Carre_Plein));
    const struct {
        const char* name;
        QPointF p;
        bool filled;
        bool centre;
        bool hit;
        int64_t edge;
    } cases[] = {
        { "near edge 1", { 5, 0.5 }, false, true, true, 1 },
        { "beside the vertical edge 2", { 10.5, 5 }, false, true, true, 2 },
        { "the tolerance away from an edge", { 5, 1 }, false, false, false, -1 },
        { "the centroid, asked", { 5, 5 }, false, true, true, -1 },
        { "the centroid, not asked", { 5, 5 }, false, false, false, -1 },
        { "inside, unfilled", { 3, 3 }, false, false, false, -1 },
        { "inside, filled", { 3, 3 }, true, false, true, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t edge = -1;
        EXPECT_EQ(
            Geometrie::Clic_On_Polygon(c.p.x(), c.p.y(), square.X, square.Y, c.filled, 1.0, edge, c.centre),
            c.hit);
        EXPECT_EQ(edge, c.edge);
    }
}

TEST(ClicOnPolygon, AnOpenListHasNoClosingEdgeButItsInsideIsClosed)
{
    // Beside the edge from (0, 10) back to (0, 0), which the open list does not hold.
    const Contour open = contour(Carre_Plein);
    int64_t edge = -1;
    EXPECT_FALSE(Geometrie::Clic_On_Polygon(0.5, 5, open.X, open.Y, false, 1.0, edge, true));
    EXPECT_EQ(edge, -1);
    EXPECT_TRUE(Geometrie::Clic_On_Polygon(0.5, 5, open.X, open.Y, true, 1.0, edge, true));
    EXPECT_EQ(edge, -1);
}

TEST(ClicOnPolygon, TheCentroidIsTriedOnlyBelowFiveHundredEdges)
{
    // A closed circle of 500 edges and one of 499: a click at the centre, away from every edge.
    for (const int edges : { 499, 500 }) {
        SCOPED_TRACE(edges);
        std::vector<QPointF> points;
        for (int k = 0; k <= edges; ++k) {
            const double a = 2.0 * 3.141592653589793 * k / edges;
            points.emplace_back(50 * std::cos(a), 50 * std::sin(a));
        }
        points.back() = points.front();
        const Contour c = contour(points);
        int64_t edge = -1;
        EXPECT_EQ(Geometrie::Clic_On_Polygon(0.5, 0, c.X, c.Y, false, 1.0, edge, true), edges < 500);
    }
}

} // namespace
