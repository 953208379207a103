// The arc in PDF: its fill, pattern, outline, dash and arrow heads, checked on the written
// document read back.

#include "model/DrawingTestSupport.h"
#include "model/arcs/Objet_Arc_TestSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/TArrow.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using arctest::arc;

constexpr double Hauteur_Page = 300;

// One in-memory document of one page, 300 by 300 top-down, drawn by the steps and read back.
vktest::PdfPageReading page(const std::function<void(vk::PdfKit&)>& steps)
{
    return modeltest::page(steps, 300, Hauteur_Page);
}

// The arc drawn into a page at the export's zoom 1 with widths following it, shifted by (dx, dy).
vktest::PdfPageReading exporte(Objet_Arc& a, int64_t dx = 0, int64_t dy = 0, double zoom = 1.0)
{
    return page([&](vk::PdfKit& kit) { a.Dessine_inPDF(kit.PageGraphics(), kit, dx, dy, zoom, true); });
}

// A top-down page point in the page's default space.
QPointF pagePoint(double x, double y)
{
    return QPointF(x, Hauteur_Page - y);
}

void expectPoint(const QPointF& actual, const QPointF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01);
    EXPECT_NEAR(actual.y(), expected.y(), 0.01);
}

// The page point lies on the circle of centre (cx, cy) and radius r given in top-down units.
bool surCercle(const QPointF& p, double cx, double cy, double r)
{
    return std::abs(std::hypot(p.x() - cx, (Hauteur_Page - p.y()) - cy) - r) < 0.05;
}

// The points that lie on a painted path: the ends of its pieces and, for each curve piece, the
// curve's own middle (its control points lie off it).
std::vector<QPointF> surLeChemin(const vktest::PdfPaint& p)
{
    std::vector<QPointF> on;
    size_t at = 0;
    for (const char op : p.pathOps) {
        if ((op == 'm' || op == 'l') && at < p.points.size()) {
            on.push_back(p.points[at++]);
        } else if (op == 'c' && at + 2 < p.points.size() && !on.empty()) {
            const QPointF a = on.back();
            const QPointF b = p.points[at];
            const QPointF c = p.points[at + 1];
            const QPointF d = p.points[at + 2];
            on.push_back((a + 3 * b + 3 * c + d) / 8);
            on.push_back(d);
            at += 3;
        }
    }
    return on;
}

// Subpaths of a paint: its "m" operators.
int sousChemins(const vktest::PdfPaint& p)
{
    return static_cast<int>(p.pathOps.count('m'));
}

class ArcPdf : public arctest::ArcTest {
protected:
    void SetUp() override
    {
        ArcTest::SetUp();
        Module1::SetPalStandart();
        Module1::Fl_DarkMode = false;
    }
};

