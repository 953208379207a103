// The segment, the rectangle and the polygon on pixels, to the last bit as they are drawn
// through the path of their outline: the fill and the stroke of that path with the object's pen,
// then its heads. One table of widths (at several zooms), dashes, heads, fills and turns.

#include "model/DrawingTestSupport.h"
#include "model/boxes/Objet_Boites_Drawing_TestSupport.h"
#include "model/pointlists/Objet_Polygon_TestSupport.h"
#include "model/segments/Objet_Line_TestSupport.h"

#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/pointlists/Objet_Polygon_Trace.h"
#include "model/styles/TArrow.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The object's fill and outline drawn through the path, as its drawing routine does.
void outlineThroughPath(Objet_Dessin& o, vk::Graphics& g, const vk::Array<QPointF>& points, bool closed,
    int64_t dx, int64_t dy, double zoom)
{
    // The path through the screen points of the ends or corners, as the polygon makes it.
    const vk::GraphicsPath path = Chemin_Polygone(points, dx, dy, zoom);
    // The fill comes first so that the stroke lies over its edge; the other order would change the
    // pixels along the outline.
    if (o.isRempli) {
        g.SetDrawingColor(Couleur_Fond(o));
        g.FillPath(path, true);
    }
    // Pen setup and Termine_Trait_Ecran enclose the stroke. Callers add the heads after this
    // function returns, so the heads lie on top and are drawn once the pen has been ended.
    Prepare_Trait(o, g, Largeur_Trait_Ecran(o, zoom, true), zoom);
    if (o.isPointille)
        g.SetLineDashOffset(0.0);
    // Only the rectangle passes true for closed. Segments and polygons pass false, even a polygon
    // whose last point repeats its first.
    g.DrawPath(path, closed);
    Termine_Trait_Ecran(g);
}

// One row of the table: the width is the object's own, before any zoom, and the name serves only
// to identify a failing case.
struct Style {
    const char* name;
    double width;
    bool dashed;
    bool heads;
    bool filled;
};

class OutlinePixels : public modeltest::RenduTest {
protected:
    OutlinePixels()
        : RenduTest(260, 200)
    {
    }

    QImage picture(const std::function<void(vk::Graphics&)>& draw)
    {
        // The picture is returned by value, so the first result stays intact when the next call
        // renders into the same inherited image.
        rendu(draw);
        return image;
    }

    // Dashes and heads are only switched on here, not off, so this expects a newly made object;
    // each loop pass creates one.
    static void style(Objet_Dessin& o, const Style& s, int colour)
    {
        o.Ep_Trait = s.width;
        o.CLine = colour;
        // The fill takes another colour number than the line, for example 8 against 5, so that a
        // fill and a stroke in each other's place would show.
        o.CFond = colour + 3;
        o.isRempli = s.filled;
        if (s.dashed)
            o.APointille(true, vk::Array<double> { 6, 3 });
        if (s.heads)
            o.AArrow(modeltest::teteDessin(6, 12), true, true);
    }
};

// Each row runs at each zoom: 5 x 3 x 3 = 45 comparisons for segments, 30 for rectangles and 45
// for polygons.
const Style styles[] = {
    { "thin", 1, false, false, false },
    { "thin dashed", 1, true, false, false },
    { "two units", 2, false, false, true },
    { "three units dashed, heads", 3, true, true, true },
    { "three units, heads", 3, false, true, false },
};
const double zooms[] = { 0.5, 1, 1.5 };

