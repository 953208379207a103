// The texture area on screen, checked on the pixels of rendered pictures (stroke, width, dash,
// culling, handles, highlight), and in PDF, checked on the written document read back.

#include "model/textures/Objet_Texture.h"

#include "model/DrawingTestSupport.h"
#include "model/ModelWindowTestSupport.h"

#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Objet_Dessin_Style.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfKit.h"
#include "support/PdfReadBack.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using modeltest::zoneTexture;

// Renders texture areas and checks the result through pixels, or through the paints read back from
// a written PDF. A test builds an area with zoneTexture, sets its pen fields, then calls Dessine,
// Highlight or Dessine_Poignees inside rendu, which leaves the picture in image for the pixel
// helpers to probe. Errors do not come back from these calls: they show up as entries in tags, so
// a test that expects a clean drawing checks that tags is empty. Several tests walk a table of
// cases, each under its own SCOPED_TRACE.
class TextureDrawing : public modeltest::RenduTest { };

// Two horizontal segments, at y = 30 and y = 80, from x = 20 to 200.
vk::Ref<Objet_Texture> deuxTraits()
{
    // The coordinates are taken two by two: points 0 and 1 make one segment, points 2 and 3 the
    // next. The extra half pixel centres a one-pixel pen on row 30 or 80, so that it fills that
    // row and does not spread over two.
    return zoneTexture({ 20, 200, 20, 200 }, { 30.5, 30.5, 80.5, 80.5 });
}

// ---- Stroke

