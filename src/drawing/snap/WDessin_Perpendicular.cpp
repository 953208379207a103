// The perpendicular construction (Ligne_Perpendiculaire): while a line is dragged with the
// perpendicular constraint, its first point goes to the foot of the perpendicular dropped from
// the given point onto the reference object Ref_Perp, and its second point to the given point.
// Lines use their infinite line; polygons, Bezier curves and the outlines of rectangles, rounded
// rectangles and splines their nearest edge that holds the foot; ovals and arcs the ellipse
// solver, which continues from the previous foot; texts, pictures and texture areas their
// unturned box.

#include "drawing/WDessin.h"

#include "drawing/snap/WDessin_Snapping.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Ellipse_Solvers.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>

namespace {

using Geometrie::Degres_Par_Radian;

void Pose_Ligne(Objet_Dessin& target, double fx, double fy, double x, double y)
{
    target.LPointsX(0) = fx;
    target.LPointsY(0) = fy;
    target.LPointsX(1) = x;
    target.LPointsY(1) = y;
}

// The foot on the infinite line through the reference's two points.
QPointF Pied_Ligne(const Objet_Dessin& line, double x, double y)
{
    const double x0 = line.LPointsX(0), y0 = line.LPointsY(0);
    const double x1 = line.LPointsX(1), y1 = line.LPointsY(1);
    if (std::abs(x0 - x1) > 0.0001) {
        const double m = (y1 - y0) / (x1 - x0);
        if (std::abs(m) > 0.00001) {
            const double q = y0 - m * x0;
            const double m2 = -1 / m;
            const double q2 = y - m2 * x;
            const double fx = (q2 - q) / (m - m2);
            return { fx, m * fx + q };
        }
        return { x, y0 };
    }
    return { x0, y };
}

double Distance_Segment(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
    return Geometrie::Distance(x, y, x1 + t * dx, y1 + t * dy);
}

} // namespace

// The foot on the nearest edge that holds it (the lower-numbered edge on a tie); edge i joins
// points i - 1 and i. With no such edge, the extension of the edge used last, when that names an
// edge of these points; otherwise the extension of the edge nearest to the point.
QPointF WDessin::Pied_Polygone(const vk::Array<double>& X, const vk::Array<double>& Y, double x, double y)
{
    const int64_t n = X.LastIndex();
    double best = -100.0;
    QPointF foot(x, y);
    bool chosen = false;
    for (int64_t i = 1; i <= n; ++i) {
        const QPointF p = Geometrie::Projection_Point(x, y, X(i - 1), Y(i - 1), X(i), Y(i));
        if (!Geometrie::Point_In_Line(p.x(), p.y(), X(i - 1), Y(i - 1), X(i), Y(i), 0.0001))
            continue;
        const double d = Geometrie::Distance(p.x(), p.y(), x, y);
        if (best > d || best < 0) {
            best = d;
            chosen = true;
            Ref_Perp_Poly = i;
            foot = p;
        }
    }
    if (chosen || n < 1)
        return foot;
    int64_t r = Ref_Perp_Poly;
    if (r < 1 || r > n) {
        double nearest = -1;
        for (int64_t i = 1; i <= n; ++i) {
            const double d = Distance_Segment(x, y, X(i - 1), Y(i - 1), X(i), Y(i));
            if (nearest < 0 || d < nearest) {
                nearest = d;
                r = i;
            }
        }
    }
    return Geometrie::Projection_Point(x, y, X(r - 1), Y(r - 1), X(r), Y(r));
}

void WDessin::Ligne_Perpendiculaire(int64_t index, double x, double y)
{
    try {
        Objet_Dessin& target = *Liste_Objet(index);
        const std::shared_ptr<Objet_Dessin> reference = Liste_Objet(Ref_Perp);

        // Rectangles, rounded rectangles and splines work on their outline, made for this call
        // only: it never enters the drawing's list.
        vk::Ref<Objet_Polygon> outline;
        if (auto spline = std::dynamic_pointer_cast<Objet_Spline>(reference))
            outline = Geometrie::DoConvertSplineToPolygon(vk::Ref<Objet_Spline>(spline));
        else if (std::dynamic_pointer_cast<Objet_Rect>(reference))
            outline = Geometrie::DoConvertRectToPolygon(vk::Ref<Objet_Dessin>(reference));
        else if (std::dynamic_pointer_cast<Objet_RRect>(reference))
            outline = Geometrie::DoConvertRRectToPolygon(vk::Ref<Objet_Dessin>(reference));

        if (outline) {
            const QPointF f = Pied_Polygone(outline->LPointsX, outline->LPointsY, x, y);
            Pose_Ligne(target, f.x(), f.y(), x, y);
        } else if (dynamic_cast<const Objet_Line*>(reference.get())) {
            const QPointF f = Pied_Ligne(*reference, x, y);
            Pose_Ligne(target, f.x(), f.y(), x, y);
        } else if (dynamic_cast<const Objet_BasePolygon*>(reference.get())) {
            // Polygons, and Bezier curves by their sampled curve.
            const QPointF f = Pied_Polygone(reference->LPointsX, reference->LPointsY, x, y);
            Pose_Ligne(target, f.x(), f.y(), x, y);
        } else if (dynamic_cast<const Objet_Oval*>(reference.get())) {
            Charge_Ellipse_Si_Autre(*reference, x, y);
            Perp_Oval::PO_Resolution(x, y, Perp_Oval::PO_X, Perp_Oval::PO_Y, 1e-13);
            Pose_Ligne(target, Perp_Oval::PO_X, Perp_Oval::PO_Y, x, y);
        } else if (const auto* arc = dynamic_cast<const Objet_Arc*>(reference.get())) {
            Charge_Ellipse_Si_Autre(*reference, x, y);
            Perpendiculaire_Arc(target, *arc, x, y);
        } else {
            Perpendiculaire_Boite(target, *reference, x, y);
        }
        target.Min_Max();
    }
    VK_CATCH("WDessin:Ligne_Perpendiculaire")
}