TEST_F(OutlinePixels, SegmentsDrawThePixelsOfTheirPath)
{
    // One oblique, one horizontal and one vertical segment, with fractional coordinates so that
    // edges need not fall on whole pixels.
    const QLineF lines[]
        = { { 10.3, 20.7, 140.1, 95.2 }, { 20, 40.5, 150, 40.5 }, { 60.25, 10, 60.25, 110 } };
    for (const Style& s : styles)
        for (const double zoom : zooms)
            for (const QLineF& l : lines) {
                SCOPED_TRACE(std::string(s.name) + " at zoom " + std::to_string(zoom));
                auto line = linetest::segment(l.x1(), l.y1(), l.x2(), l.y2());
                style(*line, s, 5);
                // The object draws itself first, then the same object supplies pen, colours and
                // heads for the reference, with the same offsets and zoom.
                const QImage drawn = picture([&](vk::Graphics& g) { line->Dessine(g, 3, 2, zoom, true); });
                const QImage expected = picture([&](vk::Graphics& g) {
                    const vk::Array<QPointF> ends { l.p1(), l.p2() };
                    outlineThroughPath(*line, g, ends, false, 3, 2, zoom);
                    const double w = Largeur_Trait_Ecran(*line, zoom, true);
                    // The angle is taken from the unzoomed ends; moving both by the same offset
                    // and scaling x and y alike leaves it unchanged.
                    const double a = Geometrie::Angle2Pt(l.x1(), l.y1(), l.x2(), l.y2());
                    // Both head pointers are used without a test, which holds only because style
                    // gives the object its two heads in exactly these cases.
                    if (s.heads) {
                        const QPointF p0 = Point_Ecran(l.p1(), 3, 2, zoom);
                        const QPointF p1 = Point_Ecran(l.p2(), 3, 2, zoom);
                        line->FlecheD->Draw_Arrow(g, p0.x(), p0.y(), w, a, zoom, line->CLine,
                            line->Rares().hexColorLine, line->TrLine);
                        // The second head is turned by half a circle, so the two point in opposite
                        // directions along the segment.
                        line->FlecheF->Draw_Arrow(g, p1.x(), p1.y(), w, a + Geometrie::Pi, zoom, line->CLine,
                            line->Rares().hexColorLine, line->TrLine);
                    }
                });
                // The comparison is exact, with no tolerance: a single channel off by one fails.
                // The assertion stops the test at the first mismatch, and the trace names the
                // case.
                ASSERT_TRUE(drawn == expected);
            }
}

TEST_F(OutlinePixels, RectanglesDrawThePixelsOfTheirPath)
{
    for (const Style& s : styles)
        for (const double zoom : zooms)
            for (const double angle : { 0.0, 0.4 }) {
                SCOPED_TRACE(std::string(s.name) + " at zoom " + std::to_string(zoom) + ", turned "
                    + std::to_string(angle));
                auto box = boxtest::rect(20.3, 30.6, 120.9, 90.2, angle);
                // The style is copied with its heads switched off, as the reference for a
                // rectangle draws none.
                style(*box, { s.name, s.width, s.dashed, false, s.filled }, 7);
                const QImage drawn = picture([&](vk::Graphics& g) { box->Dessine(g, 4, 1, zoom, true); });
                // The reference applies no rotation itself, so the corners from Contour must
                // already carry the turn for the 0.4 case to match.
                const QImage expected = picture(
                    [&](vk::Graphics& g) { outlineThroughPath(*box, g, box->Contour(), true, 4, 1, zoom); });
                ASSERT_TRUE(drawn == expected);
            }
}

TEST_F(OutlinePixels, PolygonsDrawThePixelsOfTheirPath)
{
    // The shapes have 3, 4 and 5 points, so the count in the trace tells them apart. The last one
    // has an inward corner at (90.7, 50.2), which makes its fill concave.
    const std::vector<std::vector<QPointF>> shapes = {
        { { 10.5, 10.5 }, { 120.2, 15.7 }, { 60.1, 100.3 } }, // open
        { { 10.5, 10.5 }, { 120.2, 10.5 }, { 60.1, 100.3 }, { 10.5, 10.5 } }, // back at its start
        { { 30, 20.5 }, { 30, 80.5 }, { 140.5, 80.5 }, { 140.5, 20.5 }, { 90.7, 50.2 } },
    };
    for (const Style& s : styles)
        for (const double zoom : zooms)
            for (const auto& shape : shapes) {
                SCOPED_TRACE(std::string(s.name) + " at zoom " + std::to_string(zoom) + ", "
                    + std::to_string(shape.size()) + " points");
                auto polygon = polygontest::polygone(shape);
                style(*polygon, s, 9);
                const QImage drawn = picture([&](vk::Graphics& g) { polygon->Dessine(g, 2, 5, zoom, true); });
                const QImage expected = picture([&](vk::Graphics& g) {
                    // One list of points serves both the outline and the heads, so the heads sit
                    // on the line that was stroked.
                    const vk::Array<QPointF> points = polygon->Points_Traces();
                    outlineThroughPath(*polygon, g, points, false, 2, 5, zoom);
                    const double w = Largeur_Trait_Ecran(*polygon, zoom, true);
                    // Unlike the segment's case this is not guarded by the style's heads flag:
                    // whether the lambda runs, and with which position and angle, is left to
                    // Pose_Fleches_Polygone. The lambda only draws, with the same screen width as
                    // the stroke.
                    Pose_Fleches_Polygone(
                        *polygon, points, 2, 5, zoom, [&](TArrow& head, double x, double y, double d) {
                            head.Draw_Arrow(g, x, y, w, d, zoom, polygon->CLine,
                                polygon->Rares().hexColorLine, polygon->TrLine);
                        });
                });
                ASSERT_TRUE(drawn == expected);
            }
}

} // namespace
