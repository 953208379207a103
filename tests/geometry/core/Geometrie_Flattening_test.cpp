// The sampling of ellipses: how the step is held, how the parameter advances and when the end
// of the sweep gets a point of its own.

#include "geometry/core/Geometrie_Flattening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Echantillon {
    vk::Array<double> X;
    vk::Array<double> Y;
};

Echantillon ellipse(double x1, double y1, double x2, double y2, double start, double sweep, double step)
{
    Echantillon e;
    Geometrie::Points_Ellipse(x1, y1, x2, y2, start, sweep, step, e.X, e.Y);
    return e;
}

// The parameter is summed step by step, not multiplied: on a whole turn the two differ in the
// last bits, and the points follow the sum.
TEST(PointsEllipse, AdvancesTheParameterByRepeatedAddition)
{
    const Echantillon e = ellipse(0, 0, 200, 100, 0.3, 6.2831853071796, 0.06);
    ASSERT_EQ(e.X.Count(), 106);
    double t = 0.3;
    int64_t differentFromProduct = 0;
    for (int64_t i = 1; i <= 104; ++i) {
        t += 0.06;
        EXPECT_EQ(e.X(i), 100 + 100 * std::cos(t)) << i;
        EXPECT_EQ(e.Y(i), 50 + 50 * std::sin(t)) << i;
        if (100 + 100 * std::cos(0.3 + 0.06 * static_cast<double>(i)) != e.X(i))
            ++differentFromProduct;
    }
    EXPECT_GT(differentFromProduct, 0) << "the case does not tell a sum from a product";
}

// The pairs are the points of the two lists, bit for bit and as many: a whole turn, a sweep
// backwards, an end point of its own, a single point, and thousands of points (beyond the room
// the pair list holds without the heap), all into one list that holds the last case's points.
TEST(PointsEllipse, ThePairsAreThePointsOfTheTwoLists)
{
    struct Cas {
        double x1, y1, x2, y2, start, sweep, step;
    };
    const Cas cases[] = {
        { 0, 0, 200, 100, 0.3, 6.2831853071796, 0.06 },
        { 10, 5, -30, 40, 1, -2.5, 0.03 },
        { 0, 0, 2, 2, 0, 1.0002, 0.1 },
        { 3, 4, 9, 1, 0.7, 0, 0.03 },
        { 0, 0, 4000, 3000, -1, 6.2831853071796, 0.0001 },
        { 1, 1, 5, 3, 2, 0.5, 0.03 },
    };
    Geometrie::Points_Courbe pairs;
    for (const Cas& c : cases) {
        const Echantillon e = ellipse(c.x1, c.y1, c.x2, c.y2, c.start, c.sweep, c.step);
        Geometrie::Points_Ellipse(c.x1, c.y1, c.x2, c.y2, c.start, c.sweep, c.step, pairs);
        ASSERT_EQ(pairs.size(), e.X.Count()) << c.start;
        for (int64_t i = 0; i <= e.X.LastIndex(); ++i) {
            ASSERT_EQ(pairs[i].x(), e.X(i)) << c.start << " " << i;
            ASSERT_EQ(pairs[i].y(), e.Y(i)) << c.start << " " << i;
        }
    }
}

// The last whole step ends 0.00005 or 0.0002 short of the sweep (step 0.1, held on this
// ellipse by acos(0) only from above): only the second is far enough for an end point.
TEST(PointsEllipse, AddsTheEndOnlyWhenTheLastStepStopsMoreThanATenThousandthShort)
{
    const Echantillon near = ellipse(0, 0, 2, 2, 0, 1.00005, 0.1);
    EXPECT_EQ(near.X.Count(), 11);
    const Echantillon far = ellipse(0, 0, 2, 2, 0, 1.0002, 0.1);
    ASSERT_EQ(far.X.Count(), 12);
    EXPECT_EQ(far.X(11), 1 + std::cos(1.0002));
    EXPECT_EQ(far.Y(11), 1 + std::sin(1.0002));
}

// Radii adding up to 1 are the smallest that the step limit governs: a wanted step of 0.0001
// becomes 0.001 there, while a smaller ellipse keeps it.
TEST(PointsEllipse, HoldsTheStepAtOneThousandthFromRadiiAddingUpToOne)
{
    const Echantillon held = ellipse(0, 0, 1, 1, 0, 1, 0.0001);
    EXPECT_EQ(held.X(1), 0.5 + 0.5 * std::cos(0.001));
    EXPECT_EQ(held.X.Count(), 1001);
    const Echantillon kept = ellipse(0, 0, 0.99, 0.99, 0, 1, 0.0001);
    EXPECT_EQ(kept.X(1), 0.495 + 0.495 * std::cos(0.0001));
}

