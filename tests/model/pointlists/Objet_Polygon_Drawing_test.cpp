// The polygon on screen, checked on the pixels of rendered pictures (outline, fill, hatch, dash,
// arrow heads, handles), and in PDF, checked on the written document read back.

#include "model/DrawingTestSupport.h"
#include "model/pointlists/Objet_Polygon_TestSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/TArrow.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using modeltest::hachure;
using polygontest::polygone;

constexpr double Hauteur_Page = 300;

// The square of side 40 at (10, 10), closed or open (without its repeated first point).
vk::Ref<Objet_Polygon> carre40(bool closed)
{
    std::vector<QPointF> points { { 10, 10 }, { 50, 10 }, { 50, 50 }, { 10, 50 } };
    if (closed)
        points.emplace_back(10, 10);
    return polygone(points);
}

// A polygon of the same kind that answers the Bezier curve's type code.
class Courbe_Essai : public Objet_Polygon {
public:
    int64_t Return_type() override { return Code_Objet::Bezier; }
};

class PolygonDrawing : public modeltest::RenduTest {
protected:
    void dessine(const vk::Ref<Objet_Polygon>& p, int64_t dx = 0, int64_t dy = 0, double zoom = 1.0)
    {
        rendu([&](vk::Graphics& g) { p->Dessine(g, dx, dy, zoom, false); });
    }

    // Pixels of the rectangle [x0, x1) x [y0, y1) that are not white.
    int peints(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += blanc(x, y) ? 0 : 1;
        return n;
    }
    int peintsPartout() const { return peints(0, 0, image.width(), image.height()); }
};

// ---- Outline and fill

