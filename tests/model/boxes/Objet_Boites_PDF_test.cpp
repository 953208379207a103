// The box shapes on a PDF page, checked on the written document read back: opacities set as
// graphics states before the fill and the stroke, the pattern cut to the shape, the colour of a
// layer, no handles, and the rectangle's outline written with the document's own path verbs.

#include "model/boxes/Objet_Boites_Drawing_TestSupport.h"

#include "model/pointlists/Objet_Polygon.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using boxtest::oval;
using boxtest::rect;
using boxtest::rrect;

constexpr double Hauteur_Page = 300;

// One page of an in-memory document, 300 by 300 top-down, drawn by the steps and read back;
// `states` receives how many graphics states the steps registered.
vktest::PdfPageReading page(const std::function<void(vk::PdfKit&)>& steps, int64_t* states = nullptr)
{
    vk::PdfKit kit;
    EXPECT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(300);
    kit.SetPageHeight(Hauteur_Page);
    kit.SetPageCoords(vk::PdfKit::PageCoords::TopDown);
    EXPECT_TRUE(kit.Append());
    steps(kit);
    // The next handle is the count of those registered so far.
    if (states)
        *states = kit.CreateExtGState(vk::PdfExtGState {});
    kit.CloseFile();
    return vktest::PdfReadBack(kit.GetBuffer()).read(0);
}

// The shape on a page the way the export draws it: zoom 1, widths following it.
vktest::PdfPageReading exporte(Objet_Dessin& shape, int64_t* states = nullptr)
{
    return page(
        [&](vk::PdfKit& kit) { shape.Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true); }, states);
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

bool estRemplissage(const vktest::PdfPaint& p)
{
    return p.op.startsWith('f');
}

// A translucent stroke may reach the file as its outline filled: its colour and alpha are then
// the fill's.
QColor couleurTrait(const vktest::PdfPaint& p)
{
    return p.op == "S" ? p.stroke : p.fill;
}
double alphaTrait(const vktest::PdfPaint& p)
{
    return p.op == "S" ? p.strokeAlpha : p.fillAlpha;
}

class BoxPdf : public boxtest::BoxTest { };

// Rectangle (10, 20)-(110, 70), width 0: no minimum on a page.
TEST_F(BoxPdf, ARectangleSetsItsOpacitiesBeforeItsFillAndItsOutline)
{
    for (const bool filled : { false, true }) {
        SCOPED_TRACE(filled);
        auto r = rect(10, 20, 110, 70);
        r->Ep_Trait = 0;
        r->CLine = 5;
        r->CFond = 3;
        r->isRempli = filled;
        r->TrFond = 40;
        r->TrLine = 100;
        int64_t states = 0;
        const vktest::PdfPageReading reading = page(
            [&](vk::PdfKit& kit) { r->Dessine_inPDF(kit.PageGraphics(), kit, 5, -10, 2.0, true); }, &states);
        EXPECT_EQ(states, filled ? 2 : 1);
        ASSERT_EQ(reading.paints.size(), filled ? 2u : 1u);

        const vktest::PdfPaint& outline = reading.paints.back();
        EXPECT_EQ(outline.op, QByteArray("S"));
        EXPECT_EQ(outline.width, 0);
        EXPECT_NEAR(outline.strokeAlpha, 1.0, 0.003);
        vktest::expectPdfColour(outline.stroke, 0, 0, 255);
        ASSERT_GE(outline.points.size(), 4u);
        // Corner (10, 20) at ((10 + 5) * 2, (20 - 10) * 2), corner (110, 70) at (230, 120).
        expectPoint(outline.points[0], pagePoint(30, 20));
        expectPoint(outline.points[2], pagePoint(230, 120));

        if (filled) {
            const vktest::PdfPaint& fill = reading.paints.front();
            EXPECT_TRUE(estRemplissage(fill)) << fill.op.toStdString();
            EXPECT_NEAR(fill.fillAlpha, 0.4, 0.003);
            vktest::expectPdfColour(fill.fill, 0, 255, 0);
        }
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The outline polygon draws them: the fill at the fill opacity, the outline at the line's.
TEST_F(BoxPdf, AnOvalOrRoundedRectangleFillsAndStrokesAtTheirOwnOpacities)
{
    const std::vector<vk::Ref<Objet_Dessin>> shapes
        = { oval(50, 50, 250, 150), rrect(50, 50, 250, 150, 60, 30, 20) };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape->Return_type());
        shape->isRempli = true;
        shape->CFond = 3;
        shape->CLine = 5;
        shape->TrFond = 40;
        shape->TrLine = 100;
        const vktest::PdfPageReading reading = exporte(*shape);
        ASSERT_EQ(reading.paints.size(), 2u);
        const vktest::PdfPaint& fill = reading.paints[0];
        EXPECT_TRUE(estRemplissage(fill)) << fill.op.toStdString();
        EXPECT_NEAR(fill.fillAlpha, 0.4, 0.003);
        vktest::expectPdfColour(fill.fill, 0, 255, 0);
        const vktest::PdfPaint& outline = reading.paints[1];
        EXPECT_EQ(outline.op, QByteArray("S"));
        EXPECT_NEAR(outline.strokeAlpha, 1.0, 0.003);
        vktest::expectPdfColour(outline.stroke, 0, 0, 255);
        // The oval's ellipse goes in as four curve pieces; the rounded rectangle as its outline.
        if (shape->Return_type() == Code_Objet::Oval) {
            EXPECT_EQ(fill.pathOps, QByteArray("mcccc"));
            EXPECT_EQ(outline.pathOps, QByteArray("mcccc"));
        } else {
            EXPECT_GT(outline.points.size(), 100u) << "the flattened outline";
        }
    }
}

