// The polygon's own geometry: hit test, highlight, segments, middle snap, orientation and kind.

#include "model/ModelWindowTestSupport.h"
#include "model/pointlists/Objet_Polygon_TestSupport.h"

#include "TestSupport.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "platform/graphics/Graphics.h"
#include "support/TestDrawing.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using polygontest::carre;
using polygontest::polygone;

using vktest::Pi;

class PolygonTest : public modeltest::ObjetTest {
protected:
    void TearDown() override
    {
        Module1::Dessin_Courant = nullptr;
        ObjetTest::TearDown();
    }

    // A front drawing holding the polygon at index 1, its perpendicular reference `reference`.
    WDessin& dessinAvec(const vk::Ref<Objet_Polygon>& p, int64_t reference)
    {
        Module1::Dessin_Courant = vktest::newDrawing();
        WDessin& w = *Module1::Dessin_Courant;
        w.Liste_Objet = vk::Array<std::shared_ptr<Objet_Dessin>> { nullptr, p.shared() };
        w.Dim_Liste = 1;
        w.Ref_Perp = reference;
        w.Ref_Perp_Poly = -7;
        return w;
    }
};

// ---- Hit test

TEST_F(PolygonTest, ClicksHitTheEdgesTheCentroidOrTheInsideOfAFilledPolygon)
{
    const struct {
        const char* name;
        double x, y;
        bool filled;
        bool hit;
    } cases[] = {
        { "near the first edge", 5, 0.5, false, true },
        { "exactly the tolerance from a sloped or flat edge", 5, 1, false, false },
        { "beside a vertical edge, inside its widened box", 10.9, 5, false, true },
        { "on the centroid", 5.5, 5, false, true },
        { "inside, unfilled", 3, 3, false, false },
        { "inside, filled", 3, 3, true, true },
        { "outside the widened bounds", 11.5, 5, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = polygone(carre());
        p->isRempli = c.filled;
        EXPECT_EQ(p->Clic_On(c.x, c.y, 1.0), c.hit);
    }
    // A pattern held as segments counts as a fill.
    auto textured = polygone(carre());
    textured->Rares_Ecrits().mObj_Texture = modeltest::zoneTexture({ 1, 9 }, { 1, 9 });
    EXPECT_TRUE(textured->Clic_On(3, 3, 1.0));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(PolygonTest, AnOpenPolygonIsHitOnlyOnItsListedEdges)
{
    // Three sides of the square: the left side is not drawn, so a click there misses.
    auto p = polygone({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } });
    EXPECT_TRUE(p->Clic_On(5, 10.5, 1.0));
    EXPECT_FALSE(p->Clic_On(0.5, 3, 1.0));
    // Filled, its inside is that of the closed outline.
    p->isRempli = true;
    EXPECT_TRUE(p->Clic_On(2, 3, 1.0));
}

TEST_F(PolygonTest, AHitOnASegmentOfThePerpendicularReferenceRecordsTheSegment)
{
    auto p = polygone(carre());
    WDessin& w = dessinAvec(p, 1);
    // The third segment runs from (10, 10) to (0, 10).
    EXPECT_TRUE(p->Clic_On(5, 9.8, 1.0));
    EXPECT_EQ(w.Ref_Perp_Poly, 3);
    // A centroid hit has no segment.
    w.Ref_Perp_Poly = -7;
    EXPECT_TRUE(p->Clic_On(5, 5, 1.0));
    EXPECT_EQ(w.Ref_Perp_Poly, -7);

    // Another object as reference, or none: the drawing is left alone.
    for (const int64_t reference : { 0, 2 }) {
        WDessin& other = dessinAvec(p, reference);
        EXPECT_TRUE(p->Clic_On(5, 9.8, 1.0));
        EXPECT_EQ(other.Ref_Perp_Poly, -7);
    }
    auto stranger = polygone(carre());
    WDessin& third = dessinAvec(stranger, 1);
    EXPECT_TRUE(p->Clic_On(5, 9.8, 1.0));
    EXPECT_EQ(third.Ref_Perp_Poly, -7);
}

// ---- Segments, snapping, orientation

TEST_F(PolygonTest, SegmentLengthAndDirectionCountSegmentsFromOne)
{
    auto p = polygone({ { 0, 0 }, { 3, 4 }, { 3, 9 }, { 3, 9 } });
    EXPECT_DOUBLE_EQ(p->Longueur_Segment(1, 1), 5);
    EXPECT_DOUBLE_EQ(p->Longueur_Segment(2.5, 2), 12.5);
    EXPECT_NEAR(p->Angle_Segment(2), Pi / 2, 1e-9);
    EXPECT_DOUBLE_EQ(p->Angle_Segment(3), 0);
    EXPECT_TRUE(tags.isEmpty());

    // Segment 0 or a segment beyond the last is logged and gives 0.
    EXPECT_EQ(p->Longueur_Segment(1, 0), 0);
    EXPECT_EQ(p->Angle_Segment(4), 0);
    EXPECT_EQ(tags, (QStringList { "Objet_Polygon:Longueur_Segment", "Objet_Polygon:Angle_Segment" }));
}

TEST_F(PolygonTest, TheFirstSegmentMiddleWithinReachWinsNotTheNearest)
{
    auto p = polygone({ { 0, 0 }, { 10, 0 }, { 10, 2 } });
    // Middles (5, 0) and (10, 1); the cursor is nearer the second.
    Geometrie::X_Curseur = 8.5;
    Geometrie::Y_Curseur = 0.8;
    EXPECT_TRUE(p->Middle_Near(16.0));
    EXPECT_EQ(Geometrie::X_Curseur, 5);
    EXPECT_EQ(Geometrie::Y_Curseur, 0);

    // A middle exactly at the snap distance snaps; beyond it nothing moves.
    Geometrie::X_Curseur = 13;
    Geometrie::Y_Curseur = 1;
    EXPECT_TRUE(p->Middle_Near(9.0));
    EXPECT_EQ(Geometrie::X_Curseur, 10);
    Geometrie::X_Curseur = 14;
    Geometrie::Y_Curseur = 1;
    EXPECT_FALSE(p->Middle_Near(9.0));
    EXPECT_EQ(Geometrie::X_Curseur, 14);
}

TEST_F(PolygonTest, ClockWiseFollowsTheScreenTurnOfThePoints)
{
    const struct {
        const char* name;
        std::vector<QPointF> points;
        bool clockwise;
    } cases[] = {
        { "square, clockwise on screen", { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true },
        { "the same square backwards", { { 0, 10 }, { 10, 10 }, { 10, 0 }, { 0, 0 } }, false },
        { "closed square backwards", { { 0, 0 }, { 0, 10 }, { 10, 10 }, { 10, 0 }, { 0, 0 } }, false },
        { "three points, whatever their turn", { { 0, 0 }, { 0, 10 }, { 10, 10 } }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(polygone(c.points)->ClockWise(), c.clockwise);
    }
}

TEST_F(PolygonTest, KindAndName)
{
    auto p = polygone(carre());
    EXPECT_EQ(p->Return_type(), 7);
    EXPECT_EQ(p->Return_Name(), QStringLiteral("Polygon"));
    EXPECT_FALSE(p->fl_isRegular);
}

// The copy by kind and the creation by type code make polygons; the copy gets heads of its own.
TEST_F(PolygonTest, CopiesAndNewObjectsOfTypeSevenArePolygons)
{
    EXPECT_TRUE(vk::isa<Objet_Polygon>(Nouvel_Objet_De_Type(Code_Objet::Polygon)));

    auto p = polygone({ { 1, 2 }, { 3, 4 }, { 5, 7 } });
    p->AArrow(modeltest::fleche(2, 8, 4, 1), false, true);
    const auto copy = vk::cast<Objet_Polygon>(Module1::Copie_Objet(p));
    EXPECT_EQ(copy->Return_As_String(), p->Return_As_String());
    ASSERT_TRUE(copy->FlecheF);
    EXPECT_NE(copy->FlecheF.get(), p->FlecheF.get());
    EXPECT_EQ(copy->Max_y, 7);
}

// ---- Highlight

TEST_F(PolygonTest, TheHighlightBandSkipsRepeatedPointsAndNeedsTwoPoints)
{
    Module1::SetPalStandart();
    QImage image(120, 120, QImage::Format_ARGB32);
    const auto rendu = [&](const vk::Ref<Objet_Polygon>& p) {
        image.fill(Qt::white);
        vk::Graphics g(&image);
        p->Highlight(g, 0, 0, 2.0, true);
        g.Close();
    };
    const auto vert = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.green() > 200 && c.red() < 200;
    };

    // Points 1 and 2 coincide: the band runs 0, 1, 3 at zoom 2.
    rendu(polygone({ { 10, 10 }, { 50, 10 }, { 50, 10 }, { 50, 50 } }));
    EXPECT_TRUE(vert(60, 20));
    EXPECT_TRUE(vert(100, 60));
    EXPECT_FALSE(vert(60, 60));

    rendu(polygone({ { 10, 10 }, { 10, 10 } }));
    for (int y = 0; y < 120; y += 4)
        for (int x = 0; x < 120; x += 4)
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << ", " << y;
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

} // namespace

// A polygon made with room for more points than usual keeps them in its own block: its arrays grow
// into that room without moving, past it as any array grows, and a handle kept on them outlives
// the polygon.
TEST_F(PolygonTest, APolygonMadeWithRoomForItsPointsKeepsThemInItsBlock)
{
    auto p = Objet_Du_Pool<Objet_Polygon, 8>();
    p->Constructor(nullptr);
    const double* const x = p->LPointsX.data();
    const double* const y = p->LPointsY.data();
    p->LPointsX.ResizeTo(7);
    p->LPointsY.ResizeTo(7);
    EXPECT_EQ(p->LPointsX.data(), x) << "the eight points lie in the room the polygon was made with";
    EXPECT_EQ(p->LPointsY.data(), y);
    for (int64_t i = 0; i <= 7; ++i) {
        p->LPointsX(i) = double(i);
        p->LPointsY(i) = double(-i);
    }
    p->LPointsX.Append(8.0);
    p->LPointsY.Append(-8.0);
    const vk::Array<double> keptX = p->LPointsX;
    const vk::Array<double> keptY = p->LPointsY;
    p.reset();
    ASSERT_EQ(keptX.LastIndex(), 8);
    ASSERT_EQ(keptY.LastIndex(), 8);
    for (int64_t i = 0; i <= 8; ++i) {
        EXPECT_EQ(keptX(i), double(i));
        EXPECT_EQ(keptY(i), double(-i));
    }
}
