// The segment on screen, checked on the pixels of rendered pictures (stroke, colour, dash, arrow
// heads, handles, highlight), and in PDF, checked on the written document read back.

#include "model/segments/Objet_Line.h"

#include "model/DrawingTestSupport.h"
#include "model/ModelWindowTestSupport.h"
#include "model/segments/Objet_Line_TestSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"
#include "TestSupport.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using linetest::segment;

using vktest::Pi;

class LineDrawing : public modeltest::RenduTest {
protected:
    void dessine(const vk::Ref<Objet_Line>& s, int64_t dx = 0, int64_t dy = 0, double zoom = 1.0,
        bool zoomLineWidth = false)
    {
        rendu([&](vk::Graphics& g) { s->Dessine(g, dx, dy, zoom, zoomLineWidth); });
    }
};

// ---- Stroke

TEST_F(LineDrawing, ThePenWidthFollowsTheZoomOnRequestAndIsAtLeastOnePixel)
{
    const struct {
        const char* name;
        double width;
        double zoom;
        bool follow;
        int pen;
    } cases[] = {
        { "width 0 at zoom 0.5", 0, 0.5, true, 1 },
        { "width 2 at zoom 3, following", 2, 3, true, 6 },
        { "width 2 at zoom 3, not following", 2, 3, false, 2 },
        { "width 10 at zoom 0.5, following", 10, 0.5, true, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drawn on whole pixels: the line lies on y = 60, or 60.5 for an odd pen.
        const double y = 60.0 + 0.5 * (c.pen % 2);
        auto s = segment(20.0 / c.zoom, y / c.zoom, 200.0 / c.zoom, y / c.zoom);
        s->Ep_Trait = c.width;
        dessine(s, 0, 0, c.zoom, c.follow);
        EXPECT_EQ(lignesPeintes(100, 40, 80), c.pen);
    }
}

TEST_F(LineDrawing, TheViewOffsetsAndZoomPlaceTheEndsAndTheCapsAddNothing)
{
    // (10, 20)-(60, 20) with offsets (5, 10) at zoom 2: from (30, 60) to (130, 60), pen 6.
    auto s = segment(10, 20, 60, 20);
    s->Ep_Trait = 3;
    dessine(s, 5, 10, 2.0, true);
    EXPECT_TRUE(sombre(31, 60));
    EXPECT_TRUE(sombre(129, 62));
    // A square or round cap would reach three pixels beyond each end.
    EXPECT_TRUE(blanc(28, 60));
    EXPECT_TRUE(blanc(131, 60));
    EXPECT_TRUE(blanc(80, 64));
}

// A segment shorter than a pixel (a point read from another program's file is one 0.001 long)
// is a dot of the pen's width, where its butt ends would leave nothing of it.
TEST_F(LineDrawing, ASegmentShorterThanAPixelIsADotOfItsPensWidth)
{
    const struct {
        const char* name;
        double length;
        double width;
    } cases[] = {
        { "a point, the thinnest pen", 0.001, 0.01 },
        { "a point, pen 6", 0.001, 6 },
        { "no length, pen 4", 0, 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = segment(100.5, 60.5, 100.5 + c.length, 60.5 + c.length);
        s->Ep_Trait = c.width;
        dessine(s);
        EXPECT_TRUE(sombre(100.5, 60.5));
        const double half = std::max(c.width, 1.0) / 2;
        EXPECT_TRUE(blanc(100.5 + half + 1.5, 60.5));
        EXPECT_TRUE(blanc(100.5, 60.5 - half - 1.5));
    }
}

TEST_F(LineDrawing, ColourAndOpacity)
{
    auto s = segment(20, 60, 200, 60);
    s->Ep_Trait = 6;
    s->CLine = 5; // blue in the standard palette
    dessine(s);
    EXPECT_TRUE(proche(100, 60, QColor(0, 0, 255)));

    s->CLine = -1;
    s->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF0000");
    s->TrLine = 50;
    dessine(s);
    EXPECT_TRUE(proche(100, 60, QColor(255, 128, 128)));
}

TEST_F(LineDrawing, DashesKeepTheirDrawingLengthTimesTheZoomWhateverThePen)
{
    const struct {
        const char* name;
        double width;
        double zoom;
    } cases[] = {
        { "thin pen", 1, 1 },
        { "thick pen", 4, 1 },
        { "thick pen, zoom 2", 4, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dashes of 10 and gaps of 10 drawing units from x = 20 on screen, on whole pixels.
        const double y = c.width == 1 ? 60.5 : 60.0;
        auto s = segment(20.0 / c.zoom, y / c.zoom, 220.0 / c.zoom, y / c.zoom);
        s->Ep_Trait = c.width;
        s->APointille(true, vk::Array<double> { 10, 10 });
        vk::Array<double> after;
        rendu([&](vk::Graphics& g) {
            s->Dessine(g, 0, 0, c.zoom, false);
            after = g.LineDash();
        });
        const double d = 10 * c.zoom;
        EXPECT_TRUE(sombre(20 + d / 2, 60));
        EXPECT_TRUE(blanc(20 + 1.5 * d, 60));
        EXPECT_TRUE(sombre(20 + 2.5 * d, 60));
        // No cap lengthens a dash into its gap.
        EXPECT_TRUE(blanc(20 + d + 1, 60));
        EXPECT_TRUE(blanc(20 + 2 * d - 2, 60));
        // What follows the segment is solid.
        EXPECT_TRUE(after.isNil() || after.empty());
    }
}

// ---- Arrow heads

TEST_F(LineDrawing, HeadsSitAtTheEndsAndPointIntoTheSegment)
{
    auto s = segment(40, 60, 200, 60);
    s->AArrow(modeltest::teteDessin(6, 20, true), true, true);
    dessine(s);
    // Filled triangles: the tip at the end, the base 17 pixels inside, 10 either side.
    EXPECT_TRUE(sombre(52, 64));
    EXPECT_TRUE(sombre(52, 56));
    EXPECT_TRUE(sombre(188, 64));
    EXPECT_TRUE(sombre(188, 56));
    // Nothing beyond the ends.
    EXPECT_TRUE(blanc(30, 64));
    EXPECT_TRUE(blanc(210, 64));

    // A diagonal segment turns its heads with it.
    auto d = segment(40, 20, 120, 100);
    d->AArrow(modeltest::teteDessin(6, 20, true), false, true);
    dessine(d);
    const double back = 12 / std::sqrt(2.0);
    EXPECT_TRUE(sombre(120 - back + 3, 100 - back - 3));
    EXPECT_TRUE(blanc(40 + back + 3, 20 + back - 3)); // no head at the start
}

TEST_F(LineDrawing, ASegmentWithoutLengthDrawsNoHeads)
{
    auto s = segment(100, 60, 100, 60);
    s->AArrow(modeltest::teteDessin(6, 20, true), true, true);
    dessine(s);
    for (double x : { 88.0, 112.0 })
        EXPECT_TRUE(blanc(x, 64)) << x;
}

TEST_F(LineDrawing, TheHeadsOfADashedSegmentAreSolid)
{
    // Mostly gaps; open arrow heads whose barbs run 17 pixels along the segment.
    auto s = segment(40, 60, 200, 60);
    s->Ep_Trait = 2;
    s->APointille(true, vk::Array<double> { 1, 30 });
    s->AArrow(modeltest::teteDessin(2, 20, false), true, false);
    dessine(s);
    EXPECT_TRUE(blanc(48, 60)); // a gap of the line, between the barbs
    const double tip = 40 + modeltest::retraitPointe(2);
    const double c = std::cos(30 * Pi / 180);
    const double sn = std::sin(30 * Pi / 180);
    for (double t : { 6.0, 10.0, 14.0, 18.0 })
        EXPECT_TRUE(sombre(tip + t * c, 60 + t * sn)) << t;
}

// A thick head ends on the end of its segment with its stroke, whatever the join: nothing of it
// reaches past the end. With a miter the sides of an open arrow stand where those of a head
// whose stroked tip is the end point stand: 10 pixels back, 10 tan 30 = 5.8 from the axis.
TEST_F(LineDrawing, AThickHeadEndsOnTheEndPointWhateverTheJoin)
{
    const struct {
        const char* name;
        int64_t kind;
        bool filled;
    } kinds[] = { { "open arrow", 2, false }, { "triangle", 6, true }, { "notched arrow", 7, true } };
    const struct {
        const char* name;
        vk::Graphics::LineJoinTypes join;
    } joins[] = { { "miter", vk::Graphics::LineJoinTypes::Miter },
        { "round", vk::Graphics::LineJoinTypes::Round }, { "bevel", vk::Graphics::LineJoinTypes::Bevel } };
    for (const auto& k : kinds)
        for (const auto& j : joins) {
            SCOPED_TRACE(std::string(k.name) + ", " + j.name);
            auto s = segment(40, 60, 200, 60);
            s->Ep_Trait = 6;
            s->AArrow(modeltest::teteDessin(k.kind, 20, k.filled), false, true);
            rendu([&](vk::Graphics& g) {
                g.SetLineJoin(j.join);
                s->Dessine(g, 0, 0, 1.0, false);
            });
            int past = 0;
            for (int x = 200; x < 230; ++x)
                for (int y = 30; y < 90; ++y)
                    past += qGray(at(x, y).rgb()) < 250 ? 1 : 0;
            EXPECT_EQ(past, 0);
            if (j.join == vk::Graphics::LineJoinTypes::Miter) {
                EXPECT_TRUE(sombre(190, 64));
                EXPECT_TRUE(blanc(190, 66));
            }
        }
}

// ---- Handles

TEST_F(LineDrawing, HandlesInTheColourOfTheSegmentsState)
{
    const QColor black(0, 0, 0), white(255, 255, 255), grey(127, 127, 127), red(255, 0, 0), blue(0, 0, 255);
    const struct {
        const char* name;
        bool locked, grouped, dark;
        QColor inner;
    } cases[] = {
        { "ordinary", false, false, false, black },
        { "grouped", false, true, false, grey },
        { "locked and grouped", true, true, false, red },
        { "dark mode", false, false, true, white },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A thick blue line, so that the handles' white rim shows on it.
        auto s = segment(40, 60, 200, 60);
        s->Ep_Trait = 12;
        s->CLine = 5;
        s->isLocked = c.locked;
        s->isGrouped = c.grouped;
        s->isSelected = true;
        Module1::Fl_DarkMode = c.dark;
        dessine(s);
        // Squares of 8 pixels from x - 4 to x + 4: a rim of 1, then the inner square.
        for (double x : { 40.0, 200.0 }) {
            EXPECT_TRUE(proche(x, 60, c.inner)) << x;
            EXPECT_TRUE(proche(x - 3, 57, c.inner)) << x;
            EXPECT_TRUE(proche(x - 4, 60, white)) << x;
            EXPECT_TRUE(proche(x + 3, 56, white)) << x;
            // The line beside the handle, inside the segment.
            EXPECT_TRUE(proche(x < 100 ? x + 4.5 : x - 4.5, 60, blue)) << x;
        }
    }
}

TEST_F(LineDrawing, NoRimAtOrBelowZoom09)
{
    auto s = segment(40 / 0.9, 60 / 0.9, 200 / 0.9, 60 / 0.9);
    s->Ep_Trait = 12;
    s->CLine = 5;
    s->isSelected = true;
    dessine(s, 0, 0, 0.9);
    // The end handle: its inner square from 197 to 203, and the line up to it.
    EXPECT_TRUE(proche(200, 60, QColor(0, 0, 0)));
    EXPECT_TRUE(proche(197, 60, QColor(0, 0, 0)));
    EXPECT_TRUE(proche(196, 60, QColor(0, 0, 255)));
}

TEST_F(LineDrawing, HandlesHideWhileAnObjectIsDraggedExceptWithTheLasso)
{
    const struct {
        const char* name;
        int64_t drag;
        int64_t tool;
        bool shown;
    } cases[] = {
        { "no drag", -1, 0, true },
        { "selection frame", 0, 0, true },
        { "object dragged", 1, 0, false },
        { "object dragged, lasso", 3, Tools_Palette::Outil_Lasso, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::Dessin_Courant->Objet_Drag = c.drag;
        Module1::Palette_Outils->Tool_Selected = c.tool;
        auto s = segment(40, 60, 200, 60);
        s->isSelected = true;
        dessine(s);
        EXPECT_EQ(sombre(40, 57), c.shown);
        EXPECT_EQ(sombre(200, 57), c.shown);
    }
}

TEST_F(LineDrawing, ASegmentOfThreePixelsOrLessShowsItsStartHandleAlone)
{
    const struct {
        const char* name;
        double w, h; // span on screen
        double px, py; // a pixel inside the end handle only
        bool two;
    } cases[] = {
        { "2 by 2", 2, 2, 4, 4, false },
        { "3 by 3", 3, 3, 5, 5, false },
        { "3.5 wide", 3.5, 0, 5, 2, true },
        { "4 high", 0, 4, 2, 6, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // At zoom 2, from (100, 60) on screen.
        auto s = segment(50, 30, 50 + c.w / 2, 30 + c.h / 2);
        rendu([&](vk::Graphics& g) { s->Dessine_Poignees(g, 0, 0, 2.0); });
        // The start handle's inner square runs from 97 to 103; the end handle's rim may cover
        // its middle.
        EXPECT_TRUE(sombre(97, 57));
        EXPECT_EQ(sombre(100 + c.px, 60 + c.py), c.two);
        // Drawing the handles marks the segment selected.
        EXPECT_TRUE(s->isSelected);
    }
}

// ---- Highlight

TEST_F(LineDrawing, TheHighlightIsAWiderTranslucentGreenBandWithButtEnds)
{
    const struct {
        const char* name;
        double width;
        double zoom;
        bool follow;
        int band;
    } cases[] = {
        { "width 0 at zoom 0.5", 0, 0.5, true, 5 },
        { "pen 6: doubled", 2, 3, true, 12 },
        { "pen 2: plus 4", 2, 3, false, 6 },
        { "pen 40: one and a half", 40, 1, true, 60 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double y = 60.0 + 0.5 * (c.band % 2);
        auto s = segment(40.0 / c.zoom, y / c.zoom, 200.0 / c.zoom, y / c.zoom);
        s->Ep_Trait = c.width;
        s->AArrow(modeltest::teteDessin(6, 20, true), true, true);
        s->isSelected = true;
        rendu([&](vk::Graphics& g) { s->Highlight(g, 0, 0, c.zoom, c.follow); });
        EXPECT_EQ(lignesPeintes(100, 0, 120), c.band);
        EXPECT_TRUE(proche(100, 60, QColor(128, 255, 128)));
        // No cap beyond the ends, no heads, no handles.
        EXPECT_TRUE(blanc(36, 60));
        EXPECT_TRUE(blanc(204, 60));
        EXPECT_FALSE(sombre(41, 60));
        if (c.band < 10) {
            EXPECT_TRUE(blanc(52, 60 + c.band / 2 + 2));
        }
    }
}

TEST_F(LineDrawing, TheHighlightLeavesTheGraphicsStateAsItFoundItEvenAfterAnError)
{
    auto s = segment(40, 60, 200, 60);
    for (const bool frontDrawing : { true, false }) {
        SCOPED_TRACE(frontDrawing ? "drawn" : "no front drawing");
        if (!frontDrawing)
            Module1::Dessin_Courant = nullptr;
        rendu([&](vk::Graphics& g) {
            g.SetDrawingColor(vk::Color(255, 0, 0));
            g.SetPenSize(3);
            g.SetLineCap(vk::Graphics::LineCapTypes::Square);
            g.SetLineDash(vk::Array<double> { 2, 2 });
            s->Highlight(g, 0, 0, 1.0, false);
            EXPECT_EQ(g.DrawingColor(), vk::Color(255, 0, 0));
            EXPECT_EQ(g.PenSize(), 3);
            EXPECT_EQ(g.LineCap(), vk::Graphics::LineCapTypes::Square);
            EXPECT_EQ(g.LineDash().Count(), 2);
        });
        // The band itself is solid.
        if (frontDrawing) {
            EXPECT_TRUE(proche(102, 60, QColor(128, 255, 128)));
        }
    }
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Line:Highlight") });
}

// ---- Errors

TEST_F(LineDrawing, ADamagedSegmentIsReportedAndTheSceneGoesOn)
{
    auto s = segment(40, 60, 200, 60);
    s->LPointsX.ResizeTo(0);
    s->isSelected = true;
    dessine(s);
    rendu([&](vk::Graphics& g) { s->Dessine_Poignees(g, 0, 0, 1.0); });
    EXPECT_EQ(tags,
        (QStringList {
            QStringLiteral("Objet_Line:Dessine"), QStringLiteral("Objet_Line:Dessine_Poignees") }));
}

// ---- PDF

using modeltest::page;

// A top-down page point in the page's default space.
QPointF pagePoint(double x, double y)
{
    return QPointF(x, 200 - y);
}

void expectPoint(const QPointF& actual, const QPointF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01);
    EXPECT_NEAR(actual.y(), expected.y(), 0.01);
}

TEST_F(LineDrawing, ThePdfFilePathIsInDrawingUnitsShiftedByTheOffsets)
{
    auto s = segment(0, 0, 10, 0);
    s->Ep_Trait = 2;
    s->CLine = 1; // red
    s->isSelected = true;
    s->AArrow(modeltest::teteDessin(6, 20, true), true, true);
    const vktest::PdfPageReading reading = page([&](vk::PdfKit& kit) { s->Dessine_PDF_File(kit, 5, 5); });
    // One stroke, solid, no heads and no handles.
    ASSERT_EQ(reading.paints.size(), 1u);
    const vktest::PdfPaint& p = reading.paints[0];
    EXPECT_EQ(p.op, QByteArray("S"));
    EXPECT_EQ(p.pathOps, QByteArray("ml"));
    ASSERT_EQ(p.points.size(), 2u);
    expectPoint(p.points[0], pagePoint(5, 5));
    expectPoint(p.points[1], pagePoint(15, 5));
    EXPECT_NEAR(p.width, 2, 1e-6);
    EXPECT_TRUE(p.dash.empty());
    vktest::expectPdfColour(p.stroke, 255, 0, 0);
}

TEST_F(LineDrawing, APdfFileDashHasHalfTheWidthAsPhaseAndEndsWithTheSegment)
{
    auto s = segment(0, 0, 100, 0);
    s->Ep_Trait = 3;
    s->APointille(true, vk::Array<double> { 6, 4 });
    const vktest::PdfPageReading reading = page([&](vk::PdfKit& kit) {
        s->Dessine_PDF_File(kit, 10, 10);
        // Whatever the kit strokes next is solid.
        kit.MoveTo(10, 50);
        kit.LineTo(100, 50);
        kit.StrokePath();
    });
    ASSERT_EQ(reading.paints.size(), 2u);
    const vktest::PdfPaint& dashed = reading.paints[0];
    ASSERT_EQ(dashed.dash.size(), 2u);
    EXPECT_NEAR(dashed.dash[0], 6, 1e-6);
    EXPECT_NEAR(dashed.dash[1], 4, 1e-6);
    EXPECT_NEAR(dashed.phase, 1, 1e-6);
    EXPECT_EQ(dashed.cap, 0);
    EXPECT_TRUE(reading.paints[1].dash.empty());
}

TEST_F(LineDrawing, APdfPageGetsTheLineAndItsHeadsButNeverTheHandles)
{
    auto s = segment(20, 40, 120, 40);
    s->Ep_Trait = 2;
    s->isSelected = true;
    const vktest::PdfPageReading bare
        = page([&](vk::PdfKit& kit) { s->Dessine_inPDF(kit.PageGraphics(), kit, 10, 0, 2.0, true); });
    ASSERT_EQ(bare.paints.size(), 1u);
    const vktest::PdfPaint& line = bare.paints[0];
    ASSERT_GE(line.points.size(), 2u);
    expectPoint(line.points.front(), pagePoint(60, 80));
    expectPoint(line.points.back(), pagePoint(260, 80));
    EXPECT_NEAR(line.width, 4, 1e-6);
    EXPECT_TRUE(s->isSelected);

    // Filled heads at both ends: one more fill near each end, inside the segment.
    s->AArrow(modeltest::teteDessin(6, 10, true), true, true);
    const vktest::PdfPageReading headed
        = page([&](vk::PdfKit& kit) { s->Dessine_inPDF(kit.PageGraphics(), kit, 10, 0, 2.0, true); });
    int nearStart = 0;
    int nearEnd = 0;
    for (size_t i = 1; i < headed.paints.size(); ++i) {
        for (const QPointF& p : headed.paints[i].points) {
            EXPECT_GE(p.x(), 59.9);
            EXPECT_LE(p.x(), 260.1);
        }
        const double x = headed.paints[i].points.front().x();
        nearStart += x < 100 ? 1 : 0;
        nearEnd += x > 220 ? 1 : 0;
    }
    EXPECT_GE(nearStart, 1);
    EXPECT_GE(nearEnd, 1);
}

// On a page as on screen, a thick open arrow ends on the end of its segment: its tip lies back
// by what its stroke reaches beyond it, as a reader draws the join the page names (a miter up
// to the page's limit, a round or a bevelled corner).
TEST_F(LineDrawing, APdfHeadEndsOnTheEndPointWhateverTheJoin)
{
    const struct {
        vk::Graphics::LineJoinTypes join;
        int pdfJoin;
    } joins[] = { { vk::Graphics::LineJoinTypes::Miter, 0 }, { vk::Graphics::LineJoinTypes::Round, 1 },
        { vk::Graphics::LineJoinTypes::Bevel, 2 } };
    for (const auto& j : joins) {
        SCOPED_TRACE(j.pdfJoin);
        auto s = segment(20, 60, 200, 60);
        s->Ep_Trait = 6;
        s->AArrow(modeltest::teteDessin(2, 20, false), false, true);
        const vktest::PdfPageReading reading = page([&](vk::PdfKit& kit) {
            kit.PageGraphics().SetLineJoin(j.join);
            s->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true);
        });
        ASSERT_EQ(reading.paints.size(), 2u);
        const vktest::PdfPaint& head = reading.paints[1];
        ASSERT_EQ(head.op, "S");
        ASSERT_EQ(head.points.size(), 3u); // a barb, the tip, the other barb
        EXPECT_EQ(head.join, j.pdfJoin);
        const QPointF tip = head.points[1];
        const QPointF barb = head.points[0] - tip;
        const double sine = std::abs(barb.y()) / std::hypot(barb.x(), barb.y());
        const double half = head.width / 2;
        double reach = half; // round
        if (j.pdfJoin == 0) {
            ASSERT_LE(1 / sine, head.miterLimit);
            reach = half / sine;
        } else if (j.pdfJoin == 2) {
            reach = half * sine;
        }
        EXPECT_NEAR(tip.x() + reach, 200, 0.01);
        EXPECT_NEAR(tip.y(), pagePoint(0, 60).y(), 0.01);
    }
}

TEST_F(LineDrawing, APdfPageKeepsThinWidthsAndTheDashLengths)
{
    auto s = segment(20, 40, 220, 40);
    s->Ep_Trait = 0.5;
    s->APointille(true, vk::Array<double> { 6, 4 });
    const vktest::PdfPageReading reading
        = page([&](vk::PdfKit& kit) { s->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true); });
    ASSERT_EQ(reading.paints.size(), 1u);
    EXPECT_NEAR(reading.paints[0].width, 0.5, 1e-6);
    ASSERT_EQ(reading.paints[0].dash.size(), 2u);
    EXPECT_NEAR(reading.paints[0].dash[0], 6, 1e-3);
    EXPECT_NEAR(reading.paints[0].dash[1], 4, 1e-3);

    // Width 0 stays the thinnest line, at any zoom.
    auto thin = segment(20, 40, 220, 40);
    thin->Ep_Trait = 0;
    const vktest::PdfPageReading zero
        = page([&](vk::PdfKit& kit) { thin->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 0.5, true); });
    ASSERT_EQ(zero.paints.size(), 1u);
    EXPECT_EQ(zero.paints[0].width, 0);
}

} // namespace