// The snap search loads the solver with the oval or arc it takes as the reference; a reference
// set otherwise (the parallel tool's pick) would leave it on some earlier ellipse, so the solver
// is loaded here, from the given point, whenever it holds another ellipse.
void WDessin::Charge_Ellipse_Si_Autre(const Objet_Dessin& reference, double x, double y)
{
    double a = 0, b = 0, xc = 0, yc = 0, angle = 0;
    if (!Accroche::Ellipse_De(reference, a, b, xc, yc, angle))
        return;
    using namespace Perp_Oval;
    if (PO_A == a && PO_B == b && PO_XC == xc && PO_YC == yc && PO_Angle == angle)
        return;
    PO_Init(a, b, x, y, xc, yc, angle);
}

void WDessin::Perpendiculaire_Arc(Objet_Dessin& target, const Objet_Arc& arc, double x, double y)
{
    const double cx = arc.LPointsX(0), cy = arc.LPointsY(0);
    const double rx = arc.LPointsX(1), ry = arc.LPointsY(2);
    const double s = arc.LPointsY(1), w = arc.LPointsX(2);

    // The foot on the whole ellipse, continued from the previous one.
    Perp_Oval::PO_Resolution(x, y, Perp_Oval::PO_X, Perp_Oval::PO_Y, 1e-13);
    const double fx = Perp_Oval::PO_X, fy = Perp_Oval::PO_Y;
    Pose_Ligne(target, fx, fy, x, y);

    const double a = Geometrie::Angle2Pt(cx, cy, fx, fy);
    const double s1 = s / Degres_Par_Radian;
    const double w1 = w / Degres_Par_Radian;
    if (Geometrie::Angle_In_Arc(a, s1, s1 + w1, 0))
        return;

    // Out of the arc's range: the line stands across the curve at the nearer end.
    const bool circular = std::abs(rx - ry) < 1e-5;
    const double ts = circular ? s1 : Geometrie::Angle_equi_ellipse(s / Degres_Par_Radian, rx, ry);
    const double te = circular ? s1 + w1 : Geometrie::Angle_equi_ellipse((s + w) / Degres_Par_Radian, rx, ry);
    const double sx = cx + std::cos(ts) * rx, sy = cy + std::sin(ts) * ry;
    const double ex = cx + std::cos(te) * rx, ey = cy + std::sin(te) * ry;
    const bool atStart = Geometrie::Distance(fx, fy, sx, sy) < Geometrie::Distance(fx, fy, ex, ey);

    if (circular) {
        // On the radius, out to the cursor's distance from the centre.
        const double r = Geometrie::Distance(cx, cy, x, y);
        const double t = atStart ? ts : te;
        Pose_Ligne(target, atStart ? sx : ex, atStart ? sy : ey, cx + std::cos(t) * r, cy + std::sin(t) * r);
        return;
    }
    // Along the mean direction from the end to the two foci.
    double f1x = cx, f1y = cy, f2x = cx, f2y = cy;
    if (rx > ry) {
        const double k = std::sqrt(rx * rx - ry * ry);
        f1x = cx - k;
        f2x = cx + k;
    } else {
        const double k = std::sqrt(ry * ry - rx * rx);
        f1y = cy - k;
        f2y = cy + k;
    }
    const double px = atStart ? sx : ex, py = atStart ? sy : ey;
    const double m = (Geometrie::Angle2Pt(px, py, f1x, f1y) + Geometrie::Angle2Pt(px, py, f2x, f2y)) / 2.0;
    const double ux = std::cos(m), uy = std::sin(m);
    const double d = Geometrie::Distance(px, py, x, y);
    const bool along = Geometrie::Point_In_Oval(x, y, cx, cy, rx, ry, 0)
        && Geometrie::Point_In_Oval(px + d * ux, py + d * uy, cx, cy, rx, ry, 0);
    const double sign = along ? 1.0 : -1.0;
    Pose_Ligne(target, px, py, px + sign * d * ux, py + sign * d * uy);
}

void WDessin::Perpendiculaire_Boite(Objet_Dessin& target, const Objet_Dessin& box, double x, double y)
{
    // The unturned box of the first two points; its rotation plays no part.
    const double X0 = box.LPointsX(0), X1 = box.LPointsX(1);
    const double Y0 = box.LPointsY(0), Y1 = box.LPointsY(1);
    const double dX0 = std::abs(x - X0), dX1 = std::abs(x - X1), dX = std::min(dX0, dX1);
    const double dY0 = std::abs(y - Y0), dY1 = std::abs(y - Y1), dY = std::min(dY0, dY1);
    const double XS = dX0 < dX1 ? X0 : X1;
    const double YS = dY0 < dY1 ? Y0 : Y1;
    const bool inY = Y0 <= y && y <= Y1;
    if (inY)
        Pose_Ligne(target, XS, y, x, y);
    if (!(X0 <= x && x <= X1))
        return; // beside the box, done; beyond a corner, the line keeps its points
    if (!inY || !(dX < dY))
        Pose_Ligne(target, x, YS, x, y);
    else
        Pose_Ligne(target, XS, y, x, y);
}
