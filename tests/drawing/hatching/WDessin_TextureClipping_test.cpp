// Clipping of texture pattern segments to the shapes they fill: the pieces inside the shape are
// appended to the segment lists, each as its start then its end.

#include "drawing/hatching/TextureSegments_TestSupport.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"

#include <array>
#include <cmath>

namespace {

using texturetest::Decoupe;
using texturetest::Piece;
using texturetest::Pieces;

// ---- Boxes

TEST_F(Decoupe, ABoxKeepsThePartOfTheSegmentInsideIt)
{
    const struct {
        Piece segment;
        Pieces kept;
    } cases[] = {
        { { 2, 2, 8, 8 }, { { 2, 2, 8, 8 } } },
        { { 0, 0, 10, 3 }, { { 0, 0, 10, 3 } } },
        { { -5, 5, 15, 5 }, { { 0, 5, 10, 5 } } },
        { { 15, 5, -5, 5 }, { { 0, 5, 10, 5 } } },
        { { 5, 5, 15, 5 }, { { 5, 5, 10, 5 } } },
        { { -5, 5, 5, 5 }, { { 0, 5, 5, 5 } } },
        { { 12, 5, 20, 5 }, {} },
        { { 5, -5, 5, 15 }, { { 5, 0, 5, 10 } } },
        // An end outside but within the tolerance of a side, the other far out: no stroke outside.
        { { 10.0005, 5, 20, 5 }, {} },
        { { 10.0005, 5, -5, 5 }, { { 0, 5, 10, 5 } } },
    };
    for (auto kind : { 0, 1 }) {
        std::shared_ptr<Objet_Dessin> shape;
        if (kind == 0)
            shape = vktest::boite<Objet_Rect>(0, 0, 10, 10);
        else
            shape = vktest::boite<Objet_RRect>(10, 10, 0, 0);
        for (const auto& c : cases) {
            d->AddToTextureWithRect(shape, 0.001, c.segment[0], c.segment[1], c.segment[2], c.segment[3]);
            EXPECT_TRUE(near(pieces(), c.kept)) << kind << ": " << c.segment[0] << ", " << c.segment[1];
        }
    }
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(Decoupe, ATurnedBoxCutsOnItsTurnedSides)
{
    // 20 by 10 about (10, 5), turned a quarter: it spans x 5 .. 15 and y -5 .. 15.
    auto shape = vktest::boite<Objet_Rect>(0, 0, 20, 10, 90);
    d->AddToTextureWithRect(shape, 0.001, 0, 0, 20, 0);
    const Pieces kept = pieces();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NEAR(std::min(kept[0][0], kept[0][2]), 5, 1e-9);
    EXPECT_NEAR(std::max(kept[0][0], kept[0][2]), 15, 1e-9);
    d->AddToTextureWithRect(shape, 0.001, 2, 0, 4, 0);
    d->AddToTextureWithRect(shape, 0.001, 6, 0, 8, 0);
    d->AddToTextureWithRect(shape, 0.001, 6, 0, 8, 0);
    EXPECT_TRUE(near(pieces(), { { 6, 0, 8, 0 }, { 6, 0, 8, 0 } })) << "appended each time";
}

// ---- Ovals

TEST_F(Decoupe, AnOvalKeepsThePartInsideItsEllipse)
{
    const struct {
        Piece segment;
        Pieces kept;
    } cases[] = {
        { { 8, 5, 12, 5 }, { { 8, 5, 12, 5 } } },
        { { -5, 5, 25, 5 }, { { 20, 5, 0, 5 } } },
        { { 10, 5, 25, 5 }, { { 10, 5, 20, 5 } } },
        { { 25, 5, 10, 5 }, { { 10, 5, 20, 5 } } }, // from the inside end E
        { { 21, 5, 30, 5 }, {} },
        { { 0, 20, 20, 20 }, {} },
        { { 0, 5, 10, 5 }, { { 0, 5, 10, 5 } } }, // from the outline inwards: whole
        { { 10, 5, 10, 5 }, { { 10, 5, 10, 5 } } },
        { { 20.0005, 5, 30, 5 }, {} },
    };
    for (auto shape : { vktest::boite<Objet_Oval>(0, 0, 20, 10), vktest::boite<Objet_Oval>(20, 10, 0, 0) }) {
        for (const auto& c : cases) {
            d->AddToTextureWithOval(shape, 0.001, c.segment[0], c.segment[1], c.segment[2], c.segment[3]);
            EXPECT_TRUE(near(pieces(), c.kept)) << c.segment[0] << ", " << c.segment[1];
        }
    }
    // Turned a quarter, the ellipse stands upright: 10 high half-axis along y.
    d->AddToTextureWithOval(vktest::boite<Objet_Oval>(0, 0, 20, 10, 90), 0.001, 10, -10, 10, 20);
    const Pieces kept = pieces();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NEAR(std::min(kept[0][1], kept[0][3]), -5, 1e-9);
    EXPECT_NEAR(std::max(kept[0][1], kept[0][3]), 15, 1e-9);
}

// ---- Straight outlines

TEST_F(Decoupe, APolygonKeepsThePiecesWhoseThirdPointIsInside)
{
    const struct {
        Piece segment;
        Pieces kept;
    } cases[] = {
        { { 2, 2, 8, 8 }, { { 2, 2, 8, 8 } } },
        { { 12, 2, 18, 8 }, {} },
        { { -5, 5, 15, 5 }, { { 0, 5, 10, 5 } } },
        { { 5, 5, 15, 5 }, { { 5, 5, 10, 5 } } },
        { { 5, -5, 5, 15 }, { { 5, 0, 5, 10 } } },
    };
    // The same square open (closed by its last edge back to the first point) and closed.
    const auto open = outline<Objet_Polygon>({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    const auto closed = outline<Objet_Polygon>({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } });
    const auto bezier = outline<Objet_Bezier>({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    for (const std::shared_ptr<Objet_Dessin>& shape :
        std::vector<std::shared_ptr<Objet_Dessin>> { open, closed, bezier }) {
        Geometrie::Construc_TabEquaDroite(shape->LPointsX, shape->LPointsY);
        for (const auto& c : cases) {
            d->AddToTextureWithPolygon(shape, c.segment[0], c.segment[1], c.segment[2], c.segment[3]);
            EXPECT_TRUE(near(pieces(), c.kept)) << c.segment[0] << ", " << c.segment[1];
        }
    }
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(Decoupe, AUShapeGivesOnePiecePerArm)
{
    const auto u = outline<Objet_Polygon>(
        { { 0, 0 }, { 30, 0 }, { 30, 30 }, { 20, 30 }, { 20, 10 }, { 10, 10 }, { 10, 30 }, { 0, 30 } });
    Geometrie::Construc_TabEquaDroite(u->LPointsX, u->LPointsY);
    d->AddToTextureWithPolygon(u, -5, 20, 35, 20);
    EXPECT_TRUE(near(pieces(), { { 0, 20, 10, 20 }, { 20, 20, 30, 20 } }));
    d->AddToTextureWithPolygon(u, 35, 20, -5, 20);
    EXPECT_TRUE(near(pieces(), { { 30, 20, 20, 20 }, { 10, 20, 0, 20 } })) << "in the segment's direction";
}

// Through two corners: each corner is met by both of its edges, and the piece of no length
// between the two entries is kept exactly when the corner itself counts as inside.
TEST_F(Decoupe, CrossingsAtACornerAreNotMerged)
{
    const auto square = outline<Objet_Polygon>({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    Geometrie::Construc_TabEquaDroite(square->LPointsX, square->LPointsY);
    const bool corner00 = Geometrie::Point_In_Polygon(0, 0, square->LPointsX, square->LPointsY);
    const bool corner10 = Geometrie::Point_In_Polygon(10, 10, square->LPointsX, square->LPointsY);
    Pieces expected;
    if (corner00)
        expected.push_back({ 0, 0, 0, 0 });
    expected.push_back({ 0, 0, 10, 10 });
    if (corner10)
        expected.push_back({ 10, 10, 10, 10 });
    d->AddToTextureWithPolygon(square, -5, -5, 15, 15);
    EXPECT_TRUE(near(pieces(), expected));
}

TEST_F(Decoupe, AnOutlineWithoutItsEdgesIsReported)
{
    const auto square = outline<Objet_Polygon>({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    Geometrie::Construc_TabEquaDroite(square->LPointsX, square->LPointsY);
    const auto bigger
        = outline<Objet_Polygon>({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 5, 15 }, { 0, 10 }, { 0, 5 } });
    d->AddToTextureWithPolygon(bigger, -5, 5, 15, 5);
    EXPECT_EQ(reported, QStringList { "WDessin:AddToTextureWithPolygon" });
    EXPECT_TRUE(pieces().empty());
}

TEST_F(Decoupe, ASplineIsCutAlongItsComputedCurve)
{
    const auto spline = outline<Objet_Spline>({ { 0, 0 }, { 20, 0 }, { 20, 20 }, { 0, 20 }, { 0, 0 } });
    Geometrie::Construc_TabEquaDroite(spline->LocalPointsX, spline->LocalPointsY);
    d->AddToTextureWithSpline(spline, 8, 10, 12, 10);
    EXPECT_TRUE(near(pieces(), { { 8, 10, 12, 10 } }));
    d->AddToTextureWithSpline(spline, -20, 10, 40, 10);
    const Pieces kept = pieces();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_LT(kept[0][0], 1);
    EXPECT_GT(kept[0][2], 19);
    EXPECT_TRUE(spline->Min_x <= kept[0][0] && kept[0][2] <= spline->Max_x);
    d->AddToTextureWithSpline(spline, 50, 10, 60, 10);
    EXPECT_TRUE(pieces().empty());
}

// ---- Arcs

class DecoupeArc : public Decoupe {
protected:
    // The side of the x axis towards which angles grow: the sector from 0 to 90 degrees lies
    // at x > 0 and y * s > 0.
    double s = 1;
    void SetUp() override { s = Geometrie::Point_In_Arc(3, 3, arc(10, 0, 90)) ? 1 : -1; }

    Pieces clip(const std::shared_ptr<Objet_Arc>& a, double x1, double y1, double x2, double y2)
    {
        d->AddToTextureWithArc(a, 0.001, x1, y1, x2, y2);
        return pieces();
    }
};

TEST_F(DecoupeArc, AQuarterSectorKeepsWhatLiesBetweenItsRadiiAndItsArc)
{
    const double r = std::sqrt(99.0);
    // The same sector from either end of its arc; only the order of the radii differs.
    const struct {
        std::shared_ptr<Objet_Arc> sector;
        Piece acrossTheRadii;
    } quarters[] = { { arc(10, 0, 90), { 4, 0, 0, 4 * s } }, { arc(10, 90, -90), { 0, 4 * s, 4, 0 } } };
    for (const auto& q : quarters) {
        EXPECT_TRUE(near(clip(q.sector, 50, 50, 60, 60), {}));
        EXPECT_TRUE(near(clip(q.sector, 2, 2 * s, 4, 4 * s), { { 2, 2 * s, 4, 4 * s } }));
        // Both ends outside, in through one radius and out through the other.
        EXPECT_TRUE(near(clip(q.sector, -2, 6 * s, 6, -2 * s), { q.acrossTheRadii }));
        // One end inside: from that end to the arc.
        EXPECT_TRUE(near(clip(q.sector, 3, s, 20, s), { { 3, s, r, s } }));
        EXPECT_TRUE(near(clip(q.sector, 20, s, 3, s), { { 3, s, r, s } }));
        // Both ends outside, in through the arc and out through a radius.
        EXPECT_TRUE(near(clip(q.sector, 20, s, -3, s), { { r, s, 0, s } }));
    }
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(DecoupeArc, AWideSectorCanGiveTwoPieces)
{
    const auto wide = arc(10, 0, 270);
    // Both ends inside, through the gap between the radii: to E from the radius nearer E, and
    // from S to the radius nearer S.
    EXPECT_TRUE(near(clip(wide, 6, s, -1, -6 * s), { { 0, -5 * s, -1, -6 * s }, { 6, s, 5, 0 } }));
    // Both ends outside, across the arc twice and both radii.
    const double h = std::sqrt(100 - 12.5) / std::sqrt(2.0);
    const Piece k1 { 2.5 + h, (-2.5 + h) * s, 0, 0 };
    const Piece k2 { 2.5 - h, (-2.5 - h) * s, 0, 0 };
    EXPECT_TRUE(
        near(clip(wide, 12, 7 * s, -8, -13 * s), { { 0, -5 * s, k2[0], k2[1] }, { k1[0], k1[1], 5, 0 } }));
    // Both ends inside a narrow sector: whole, whatever its line crosses beyond them.
    EXPECT_TRUE(near(clip(arc(10, 0, 90), 2, s, 6, 3 * s), { { 2, s, 6, 3 * s } }));
}

} // namespace
