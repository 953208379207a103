// Cutting the drawing window's pattern segment lists against one closed shape, alone and through
// the dispatch on the first selected closed shape. A segment is written start then end; its end
// is the one the cutters call P (the higher entry).

#include "drawing/hatching/TextureSegments_TestSupport.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/segments/Objet_Line.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"

namespace {

using texturetest::Piece;
using texturetest::Pieces;

class Coupe : public texturetest::Decoupe {
protected:
    // Each case alone through the cut.
    template <class Cut> void each(const std::vector<std::pair<Piece, Pieces>>& cases, Cut&& cut)
    {
        for (const auto& [segment, expected] : cases) {
            SCOPED_TRACE(testing::Message() << segment[0] << "," << segment[1] << " " << segment[2] << ","
                                            << segment[3]);
            segments({ segment });
            cut();
            EXPECT_TRUE(near(pieces(), expected));
        }
    }

    // Puts the shape at the end of the drawing and selects it after what is selected.
    void select(const std::shared_ptr<Objet_Dessin>& shape)
    {
        d->Liste_Objet.Append(shape);
        d->Dim_Liste = d->Liste_Objet.LastIndex();
        shape->isSelected = true;
        d->Liste_Selected.Append(d->Dim_Liste);
        d->NbSelected += 1;
    }

