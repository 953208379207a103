// The spline on screen and on a PDF page: fill, hatch or texture clipped to the outline, the
// outline with its width, colour and dash, solid arrow heads at the ends of the computed curve,
// and on screen the handles of a selected spline on its defining points. Also its highlight
// band. All of them draw the computed curve as a chain of straight segments.

#include "model/pointlists/Objet_Spline.h"

#include "geometry/core/Geometrie_EndDirections.h"
#include "geometry/core/Geometrie_Points.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/styles/Objet_Motif.h"
#include "model/pointlists/Objet_Polygon_Trace.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfKit.h"

namespace {

// How near a crossing may come to a segment's end for the clipping.
constexpr double Tolerance_Coupe = 0.0001;

// The computed curve as drawn: point 0, then each point that does not coincide with the point
// before it on the curve. Raises on an empty curve.
vk::Array<QPointF> Points_Traces_Spline(const Objet_Spline& spline)
{
    const vk::Array<double>& X = spline.LocalPointsX;
    const vk::Array<double>& Y = spline.LocalPointsY;
    vk::Array<QPointF> points;
    points.Append(QPointF(X(0), Y(0)));
    for (int64_t i = 0; i < X.LastIndex(); ++i) {
        if (!Geometrie::Points_egal(X(i), Y(i), X(i + 1), Y(i + 1)))
            points.Append(QPointF(X(i + 1), Y(i + 1)));
    }
    return points;
}

// Screen and page alike: recomputes the curve and draws it. `pdf` is the page's document, or
// null on screen. A spline without defining points draws nothing and reports nothing: it would
// otherwise raise an error box at every repaint.
void Trace_Spline(Objet_Spline& spline, vk::Graphics& g, vk::PdfKit* pdf, int64_t dx, int64_t dy, double zoom,
    bool zoomLineWidth)
{
    if (spline.LPointsX.LastIndex() < 0)
        return;
    spline.CalculSpline();
    if (spline.LocalPointsX.LastIndex() < 0)
        return;
    const vk::Array<QPointF> points = Points_Traces_Spline(spline);
    if (points.LastIndex() < 1)
        return;
    const double pen
        = pdf ? Largeur_Trait(spline, zoom, zoomLineWidth) : Largeur_Trait_Ecran(spline, zoom, zoomLineWidth);
    const vk::GraphicsPath path = Chemin_Polygone(points, dx, dy, zoom);
    if (spline.isRempli) {
        if (pdf)
            Pose_Opacite_PDF(*pdf, spline.TrFond);
        g.SetDrawingColor(Couleur_Fond(spline));
        g.FillPath(path, false);
    }
    if (spline.Rares().mType_Hatch || spline.Rares().mType_Texture) {
        const vk::Ref<Objet_Texture> motif = Motif_A_Jour(spline, [&](vk::Array<TLine>& lines) {
            Module1::do_CutTextureWithPolygon(lines, points, false, true, Tolerance_Coupe);
        });
        if (motif && pdf)
            motif->Dessine_inPDF(g, *pdf, dx, dy, zoom, zoomLineWidth);
        else if (motif)
            motif->Dessine(g, dx, dy, zoom, zoomLineWidth);
    }
    // The outline takes its own colour and opacity again after the pattern, which leaves its own.
    if (pdf)
        Pose_Opacite_PDF(*pdf, spline.TrLine);
    Prepare_Trait(spline, g, pen, zoom);
    g.DrawPath(path, false);
    Termine_Trait_Ecran(g);
    // The heads come after the dash is cleared, so they are solid.
    const vk::Array<double>& X = spline.LocalPointsX;
    const vk::Array<double>& Y = spline.LocalPointsY;
    const int64_t n = X.LastIndex();
    const auto tete = [&](TArrow& head, int64_t i, bool atStart) {
        const double x = (X(i) + static_cast<double>(dx)) * zoom;
        const double y = (Y(i) + static_cast<double>(dy)) * zoom;
        const double direction = Geometrie::Angle_Tangente_Points(X, Y, atStart);
        if (pdf)
            head.Draw_Arrow_inPDF(g, *pdf, x, y, pen, direction, zoom, spline.CLine,
                spline.Rares().hexColorLine, spline.TrLine);
        else
            head.Draw_Arrow(
                g, x, y, pen, direction, zoom, spline.CLine, spline.Rares().hexColorLine, spline.TrLine);
    };
    if (spline.FlecheD)
        tete(*spline.FlecheD, 0, true);
    if (spline.FlecheF)
        tete(*spline.FlecheF, n, false);
    // Selection handles belong to the screen: an exported page never shows them.
    if (spline.isSelected && !pdf)
        spline.Dessine_Poignees(g, dx, dy, zoom);
}

} // namespace

void Objet_Spline::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Spline(*this, g, nullptr, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_Spline:Dessine")
}

void Objet_Spline::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Spline(*this, g, &pdf, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_Spline:Dessine_inPDF")
}

// The curve as the last computation left it; nothing for an empty or one-point curve.
void Objet_Spline::Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        if (LocalPointsX.LastIndex() < 0)
            return;
        const vk::Array<QPointF> points = Points_Traces_Spline(*this);
        if (points.LastIndex() >= 1)
            Highlight_Polygon(g, points, dx, dy, zoom, zoomLineWidth, Ep_Trait);
    }
    VK_CATCH("Objet_Spline:Highlignt")
}