TEST_F(PolygonDrawing, AClosedPolygonClosesThroughItsRepeatedPointUnderTheView)
{
    // Offsets (5, -2) at zoom 2: (10, 10) lands at (30, 16), (50, 50) at (110, 96).
    for (const bool closed : { true, false }) {
        SCOPED_TRACE(closed ? "closed" : "open");
        auto p = carre40(closed);
        p->Ep_Trait = 2;
        dessine(p, 5, -2, 2.0);
        EXPECT_TRUE(sombre(70, 16));
        EXPECT_TRUE(sombre(110, 56));
        EXPECT_TRUE(sombre(70, 96));
        EXPECT_EQ(sombre(30, 56), closed);
        EXPECT_TRUE(blanc(70, 56));
        EXPECT_TRUE(blanc(27, 16));
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(PolygonDrawing, TheFillLiesUnderTheOutlineAndAnOpenPathIsFilledToo)
{
    auto p = carre40(false);
    p->Ep_Trait = 2;
    p->isRempli = true;
    p->CFond = 5; // blue
    p->CLine = 1; // red
    dessine(p);
    EXPECT_TRUE(proche(30, 30, QColor(0, 0, 255)));
    EXPECT_TRUE(proche(30, 10, QColor(255, 0, 0)));
    // The left side is not stroked, only the fill reaches it.
    EXPECT_TRUE(proche(10, 30, QColor(0, 0, 255)));

    p->TrFond = 50;
    dessine(p);
    EXPECT_TRUE(proche(30, 30, QColor(128, 128, 255)));
}

TEST_F(PolygonDrawing, FewerThanTwoDistinctPointsDrawNothingNotEvenHandlesOrHeads)
{
    auto p = polygone({ { 60, 60 }, { 60, 60 }, { 60.001, 60 } });
    p->Ep_Trait = 4;
    p->isRempli = true;
    p->isSelected = true;
    p->AArrow(modeltest::teteDessin(6, 20), true, true);
    dessine(p);
    EXPECT_EQ(peintsPartout(), 0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(PolygonDrawing, DashesAlternateAlongTheOutlineAndTheDashIsClearedAfterwards)
{
    auto p = polygone({ { 20, 60 }, { 120, 60 }, { 220, 60 } });
    p->Ep_Trait = 2;
    p->APointille(true, vk::Array<double> { 10, 10 });
    vk::Array<double> after;
    rendu([&](vk::Graphics& g) {
        p->Dessine(g, 0, 0, 1.0, false);
        after = g.LineDash();
    });
    EXPECT_TRUE(sombre(25, 60));
    EXPECT_TRUE(blanc(35, 60));
    EXPECT_TRUE(sombre(45, 60));
    EXPECT_TRUE(after.isNil() || after.empty());
}

// ---- Hatch and texture

TEST_F(PolygonDrawing, TheHatchStaysInsideTheOutlineAndIsMadeOnceForABox)
{
    // The right triangle (10, 10), (110, 10), (10, 110), hatched with vertical lines 5 apart.
    auto p = polygone({ { 10, 10 }, { 110, 10 }, { 10, 110 }, { 10, 10 } });
    p->Ep_Trait = 1;
    p->Affecte_Hatch(90, 5, 0, 0, 0, 0, 1);
    dessine(p);
    EXPECT_GT(peints(15, 15, 50, 50), 200);
    // Beyond the slanted side, two pixels clear of it, nothing is drawn.
    int outside = 0;
    for (int y = 12; y < 110; ++y)
        for (int x = 122 - y; x < 115; ++x)
            outside += blanc(x, y) ? 0 : 1;
    EXPECT_EQ(outside, 0);

    const vk::Ref<Objet_Texture> made = p->Rares().mObj_Texture;
    ASSERT_TRUE(made);
    dessine(p);
    EXPECT_EQ(p->Rares().mObj_Texture.get(), made.get());
    // A changed outline makes it again.
    p->LPointsX(1) = 90;
    p->Min_Max();
    dessine(p);
    EXPECT_NE(p->Rares().mObj_Texture.get(), made.get());
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// A pattern made for an earlier, larger shape is not drawn outside a shape too small to hold
// two of its lines.
TEST_F(PolygonDrawing, AStalePatternIsDroppedWhenTheNewOneHoldsFewerThanTwoLines)
{
    auto p = polygone({ { 10, 10 }, { 110, 10 }, { 110, 110 }, { 10, 110 }, { 10, 10 } });
    p->Ep_Trait = 1;
    p->Affecte_Hatch(90, 20, 0, 0, 0, 0, 1);
    dessine(p);
    ASSERT_TRUE(p->Rares().mObj_Texture);

    // A sliver narrower than the spacing: at most one hatch line crosses it.
    p->LPointsX(1) = 14;
    p->LPointsX(2) = 14;
    p->Min_Max();
    dessine(p);
    EXPECT_FALSE(p->Rares().mObj_Texture);
    EXPECT_EQ(peints(20, 0, 240, 120), 0);
}

TEST_F(PolygonDrawing, WithALayerColourTheOutlineAndThePatternTakeIt)
{
    auto p = polygone({ { 10, 10 }, { 110, 10 }, { 110, 100 }, { 10, 100 }, { 10, 10 } });
    p->Ep_Trait = 3;
    p->CLine = 5; // blue
    p->Affecte_Hatch(90, 6, 0, 0, 0, 0, 2);
    dessine(p); // the pattern is made in the polygon's own colour
    ASSERT_TRUE(p->Rares().mObj_Texture);
    EXPECT_TRUE(proche(60, 10, QColor(0, 0, 255)));

    rendu([&](vk::Graphics& g) { p->Objet_Dessin::Dessine(g, 0, 0, 1.0, false, 1, QString(), 100); });
    EXPECT_TRUE(proche(60, 10, QColor(255, 0, 0)));
    int red = 0;
    int blue = 0;
    for (int x = 20; x < 100; ++x) {
        red += proche(x, 50, QColor(255, 0, 0)) ? 1 : 0;
        blue += proche(x, 50, QColor(0, 0, 255)) ? 1 : 0;
    }
    EXPECT_GT(red, 10);
    EXPECT_EQ(blue, 0);
    // The polygon keeps its own colour.
    EXPECT_EQ(p->CLine, 5);
}

// ---- Arrow heads and handles

TEST_F(PolygonDrawing, HeadsSitAtTheEndsAndPointIntoThePolygon)
{
    const struct {
        const char* name;
        std::vector<QPointF> points;
        bool atStart;
        QPointF inside; // on the head's base, beside the line
        QPointF beyond; // the same beside the line, beyond the end
    } cases[] = {
        { "start head", { { 40, 60 }, { 200, 60 } }, true, { 55, 64 }, { 25, 64 } },
        { "end head", { { 40, 60 }, { 120, 60 }, { 200, 60 } }, false, { 185, 64 }, { 215, 64 } },
        // Repeated end points do not turn a head to the default direction.
        { "start head, points 0 and 1 coincide", { { 200, 60 }, { 200, 60 }, { 40, 60 } }, true, { 185, 64 },
            { 215, 64 } },
        { "end head, the last two points coincide", { { 40, 60 }, { 200, 60 }, { 200, 60 } }, false,
            { 185, 64 }, { 215, 64 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = polygone(c.points);
        p->AArrow(modeltest::teteDessin(6, 20), c.atStart, !c.atStart);
        dessine(p);
        EXPECT_TRUE(sombre(c.inside.x(), c.inside.y()));
        EXPECT_TRUE(blanc(c.beyond.x(), c.beyond.y()));
    }
}

TEST_F(PolygonDrawing, ASelectedPolygonShowsItsHandlesButABezierCurveLeavesThemToItself)
{
    // The handle of point (60, 60) reaches 3 pixels off the line.
    auto p = polygone({ { 60, 60 }, { 200, 60 } });
    dessine(p);
    EXPECT_TRUE(blanc(60, 57));
    p->isSelected = true;
    dessine(p);
    EXPECT_FALSE(blanc(60, 57));

    auto curve = vk::Ref<Courbe_Essai>::make();
    curve->Constructor(nullptr);
    curve->LPointsX(0) = 60;
    curve->LPointsY(0) = 60;
    curve->LPointsX(1) = 200;
    curve->LPointsY(1) = 60;
    curve->Min_Max();
    curve->isSelected = true;
    rendu([&](vk::Graphics& g) { curve->Dessine(g, 0, 0, 1.0, false); });
    EXPECT_TRUE(blanc(60, 57));
}

// ---- PDF

// One in-memory document of one page, 300 by 300 top-down, the polygon drawn at the zoom with
// widths following it or not, read back.
vktest::PdfPageReading exporte(
    Objet_Polygon& p, int64_t dx = 0, int64_t dy = 0, double zoom = 1.0, bool zoomLineWidth = true)
{
    vk::PdfKit kit;
    EXPECT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(300);
    kit.SetPageHeight(Hauteur_Page);
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    EXPECT_TRUE(kit.Append());
    p.Dessine_inPDF(kit.PageGraphics(), kit, dx, dy, zoom, zoomLineWidth);
    kit.CloseFile();
    return vktest::PdfReadBack(kit.GetBuffer()).read(0);
}

QPointF pagePoint(double x, double y)
{
    return QPointF(x, Hauteur_Page - y);
}

void expectPoint(const QPointF& actual, const QPointF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01);
    EXPECT_NEAR(actual.y(), expected.y(), 0.01);
}

TEST_F(PolygonDrawing, InPdfTheFillAndTheStrokeTakeTheirOwnOpacities)
{
    auto p = carre40(true);
    p->isRempli = true;
    p->CFond = 3; // green
    p->TrFond = 40;
    p->CLine = 1; // red
    p->TrLine = 100;
    const vktest::PdfPageReading reading = exporte(*p);
    ASSERT_EQ(reading.paints.size(), 2u);
    const vktest::PdfPaint& fill = reading.paints[0];
    EXPECT_TRUE(fill.op.startsWith('f'));
    vktest::expectPdfColour(fill.fill, 0, 255, 0);
    EXPECT_NEAR(fill.fillAlpha, 0.4, 0.005);
    const vktest::PdfPaint& stroke = reading.paints[1];
    EXPECT_EQ(stroke.op, QByteArray("S"));
    vktest::expectPdfColour(stroke.stroke, 255, 0, 0);
    EXPECT_NEAR(stroke.strokeAlpha, 1.0, 0.005);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(PolygonDrawing, InPdfThePathSkipsRepeatsAndFollowsTheViewAndWidthsHaveNoMinimum)
{
    // A, B, B, C: three points; offsets (10, -5) at zoom 2 put (1, 2) at (22, -6).
    auto p = polygone({ { 1, 2 }, { 50, 2 }, { 50, 2 }, { 50, 60 } });
    p->Ep_Trait = 1.5;
    p->isSelected = true; // handles never go into a page
    const vktest::PdfPageReading reading = exporte(*p, 10, -5, 2.0, false);
    ASSERT_EQ(reading.paints.size(), 1u);
    const vktest::PdfPaint& path = reading.paints[0];
    EXPECT_EQ(path.pathOps, QByteArray("mll"));
    expectPoint(path.points[0], pagePoint(22, -6));
    expectPoint(path.points[2], pagePoint(120, 110));
    EXPECT_NEAR(path.width, 1.5, 1e-6);
    EXPECT_NEAR(exporte(*p, 0, 0, 2.0, true).paints.at(0).width, 3, 1e-6);
    p->Ep_Trait = 0.2;
    EXPECT_NEAR(exporte(*p).paints.at(0).width, 0.2, 1e-6);

    // A closed polygon keeps its last point: five points, four segments (the writer marks the
    // subpath closed).
    EXPECT_TRUE(exporte(*carre40(true)).paints.at(0).pathOps.startsWith("mllll"));
    // Points that all coincide draw nothing, not even heads.
    auto dot = polygone({ { 5, 5 }, { 5, 5 } });
    dot->AArrow(modeltest::teteDessin(6, 10), true, true);
    EXPECT_TRUE(exporte(*dot).paints.empty());
}

TEST_F(PolygonDrawing, InPdfOnlyTheOutlineIsDashedAndTheHeadsComeAfterIt)
{
    auto p = polygone({ { 20, 60 }, { 120, 60 }, { 200, 60 }, { 200, 60 } });
    p->Ep_Trait = 2;
    p->APointille(true, vk::Array<double> { 6, 4 });
    p->AArrow(modeltest::teteDessin(6, 10), false, true);
    const vktest::PdfPageReading reading = exporte(*p);
    ASSERT_GE(reading.paints.size(), 2u);
    ASSERT_EQ(reading.paints[0].dash.size(), 2u);
    EXPECT_NEAR(reading.paints[0].dash[0], 6, 1e-6);
    // The end head's tip back from the last point by what its stroke reaches beyond it, its
    // barbs back along the line.
    const double tipX = 200 - modeltest::retraitPointe(2);
    bool tip = false;
    for (size_t i = 1; i < reading.paints.size(); ++i) {
        EXPECT_TRUE(reading.paints[i].dash.empty());
        for (const QPointF& q : reading.paints[i].points) {
            tip = tip || std::hypot(q.x() - tipX, q.y() - pagePoint(0, 60).y()) < 0.01;
            EXPECT_LE(q.x(), 200.01);
        }
    }
    EXPECT_TRUE(tip);
}

// The pattern takes the colour and opacity the polygon is drawn with, and the outline after it
// keeps the polygon's line opacity.
TEST_F(PolygonDrawing, InPdfThePatternAndTheOutlineTakeALayerColourAndOpacity)
{
    auto p = polygone({ { 10, 10 }, { 110, 10 }, { 110, 100 }, { 10, 100 }, { 10, 10 } });
    p->CLine = 5; // blue
    p->Affecte_Hatch(90, 6, 0, 0, 0, 0, 0.5);
    exporte(*p); // the pattern is made in the polygon's own colour and opacity
    ASSERT_TRUE(p->Rares().mObj_Texture);

    vk::PdfKit kit;
    ASSERT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(300);
    kit.SetPageHeight(Hauteur_Page);
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    ASSERT_TRUE(kit.Append());
    p->Objet_Dessin::Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true, 1, QString(), 30);
    kit.CloseFile();
    const vktest::PdfPageReading reading = vktest::PdfReadBack(kit.GetBuffer()).read(0);
    // A translucent stroke reaches the file as its outline, filled: read its colour and alpha
    // from the fill.
    ASSERT_EQ(reading.paints.size(), 2u);
    const vktest::PdfPaint& pattern = reading.paints[0];
    EXPECT_GT(pattern.pathOps.count('m'), 5);
    vktest::expectPdfColour(pattern.fill, 255, 0, 0);
    EXPECT_NEAR(pattern.fillAlpha, 0.3, 0.005);
    const vktest::PdfPaint& outline = reading.paints[1];
    vktest::expectPdfColour(outline.fill, 255, 0, 0);
    EXPECT_NEAR(outline.fillAlpha, 0.3, 0.005);

    // Drawn in its own style again, the pattern and the outline take it back.
    const vktest::PdfPageReading own = exporte(*p);
    ASSERT_EQ(own.paints.size(), 2u);
    EXPECT_NEAR(own.paints[0].width, 0.5, 1e-6);
    vktest::expectPdfColour(own.paints[0].stroke, 0, 0, 255);
    vktest::expectPdfColour(own.paints[1].stroke, 0, 0, 255);
    EXPECT_NEAR(own.paints[1].strokeAlpha, 1.0, 0.005);
}

} // namespace

// The handles of a thick selected line keep their thin pen: the current vertex shows as a
// square in the handle colour with a white rim and centre, not as a white square.
TEST_F(PolygonDrawing, HandlesOfAThickLineKeepTheirOwnThinPen)
{
    auto p = polygone({ { 60, 60 }, { 180, 60 } });
    p->Ep_Trait = 8;
    p->CLine = 7;
    p->isSelected = true;
    dessine(p);
    EXPECT_TRUE(sombre(57, 60)); // between the rim and the centre
    EXPECT_TRUE(blanc(60, 60)); // the centre
}
