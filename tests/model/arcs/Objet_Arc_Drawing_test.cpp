// The arc on screen, checked on the pixels of rendered pictures: stroke, fill, dash, arrow heads,
// hatch, handles and highlight; and its end points under a view.

#include "model/arcs/Objet_Arc.h"

#include "model/DrawingTestSupport.h"
#include "model/ModelWindowTestSupport.h"
#include "model/arcs/Objet_Arc_Outline.h"
#include "model/arcs/Objet_Arc_TestSupport.h"

#include "TestSupport.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

namespace {

using vktest::Pi;

using arctest::arc;

vk::Ref<TArrow> triangle(double length)
{
    auto head = vk::Ref<TArrow>::make();
    head->Affecte(6, static_cast<int64_t>(length), static_cast<int64_t>(length), 30.0, true, 1, 0);
    return head;
}

class ArcDrawing : public modeltest::RenduTest {
protected:
    ArcDrawing()
        : RenduTest(240, 240, 7, 3, 0)
    {
    }

    void dessine(const vk::Ref<Objet_Arc>& a, int64_t dx = 0, int64_t dy = 0, double zoom = 1.0)
    {
        rendu([&](vk::Graphics& g) { a->Dessine(g, dx, dy, zoom, false); });
    }
};

TEST_F(ArcDrawing, AnUnfilledArcStrokesItsCurveAndNothingElse)
{
    const struct {
        const char* name;
        double rx, ry, start, sweep;
    } cases[] = {
        { "quarter circle", 60, 60, 0, 90 },
        { "same quarter traced backwards", 60, 60, 90, -90 },
        { "quarter ellipse", 90, 45, 0, 90 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = arc(110, 100, c.rx, c.ry, c.start, c.sweep);
        a->Ep_Trait = 3;
        dessine(a);
        // The curve between the ends: the ellipse points of parameter 5 to 85 degrees.
        for (double t = 5; t <= 85; t += 10)
            EXPECT_TRUE(sombre(110 + c.rx * std::cos(t * Pi / 180), 100 + c.ry * std::sin(t * Pi / 180)))
                << t;
        // The rest of the ellipse, the centre and the two radii stay blank.
        for (double t : { 120.0, 200.0, 300.0 })
            EXPECT_TRUE(blanc(110 + c.rx * std::cos(t * Pi / 180), 100 + c.ry * std::sin(t * Pi / 180))) << t;
        EXPECT_TRUE(blanc(110, 100));
        EXPECT_TRUE(blanc(110 + c.rx / 2, 100));
        EXPECT_TRUE(blanc(110, 100 + c.ry / 2));
    }
}

// The open curve is stroked straight from its flattened points: the same pixels, to the last
// level, as the polygon Contour_Arc makes of it, for every width, dash, colour, opacity, size,
// sense, view, zoom, joint and cap, anti-aliased or not.
TEST_F(ArcDrawing, TheCurveDrawsThePixelsOfItsOutlinePolygon)
{
    const struct {
        const char* name;
        double rx, ry, start, sweep, width;
        bool dashed;
        int64_t colour, opacity;
    } arcs[] = {
        { "thin quarter circle", 60, 60, 0, 90, 0, false, 0, 100 },
        { "wide backwards ellipse", 90, 45, 80, -200, 7, false, 5, 100 },
        { "dashed translucent half", 70, 50, 30, 180, 3, true, 12, 40 },
        { "full turn", 40, 40, 0, 360, 2, false, 3, 100 },
        { "tiny", 0.4, 0.3, 10, 120, 1, false, 0, 100 },
        { "no sweep", 50, 50, 45, 0, 2, false, 0, 100 },
        { "several turns", 30, 55, 0, 1000, 1.5, true, 7, 70 },
    };
    const struct {
        int64_t dx, dy;
        double zoom;
        bool zoomWidth;
    } views[] = { { 0, 0, 1.0, false }, { 3, -7, 0.37, true }, { -40, -30, 2.6, true } };
    const struct {
        vk::Graphics::LineJoinTypes join;
        vk::Graphics::LineCapTypes cap;
    } pens[] = { { vk::Graphics::LineJoinTypes::Round, vk::Graphics::LineCapTypes::Butt },
        { vk::Graphics::LineJoinTypes::Miter, vk::Graphics::LineCapTypes::Square } };
    for (const auto& c : arcs)
        for (const auto& v : views)
            for (const auto& pen : pens)
                for (const bool antiAliased : { true, false }) {
                    SCOPED_TRACE(testing::Message() << c.name << " zoom " << v.zoom << " join "
                                                    << static_cast<int>(pen.join) << " aa " << antiAliased);
                    auto a = arc(110, 100, c.rx, c.ry, c.start, c.sweep);
                    a->Ep_Trait = c.width;
                    a->CLine = c.colour;
                    a->TrLine = c.opacity;
                    if (c.dashed)
                        a->APointille(true, vk::Array<double> { 6, 2 });
                    const auto draw = [&](const std::function<void(vk::Graphics&)>& shape) {
                        rendu([&](vk::Graphics& g) {
                            g.SetAntiAliased(antiAliased);
                            g.SetLineJoin(pen.join);
                            g.SetLineCap(pen.cap);
                            shape(g);
                        });
                        return image.copy();
                    };
                    const QImage drawn
                        = draw([&](vk::Graphics& g) { a->Dessine(g, v.dx, v.dy, v.zoom, v.zoomWidth); });
                    const QImage outline = draw([&](vk::Graphics& g) {
                        if (const vk::Ref<Objet_Polygon> polygon = Contour_Arc(*a, v.zoom))
                            polygon->Dessine(g, v.dx, v.dy, v.zoom, v.zoomWidth);
                    });
                    EXPECT_TRUE(drawn == outline);
                    // ... drawn without the polygon.
                    bool direct = false;
                    draw([&](vk::Graphics& g) {
                        direct = Trace_Courbe_Directe(*a, g, v.dx, v.dy, v.zoom, v.zoomWidth);
                    });
                    EXPECT_TRUE(direct);
                }
    // Heads and patterns go on through the polygon.
    auto headed = arc(110, 100, 60, 60, 0, 90);
    headed->AArrow(triangle(10), true, false);
    auto hatched = arc(110, 100, 60, 60, 0, 90);
    hatched->Affecte_Hatch(45, 4, 0, 0, 0, 0, 0.25);
    for (const auto& a : { headed, hatched })
        rendu([&](vk::Graphics& g) { EXPECT_FALSE(Trace_Courbe_Directe(*a, g, 0, 0, 1.0, false)); });
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// The arcs of a drawing at half size, as a drawing window shows them (radii of 1 to 30 pixels, a
// third of a turn, lines of one pixel to two, opaque and see-through colours), drawn one after the
// other on one picture, some across its edges: the pixels of the painter's own strokes of their
// flattened points, to the last bit.
TEST_F(ArcDrawing, TheArcsOfADrawingDrawThePixelsOfThePaintersStrokes)
{
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> place(-40, 840);
    std::uniform_real_distribution<double> size(2, 60);
    const double zoom = 0.5;
    const double widths[] = { 1, 2, 3, 2.6, 3.6, 4 };
    std::vector<vk::Ref<Objet_Arc>> arcs;
    for (int i = 0; i < 1200; ++i) {
        const double x = place(random);
        const double y = place(random);
        const double rx = size(random);
        auto a = arc(x, y, rx, size(random), i % 4 == 0 ? 200 : 30, i % 8 == 0 ? -120 : 120);
        a->Ep_Trait = widths[i % std::size(widths)];
        a->CLine = i % 20;
        a->TrLine = i % 7 == 0 ? 60 : 100;
        arcs.push_back(a);
    }
    const auto drawn = [&](const std::function<void(vk::Graphics&, Objet_Arc&)>& each) {
        QImage picture(400, 400, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        vk::Graphics g(&picture);
        g.SetAntiAliased(true);
        g.SetLineJoin(vk::Graphics::LineJoinTypes::Round);
        g.SetLineCap(vk::Graphics::LineCapTypes::Butt);
        for (const auto& a : arcs)
            each(g, *a);
        g.Close();
        return picture;
    };
    const QImage arcsDrawn = drawn([&](vk::Graphics& g, Objet_Arc& a) { a.Dessine(g, 0, 0, zoom, true); });
    const QImage strokes = drawn([&](vk::Graphics& g, Objet_Arc& a) {
        const vk::Ref<Objet_Polygon> outline = Contour_Arc(a, zoom);
        ASSERT_TRUE(outline);
        vk::GraphicsPath path;
        path.MoveToPoint(outline->LPointsX(0) * zoom, outline->LPointsY(0) * zoom);
        for (int64_t k = 1; k <= outline->LPointsX.LastIndex(); ++k)
            path.AddLineToPoint(outline->LPointsX(k) * zoom, outline->LPointsY(k) * zoom);
        Prepare_Trait_Ecran(a, g, zoom, true);
        g.DrawPath(path);
        Termine_Trait_Ecran(g);
    });
    EXPECT_TRUE(arcsDrawn == strokes);
    int painted = 0;
    for (int y = 0; y < arcsDrawn.height(); ++y)
        for (int x = 0; x < arcsDrawn.width(); ++x)
            painted += qAlpha(arcsDrawn.pixel(x, y)) != 0 ? 1 : 0;
    EXPECT_GT(painted, 20000);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(ArcDrawing, ViewOffsetsAndZoomPlaceTheCurve)
{
    auto a = arc(20, 10, 30, 30, 0, 360);
    a->Ep_Trait = 3;
    dessine(a, 20, 40, 2.0);
    // Centre (20, 10) lands at ((20 + 20) * 2, (10 + 40) * 2) = (80, 100), radius 60.
    EXPECT_TRUE(sombre(140, 100));
    EXPECT_TRUE(sombre(80, 160));
    EXPECT_TRUE(sombre(20, 100));
    EXPECT_TRUE(blanc(80, 100));
}

TEST_F(ArcDrawing, AFilledArcFillsItsSectorAndStrokesOnlyTheCurve)
{
    // Custom colours: a green fill and a blue line.
    auto a = arc(100, 100, 80, 80, 0, 90);
    a->Ep_Trait = 3;
    a->isRempli = true;
    a->CFond = -1;
    a->Rares_Ecrits().hexColorBack = QStringLiteral("&h0000FF00");
    a->CLine = -1;
    a->Rares_Ecrits().hexColorLine = QStringLiteral("&h000000FF");
    dessine(a);
    const QColor green(0, 255, 0), blue(0, 0, 255);
    EXPECT_TRUE(proche(130, 120, green)); // inside the sector
    EXPECT_TRUE(proche(102, 102, green)); // next to the centre
    EXPECT_TRUE(blanc(80, 120)); // beyond the end radius
    EXPECT_TRUE(blanc(120, 80)); // beyond the start radius
    EXPECT_TRUE(proche(100 + 80 * std::cos(Pi / 4), 100 + 80 * std::sin(Pi / 4), blue)); // the curve
    // The radii are the edge of the fill: no trace of the line colour along them.
    const auto bleute = [&](int x, int y) { return at(x, y).blue() - at(x, y).red() > 60; };
    for (int d = 10; d <= 70; d += 20) {
        for (int side : { 99, 100 }) {
            EXPECT_FALSE(bleute(100 + d, side)) << d;
            EXPECT_FALSE(bleute(side, 100 + d)) << d;
        }
    }
}

TEST_F(ArcDrawing, ADashedArcHasGapsAlongItsCurve)
{
    const auto inked = [&](bool dashed) {
        auto a = arc(100, 100, 80, 80, 0, 180);
        a->Ep_Trait = 2;
        a->isPointille = dashed;
        a->SPointille = vk::Ref<TPointille>::make();
        a->SPointille->Affecte({ 10, 10 });
        dessine(a);
        int dark = 0, total = 0;
        for (double t = 0.05; t < Pi - 0.05; t += 1.0 / 80.0, ++total) // about one unit apart
            dark += sombre(100 + 80 * std::cos(t), 100 + 80 * std::sin(t)) ? 1 : 0;
        return static_cast<double>(dark) / total;
    };
    EXPECT_GT(inked(false), 0.98);
    const double share = inked(true);
    EXPECT_GT(share, 0.35);
    EXPECT_LT(share, 0.65);
}

TEST_F(ArcDrawing, ArrowHeadsSitOnTheEndsAndPointIntoTheArc)
{
    // Quarter circle from (160, 100) clockwise on screen to (100, 160).
    auto a = arc(100, 100, 60, 60, 0, 90);
    a->Ep_Trait = 1;
    dessine(a);
    EXPECT_TRUE(blanc(166, 112));
    EXPECT_TRUE(blanc(112, 166));

    a->AArrow(triangle(20), true, true);
    dessine(a);
    // The start head lies along the curve's start, pointing down from (160, 100): wide below the
    // start point, nothing above it.
    EXPECT_TRUE(sombre(166, 112));
    EXPECT_TRUE(sombre(160, 104));
    EXPECT_TRUE(blanc(160, 90));
    EXPECT_TRUE(blanc(166, 88));
    // The end head points right from (100, 160), into the arc.
    EXPECT_TRUE(sombre(112, 166));
    EXPECT_TRUE(sombre(104, 160));
    EXPECT_TRUE(blanc(90, 160));
    EXPECT_TRUE(blanc(88, 166));

    // Draw_Arrow_Arc draws the two heads without the curve.
    rendu([&](vk::Graphics& g) { a->Draw_Arrow_Arc(g, 0, 0, 1.0, false); });
    EXPECT_TRUE(sombre(166, 112));
    EXPECT_TRUE(sombre(112, 166));
    EXPECT_TRUE(blanc(100 + 60 * std::cos(Pi / 4), 100 + 60 * std::sin(Pi / 4)));
}

TEST_F(ArcDrawing, AHatchedFilledArcShowsItsPatternInsideTheSectorOnly)
{
    // White fill under horizontal hatch lines 8 apart.
    auto a = arc(100, 100, 80, 80, 0, 90);
    a->isRempli = true;
    a->CFond = 0;
    a->Affecte_Hatch(0, 8, 0, 0, 0, 0, 2);
    dessine(a);
    ASSERT_TRUE(a->Rares().mObj_Texture);
    const auto& t = *a->Rares().mObj_Texture;
    ASSERT_GE(t.Tabx.Count(), 4);
    for (int64_t k = 0; k + 1 < t.Tabx.Count(); k += 2) {
        const double y = t.Taby(k);
        if (std::abs(y - std::round(y)) > 0.3 || y < 104 || y > 176)
            continue; // a row that falls between pixels, or one too close to the rims
        SCOPED_TRACE(y);
        const double x1 = std::min(t.Tabx(k), t.Tabx(k + 1));
        const double x2 = std::max(t.Tabx(k), t.Tabx(k + 1));
        // The row is drawn between its ends, from the end radius to the curve ...
        EXPECT_TRUE(sombre((x1 + x2) / 2, y));
        EXPECT_NEAR(x1, 100, 0.01);
        EXPECT_NEAR(x2, 100 + std::sqrt(80 * 80 - (y - 100) * (y - 100)), 0.01);
        // ... and not beyond the sector on either side.
        EXPECT_TRUE(blanc(x1 - 4, y));
        EXPECT_TRUE(blanc(x2 + 4, y));
    }
    // Between two rows the fill shows.
    EXPECT_TRUE(blanc(130, t.Taby(0) + 4));
}

TEST_F(ArcDrawing, AnUnfilledHatchedArcGetsItsPatternDownToTheCentre)
{
    auto a = arc(100, 100, 80, 80, 0, 90);
    a->Affecte_Hatch(0, 8, 0, 0, 0, 0, 2);
    dessine(a);
    ASSERT_TRUE(a->Rares().mObj_Texture);
    EXPECT_FALSE(a->isRempli);
    // The row 8 below the centre runs from the end radius; the sector holds no fill.
    EXPECT_TRUE(sombre(104, 108));
    EXPECT_TRUE(blanc(104, 112));
    EXPECT_TRUE(blanc(96, 108));
}

TEST_F(ArcDrawing, HandlesShowAtTheEndsAndTheMiddleInTheirColour)
{
    const QColor black(0, 0, 0), red(255, 0, 0), grey(127, 127, 127);
    // Quarter ellipse: the middle handle is at the middle of the eccentric angles (45 degrees of
    // the parameter), not in the direction of 45 degrees.
    const double mx = 100 + 100 * std::cos(Pi / 4), my = 100 + 40 * std::sin(Pi / 4);
    const struct {
        const char* name;
        bool locked, grouped;
        int64_t drag, tool;
        bool shown;
        QColor colour;
    } cases[] = {
        { "plain", false, false, 0, 0, true, black },
        { "no drag", false, false, -1, 0, true, black },
        { "locked", true, true, 0, 0, true, red },
        { "grouped", false, true, 0, 0, true, grey },
        { "while dragging", false, false, 1, 0, false, black },
        { "while dragging with the lasso", false, false, 1, Tools_Palette::Outil_Lasso, true, black },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = arc(100, 100, 100, 40, 0, 90);
        a->isLocked = c.locked;
        a->isGrouped = c.grouped;
        Module1::Dessin_Courant->Objet_Drag = c.drag;
        Module1::Palette_Outils->Tool_Selected = c.tool;
        rendu([&](vk::Graphics& g) { a->Dessine_Poignees(g, 0, 0, 1.0); });
        for (auto [x, y] : { std::pair { 200.0, 100.0 }, { 100.0, 140.0 }, { mx, my } }) {
            if (c.shown)
                EXPECT_TRUE(proche(x, y, c.colour)) << x << ", " << y;
            else
                EXPECT_TRUE(blanc(x, y)) << x << ", " << y;
        }
        EXPECT_EQ(a->isSelected, c.shown);
    }
    // Nothing at the polar middle direction.
    EXPECT_TRUE(blanc(100 + 37.1, 100 + 37.1));
}

TEST_F(ArcDrawing, AnArcOfAtMostThreePixelsShowsItsStartHandleOnly)
{
    // 3 wide and 1.5 tall: start (21.5, 20), end (18.5, 20), middle (20, 21.5).
    auto a = arc(20, 20, 1.5, 1.5, 0, 180);
    rendu([&](vk::Graphics& g) { a->Dessine_Poignees(g, 0, 0, 1.0); });
    EXPECT_TRUE(sombre(21, 20)); // the start handle
    EXPECT_TRUE(blanc(16, 20)); // where the end handle's square would reach
    EXPECT_TRUE(blanc(20, 25)); // where the middle handle would reach
    EXPECT_TRUE(a->isSelected);

    // At zoom 2 it is 6 pixels wide: start (43, 40), end (37, 40), middle (40, 43).
    rendu([&](vk::Graphics& g) { a->Dessine_Poignees(g, 0, 0, 2.0); });
    EXPECT_TRUE(sombre(44, 39));
    EXPECT_TRUE(sombre(35, 40));
    EXPECT_TRUE(sombre(40, 46));
}

TEST_F(ArcDrawing, WithoutAFrontDrawingTheHandlesAreSkippedAndTheErrorLogged)
{
    QStringList tags;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { tags.append(tag); });
    Module1::Dessin_Courant = nullptr;
    auto a = arc(100, 100, 60, 60, 0, 90);
    a->Ep_Trait = 2;
    a->isSelected = true;
    dessine(a);
    vk::setErrorReporter({});
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Arc:Dessine_Poignees") });
    EXPECT_TRUE(sombre(100, 159)); // the curve is drawn
    EXPECT_FALSE(sombre(158, 99)); // no handle
}

TEST_F(ArcDrawing, ASelectedArcDrawsItsHandlesOverTheCurve)
{
    auto a = arc(100, 100, 60, 60, 0, 90);
    dessine(a);
    EXPECT_TRUE(blanc(161, 101));
    a->isSelected = true;
    dessine(a);
    EXPECT_TRUE(sombre(161, 101)); // the start handle's square around (160, 100)
}

TEST_F(ArcDrawing, TheHighlightIsABandAlongTheCurve)
{
    const QColor band(127, 255, 127);
    const struct {
        const char* name;
        double start, sweep;
    } cases[] = { { "full circle", 0, 360 }, { "full circle backwards", 0, -360 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = arc(100, 100, 60, 60, c.start, c.sweep);
        a->Ep_Trait = 1; // band 5 wide
        rendu([&](vk::Graphics& g) { a->Highlight(g, 0, 0, 1.0, false); });
        for (double t = 0; t < 2 * Pi; t += Pi / 8) {
            EXPECT_TRUE(proche(100 + 60 * std::cos(t), 100 + 60 * std::sin(t), band)) << t;
            EXPECT_TRUE(blanc(100 + 66 * std::cos(t), 100 + 66 * std::sin(t))) << t;
            EXPECT_TRUE(blanc(100 + 54 * std::cos(t), 100 + 54 * std::sin(t))) << t;
        }
        EXPECT_TRUE(blanc(100, 100));
    }

    // A quarter only covers its quarter; a band wider than the radius crosses the centre.
    auto a = arc(100, 100, 60, 60, 0, 90);
    rendu([&](vk::Graphics& g) { a->Highlight(g, 0, 0, 1.0, false); });
    EXPECT_TRUE(proche(100 + 60 * std::cos(Pi / 4), 100 + 60 * std::sin(Pi / 4), band));
    EXPECT_TRUE(blanc(40, 100));
    auto small = arc(100, 100, 4, 4, 0, 90);
    small->Ep_Trait = 10; // band 20 wide: the inner edge lies 6 beyond the centre
    rendu([&](vk::Graphics& g) { small->Highlight(g, 0, 0, 1.0, false); });
    EXPECT_TRUE(proche(97, 97, band));
    EXPECT_TRUE(blanc(92, 92));
}

TEST_F(ArcDrawing, ExtremiteArcGivesTheEndPointsUnderTheView)
{
    const struct {
        const char* name;
        double rx, ry, start, sweep;
        int64_t dx, dy;
        double zoom;
        double x1, y1, x2, y2;
    } cases[] = {
        { "circle, drawing units", 5, 5, 90, 90, 0, 0, 1, 10, 25, 5, 20 },
        { "circle under a view", 5, 5, 90, 90, 2, -3, 2, 24, 44, 14, 34 },
        // Direction 45 degrees meets the ellipse where x = y: at 8.94427190999916 on both axes.
        { "ellipse", 20, 10, 0, 45, 0, 0, 1, 30, 20, 18.94427190999916, 28.94427190999916 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = arc(10, 20, c.rx, c.ry, c.start, c.sweep);
        const vk::Ref<TLine> ends = a->Extremite_Arc(c.dx, c.dy, c.zoom);
        EXPECT_NEAR(ends->Pt1X, c.x1, 1e-12);
        EXPECT_NEAR(ends->Pt1Y, c.y1, 1e-12);
        EXPECT_NEAR(ends->Pt2X, c.x2, 1e-12);
        EXPECT_NEAR(ends->Pt2Y, c.y2, 1e-12);
    }
}

} // namespace
