/*
 * Works out from two measured points and a placing point where a dimension line or a chain's next
 * link ends. The first two functions place a single dimension, on a plain or an isometric grid;
 * the third extends a chain and takes as input the kind of direction signs that the second
 * returns. Degenerate input comes back as a case value or an empty optional, to be tested before
 * the points are used.
 */
#include "drawing/dimensions/LinearDimension_Construction.h"

#include "geometry/core/Geometrie_Core.h"

#include <algorithm>
#include <cmath>

namespace Cotes {

Construction_Cote_Lineaire Construit_Cote_Lineaire(
    const QPointF& a, const QPointF& b, const QPointF& p, bool mesure)
{
    Construction_Cote_Lineaire c;
    const double x1 = a.x();
    const double y1 = a.y();
    const double x2 = b.x();
    const double y2 = b.y();
    const double px = p.x();
    const double py = p.y();
    c.MinX = std::min(x1, x2);
    c.MaxX = std::max(x1, x2);
    c.MinY = std::min(y1, y2);
    c.MaxY = std::max(y1, y2);
    const bool inX = c.MinX <= px && px <= c.MaxX;
    const bool inY = c.MinY <= py && py <= c.MaxY;
    c.Dedans = inX && inY;
    const double dX = std::min(std::abs(px - c.MinX), std::abs(px - c.MaxX));
    const double dY = std::min(std::abs(py - c.MinY), std::abs(py - c.MaxY));
    // dX and dY are the distances to the nearest upright and level side. With A (0,0), B (100,40)
    // and P (10,20) they are 10 and 20: the left side is nearer, so the dimension is vertical.
    const bool vertical = !mesure && inY && (!inX || dY > dX);
    const bool horizontal = !mesure && inX && !vertical;
    if (horizontal) {
        c.Cas = Cas_Cote_Lineaire::Horizontale;
        c.D1 = QPointF(x1, py);
        c.D2 = QPointF(x2, py);
        return c;
    }
    if (vertical) {
        c.Cas = Cas_Cote_Lineaire::Verticale;
        c.D1 = QPointF(px, y1);
        c.D2 = QPointF(px, y2);
        return c;
    }
    // The measure tool gets here wherever P is, both choices above being off for it.
    if (x1 == x2 || y1 == y2) {
        c.Cas = Cas_Cote_Lineaire::Sur_Axe;
        c.D1 = a;
        c.D2 = b;
        return c;
    }
    c.Cas = Cas_Cote_Lineaire::Alignee;
    c.d = Geometrie::Dist_Point_Line(px, py, x1, y1, x2, y2);
    const double theta = Geometrie::Angle2Pt(x1, y1, x2, y2);
    c.n = QPointF(std::sin(theta), -std::cos(theta));
    const double nx = c.n.x();
    const double ny = c.n.y();
    // P's distance to the line moved by d along n: the larger distance is on the far side.
    const double e
        = Geometrie::Dist_Point_Line(px, py, x1 + c.d * nx, y1 + c.d * ny, x2 + c.d * nx, y2 + c.d * ny);
    // On the side n points to, e is 0; on the other it is 2d. A (0,0), B (30,40) and P (35,-20)
    // give n (0.8,-0.6), d 40 and k 1, hence D1 (32,-24) and D2 (62,16).
    c.k = mesure || c.d > e ? 1.0 : -1.0;
    c.D1 = QPointF(x1 + c.k * c.d * nx, y1 + c.k * c.d * ny);
    c.D2 = QPointF(x2 + c.k * c.d * nx, y2 + c.k * c.d * ny);
    return c;
}

std::optional<Construction_Cote_Isometrique> Construit_Cote_Isometrique(
    const QPointF& a, const QPointF& b, const QPointF& p)
{
    const double x1 = a.x();
    const double y1 = a.y();
    const double x2 = b.x();
    const double y2 = b.y();
    const double px = p.x();
    const double py = p.y();
    const double cs = std::cos(Angle_Iso);
    const double sn = std::sin(Angle_Iso);
    const double t = std::tan(Angle_Iso);
    Construction_Cote_Isometrique c;
    if (std::abs(x1 - x2) < Geometrie::Tolerance) {
        c.Verticale = true;
        c.sensx = px > x1 ? 1.0 : -1.0;
        c.sensy = (y1 + y2) / 2 > py ? -1.0 : 1.0;
        // With A (0,0), B (0,100) and P (60,20), P is above the middle height 50: sensy is -1 and
        // both ends rise by 34.64.
        c.Montee = std::abs(px - x1) * t;
        c.D1 = QPointF(px, y1 + c.sensy * c.Montee);
        c.D2 = QPointF(px, y2 + c.sensy * c.Montee);
        c.u = QPointF(c.sensx * cs, c.sensy * sn);
        return c;
    }
    const double m = (y2 - y1) / (x2 - x1);
    if (y1 == y2 || m == 0 || !std::isfinite(m))
        return std::nullopt;
    const double k = m > 0 ? t : -t;
    const double b1 = y1 + k * x1;
    const double b2 = y2 + k * x2;
    const double b3 = py - k * px;
    // Solves k x + b3 = -k x + b1, the axis through P against the other axis through A. For A
    // (0,0), k = 0.577 and P (0,-40), D1 is (34.64,-20).
    const double d1x = ((b1 - b3) / 2) / k;
    const double d2x = ((b2 - b3) / 2) / k;
    c.D1 = QPointF(d1x, k * d1x + b3);
    c.D2 = QPointF(d2x, k * d2x + b3);
    // Whether the segment lies beyond the dimension line, on its side of growing y.
    const bool beyond = (y1 - k * x1) - b3 > 0;
    c.sensx = (k > 0) == beyond ? 1.0 : -1.0;
    c.sensy = beyond ? 1.0 : -1.0;
    c.u = QPointF(c.sensx * cs, -c.sensy * sn);
    c.Pente = k;
    return c;
}

Construction_Maillon Construit_Maillon(
    const QPointF& a, const QPointF& b, const QPointF& p, bool isometrique, double sensx, double sensy)
{
    const double x1 = a.x();
    const double y1 = a.y();
    const double x2 = b.x();
    const double y2 = b.y();
    const double X = p.x();
    const double Y = p.y();
    Construction_Maillon c;
    if (isometrique) {
        if (std::abs(x1 - x2) < Geometrie::Tolerance) {
            c.Cas = Cas_Maillon::Iso_Verticale;
            c.Echange = std::abs(Y - y2) > std::abs(Y - y1);
            const double rise = (x2 - X) * std::tan(Angle_Iso);
            // The line through P slopes by +tan 30° when the signs agree and by -tan 30°
            // otherwise. F's height comes from P alone, so the exchange does not alter it.
            c.F = QPointF(x2, sensx * sensy >= 0 ? Y + rise : Y - rise);
            return c;
        }
        const double m = (y2 - y1) / (x2 - x1);
        if (m == 0 || !std::isfinite(m))
            return c;
        const double cut = y2 - m * x2;
        const double e = m * X + Y;
        // Uses the chain's own slope, mirrored through P: with B (100,50), m = 0.5 and P (100,70),
        // e is 120 and F (120,60).
        const double fx = ((e - cut) / 2) / m;
        c.Cas = Cas_Maillon::Iso_Oblique;
        c.F = QPointF(fx, -m * fx + e);
        c.Echange
            = Geometrie::Distance(c.F.x(), c.F.y(), x2, y2) > Geometrie::Distance(c.F.x(), c.F.y(), x1, y1);
        return c;
    }
    if (x1 == x2 || y1 == y2) {
        const bool vertical = x1 == x2;
        c.Cas = vertical ? Cas_Maillon::Verticale : Cas_Maillon::Horizontale;
        const double along = vertical ? Y : X;
        c.Echange = vertical ? std::abs(along - y2) > std::abs(along - y1)
                             : std::abs(along - x2) > std::abs(along - x1);
        c.F = vertical ? QPointF(x2, Y) : QPointF(X, y2);
        return c;
    }
    const double m = (y2 - y1) / (x2 - x1);
    const double cut = y1 - m * x1;
    const double mp = -1 / m;
    const double e = Y - mp * X;
    const double fx = (e - cut) / (m - mp);
    const double fy = m * fx + cut;
    // m and mp have opposite signs, so their difference is never 0, but a tiny m can make -1 / m
    // overflow. Cas is set only after this test, so a failure stays Aucun.
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return c;
    c.Cas = Cas_Maillon::Oblique;
    c.F = QPointF(fx, fy);
    c.Echange = Geometrie::Distance(x2, y2, fx, fy) > Geometrie::Distance(x1, y1, fx, fy);
    return c;
}

} // namespace Cotes