TEST_F(BoxPdf, NoShapePutsItsHandlesOnAPage)
{
    const std::vector<vk::Ref<Objet_Dessin>> shapes
        = { rect(50, 50, 150, 150), oval(50, 50, 150, 150), rrect(50, 50, 150, 150, 40, 20) };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape->Return_type());
        const size_t plain = exporte(*shape).paints.size();
        shape->isSelected = true;
        const vktest::PdfPageReading reading = exporte(*shape);
        EXPECT_EQ(reading.paints.size(), plain);
        for (const vktest::PdfPaint& p : reading.paints) {
            if (shape->Return_type() == Code_Objet::Oval)
                EXPECT_EQ(p.pathOps, QByteArray("mcccc"));
            else
                EXPECT_GT(p.points.size(), 4u + (shape->Return_type() == Code_Objet::Rect ? 0u : 50u));
        }
        EXPECT_TRUE(shape->isSelected);
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// A diamond of half diagonal 70.7 about (150, 150), hatched. Drawn first in its own colour (which
// makes the pattern), then in the colour and opacity of a layer: the pattern takes them, and
// the outline takes the layer's again after it rather than what the pattern left.
TEST_F(BoxPdf, ThePatternIsCutToTheShapeAndTheOutlineTakesItsOwnStateAgain)
{
    auto r = rect(100, 100, 200, 200, 45);
    r->CLine = 5;
    r->Ep_Trait = 1;
    r->Affecte_Hatch(0, 6, 0, 0, 0, 0, 1);
    int64_t states = 0;
    vktest::PdfPageReading reading = exporte(*r, &states);
    EXPECT_EQ(states, 3) << "line, pattern, line again";
    ASSERT_EQ(reading.paints.size(), 2u);
    const vktest::PdfPaint& pattern = reading.paints[0];
    EXPECT_GT(pattern.pathOps.count('m'), 15);
    const double h = 100 / std::sqrt(2.0);
    for (const QPointF& p : pattern.points)
        EXPECT_LE(std::abs(p.x() - 150) + std::abs(Hauteur_Page - p.y() - 150), h + 0.01)
            << p.x() << ", " << p.y();
    vktest::expectPdfColour(pattern.stroke, 0, 0, 255);

    reading = page([&](vk::PdfKit& kit) {
        r->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true, 1, QString(), 50);
    });
    ASSERT_EQ(reading.paints.size(), 2u);
    for (const vktest::PdfPaint& p : reading.paints) {
        vktest::expectPdfColour(couleurTrait(p), 255, 0, 0);
        EXPECT_NEAR(alphaTrait(p), 0.5, 0.003);
    }
    EXPECT_EQ(r->CLine, 5);
    EXPECT_EQ(r->TrLine, 100);
}

// Filled, hatched, dashed, selected: only the closed outline, with the base's stroke state.
TEST_F(BoxPdf, TheDocumentsOwnVerbsStrokeOnlyTheClosedOutline)
{
    auto r = rect(10, 20, 110, 70);
    r->Ep_Trait = 2;
    r->CLine = 1;
    r->isRempli = true;
    r->isSelected = true;
    r->Affecte_Hatch(45, 5, 0, 0, 0, 0, 1);
    int64_t states = 0;
    const vktest::PdfPageReading reading
        = page([&](vk::PdfKit& kit) { r->Dessine_PDF_File(kit, 5, 7); }, &states);
    EXPECT_EQ(states, 1);
    ASSERT_EQ(reading.paints.size(), 1u);
    const vktest::PdfPaint& outline = reading.paints[0];
    EXPECT_EQ(outline.op, QByteArray("S"));
    // One move and four lines; the writer may mark the subpath closed, as its end meets its start.
    EXPECT_TRUE(outline.pathOps == "mllll" || outline.pathOps == "mllllh") << outline.pathOps.toStdString();
    ASSERT_EQ(outline.points.size(), 5u);
    const QPointF corners[] = { { 15, 27 }, { 115, 27 }, { 115, 77 }, { 15, 77 }, { 15, 27 } };
    for (size_t i = 0; i < 5; ++i)
        expectPoint(outline.points[i], pagePoint(corners[i].x(), corners[i].y()));
    EXPECT_NEAR(outline.width, 2, 1e-6);
    vktest::expectPdfColour(outline.stroke, 255, 0, 0);
}

} // namespace