TEST_F(TextureDrawing, EverySegmentIsStrokedInTheAreasColourAndWidth)
{
    // rows is the thickness expected on screen. A width of 0.2 still gives a full pixel, 3 stays 3
    // at zoom 2 when follow is false, and 2 at zoom 3 becomes 6 when it is true.
    const struct {
        const char* name;
        double width, zoom;
        bool follow;
        int rows;
    } cases[] = {
        { "0.2 wide: one pixel", 0.2, 1, false, 1 },
        { "3 wide", 3, 1, false, 3 },
        { "widths do not follow the zoom", 3, 2, false, 3 },
        { "2 wide at zoom 3, following: 6", 2, 3, true, 6 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dividing by the zoom keeps the segments at the same place on screen in every case: at
        // zoom 3, y = 30 is stored as 10 and drawn at 30 again, so the probes below need no
        // scaling.
        auto t = zoneTexture({ 20 / c.zoom, 200 / c.zoom, 20 / c.zoom, 200 / c.zoom },
            { 30 / c.zoom, 30 / c.zoom, 80 / c.zoom, 80 / c.zoom });
        // A pen of 3 centred on 30.5 covers rows 29 to 31 exactly, where centred on 30 it would
        // half cover two rows. The shift is half a screen pixel, hence the division by the zoom.
        // An even pen of 6 centred on 30 already covers whole rows, 27 to 32.
        if (c.rows % 2) // odd pens centred on a pixel row
            t->Deplace(0, 0.5 / c.zoom);
        t->Ep_Trait = c.width;
        t->CLine = 5; // blue
        rendu([&](vk::Graphics& g) { t->Dessine(g, 0, 0, c.zoom, c.follow); });
        // Column 100 crosses both segments. Splitting it at y = 55 counts each stroke by itself.
        EXPECT_EQ(lignesPeintes(100, 0, 55), c.rows);
        EXPECT_EQ(lignesPeintes(100, 55, 120), c.rows);
        EXPECT_TRUE(proche(100, 30 + 0.5 * (c.rows % 2), QColor(0, 0, 255)));
        // Nothing between the segments: they are not joined.
        EXPECT_EQ(lignesPeintes(205, 0, 120), 0);
        EXPECT_TRUE(blanc(100, 55));
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(TextureDrawing, SegmentsCrossingOrNearTheViewAreDrawnAndTheDashIsClearedAfterwards)
{
    // The near misses rest on the pen of 10 and a picture 240 wide. A line at x = -3 is painted as
    // far as 2 and so covers column 1; one at 243 is painted from 238. At zoom 0.5 a line at -8
    // falls at -4 on screen and is painted as far as 1, which covers column 0.
    const struct {
        const char* name;
        std::vector<double> xs, ys;
        double zoom;
        double px, py; // a pixel the stroke covers, or -1 for nothing drawn
    } cases[] = {
        { "ends left and right of the view", { -500, 900 }, { 60, 60 }, 1, 120, 60 },
        { "ends above and below the view", { 120, 120 }, { -300, 400 }, 1, 120, 60 },
        { "left of the view by less than half the pen", { -3, -3 }, { 10, 110 }, 1, 1, 60 },
        { "right of the view by less than half the pen", { 243, 243 }, { 10, 110 }, 1, 238, 60 },
        // The half pen of 5 pixels is 10 drawing units at zoom 0.5.
        { "zoomed out, within half the pen on screen", { -8, -8 }, { 20, 220 }, 0.5, 0, 60 },
        { "wholly outside", { -300, -100 }, { 60, 60 }, 1, -1, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = zoneTexture(c.xs, c.ys);
        t->Ep_Trait = 10;
        t->isPointille = true;
        // The first dash is long enough to reach the probed pixel even from the farthest start,
        // 620 pixels away at x = -500. The dash is thus really set on the graphics, but no gap can
        // fall on the probe.
        t->SPointille = modeltest::pointille({ 1000, 1 });
        rendu([&](vk::Graphics& g) {
            t->Dessine(g, 0, 0, c.zoom, false);
            // This has to be read inside the callback, while the graphics is still there. A
            // pattern left behind would also dash whatever is drawn next on the same graphics.
            EXPECT_EQ(g.LineDash().Count(), 0);
        });
        if (c.px < 0)
            EXPECT_EQ(image, [] {
                // The whole picture is compared, so a stray mark anywhere fails the case. QImage
                // equality also takes in the size and the format, so both must match those of the
                // rendered picture.
                QImage white(240, 120, QImage::Format_ARGB32);
                white.fill(Qt::white);
                return white;
            }());
        else
            EXPECT_TRUE(sombre(c.px, c.py));
    }
}

TEST_F(TextureDrawing, ADashedAreaIsDashedAlongEachSegment)
{
    // Dashes of 4 and gaps of 4 at width 1: whole pixels along y = 30.
    auto t = deuxTraits();
    t->isPointille = true;
    t->SPointille = modeltest::pointille({ 4, 4 });
    rendu([&](vk::Graphics& g) { t->Dessine(g, 0, 0, 1.0, false); });
    int painted = 0;
    for (int x = 20; x < 200; ++x)
        painted += sombre(x, 30) ? 1 : 0;
    // Of the 180 columns from 20 to 199, a 4 on, 4 off pattern paints half, which is 90. The
    // tolerance of one dash leaves room for how the dashes meet the ends.
    EXPECT_NEAR(painted, 90, 4);
    // Columns 100 and 104 are half a period of 8 apart, so one of them meets a dash wherever the
    // pattern starts. This shows that the second segment is painted too.
    EXPECT_GT(lignesPeintes(100, 70, 90) + lignesPeintes(104, 70, 90), 0);
}

// Two areas one after the other on one picture, against the same areas stroked as the path of a
// move and a line for each segment: the same pixels, to the last bit, for pens of one pixel and
// wider, solid and dashed, anti-aliased or not, zoomed, and with segments beyond the picture's
// edges and of no length. The second area is shorter than the first, so that nothing of the
// first one may be drawn again with it.
TEST_F(TextureDrawing, AreasDrawThePixelsOfAPathOfTheirSegments)
{
    std::vector<double> hatchX;
    std::vector<double> hatchY;
    // Each hatch line runs from below the picture to above it, and the first and last ones lie
    // partly or wholly beside it. This gives 88 segments, and the one of no length added after the
    // loop makes 89.
    for (double x = -80.3; x < 300; x += 4.35) {
        hatchX.insert(hatchX.end(), { x, x + 90.2 });
        hatchY.insert(hatchY.end(), { 140.1, -20.4 });
    }
    hatchX.insert(hatchX.end(), { 50.5, 50.5 });
    hatchY.insert(hatchY.end(), { 60.25, 60.25 });
    std::vector<double> crossX;
    std::vector<double> crossY;
    // Each step adds two segments, a slanted one and a vertical one. Nineteen steps make 38, fewer
    // than the 89 of the hatch, as the test needs.
    for (double y = -10.6; y < 130; y += 7.7) {
        crossX.insert(crossX.end(), { 30.2, 210.9, 12.5 + y, 12.5 + y });
        crossY.insert(crossY.end(), { y, y + 13.1, 3.25, 118.5 });
    }
    const struct {
        const char* name;
        double width, zoom;
        bool follow, dashed, antiAliased;
    } pens[] = {
        { "one pixel", 0.2, 1, false, false, true },
        { "one pixel, aliased", 0.2, 1, false, false, false },
        { "one pixel zoomed out", 1, 0.5, true, false, true },
        { "three pixels", 3, 1, false, false, true },
        { "three pixels, aliased", 3, 1, false, false, false },
        { "two and a half pixels zoomed in", 1.25, 2, true, false, true },
        { "one pixel dashed", 1, 1, false, true, true },
        { "one pixel dashed, aliased", 1, 1, false, true, false },
        { "four pixels dashed", 4, 1, false, true, true },
    };
    for (const auto& pen : pens) {
        SCOPED_TRACE(pen.name);
        std::vector<vk::Ref<Objet_Texture>> areas;
        for (const auto& [xs, ys] : { std::pair(hatchX, hatchY), std::pair(crossX, crossY) }) {
            std::vector<double> x;
            std::vector<double> y;
            for (size_t i = 0; i < xs.size(); ++i) {
                x.push_back(xs[i] / pen.zoom);
                y.push_back(ys[i] / pen.zoom);
            }
            auto area = zoneTexture(x, y);
            area->Ep_Trait = pen.width;
            // The two areas differ in colour, so segments of the first drawn again with the second
            // would change pixels.
            area->CLine = areas.empty() ? 5 : 3;
            area->isPointille = pen.dashed;
            area->SPointille = modeltest::pointille({ 5, 3 });
            areas.push_back(area);
        }
        // Both ways of drawing share the graphics settings, the offset (3, -2) and the order of
        // the areas, so only the stroking can make the pictures differ. The picture is returned by
        // value, which keeps the first one when the next rendu replaces it.
        const auto draw = [&](bool asPath) {
            rendu([&](vk::Graphics& g) {
                g.SetAntiAliased(pen.antiAliased);
                for (const auto& area : areas) {
                    if (!asPath) {
                        area->Dessine(g, 3, -2, pen.zoom, pen.follow);
                        continue;
                    }
                    Prepare_Trait_Ecran(*area, g, pen.zoom, pen.follow);
                    vk::GraphicsPath path;
                    // LastIndex is one less than the count, so the condition asks for a complete
                    // pair. With four points, i takes 0 and 2.
                    for (int64_t i = 0; i + 1 <= area->Tabx.LastIndex(); i += 2) {
                        const QPointF a = Point_Ecran(QPointF(area->Tabx(i), area->Taby(i)), 3, -2, pen.zoom);
                        const QPointF b
                            = Point_Ecran(QPointF(area->Tabx(i + 1), area->Taby(i + 1)), 3, -2, pen.zoom);
                        // A new move for each segment keeps it apart from the one before. A line
                        // in its place would join them.
                        path.MoveToPoint(a.x(), a.y());
                        path.AddLineToPoint(b.x(), b.y());
                    }
                    g.DrawPath(path);
                    Termine_Trait_Ecran(g);
                }
            });
            return image;
        };
        const QImage expected = draw(true);
        EXPECT_TRUE(draw(false) == expected);
    }
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Handles

TEST_F(TextureDrawing, HandlesAtTheCornersInTheColourOfTheAreasState)
{
    // The last case sets both states and expects red: the lock wins over the group.
    const QColor black(0, 0, 0), grey(127, 127, 127), red(255, 0, 0);
    const struct {
        const char* name;
        bool locked, grouped;
        QColor inner;
    } cases[] = {
        { "ordinary", false, false, black },
        { "grouped", false, true, grey },
        { "locked and grouped", true, true, red },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two segments are the diagonals of the box, so their ends lie at its corners. The
        // handles must be painted over the green for the probes to find the state's colour.
        auto t = zoneTexture({ 40, 200, 40, 200 }, { 20, 100, 100, 20 });
        t->isLocked = c.locked;
        t->isGrouped = c.grouped;
        t->isSelected = true;
        t->CLine = 3; // green segments, apart from the handles
        rendu([&](vk::Graphics& g) { t->Dessine(g, 0, 0, 1.0, false); });
        for (const QPointF& p : { QPointF(40, 20), QPointF(40, 100), QPointF(200, 100), QPointF(200, 20) })
            EXPECT_TRUE(proche(p.x(), p.y(), c.inner)) << p.x() << ", " << p.y();
    }
}

TEST_F(TextureDrawing, AnAreaOfThreePixelsOrLessShowsOneHandle)
{
    // In the first case the far corner is at (102, 63), and (104, 65) lies just outside the first
    // handle, which ends at 104. One side longer than 3 pixels is enough for all the handles, even
    // when the other is 0.
    const struct {
        const char* name;
        double w, h; // on screen, at zoom 2
        int px, py; // a pixel inside a far corner's handle alone
        bool four;
    } cases[] = {
        { "2 by 3", 2, 3, 104, 65, false },
        { "3.5 wide", 3.5, 0, 105, 60, true },
        { "4 high", 0, 4, 102, 66, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = zoneTexture({ 50, 50 + c.w / 2 }, { 30, 30 + c.h / 2 });
        rendu([&](vk::Graphics& g) { t->Dessine_Poignees(g, 0, 0, 2.0); });
        // The minimum corner's handle about (100, 60): 8 pixels, its inner square from 97 to 103.
        EXPECT_TRUE(sombre(98, 58));
        EXPECT_EQ(sombre(c.px, c.py), c.four);
        // The area was not selected beforehand: drawing the handles is what marks it.
        EXPECT_TRUE(t->isSelected);
    }
}

TEST_F(TextureDrawing, NoHandlesWhileAnObjectIsDraggedUnlessTheLassoIsCurrent)
{
    const struct {
        const char* name;
        int64_t drag, tool;
        bool shown;
    } cases[] = {
        { "no drag", 0, 0, true },
        { "object dragged", 1, 0, false },
        { "object dragged, lasso", 2, Tools_Palette::Outil_Lasso, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::Dessin_Courant->Objet_Drag = c.drag;
        Module1::Palette_Outils->Tool_Selected = c.tool;
        auto t = zoneTexture({ 40, 200 }, { 20, 100 });
        rendu([&](vk::Graphics& g) { t->Dessine_Poignees(g, 0, 0, 1.0); });
        // The pixel (37, 17) lies inside the handle about (40, 20). When the handles are held
        // back, the area is not marked as selected either.
        EXPECT_EQ(sombre(37, 17), c.shown);
        EXPECT_EQ(t->isSelected, c.shown);
    }
}

// ---- Highlight

TEST_F(TextureDrawing, TheHighlightIsAWiderTranslucentGreenBandPerSegment)
{
    // The expected bands add 4 to a thin pen, with 0.5 counted as 1, double it at 4 and 29, and
    // add half at 30. The band is therefore narrower at 30 than at 29.
    const struct {
        double width;
        int band;
    } cases[] = { { 0.5, 5 }, { 3, 7 }, { 4, 8 }, { 29, 58 }, { 30, 45 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const double y = 60.0 + 0.5 * (c.band % 2);
        // At zoom 2, widths not following it.
        auto t = zoneTexture({ 10, 100 }, { y / 2, y / 2 });
        t->Ep_Trait = c.width;
        t->CLine = 5;
        rendu([&](vk::Graphics& g) { t->Highlight(g, 0, 0, 2.0, false); });
        EXPECT_EQ(lignesPeintes(100, 0, 120), c.band);
        EXPECT_TRUE(proche(100, 60, QColor(128, 255, 128)));
    }

    // Each segment is its own band: where two cross, the green is laid twice.
    auto t = zoneTexture({ 20, 200, 110, 110 }, { 60.5, 60.5, 10, 110 });
    rendu([&](vk::Graphics& g) {
        // The caller's colour, pen size and dash are set to values unlike those of the highlight,
        // so that the checks after the call show they were put back.
        g.SetDrawingColor(vk::Color(255, 0, 0));
        g.SetPenSize(3);
        g.SetLineDash(vk::Array<double> { 2, 2 });
        t->Highlight(g, 0, 0, 1.0, false);
        EXPECT_EQ(g.DrawingColor(), vk::Color(255, 0, 0));
        EXPECT_EQ(g.PenSize(), 3);
        EXPECT_EQ(g.LineDash().Count(), 2);
    });
    EXPECT_TRUE(proche(60, 60, QColor(128, 255, 128)));
    // Half-transparent green over white brings red and blue from 255 to 128, and a second layer
    // brings them to 64.
    EXPECT_TRUE(proche(110, 60, QColor(64, 255, 64)));
    EXPECT_FALSE(proche(110, 60, QColor(128, 255, 128)));
    // Butt ends: nothing beyond them.
    EXPECT_TRUE(blanc(17, 60));
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Errors

TEST_F(TextureDrawing, ADamagedAreaIsReportedUnderEachOperationsTag)
{
    auto t = deuxTraits();
    // Tabx still has four entries, so reading the second point's y goes out of range. Highlight
    // runs after Dessine has failed, which shows that the error does not leave Dessine.
    t->Taby.ResizeTo(1);
    t->isSelected = true;
    rendu([&](vk::Graphics& g) {
        t->Dessine(g, 0, 0, 1.0, false);
        t->Highlight(g, 0, 0, 1.0, false);
    });
    // The handles are made to fail in another way, through the missing current drawing.
    Module1::Dessin_Courant = nullptr;
    rendu([&](vk::Graphics& g) { t->Dessine_Poignees(g, 0, 0, 1.0); });
    EXPECT_EQ(tags,
        (QStringList {
            "Objet_Texture:Dessine", "Objet_Texture:Highlight", "Objet_Texture:Dessine_Poignees" }));
}

// ---- PDF

using modeltest::page;

TEST_F(TextureDrawing, APdfPageGetsOnePathOfTheVisibleSegmentsAndNoHandles)
{
    // The third segment lies wholly left of the page and must be left out: of six points, four are
    // written.
    auto t = zoneTexture({ 20, 200, 20, 200, -900, -500 }, { 30, 30, 80, 80, 10, 10 });
    t->Ep_Trait = 0.2;
    t->CLine = 1;
    t->isSelected = true;
    const vktest::PdfPageReading reading
        = page([&](vk::PdfKit& kit) { t->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true); });
    // The later lines index into paints, so a wrong count must stop the test here. A count of one
    // also shows that the selected area got no handles.
    ASSERT_EQ(reading.paints.size(), 1u);
    const vktest::PdfPaint& p = reading.paints[0];
    EXPECT_EQ(p.op, "S");
    EXPECT_EQ(p.pathOps, "mlml");
    // In PDF the width stays 0.2; the one-pixel minimum applies on screen.
    EXPECT_NEAR(p.width, 0.2, 1e-6);
    vktest::expectPdfColour(p.stroke, 255, 0, 0);
    ASSERT_EQ(p.points.size(), 4u);
    EXPECT_NEAR(p.points[3].x(), 200, 1e-6);
    // PDF's y axis points up, so y = 80 on this page of height 200 is read back as 120.
    EXPECT_NEAR(p.points[3].y(), 200 - 80, 1e-6);
    EXPECT_TRUE(tags.isEmpty());
}

// The line opacity reaches the page, and the document's graphics state keeps it for what the
// document draws next with its own verbs.
TEST_F(TextureDrawing, TheLineOpacityIsThePagesStrokeAndFillAlpha)
{
    auto t = zoneTexture({ 20, 200 }, { 30, 30 });
    t->Ep_Trait = 2;
    t->TrLine = 50;
    const vktest::PdfPageReading reading = page([&](vk::PdfKit& kit) {
        t->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true);
        kit.MoveTo(10, 150);
        kit.LineTo(100, 150);
        kit.StrokePath();
        kit.MoveTo(10, 160);
        kit.LineTo(30, 160);
        kit.LineTo(30, 180);
        kit.FillPath();
    });
    ASSERT_EQ(reading.paints.size(), 3u);
    const vktest::PdfPaint& area = reading.paints[0];
    // The area may be written as a stroke or as a filled outline, so the alpha checked is the one
    // its operator uses. The tolerance admits an opacity rounded to a byte, such as 128/255 =
    // 0.502.
    EXPECT_NEAR(area.op == "S" ? area.strokeAlpha : area.fillAlpha, 0.5, 0.005);
    EXPECT_NEAR(reading.paints[1].strokeAlpha, 0.5, 0.005);
    EXPECT_NEAR(reading.paints[2].fillAlpha, 0.5, 0.005);
}

} // namespace
