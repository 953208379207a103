// Whether a point lies in an object's box, turned with a four-handle box.

#include "geometry/containment/Geometrie_Containment.h"

#include "model/ModelTestSupport.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_Rect.h"
#include "support/TestBoxes.h"

#include <gtest/gtest.h>

namespace {

using Containment = modeltest::ObjetTest;

TEST_F(Containment, TurnedBoxIsTestedInItsOwnAxes)
{
    const struct {
        double x, y, angle;
        bool inside;
    } cases[] = {
        { 0, 9, 90, true },
        { 9, 0, 90, false },
        { 9, 0, 0, true },
        { 0, 9, 0, false },
        { 10, 2, 0, true }, // corner
        { -10, -2, 0, true },
        { 10.001, 0, 0, false },
        { 1.9, 9.9, 90, true },
        { 2.1, 0, 90, false },
        // A third of a turn: the far end of the box's axis lies at (5, 8.66).
        { 5, 8.66, 60, true },
        { 8.66, 5, 60, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            Geometrie::Point_In_Rect(c.x, c.y, vktest::boite<Objet_Rect>(-10, -2, 10, 2, c.angle)), c.inside)
            << c.x << ", " << c.y << " at " << c.angle;
    }
    // Turned, the corners may come in either order; a picture turns like a rectangle.
    EXPECT_TRUE(Geometrie::Point_In_Rect(0, 9, vktest::boite<Objet_Rect>(10, 2, -10, -2, 90)));
    EXPECT_TRUE(Geometrie::Point_In_Rect(0, 9, vktest::boite<Objet_Picture>(-10, -2, 10, 2, 90)));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(Containment, OtherObjectsStandForTheirUnturnedFirstTwoPoints)
{
    const auto polygon = modeltest::listePoints<Objet_Polygon>({ { 0, 0 }, { 10, 5 }, { 50, 50 } });
    EXPECT_TRUE(Geometrie::Point_In_Rect(10, 5, polygon));
    EXPECT_FALSE(Geometrie::Point_In_Rect(20, 5, polygon));
    // Stored the wrong way round, the box holds nothing.
    const auto reversed = modeltest::listePoints<Objet_Polygon>({ { 10, 5 }, { 0, 0 } });
    EXPECT_FALSE(Geometrie::Point_In_Rect(5, 2, reversed));

    reversed->LPointsX = vk::Array<double> { 1 };
    EXPECT_FALSE(Geometrie::Point_In_Rect(5, 2, reversed));
    EXPECT_EQ(tags, QStringList { "Geometrie:Point_In_Rect" });
}

} // namespace
