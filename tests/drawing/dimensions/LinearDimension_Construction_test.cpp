// The choice of a single linear dimension on a plain grid, without a window: which dimension the
// placing point chooses against the box of the measured points, and where its dimension line
// lies (the rubber band draws it there and the placing click builds it there).

#include "drawing/dimensions/LinearDimension_Construction.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <cmath>
#include <optional>

namespace {

using Cotes::Cas_Cote_Lineaire;

struct Case {
    const char* what;
    QPointF a;
    QPointF b;
    QPointF p;
    bool measure;
    Cas_Cote_Lineaire expected;
    QPointF d1;
    QPointF d2;
};

// A(0, 0) and B(4, 3) lie 5 apart: the normal of A-B is (0.6, -0.8), and P(-3, 4) lies 5 from the
// line on the other side of it.
const Case cases[] = {
    { "inside, nearer the top and bottom: horizontal", { 0, 0 }, { 10, 5 }, { 5, 2 }, false,
        Cas_Cote_Lineaire::Horizontale, { 0, 2 }, { 10, 2 } },
    { "inside, nearer the left and right: vertical", { 0, 0 }, { 10, 5 }, { 1, 2.5 }, false,
        Cas_Cote_Lineaire::Verticale, { 1, 0 }, { 1, 5 } },
    { "inside, as near both pairs of sides: horizontal", { 0, 0 }, { 10, 10 }, { 5, 5 }, false,
        Cas_Cote_Lineaire::Horizontale, { 0, 5 }, { 10, 5 } },
    { "on a corner of the box: horizontal", { 0, 0 }, { 10, 5 }, { 10, 5 }, false,
        Cas_Cote_Lineaire::Horizontale, { 0, 5 }, { 10, 5 } },
    { "within the x span only: horizontal", { 0, 0 }, { 10, 5 }, { 5, -3 }, false,
        Cas_Cote_Lineaire::Horizontale, { 0, -3 }, { 10, -3 } },
    { "within the y span only: vertical", { 10, 5 }, { 0, 0 }, { 12, 3 }, false, Cas_Cote_Lineaire::Verticale,
        { 12, 5 }, { 12, 0 } },
    { "a level segment, P over it: horizontal", { 0, 0 }, { 10, 0 }, { 5, 3 }, false,
        Cas_Cote_Lineaire::Horizontale, { 0, 3 }, { 10, 3 } },
    { "outside both spans: aligned, on P's side", { 0, 0 }, { 4, 3 }, { -3, 4 }, false,
        Cas_Cote_Lineaire::Alignee, { -3, 4 }, { 1, 7 } },
    { "outside both spans, on the normal's side", { 0, 0 }, { 4, 3 }, { 7, -1 }, false,
        Cas_Cote_Lineaire::Alignee, { 3, -4 }, { 7, -1 } },
    { "the measure, P on the other side: the normal's side", { 0, 0 }, { 4, 3 }, { -3, 4 }, true,
        Cas_Cote_Lineaire::Alignee, { 3, -4 }, { 7, -1 } },
    { "the measure, P inside the box: aligned all the same", { 0, 0 }, { 4, 3 }, { 2, 1.5 }, true,
        Cas_Cote_Lineaire::Alignee, { 0, 0 }, { 4, 3 } },
    { "a level segment, P beyond both ends: no normal", { 0, 0 }, { 10, 0 }, { 12, 3 }, false,
        Cas_Cote_Lineaire::Sur_Axe, { 0, 0 }, { 10, 0 } },
    { "an upright segment, P beyond both ends: no normal", { 2, 0 }, { 2, 8 }, { 5, 9 }, false,
        Cas_Cote_Lineaire::Sur_Axe, { 2, 0 }, { 2, 8 } },
};

TEST(LinearDimensionConstruction, ThePlacingPointChoosesTheDimensionAndItsLine)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Cotes::Construction_Cote_Lineaire k = Cotes::Construit_Cote_Lineaire(c.a, c.b, c.p, c.measure);
        EXPECT_EQ(k.Cas, c.expected);
        EXPECT_NEAR(k.D1.x(), c.d1.x(), 1e-9);
        EXPECT_NEAR(k.D1.y(), c.d1.y(), 1e-9);
        EXPECT_NEAR(k.D2.x(), c.d2.x(), 1e-9);
        EXPECT_NEAR(k.D2.y(), c.d2.y(), 1e-9);
    }
}

