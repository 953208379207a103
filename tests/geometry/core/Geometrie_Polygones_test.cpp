// Outlines given by point lists: the self-crossing test, the measures and the centroid.

#include "geometry/core/Geometrie_Polygones.h"

#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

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