    std::shared_ptr<Objet_Polygon> square() { return outline<Objet_Polygon>({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }); }
};

TEST_F(Coupe, ABoxClipsOrCutsAHole)
{
    for (const bool rounded : { false, true }) {
        SCOPED_TRACE(rounded ? "rounded rectangle" : "rectangle");
        std::shared_ptr<Objet_Dessin> r;
        if (rounded)
            r = vktest::boite<Objet_RRect>(0, 0, 10, 10);
        else
            r = vktest::boite<Objet_Rect>(0, 0, 10, 10);
        const auto clip = [&](bool removeOutside) {
            return [&, removeOutside] { d->CutTextureWithRect(r, false, removeOutside, 0.001); };
        };
        each(
            {
                { { 2, 3, 8, 3 }, { { 2, 3, 8, 3 } } },
                { { -5, 5, 15, 5 }, { { 10, 5, 0, 5 } } }, // the chord, P at C1
                { { 5, 5, 15, 5 }, { { 5, 5, 10, 5 } } },
                { { 15, 5, 5, 5 }, { { 10, 5, 5, 5 } } },
                { { -10, 5, -5, 5 }, {} },
                { { -5, 20, 15, 20 }, {} },
                { { -5, 5, 5, -5 }, { { 0, 0, 0, 0 } } }, // through a corner only
            },
            clip(true));
        each({ { { -5, 20, 15, 20 }, { { -5, 20, 15, 20 } } }, { { -10, 5, -5, 5 }, {} } }, clip(false));
        each(
            {
                { { 2, 3, 8, 3 }, {} },
                { { 5, 5, 15, 5 }, { { 10, 5, 15, 5 } } },
                { { 15, 5, 5, 5 }, { { 15, 5, 10, 5 } } },
                { { -10, 5, -5, 5 }, { { -10, 5, -5, 5 } } },
                // Through: P keeps the piece to the nearer crossing, the far piece is appended.
                { { -5, 5, 15, 5 }, { { 10, 5, 15, 5 }, { 0, 5, -5, 5 } } },
            },
            [&] { d->CutTextureWithRect(r, true, false, 0.001); });
    }
    // Turned by 45 degrees about (5, 5).
    const auto diamond = vktest::boite<Objet_Rect>(0, 0, 10, 10, 45);
    const double h = 50 / std::sqrt(50.0);
    segments({ { -5, 5, 15, 5 }, { 0, 0, 1, 1 } });
    d->CutTextureWithRect(diamond, false, true, 0.001);
    const Pieces chord = pieces();
    ASSERT_EQ(chord.size(), 1u) << "the segment in the bounding box outside the turned box goes";
    EXPECT_NEAR(std::min(chord[0][0], chord[0][2]), 5 - h, 1e-9);
    EXPECT_NEAR(std::max(chord[0][0], chord[0][2]), 5 + h, 1e-9);
}

TEST_F(Coupe, AnOvalClipsOrCutsAHoleAlongItsEllipse)
{
    const auto o = vktest::boite<Objet_Oval>(-5, -5, 5, 5);
    each(
        {
            { { 1, 1, 2, 2 }, { { 1, 1, 2, 2 } } },
            { { -10, 0, 10, 0 }, { { -5, 0, 5, 0 } } }, // P at C1, the greater x
            { { 10, 0, -10, 0 }, { { -5, 0, 5, 0 } } },
            { { 0, 0, 10, 0 }, { { 0, 0, 5, 0 } } },
            { { -10, 5, 10, 5 }, {} }, // only touches
            { { 5, -10, 5, 10 }, { { 5, 0, 5, 0 } } }, // a vertical tangent
            { { 4.5, 4.5, 6, 6 }, {} },
        },
        [&] { d->CutTextureWithOval(o, false, true, 0.001); });
    each(
        {
            { { 1, 1, 2, 2 }, {} },
            { { 0, 0, 10, 0 }, { { 5, 0, 10, 0 } } },
            { { 10, 0, 0, 0 }, { { 10, 0, 5, 0 } } },
            { { -10, 0, 10, 0 }, { { 5, 0, 10, 0 }, { -5, 0, -10, 0 } } },
            { { -10, 6, 10, 6 }, { { -10, 6, 10, 6 } } },
        },
        [&] { d->CutTextureWithOval(o, true, false, 0.001); });
}

TEST_F(Coupe, AnArcSectorClipsOrCutsAHole)
{
    // A quarter circle of radius 10 about the origin, from 0 to 90 degrees.
    const auto quarter = arc(10, 0, 90);
    const double s = std::sqrt(75.0);
    // Clip: the stretch of (-20, 5)-(20, 5) inside the sector lies between the start radius x = 0
    // and the curve.
    each(
        {
            { { -20, 5, 20, 5 }, { { 0, 5, s, 5 } } },
            { { 2, 2, 3, 3 }, { { 2, 2, 3, 3 } } },
            { { -20, -20, -15, -20 }, {} }, // its line misses the sector
        },
        [&] { d->CutTextureWithArc(quarter, false, true, 0.001); });
    each(
        {
            { { 2, 2, 3, 3 }, {} },
            { { -20, -20, -15, -20 }, { { -20, -20, -15, -20 } } },
            // From inside out: the inside end moves to the crossing.
            { { 2, 5, 20, 5 }, { { s, 5, 20, 5 } } },
        },
        [&] { d->CutTextureWithArc(quarter, true, false, 0.001); });

    // Three quarters, from 0 to 270 degrees: a segment inside that passes over the empty quarter
    // between the radii loses that stretch in clip mode, the second piece appended.
    const auto wide = arc(10, 0, 270);
    each({ { { -2, -8, 8, 2 }, { { 6, 0, 8, 2 }, { 0, -6, -2, -8 } } } },
        [&] { d->CutTextureWithArc(wide, false, true, 0.001); });
}

TEST_F(Coupe, APolygonSplitsEachCrossingSegmentIntoJudgedPieces)
{
    const auto poly = square();
    const auto cut = [&](bool removeInside, bool removeOutside) {
        return [&, removeInside, removeOutside] {
            Geometrie::Construc_TabEquaDroite(poly->LPointsX, poly->LPointsY);
            d->CutTextureWithPolygon(poly, removeInside, removeOutside);
        };
    };
    each(
        {
            { { 2, 3, 8, 3 }, { { 2, 3, 8, 3 } } },
            { { 20, 3, 30, 3 }, {} },
            // Pieces run from P towards Q: reversed.
            { { -5, 5, 15, 5 }, { { 10, 5, 0, 5 } } },
            { { 5, -5, 5, 15 }, { { 5, 10, 5, 0 } } }, // a vertical one
        },
        cut(false, true));
    each(
        {
            { { 2, 3, 8, 3 }, {} },
            { { 20, 3, 30, 3 }, { { 20, 3, 30, 3 } } },
            { { -5, 5, 15, 5 }, { { 15, 5, 10, 5 }, { 0, 5, -5, 5 } } },
        },
        cut(true, false));

    // Segments without crossing keep their place in front of the pieces of later ones.
    segments({ { 2, 3, 8, 3 }, { -5, 5, 15, 5 } });
    cut(false, true)();
    EXPECT_TRUE(near(pieces(), { { 2, 3, 8, 3 }, { 10, 5, 0, 5 } }));
}

// An outline of many edges, here five teeth over a foot, is tried against the edges that reach
// each segment's line: every tooth a segment crosses still cuts it, whatever its direction.
TEST_F(Coupe, ATeethedOutlineCutsEachSegmentAtEveryToothItCrosses)
{
    const auto teeth = outline<Objet_Polygon>({ { 0, 0 }, { 1, 10 }, { 2, 0 }, { 3, 10 }, { 4, 0 }, { 5, 10 },
        { 6, 0 }, { 7, 10 }, { 8, 0 }, { 9, 10 }, { 10, 0 }, { 10, -2 }, { 0, -2 }, { 0, 0 } });
    each(
        {
            { { -1, 5, 11, 5 },
                { { 9.5, 5, 8.5, 5 }, { 7.5, 5, 6.5, 5 }, { 5.5, 5, 4.5, 5 }, { 3.5, 5, 2.5, 5 },
                    { 1.5, 5, 0.5, 5 } } },
            { { 11, 5, -1, 5 },
                { { 0.5, 5, 1.5, 5 }, { 2.5, 5, 3.5, 5 }, { 4.5, 5, 5.5, 5 }, { 6.5, 5, 7.5, 5 },
                    { 8.5, 5, 9.5, 5 } } },
            { { 7.5, -5, 7.5, 15 }, { { 7.5, 5, 7.5, -2 } } },
            { { 3.25, -5, 4.75, 1 }, { { 4.75, 1, 4, -2 } } },
            { { 20, 5, 30, 5 }, {} },
        },
        [&] {
            Geometrie::Construc_TabEquaDroite(teeth->LPointsX, teeth->LPointsY);
            d->CutTextureWithPolygon(teeth, false, true);
        });
}

TEST_F(Coupe, ASplineIsCutAlongItsCurvePointsAndJudgedByItsEndsWithoutCrossing)
{
    auto spline = outline<Objet_Spline>({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    spline->LocalPointsX = spline->LPointsX.Clone();
    spline->LocalPointsY = spline->LPointsY.Clone();
    const auto cut = [&](bool removeInside, bool removeOutside) {
        return [&, removeInside, removeOutside] {
            Geometrie::Construc_TabEquaDroite(spline->LocalPointsX, spline->LocalPointsY);
            d->CutTextureWithSpline(spline, removeInside, removeOutside);
        };
    };
    each({ { { -5, 5, 15, 5 }, { { 10, 5, 0, 5 } } }, { { 2, 3, 8, 3 }, { { 2, 3, 8, 3 } } } }, cut(false, true));
    each({ { { -5, 5, 15, 5 }, { { 15, 5, 10, 5 }, { 0, 5, -5, 5 } } }, { { 2, 3, 8, 3 }, {} } }, cut(true, false));
}

TEST_F(Coupe, TheDispatchCutsAgainstTheFirstSelectedClosedShape)
{
    // Nothing closed selected: the lists stay.
    auto l = std::make_shared<Objet_Line>();
    l->Constructor(nullptr);
    select(l);
    segments({ { -5, 5, 15, 5 } });
    d->CutTexturewithRO(false, true);
    EXPECT_TRUE(near(pieces(), { { -5, 5, 15, 5 } }));

    // The square comes first; the oval after it plays no part.
    select(square());
    select(vktest::boite<Objet_Oval>(-100, -100, 100, 100));
    segments({ { -5, 5, 15, 5 } });
    d->CutTexturewithRO(false, true);
    EXPECT_TRUE(near(pieces(), { { 10, 5, 0, 5 } }));
    EXPECT_EQ(Geometrie::TabEquaDroite.Count(), 0) << "the edge table is emptied after the cut";
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(Coupe, TheDispatchCutsAnOvalAlongItsOutlinePolygonAndAnArcAsItsSector)
{
    select(vktest::boite<Objet_Oval>(-5, -5, 5, 5));
    segments({ { -10, 0, 10, 0 } });
    d->CutTexturewithRO(false, true);
    const Pieces cut = pieces();
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NEAR(std::abs(cut[0][0] - cut[0][2]), 10.0, 0.01) << "ends on the outline polygon";

    d->Liste_Selected.ResizeTo(0);
    d->NbSelected = 0;
    select(arc(10, 0, 90));
    segments({ { -20, 5, 20, 5 } });
    d->CutTexturewithRO(false, true);
    EXPECT_TRUE(near(pieces(), { { 0, 5, std::sqrt(75.0), 5 } }));
}

TEST_F(Coupe, AnOddEntryAndAnEmptyListAreLeftAlone)
{
    Module1::Tab_Texture_X = { 7, -5, 15 };
    Module1::Tab_Texture_Y = { 8, 5, 5 };
    d->CutTextureWithRect(vktest::boite<Objet_Rect>(0, 0, 10, 10), false, true, 0.001);
    EXPECT_EQ(Module1::Tab_Texture_X.Count(), 3);
    EXPECT_EQ(Module1::Tab_Texture_X(0), 7);
    Module1::Tab_Texture_X.RemoveAll();
    Module1::Tab_Texture_Y.RemoveAll();
    d->CutTextureWithArc(arc(10, 0, 90), false, true, 0.001);
    EXPECT_EQ(Module1::Tab_Texture_X.Count(), 0);
    EXPECT_TRUE(reported.isEmpty());
}

} // namespace