// An ellipse is sampled when its sweep takes at most a million held steps, whichever way the step
// is held: the wanted one on an ellipse under a unit across, the arc cosine's on a middling one,
// a thousandth on a huge one even where the wanted step is larger.
TEST(PointsEllipse, SamplesASweepOfAtMostAMillionHeldSteps)
{
    struct Case {
        double box;
        double step;
        double sweep;
        bool sampled;
    };
    const Case cases[] = {
        { 0.25, 1e-6, 0.99, true },
        { 0.25, 1e-6, 1.01, false },
        { 100, 0.5, 141000, true }, // held at acos(0.99) = 0.14154
        { 100, 0.5, 142000, false },
        { 1e7, 0.03, 999, true }, // held at 0.001
        { 1e7, 0.03, 1001, false },
        { 1e7, 0.03, -1001, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Geometrie::Ellipse_Echantillonnable(-c.box, -c.box, c.box, c.box, 0.2, c.sweep, c.step),
            c.sampled)
            << c.box << " " << c.step << " " << c.sweep;
}

// Ellipses of other sizes and places that take the same steps one after the other get their own
// points, and a start of -0 is not taken for one of 0: on a flat box at y = -0 the first point's
// y keeps the sign of the start's sine.
TEST(PointsEllipse, SameStepsOnAnotherEllipseGiveThatEllipsesPoints)
{
    for (int round = 0; round < 2; ++round) {
        for (const double box : { 100.0, 7.5, 300.0 }) {
            const Echantillon e = ellipse(-box, 20, box, 20 + box, 0.3, 6.2831853071796, 0.06);
            ASSERT_EQ(e.X.Count(), 106) << box;
            double t = 0.3;
            for (int64_t i = 0; i <= 104; ++i) {
                EXPECT_EQ(e.X(i), box * std::cos(t)) << box << " " << i;
                EXPECT_EQ(e.Y(i), (20 + 20 + box) * 0.5 + box * 0.5 * std::sin(t)) << box << " " << i;
                t += 0.06;
            }
            EXPECT_EQ(e.X(105), box * std::cos(0.3 + 6.2831853071796)) << box;
        }
    }
    const Echantillon plus = ellipse(0, -0.0, 2, -0.0, 0.0, 1, 0.1);
    const Echantillon minus = ellipse(0, -0.0, 2, -0.0, -0.0, 1, 0.1);
    EXPECT_FALSE(std::signbit(plus.Y(0)));
    EXPECT_TRUE(std::signbit(minus.Y(0)));
    EXPECT_FALSE(std::signbit(ellipse(0, -0.0, 2, -0.0, 0.0, 1, 0.1).Y(0)));
}

// A view meets its outlines in any order: whole turns of several held steps and arcs of many
// starts, sweeps and senses, more of them than are kept, one after the other and in rounds, each
// gets its own points, bit for bit those its steps give and its own end, whichever walk came
// before it.
TEST(PointsEllipse, OutlinesInTurnEachGetTheirOwnPoints)
{
    struct Walk {
        double box, start, sweep, step;
    };
    std::vector<Walk> walks;
    for (int k = 0; k < 90; ++k) {
        walks.push_back({ 20.0 + (k % 7) * 5, 0, 6.2831853071796, 0.03 }); // held at acos(1 - 2 / box)
        walks.push_back({ 30, 0.07 * k, k % 3 == 0 ? -2.0943951023932 : 2.0943951023932, 0.03 });
        if (k % 10 == 0) // longer than the walks kept with the others, and beyond what is kept at all
            walks.push_back({ 5e5, 0.01 * k, k % 20 == 0 ? 6.2831853071796 : 100.0, 0.03 });
    }
    // Arcs of one start whose sweeps (from 30 to 31 degrees) take the same whole steps: they differ
    // in their ends alone, short walks kept with the others and longer ones kept alone.
    for (int k = 0; k < 40; ++k) {
        walks.push_back({ 30, 0.5, (30 + k / 40.0) * M_PI / 180, 0.1 });
        if (k % 10 == 0)
            walks.push_back({ 5e5, 0.5, (60 + k / 400.0) * M_PI / 180, 0.001 });
    }
    for (int round = 0; round < 2; ++round) {
        for (const Walk& w : walks) {
            const Echantillon e = ellipse(-w.box, -w.box, w.box, w.box, w.start, w.sweep, w.step);
            const double step = std::copysign(Geometrie::Pas_Ellipse(w.box, w.box, w.step), w.sweep);
            const auto whole = static_cast<int64_t>(std::floor(w.sweep / step));
            ASSERT_GE(e.X.Count(), whole + 1) << w.box << " " << w.start;
            double t = w.start;
            for (int64_t i = 0; i <= whole; ++i) {
                ASSERT_EQ(e.X(i), w.box * std::cos(t)) << w.box << " " << w.start << " " << i;
                ASSERT_EQ(e.Y(i), w.box * std::sin(t)) << w.box << " " << w.start << " " << i;
                t += step;
            }
            if (e.X.Count() > whole + 1) {
                ASSERT_EQ(e.X.Count(), whole + 2) << w.box << " " << w.start;
                ASSERT_EQ(e.X(whole + 1), w.box * std::cos(w.start + w.sweep)) << w.box << " " << w.sweep;
                ASSERT_EQ(e.Y(whole + 1), w.box * std::sin(w.start + w.sweep)) << w.box << " " << w.sweep;
            }
        }
    }
}

} // namespace