// The quarter circle of centre (100, 100) and radius 50 from (150, 100) to (100, 150).
TEST_F(ArcPdf, APlainArcIsItsOpenCurveOnlyAndASelectedOneShowsNoHandles)
{
    auto a = arc(100, 100, 50, 50, 0, 90);
    a->Ep_Trait = 2;
    a->CLine = 1; // red
    a->CFond = 3;
    a->isSelected = true;
    const vktest::PdfPageReading reading = exporte(*a, 10, 20);
    ASSERT_EQ(reading.paints.size(), 1u);
    const vktest::PdfPaint& curve = reading.paints[0];
    EXPECT_EQ(curve.op, QByteArray("S"));
    EXPECT_EQ(sousChemins(curve), 1);
    // One curve piece for the quarter turn, not a run of flattened points.
    EXPECT_EQ(curve.pathOps, QByteArray("mc"));
    expectPoint(curve.points.front(), pagePoint(160, 120));
    expectPoint(curve.points.back(), pagePoint(110, 170));
    // No radius: the path runs on the circle, never through the centre.
    for (const QPointF& p : surLeChemin(curve))
        EXPECT_TRUE(surCercle(p, 110, 120, 50)) << p.x() << ", " << p.y();
    EXPECT_NEAR(curve.width, 2, 1e-6);
    EXPECT_TRUE(curve.dash.empty());
    vktest::expectPdfColour(curve.stroke, 255, 0, 0);
    EXPECT_TRUE(a->isSelected);

    // The zoom scales the curve and its offsets.
    const vktest::PdfPaint zoomed = exporte(*a, 10, 20, 2.0).paints.at(0);
    expectPoint(zoomed.points.front(), pagePoint(320, 240));
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The pie in the fill colour and opacity, its rim at width 0 in that colour too, then the open
// curve over it: the radii show only as the edge of the fill.
TEST_F(ArcPdf, AFilledArcDrawsThePieInItsFillColourThenTheCurve)
{
    auto a = arc(100, 100, 50, 50, 0, 90);
    a->Ep_Trait = 3;
    a->CLine = 5; // blue
    a->isRempli = true;
    a->CFond = -1;
    a->Rares_Ecrits().hexColorBack = QStringLiteral("&h0000A000");
    a->APointille(true, vk::Array<double> { 6, 4 });
    a->AArrow(modeltest::teteDessin(6, 10), true, true);
    const vktest::PdfPageReading reading = exporte(*a);
    ASSERT_GE(reading.paints.size(), 2u);

    // The pie is a filled polygon: its fill, then its rim stroked.
    const vktest::PdfPaint& pie = reading.paints[0];
    EXPECT_TRUE(pie.op.startsWith('f'));
    EXPECT_EQ(sousChemins(pie), 1);
    vktest::expectPdfColour(pie.fill, 0, 160, 0);
    const vktest::PdfPaint& rim = reading.paints[1];
    EXPECT_EQ(rim.op, QByteArray("S"));
    vktest::expectPdfColour(rim.stroke, 0, 160, 0);
    EXPECT_EQ(rim.width, 0);
    EXPECT_TRUE(rim.dash.empty());
    int atCentre = 0;
    for (const QPointF& p : surLeChemin(pie))
        atCentre += std::hypot(p.x() - 100, p.y() - pagePoint(100, 100).y()) < 0.01 ? 1 : 0;
    EXPECT_EQ(atCentre, 1);
    expectPoint(pie.points.back(), pie.points.front());

    const vktest::PdfPaint& curve = reading.paints[2];
    EXPECT_EQ(curve.op, QByteArray("S"));
    vktest::expectPdfColour(curve.stroke, 0, 0, 255);
    EXPECT_NEAR(curve.width, 3, 1e-6);
    EXPECT_EQ(curve.pathOps, QByteArray("mc"));
    for (const QPointF& p : surLeChemin(curve))
        EXPECT_TRUE(surCercle(p, 100, 100, 50)) << p.x() << ", " << p.y();
    // Only the curve is dashed; the heads come after it, solid.
    ASSERT_EQ(curve.dash.size(), 2u);
    EXPECT_NEAR(curve.dash[0], 6, 1e-6);
    EXPECT_NEAR(curve.dash[1], 4, 1e-6);
    // Each head is a filled polygon too: its fill, then its outline.
    ASSERT_EQ(reading.paints.size(), 7u);
    for (size_t i = 3; i < reading.paints.size(); ++i) {
        const vktest::PdfPaint& head = reading.paints[i];
        EXPECT_TRUE(head.dash.empty());
        vktest::expectPdfColour(head.op == "S" ? head.stroke : head.fill, 0, 0, 255);
    }

    // The fill opacity is the pie's.
    a->TrFond = 50;
    const vktest::PdfPaint translucent = exporte(*a).paints.at(0);
    vktest::expectPdfColour(translucent.fill, 0, 160, 0);
    EXPECT_NEAR(translucent.fillAlpha, 0.5, 0.005);
}

// The heads sit at the ends of the curve, laid along it, in the line colour: a custom colour
// (index -1) reaches both the curve and the heads.
TEST_F(ArcPdf, HeadsAndCurveTakeACustomLineColour)
{
    auto a = arc(100, 100, 50, 50, 0, 90);
    a->Ep_Trait = 1;
    a->CLine = -1;
    a->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8800");
    a->AArrow(modeltest::teteDessin(6, 10), true, false);
    a->AArrow(modeltest::teteDessin(6, 10), false, true);
    const vktest::PdfPageReading reading = exporte(*a);
    // The curve, then each head's fill and outline.
    ASSERT_EQ(reading.paints.size(), 5u);
    vktest::expectPdfColour(reading.paints[0].stroke, 255, 136, 0);

    // Start head: its tip one pen back from (150, 100), so that its stroke ends there, its barbs
    // inside the quarter towards the end, roughly along the tangent (downwards on the page's
    // top-down view).
    const vktest::PdfPaint& start = reading.paints[1];
    const vktest::PdfPaint& end = reading.paints[3];
    EXPECT_TRUE(start.op.startsWith('f'));
    vktest::expectPdfColour(start.fill, 255, 136, 0);
    vktest::expectPdfColour(end.fill, 255, 136, 0);
    bool startTip = false;
    for (const QPointF& p : start.points) {
        startTip = startTip
            || std::abs(
                   std::hypot(p.x() - 150, p.y() - pagePoint(150, 100).y()) - modeltest::retraitPointe(1))
                < 0.01;
        EXPECT_NEAR(p.x(), 150, 6.0);
        EXPECT_LE(p.y(), pagePoint(0, 99.9).y());
    }
    EXPECT_TRUE(startTip);
    bool endTip = false;
    for (const QPointF& p : end.points) {
        endTip = endTip
            || std::abs(
                   std::hypot(p.x() - 100, p.y() - pagePoint(100, 150).y()) - modeltest::retraitPointe(1))
                < 0.01;
        EXPECT_GE(p.x(), 99.9);
        EXPECT_NEAR(p.y(), pagePoint(0, 150).y(), 6.0);
    }
    EXPECT_TRUE(endTip);

    // A sweep of 0 is a single point: no direction, no heads.
    a->LPointsX(2) = 0;
    const vktest::PdfPageReading none = exporte(*a);
    for (const vktest::PdfPaint& p : none.paints)
        EXPECT_FALSE(p.op.startsWith('f'));
}

// The hatch or texture lies between the fill and the curve, in the line colour at the pattern's
// width; a pattern that leaves nothing inside the sector draws nothing, without an error.
TEST_F(ArcPdf, ThePatternComesBetweenTheFillAndTheCurve)
{
    struct Case {
        const char* name;
        bool filled;
        double spacing; // of the hatch lines
        QByteArray passes; // f: fill, p: pattern, c: curve (the pie's rim is one too)
    };
    const Case cases[] = {
        { "hatched, unfilled", false, 8, "pc" },
        { "hatched and filled", true, 8, "fcpc" },
        { "hatch wider than the arc", false, 500, "c" },
        { "hatch wider than the arc, filled", true, 500, "fcc" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = arc(100, 100, 50, 50, 0, 90);
        a->CLine = 1;
        a->CFond = 3;
        a->isRempli = c.filled;
        a->Affecte_Hatch(0, c.spacing, 0, 0, 0, 0, 0.5);
        const vktest::PdfPageReading reading = exporte(*a);
        QByteArray passes;
        for (const vktest::PdfPaint& p : reading.paints) {
            if (p.op != "S")
                passes += 'f';
            else if (sousChemins(p) > 1)
                passes += 'p';
            else
                passes += 'c';
        }
        EXPECT_EQ(passes, c.passes);
        if (c.passes.contains('p')) {
            const vktest::PdfPaint& pattern = reading.paints[static_cast<size_t>(c.passes.indexOf('p'))];
            EXPECT_NEAR(pattern.width, 0.5, 1e-6);
            vktest::expectPdfColour(pattern.stroke, 255, 0, 0);
            // Inside the sector: the quarter below and right of the centre.
            for (const QPointF& p : pattern.points) {
                EXPECT_GE(p.x(), 99.9);
                EXPECT_LE(p.y(), pagePoint(0, 99.9).y());
                EXPECT_LE(std::hypot(p.x() - 100, p.y() - pagePoint(100, 100).y()), 50.01);
            }
            EXPECT_TRUE(a->Rares().mObj_Texture);
        }
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// An error stops the arc's drawing and is logged under the arc's tag; the export goes on and the
// document is written whole.
TEST_F(ArcPdf, AnErrorIsLoggedAndTheExportGoesOn)
{
    auto broken = arc(100, 100, 50, 50, 0, 90);
    broken->isRempli = true;
    broken->LPointsX.ResizeTo(1); // no sweep
    auto next = arc(100, 100, 50, 50, 0, 90);
    const vktest::PdfPageReading reading = page([&](vk::PdfKit& kit) {
        broken->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true);
        next->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true);
    });
    EXPECT_EQ(tags, QStringList { "Objet_Arc:Dessine_inPDF" });
    ASSERT_EQ(reading.paints.size(), 1u);
    EXPECT_EQ(reading.paints[0].op, QByteArray("S"));
}

} // namespace
