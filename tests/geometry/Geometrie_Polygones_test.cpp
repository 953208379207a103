// Outlines given by point lists: the self-crossing test and the centroid.

#include "geometry/Geometrie_Polygones.h"

#include <gtest/gtest.h>

namespace {

TEST(GeometriePolygones, SelfCrossing)
{
    const struct {
        const char* name;
        vk::Array<double> X, Y;
        bool simple;
    } cases[] = {
        { "two points", { 0, 5 }, { 0, 5 }, true },
        { "closed square", { 0, 10, 10, 0, 0 }, { 0, 0, 10, 10, 0 }, true },
        { "open square", { 0, 10, 10, 0 }, { 0, 0, 10, 10 }, true },
        { "closed bow-tie", { 0, 10, 10, 0, 0 }, { 0, 10, 0, 10, 0 }, false },
        // The closing edge from (0, 10) back to (0, 0) meets nothing; the second and the fourth
        // edges cross.
        { "open bow-tie", { 0, 10, 10, 0 }, { 0, 10, 0, 10 }, false },
        // The closing edge crosses the second edge.
        { "closing edge crosses", { 0, 10, 10, 5 }, { 0, 0, 10, -5 }, false },
        // Two edges that only touch at a vertex they share count as crossing.
        { "touching at a vertex", { 0, 10, 5, 10, 0, 5, 0 }, { 0, 0, 5, 10, 10, 5, 0 }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Geometrie::Is_Polygon_Simple(c.X, c.Y), c.simple) << c.name;
}

TEST(GeometriePolygones, CentroidOfTheEnclosedArea)
{
    vk::Array<double> X { 0, 12, 0 };
    vk::Array<double> Y { 0, 0, 6 };
    EXPECT_FALSE(Geometrie::Calcul_Center(X, Y)); // three points

    vk::Array<double> openX { 0, 12, 12, 0 };
    vk::Array<double> openY { 0, 0, 6, 6 };
    const auto open = Geometrie::Calcul_Center(openX, openY);
    ASSERT_TRUE(open);
    EXPECT_EQ(*open, QPointF(6, 3));
    EXPECT_EQ(openX.LastIndex(), 3); // the caller's lists stay as they were

    vk::Array<double> flatX { 0, 5, 10, 0 };
    vk::Array<double> flatY { 0, 0, 0, 0 };
    EXPECT_FALSE(Geometrie::Calcul_Center(flatX, flatY)); // no area
}

} // namespace
