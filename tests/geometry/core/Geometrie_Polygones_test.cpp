// Outlines given by point lists: the self-crossing test, the measures and the centroid.

#include "geometry/core/Geometrie_Polygones.h"

#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"

#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace {

TEST(GeometriePolygones, SelfCrossing)
{
    const struct {
        const char* name;
        vk::Array<double> X, Y;
        bool simple;
    } cases[] = {
        { "two points", { 0, 5 }, { 0, 5 }, true },
        { "triangle", { 0, 10, 3 }, { 0, 2, 8 }, true },
        { "closed square", { 0, 10, 10, 0, 0 }, { 0, 0, 10, 10, 0 }, true },
        { "open square", { 0, 10, 10, 0 }, { 0, 0, 10, 10 }, true },
        { "closed bow-tie", { 0, 10, 10, 0, 0 }, { 0, 10, 0, 10, 0 }, false },
        // The closing edge from (0, 10) back to (0, 0) meets nothing; the first and the third
        // edges cross at (5, 5).
        { "open bow-tie", { 0, 10, 10, 0 }, { 0, 10, 0, 10 }, false },
        // The closing edge crosses the second edge.
        { "closing edge crosses", { 0, 10, 10, 5 }, { 0, 0, 10, -5 }, false },
        // Two edges that only touch at a vertex they share count as meeting.
        { "touching at a vertex", { 0, 10, 5, 10, 0, 5, 0 }, { 0, 0, 5, 10, 10, 5, 0 }, false },
        // A vertex 0.00005 above the first edge touches it within 0.0001; 0.001 above, it is clear.
        { "vertex within 0.0001 of an edge", { 0, 10, 10, 5, 0, 0 }, { 0, 0, 10, 0.00005, 10, 0 }, false },
        { "vertex 0.001 from an edge", { 0, 10, 10, 5, 0, 0 }, { 0, 0, 10, 0.001, 10, 0 }, true },
        // Neighbours are never compared, nor the first edge with the closing one.
        { "doubling back along an edge", { 0, 10, 5 }, { 0, 0, 0 }, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geometrie::Is_Polygon_Simple(c.X, c.Y), c.simple) << c.name;

    // It reads the first and the last point: empty lists are an index error for the caller.
    EXPECT_THROW(
        Geometrie::Is_Polygon_Simple(vk::Array<double>(), vk::Array<double>()), vk::OutOfBoundsException);
}

// Every pair of edges that are not neighbours, compared with the meeting test: the plain form of
// the self-crossing test, which the quicker sweep must answer exactly as.
bool simpleByEveryPair(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    std::vector<QPointF> p;
    for (int64_t i = 0; i <= X.LastIndex(); ++i)
        p.emplace_back(X(i), Y(i));
    const int64_t n = X.LastIndex();
    if (std::abs(X(n) - X(0)) > 0.00001 || std::abs(Y(n) - Y(0)) > 0.00001)
        p.emplace_back(X(0), Y(0));
    const int64_t edges = static_cast<int64_t>(p.size()) - 1;
    for (int64_t i = 0; i < edges; ++i)
        for (int64_t j = i + 2; j < edges; ++j) {
            if (i == 0 && j == edges - 1)
                continue;
            const QPointF a1 = p[size_t(i)], a2 = p[size_t(i + 1)], b1 = p[size_t(j)], b2 = p[size_t(j + 1)];
            if (!Geometrie::Intersection_Ligne_Ligne(a1.x(), a1.y(), a2.x(), a2.y(), b1.x(), b1.y(), b2.x(), b2.y()))
                continue;
            const double x = Geometrie::X_Inter1, y = Geometrie::Y_Inter1;
            if (Geometrie::Point_In_Line(x, y, a1.x(), a1.y(), a2.x(), a2.y(), 0.0001)
                && Geometrie::Point_In_Line(x, y, b1.x(), b1.y(), b2.x(), b2.y(), 0.0001))
                return false;
        }
    return true;
}

// Outlines on a coarse grid meet, touch, run along each other and pass within the tolerance
// often: the self-crossing test answers as comparing every pair does, on each of them.
TEST(GeometriePolygones, SelfCrossingAnswersAsEveryPairDoes)
{
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> grid(0, 12);
    std::uniform_int_distribution<int> count(3, 14);
    std::uniform_int_distribution<int> nudge(-2, 2);
    int simple = 0;
    for (int t = 0; t < 4000; ++t) {
        vk::Array<double> X, Y;
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            // Some points sit 0.00005 off the grid: within the meeting tolerance of an edge.
            X.Append(grid(random) + nudge(random) * 0.00005);
            Y.Append(grid(random) + (t % 3 == 0 ? 0.0 : nudge(random) * 0.00005));
        }
        if (t % 2 == 0) {
            X.Append(X(0));
            Y.Append(Y(0));
        }
        const bool expected = simpleByEveryPair(X, Y);
        simple += expected ? 1 : 0;
        ASSERT_EQ(Geometrie::Is_Polygon_Simple(X, Y), expected) << "outline " << t;
    }
    // Both answers came up many times.
    EXPECT_GT(simple, 200);
    EXPECT_LT(simple, 3800);

    // A many-sided simple outline, and the same with one vertex pulled across the far side.
    vk::Array<double> X, Y;
    for (int i = 0; i < 2000; ++i) {
        const double a = i * 2 * M_PI / 2000, r = i % 2 == 0 ? 100 : 97;
        X.Append(r * std::cos(a));
        Y.Append(r * std::sin(a));
    }
    EXPECT_TRUE(Geometrie::Is_Polygon_Simple(X, Y));
    X(1000) = 150;
    Y(1000) = 0;
    EXPECT_FALSE(Geometrie::Is_Polygon_Simple(X, Y));
    EXPECT_EQ(simpleByEveryPair(X, Y), false);
}

