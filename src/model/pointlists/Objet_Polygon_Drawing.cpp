// The polygon on screen: fill, hatch or texture clipped to the outline, the outline with its
// width, colour and dash, the arrow heads at its ends and the handles of a selected polygon.
// Also what the PDF drawing shares with it: the path, the pattern and the heads.

#include "model/pointlists/Objet_Polygon.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/pointlists/Objet_Polygon_Trace.h"
#include "model/styles/Objet_Motif.h"
#include "model/styles/TArrow.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

namespace {

// How near a crossing may come to a segment's end for the clipping (not consulted by the
// polygon's clipping, passed for the clippers' common form).
constexpr double Tolerance_Coupe = 0.0001;

} // namespace

Points_Ecran Points_Polygone_Ecran(const vk::Array<QPointF>& points, int64_t dx, int64_t dy, double zoom)
{
    Points_Ecran screen;
    screen.reserve(points.Count());
    for (const QPointF& p : points)
        screen.append(Point_Ecran(p, dx, dy, zoom));
    return screen;
}

vk::GraphicsPath Chemin_Polygone(const vk::Array<QPointF>& points, int64_t dx, int64_t dy, double zoom)
{
    vk::GraphicsPath path;
    const QPointF start = Point_Ecran(points(0), dx, dy, zoom);
    path.MoveToPoint(start.x(), start.y());
    for (int64_t i = 1; i <= points.LastIndex(); ++i) {
        const QPointF p = Point_Ecran(points(i), dx, dy, zoom);
        path.AddLineToPoint(p.x(), p.y());
    }
    return path;
}

vk::GraphicsPath Chemin_Courbe(const std::vector<QPointF>& curve, int64_t dx, int64_t dy, double zoom)
{
    const auto page = [&](const QPointF& p) {
        return QPointF((p.x() + static_cast<double>(dx)) * zoom, (p.y() + static_cast<double>(dy)) * zoom);
    };
    vk::GraphicsPath path;
    const QPointF start = page(curve.front());
    path.MoveToPoint(start.x(), start.y());
    for (size_t i = 1; i + 2 < curve.size(); i += 3) {
        const QPointF a = page(curve[i]);
        const QPointF b = page(curve[i + 1]);
        const QPointF c = page(curve[i + 2]);
        path.AddCurveToPoint(a.x(), a.y(), b.x(), b.y(), c.x(), c.y());
    }
    return path;
}

// The end head sits on the last point of the object's list even when the drawn list dropped it
// as a repeat; both heads point along the drawn list, so that a repeated end point never turns
// a head to the default direction.
void Pose_Fleches_Polygone(Objet_Polygon& polygon, const vk::Array<QPointF>& points, int64_t dx, int64_t dy,
    double zoom, const std::function<void(TArrow& head, double x, double y, double direction)>& draw)
{
    const auto ecranX = [&](double x) { return (x + static_cast<double>(dx)) * zoom; };
    const auto ecranY = [&](double y) { return (y + static_cast<double>(dy)) * zoom; };
    const int64_t k = points.LastIndex();
    if (polygon.FlecheD)
        draw(*polygon.FlecheD, ecranX(polygon.LPointsX(0)), ecranY(polygon.LPointsY(0)),
            Geometrie::Angle2Pt(points(0), points(1)));
    if (polygon.FlecheF) {
        const int64_t n = polygon.LPointsX.LastIndex();
        draw(*polygon.FlecheF, ecranX(polygon.LPointsX(n)), ecranY(polygon.LPointsY(n)),
            Geometrie::Angle2Pt(points(k), points(k - 1)));
    }
}

vk::Ref<Objet_Texture> Objet_Polygon::Motif_A_Jour(const vk::Array<QPointF>& points)
{
    return ::Motif_A_Jour(*this, [&](vk::Array<TLine>& lines) {
        Module1::do_CutTextureWithPolygon(lines, points, false, true, Tolerance_Coupe);
    });
}

// The fill lies under the pattern, the pattern under the outline, the heads and handles on top.
// The outline takes its own colour again after the pattern, which leaves its own set.
void Objet_Polygon::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        const bool patterned = Rares().mType_Hatch || Rares().mType_Texture;
        const bool courbe = Courbe_PDF && !Courbe_PDF->empty();
        // The points themselves bound the pattern and place the heads; the fill and the outline
        // go through them under the view as they are, or along the curve.
        const bool pointsUsed = patterned || FlecheD || FlecheF;
        const vk::Array<QPointF> points = pointsUsed ? Points_Traces() : vk::Array<QPointF>();
        if (pointsUsed && points.LastIndex() < 1)
            return;
        Points_Ecran screen;
        if (!courbe) {
            if (pointsUsed)
                screen = Points_Polygone_Ecran(points, dx, dy, zoom);
            else
                Points_Traces_Ecran(screen, dx, dy, zoom);
            if (screen.size() < 2)
                return;
        }
        const double pen = Largeur_Trait_Ecran(*this, zoom, zoomLineWidth);
        const auto curve = [&] { return Chemin_Courbe(*Courbe_PDF, dx, dy, zoom); };
        if (isRempli) {
            // The outline's stroke, drawn over the fill, may hide much of it on the screen.
            if (!courbe) {
                Prepare_Trait(*this, g, pen, zoom);
                g.StrokeWillCover(screen.data(), screen.size());
                Termine_Trait_Ecran(g);
            }
            g.SetDrawingColor(Couleur_Fond(*this));
            if (courbe)
                g.FillPath(curve(), false);
            else
                g.FillPolyline(screen.data(), screen.size());
        }
        if (patterned) {
            if (const vk::Ref<Objet_Texture> motif = Motif_A_Jour(points))
                motif->Dessine(g, dx, dy, zoom, zoomLineWidth);
        }
        Prepare_Trait(*this, g, pen, zoom);
        if (courbe)
            g.DrawPath(curve(), false);
        else
            g.DrawPolyline(screen.data(), screen.size());
        Termine_Trait_Ecran(g);
        if (pointsUsed)
            Pose_Fleches_Polygone(
                *this, points, dx, dy, zoom, [&](TArrow& head, double x, double y, double direction) {
                    head.Draw_Arrow(g, x, y, pen, direction, zoom, CLine, Rares().hexColorLine, TrLine);
                });
        // A Bezier curve draws its own handles after this.
        if (isSelected && Return_type() != Code_Objet::Bezier)
            Dessine_Poignees(g, dx, dy, zoom);
    }
    VK_CATCH("Objet_Polygon:Dessine")
}

void Trace_Points(Objet_Dessin& object, vk::Graphics& g, const vk::Array<double>& X,
    const vk::Array<double>& Y, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    if (X.LastIndex() < 0)
        return;
    vk::Array<QPointF> points;
    for (int64_t i = 0; i <= X.LastIndex(); ++i)
        points.Append(QPointF(X(i), Y(i)));
    const Points_Ecran screen = Points_Polygone_Ecran(points, dx, dy, zoom);
    if (object.isRempli) {
        g.SetDrawingColor(Couleur_Fond(object));
        g.FillPolyline(screen.data(), screen.size());
    }
    Prepare_Trait_Ecran(object, g, zoom, zoomLineWidth);
    g.DrawPolyline(screen.data(), screen.size());
    Termine_Trait_Ecran(g);
}
