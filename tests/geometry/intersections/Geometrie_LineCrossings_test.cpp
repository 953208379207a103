/*
 * Crosses pairs of lines given by end points, in slope form or as drawing objects, and checks the
 * answer together with the point left in the registers X_Inter1 and Y_Inter1. Those registers are
 * global and keep their values from one call to the next, so a check for an untouched register
 * needs the mark set beforehand. The last test passes whole objects and collects the error tags
 * through a reporter of its own, which it must remove at the end.
 */
#include "geometry/intersections/Geometrie_LineCrossings.h"

#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Registers set to a mark before each call, so that a test sees whether a call wrote them.
constexpr double Marque = -777;

void marque()
{
    Geometrie::X_Inter1 = Marque;
    Geometrie::Y_Inter1 = Marque;
}

TEST(LineCrossings, SegmentsCrossAsInfiniteLinesAndParallelOnesOnlyAtASharedEnd)
{
    // In a row without a crossing, x and y hold the mark, so the same two comparisons also prove
    // that the registers were left alone. Where a shared end matches only within 1e-4, the
    // expected point is the first segment's own end: (0, 10), not (0, 10.00005).
    const struct {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool crosses;
        double x, y;
    } cases[] = {
        { 0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5 },
        { 0, 0, 10, 0, 20, 5, 20, -5, true, 20, 0 }, // outside the first segment
        { 0, 0, 10, 0, 10, 0, 20, 0, true, 10, 0 }, // collinear, shared end
        { 10, 0, 0, 0, 20, 0, 10, 0, true, 10, 0 }, // the same, ends the other way round
        { 0, 0, 10, 0, 5, 0, 20, 0, false, Marque, Marque }, // collinear overlap without shared end
        { 5, 0, 5, 10, 5, 10, 5, 20, true, 5, 10 }, // vertical, shared end
        { 0, 0, 10, 0, 0, 1, 10, 1, false, Marque, Marque },
        { 0, 0, 0.00005, 10, -5, 5, 5, 5, true, 0.000025, 5 },
        { -5, 5, 5, 5, 0, 0, 0.00005, 10, true, 0, 5 }, // the second counts as vertical below 1e-4
        { 0, 0, 1, 2, -10, 3, 10, 3, true, 1.5, 3 },
        { 5, 0, 5, 10, 0, 0, 10, 10, true, 5, 5 }, // the first vertical, the second sloped
        { 0, 0, 0, 10, 5, 0, 5, 10, false, Marque, Marque }, // vertical, apart: parallel
        { 0, 0, 0, 10, 0, 10.00005, 0.00005, 20, true, 0, 10 }, // both vertical, ends within 1e-4
        // Slopes within 1e-5 are parallel: no crossing far away, only at a shared end.
        { 0, 0, 10, 0, 0, 1, 10, 1.00005, false, Marque, Marque },
        { 0, 0, 10, 0, 10.00009, -0.00009, 20, -0.00004, true, 10, 0 },
    };
    for (const auto& c : cases) {
        // Without a fresh mark, a row without a crossing would find the previous row's point.
        marque();
        EXPECT_EQ(Geometrie::Intersection_Ligne_Ligne(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.crosses)
            << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2 << " / " << c.x3 << " " << c.y3;
        // The tolerance has to stay well below 0.000025: that x, from 5 / 200000 on the steep
        // first segment, is all that separates it from the 0 given when the same segment comes
        // second and counts as vertical.
        EXPECT_NEAR(Geometrie::X_Inter1, c.x, 1e-9);
        EXPECT_NEAR(Geometrie::Y_Inter1, c.y, 1e-9);
    }
}

// Each line is passed as x, slope, intercept and a flag; with the flag false the line is vertical
// at x.
TEST(LineCrossings, SlopeFormLines)
{
    marque();
    // One and the same line answers true yet writes no point, so true alone does not mean that the
    // registers are fresh.
    EXPECT_TRUE(Geometrie::IntersectionDroites(0, 1, 2, true, 0, 1, 2, true)) << "one line";
    EXPECT_EQ(Geometrie::X_Inter1, Marque);
    EXPECT_FALSE(Geometrie::IntersectionDroites(0, 1, 2, true, 0, 1, 3, true));
    // y = x meets y = 4 - x at (2, 2).
    EXPECT_TRUE(Geometrie::IntersectionDroites(0, 1, 0, true, 0, -1, 4, true));
    EXPECT_EQ(Geometrie::X_Inter1, 2);
    EXPECT_EQ(Geometrie::Y_Inter1, 2);
    // y = 2x + 1 at x = 3 gives 7.
    EXPECT_TRUE(Geometrie::IntersectionDroites(0, 2, 1, true, 3, 0, 0, false));
    EXPECT_EQ(Geometrie::X_Inter1, 3);
    EXPECT_EQ(Geometrie::Y_Inter1, 7);

    // Vertical lines whose slope fields differ: X_Inter1 is written, Y_Inter1 is not.
    marque();
    EXPECT_TRUE(Geometrie::IntersectionDroites(4, 4, 0, false, 4, 0, 0, false));
    EXPECT_EQ(Geometrie::X_Inter1, 4);
    EXPECT_EQ(Geometrie::Y_Inter1, Marque);
    EXPECT_FALSE(Geometrie::IntersectionDroites(4, 4, 0, false, 6, 0, 0, false));
    EXPECT_EQ(Geometrie::X_Inter1, 4);

    EXPECT_TRUE(Geometrie::Intersection2_Ligne_Ligne(0, 0, 3, true, 0, 0, 6, 6));
    EXPECT_EQ(Geometrie::X_Inter1, 3);
    EXPECT_EQ(Geometrie::Y_Inter1, 3);
    EXPECT_TRUE(Geometrie::Intersection2_Ligne_Ligne(0, 0, 3, true, 2, -1, 2, 5));
    EXPECT_EQ(Geometrie::X_Inter1, 2);
    EXPECT_EQ(Geometrie::Y_Inter1, 3);
    // Unlike two equal slope forms, this does give a point: the segment's first end.
    EXPECT_TRUE(Geometrie::Intersection2_Ligne_Ligne(0, 1, 0, true, 2, 2, 6, 6)) << "the segment lies on the line";
    EXPECT_EQ(Geometrie::X_Inter1, 2);
    EXPECT_EQ(Geometrie::Y_Inter1, 2);
    // The segment runs along y = 2x + 1, which is 15 at x = 7.
    EXPECT_TRUE(Geometrie::Intersection2_Ligne_Ligne(7, 0, 0, false, 0, 1, 10, 21));
    EXPECT_EQ(Geometrie::X_Inter1, 7);
    EXPECT_EQ(Geometrie::Y_Inter1, 15);
    marque();
    EXPECT_FALSE(Geometrie::Intersection2_Ligne_Ligne(0, 1, 0, true, 0, 1, 5, 6)) << "parallel, apart";
    EXPECT_EQ(Geometrie::X_Inter1, Marque);
}

// A bare drawing object: its overrides do nothing, and the test fills in just the point lists.
class Objet_Segment : public Objet_Dessin {
public:
    double Affiche_Donnees(double, int64_t, int64_t, double, double, bool) override { return 0; }
    void Dessine_Poignees(vk::Graphics&, int64_t, int64_t, double) override { }
    void Lit_Data_EditPalet(double, double, double, double, bool, double) override { }
    void Rotate(double, double, double) override { }
};

TEST(LineCrossings, TheFirstSegmentsOfTwoObjectsAndTheirFailures)
{
    QStringList tags;
    // The reporter holds a reference to the local tags.
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    auto first = vk::Ref<Objet_Segment>::make();
    first->LPointsX = vk::Array<double> { 0, 10, 99 };
    first->LPointsY = vk::Array<double> { 0, 10, 99 };
    auto second = vk::Ref<Objet_Segment>::make();
    second->LPointsX = vk::Array<double> { 0, 10 };
    second->LPointsY = vk::Array<double> { 10, 0 };

    // The lists may differ in length: the segments (0, 0)-(10, 10) and (0, 10)-(10, 0) cross at
    // (5, 5).
    EXPECT_TRUE(Geometrie::Intersection_Ligne_Ligne(first, second));
    EXPECT_EQ(Geometrie::X_Inter1, 5);
    EXPECT_EQ(Geometrie::Y_Inter1, 5);
    EXPECT_TRUE(tags.isEmpty());

    // Two x values but a single y leave the second end incomplete.
    second->LPointsY = vk::Array<double> { 10 };
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Ligne(first, second));
    EXPECT_FALSE(Geometrie::Intersection_Ligne_Ligne(first, nullptr));
    // One tag for each of the two failures, none from the successful call.
    EXPECT_EQ(tags,
        QStringList({ QStringLiteral("Geometrie:Intersection_Ligne_Ligne"),
            QStringLiteral("Geometrie:Intersection_Ligne_Ligne") }));
    // Must come before tags goes out of scope, or a later error would write to a dead list.
    vk::setErrorReporter({});
}

} // namespace