TEST(LinearDimensionConstruction, AnAlignedDimensionLiesAtThePlacingPointsDistance)
{
    const Cotes::Construction_Cote_Lineaire k
        = Cotes::Construit_Cote_Lineaire({ 0, 0 }, { 4, 3 }, { -3, 4 }, false);
    EXPECT_NEAR(k.d, 5.0, 1e-9);
    EXPECT_EQ(k.k, -1.0);
    EXPECT_NEAR(k.n.x(), 0.6, 1e-9);
    EXPECT_NEAR(k.n.y(), -0.8, 1e-9);
    // The box is the measured points', whatever the case.
    EXPECT_EQ(k.MinX, 0.0);
    EXPECT_EQ(k.MaxX, 4.0);
    EXPECT_EQ(k.MinY, 0.0);
    EXPECT_EQ(k.MaxY, 3.0);
    EXPECT_FALSE(k.Dedans);
}

// On an isometric grid (y downwards): tan 30° = 1/sqrt 3, so a segment from A(0, 0) to
// B(2 sqrt 3, 2) lies on the rising axis and one to B(2 sqrt 3, -2) on the falling one.
TEST(LinearDimensionConstruction, OnAnIsometricGridTheDimensionFollowsTheAxes)
{
    const double r3 = std::sqrt(3.0);
    struct IsoCase {
        const char* what;
        QPointF a;
        QPointF b;
        QPointF p;
        bool vertical;
        QPointF d1;
        QPointF d2;
        double sensx;
        double sensy;
    };
    const IsoCase cases[] = {
        { "an upright segment, P to the right and above its middle", { 0, 0 }, { 0, 10 }, { 6, 2 }, true,
            { 6, -6 / r3 }, { 6, 10 - 6 / r3 }, 1, -1 },
        { "an upright segment, P to the left and below its middle", { 0, 0 }, { 0, 10 }, { -3, 8 }, true,
            { -3, r3 }, { -3, 10 + r3 }, -1, 1 },
        { "on the rising axis, P below the segment", { 0, 0 }, { 2 * r3, 2 }, { 0, 10 }, false,
            { -5 * r3, 5 }, { -3 * r3, 7 }, -1, -1 },
        { "on the falling axis, P above the segment", { 0, 0 }, { 2 * r3, -2 }, { 0, -10 }, false,
            { -5 * r3, -5 }, { -3 * r3, -7 }, -1, 1 },
    };
    for (const IsoCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Cotes::Construction_Cote_Isometrique> k
            = Cotes::Construit_Cote_Isometrique(c.a, c.b, c.p);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->Verticale, c.vertical);
        EXPECT_NEAR(k->D1.x(), c.d1.x(), 1e-9);
        EXPECT_NEAR(k->D1.y(), c.d1.y(), 1e-9);
        EXPECT_NEAR(k->D2.x(), c.d2.x(), 1e-9);
        EXPECT_NEAR(k->D2.y(), c.d2.y(), 1e-9);
        EXPECT_EQ(k->sensx, c.sensx);
        EXPECT_EQ(k->sensy, c.sensy);
        // The extension direction is a unit vector from the segment's side towards the line.
        EXPECT_NEAR(std::hypot(k->u.x(), k->u.y()), 1.0, 1e-9);
        if (!c.vertical) {
            const QPointF towards = k->D1 - c.a;
            EXPECT_NEAR(towards.x() * k->u.y() - towards.y() * k->u.x(), 0.0, 1e-9);
            EXPECT_GT(towards.x() * k->u.x() + towards.y() * k->u.y(), 0.0);
        }
    }
}