// An open outline is measured closed by its chord; a closed one (last point on the first) is
// not closed twice.
TEST(GeometriePolygones, PathLengthPerimeterAndArea)
{
    const struct {
        const char* name;
        vk::Array<double> X, Y;
        double path, perimeter, area;
    } cases[] = {
        { "one point", { 4 }, { 7 }, 0, 0, 0 },
        { "segment", { 0, 3 }, { 0, 4 }, 5, 10, 0 },
        { "open right triangle", { 0, 3, 0 }, { 0, 0, 4 }, 8, 12, 6 },
        { "closed square, clockwise", { 0, 0, 10, 10, 0 }, { 0, 10, 10, 0, 0 }, 40, 40, 100 },
        { "open square", { 0, 10, 10, 0 }, { 0, 0, 10, 10 }, 30, 40, 100 },
        // The loops of a bow-tie have opposite senses and cancel out.
        { "bow-tie", { 0, 10, 10, 0 }, { 0, 10, 0, 10 }, 10 + 2 * std::sqrt(200.0), 20 + 2 * std::sqrt(200.0),
            0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(Geometrie::Longueur_Chemin(c.X, c.Y), c.path);
        EXPECT_DOUBLE_EQ(Geometrie::Perimetre_Contour(c.X, c.Y), c.perimeter);
        EXPECT_DOUBLE_EQ(Geometrie::Aire_Contour(c.X, c.Y), c.area);
    }
    const vk::Array<double> empty;
    EXPECT_EQ(Geometrie::Longueur_Chemin(empty, empty), 0.0);
    EXPECT_THROW(Geometrie::Perimetre_Contour(empty, empty), vk::OutOfBoundsException);
    EXPECT_THROW(Geometrie::Aire_Contour(empty, empty), vk::OutOfBoundsException);
}

TEST(GeometriePolygones, CentroidOfTheEnclosedArea)
{
    const struct {
        const char* name;
        vk::Array<double> X, Y;
        std::optional<QPointF> centre;
    } cases[] = {
        { "closed square", { 0, 10, 10, 0, 0 }, { 0, 0, 10, 10, 0 }, QPointF(5, 5) },
        { "open square", { 0, 10, 10, 0 }, { 0, 0, 10, 10 }, QPointF(5, 5) },
        { "open rectangle, the other way round", { 0, 0, 12, 12 }, { 0, 6, 6, 0 }, QPointF(6, 3) },
        // An L: the centroid of the area, not of the vertices.
        { "closed L", { 0, 3, 3, 1, 1, 0, 0 }, { 0, 0, 1, 1, 2, 2, 0 }, QPointF(1.25, 0.75) },
        { "crossed outline", { 0, 10, 10, 0, 0 }, { 0, 10, 0, 10, 0 }, std::nullopt },
        { "three points", { 0, 10, 0 }, { 0, 0, 10 }, std::nullopt },
        { "open list without area", { 0, 10, 20, 30 }, { 0, 0, 0, 0 }, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t last = c.X.LastIndex();
        const std::optional<QPointF> centre = Geometrie::Calcul_Center(c.X, c.Y);
        ASSERT_EQ(centre.has_value(), c.centre.has_value());
        if (centre) {
            EXPECT_EQ(centre->x(), c.centre->x());
            EXPECT_EQ(centre->y(), c.centre->y());
        }
        // The caller's lists stay as they were, also when the routine closed them for itself.
        EXPECT_EQ(c.X.LastIndex(), last);
        EXPECT_EQ(c.Y.LastIndex(), last);
    }
}

TEST(GeometriePolygones, CentroidOfListsItCannotReadIsLoggedAndNothing)
{
    QStringList tags;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    EXPECT_FALSE(Geometrie::Calcul_Center(vk::Array<double>(), vk::Array<double>()));
    EXPECT_FALSE(
        Geometrie::Calcul_Center(vk::Array<double> { 0, 10, 10, 0 }, vk::Array<double> { 0, 0, 10 }));
    vk::setErrorReporter({});
    EXPECT_EQ(tags, QStringList({ "Objet_Polygon:Calcul_Center", "Objet_Polygon:Calcul_Center" }));
}

} // namespace