TEST(LinearDimensionConstruction, ALevelSegmentHasNoIsometricDimension)
{
    EXPECT_FALSE(Cotes::Construit_Cote_Isometrique({ 0, 0 }, { 10, 0 }, { 5, 5 }).has_value());
    // Points within the tolerance of one vertical count as upright.
    EXPECT_TRUE(Cotes::Construit_Cote_Isometrique({ 0, 0 }, { 0.000001, 10 }, { 5, 5 })->Verticale);
}

TEST(LinearDimensionConstruction, AChainsNextLinkGrowsAtTheEndThePressIsNearer)
{
    const double r3 = std::sqrt(3.0);
    using Cotes::Cas_Maillon;
    struct LinkCase {
        const char* what;
        QPointF a;
        QPointF b;
        QPointF p;
        bool isometric;
        double sensx;
        double sensy;
        Cas_Maillon expected;
        bool exchange;
        QPointF f;
    };
    // A(0, 0) to B(4, 3) has the normal (0.6, -0.8): a press off the line by it has its foot there.
    const LinkCase cases[] = {
        { "upright, past B", { 0, 0 }, { 0, 10 }, { 3, 14 }, false, 1, 1, Cas_Maillon::Verticale, false,
            { 0, 14 } },
        { "upright, nearer A", { 0, 0 }, { 0, 10 }, { 3, -2 }, false, 1, 1, Cas_Maillon::Verticale, true,
            { 0, -2 } },
        { "level, past B", { 0, 5 }, { 10, 5 }, { 12, 9 }, false, 1, 1, Cas_Maillon::Horizontale, false,
            { 12, 5 } },
        { "oblique, past B", { 0, 0 }, { 4, 3 }, { 9.8, 3.6 }, false, 1, 1, Cas_Maillon::Oblique, false,
            { 8, 6 } },
        { "oblique, nearer A", { 0, 0 }, { 4, 3 }, { -2.8, -4.6 }, false, 1, 1, Cas_Maillon::Oblique, true,
            { -4, -3 } },
        { "isometric upright, the extension down and right", { 0, 0 }, { 0, 10 }, { 6, 14 }, true, 1, 1,
            Cas_Maillon::Iso_Verticale, false, { 0, 14 - 2 * r3 } },
        { "isometric upright, the extension up and right", { 0, 0 }, { 0, 10 }, { 6, 14 }, true, 1, -1,
            Cas_Maillon::Iso_Verticale, false, { 0, 14 + 2 * r3 } },
        { "isometric upright, nearer A", { 0, 0 }, { 0, 10 }, { 6, 1 }, true, 1, 1,
            Cas_Maillon::Iso_Verticale, true, { 0, 1 - 2 * r3 } },
        { "on the rising axis, past B", { 0, 0 }, { 2 * r3, 2 }, { 6 * r3, 0 }, true, 1, 1,
            Cas_Maillon::Iso_Oblique, false, { 3 * r3, 3 } },
        { "on the rising axis, nearer A", { 0, 0 }, { 2 * r3, 2 }, { -r3, -3 }, true, 1, 1,
            Cas_Maillon::Iso_Oblique, true, { -2 * r3, -2 } },
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Cotes::Construction_Maillon link
            = Cotes::Construit_Maillon(c.a, c.b, c.p, c.isometric, c.sensx, c.sensy);
        EXPECT_EQ(link.Cas, c.expected);
        EXPECT_EQ(link.Echange, c.exchange);
        EXPECT_NEAR(link.F.x(), c.f.x(), 1e-9);
        EXPECT_NEAR(link.F.y(), c.f.y(), 1e-9);
    }
    // A level chain on an isometric grid meets no other axis.
    EXPECT_EQ(Cotes::Construit_Maillon({ 0, 0 }, { 10, 0 }, { 5, 5 }, true, 1, 1).Cas, Cas_Maillon::Aucun);
}

} // namespace
