// The rubber bands of the linear dimension tools, painted while they wait for a click: the
// single dimension (and the first of a chain) once its two points are measured, and the next
// link of a chain. Each draws the dimension line and its extension lines bare, pen 1, without
// arrow heads or text, at the snapped cursor (drawing units). The finishing clicks choose the
// same cases by the same tests, so what is previewed is what is built.
//
// Extension lines pass the dimension line by Cote_L1; towards the measured point they reach the
// fixed length Cote_L2 when Cote_L2Fixed is set, else they stop Cote_L3 short of the point. On an
// isometric grid the dimensions follow the vertical and the two axes at 30 degrees; sensx and
// sensy are the signs of the extension direction there. A measured segment or chain that lies
// level on an isometric grid has no isometric dimension line: nothing is previewed for it.

#include "drawing/WDessin.h"

#include "app/settings/Data_Cote.h"
#include "app/settings/Data_Prefs.h"
#include "drawing/dimensions/DimensionPreviewStroke.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The isometric axes' angle to the horizontal, written as the finished dimensions use it.
constexpr double IsoAngle = 0.5235987756;

// +1 for 0 and above, -1 below.
double sign(double d)
{
    return d < 0 ? -1.0 : 1.0;
}

struct Offsets {
    double l1;
    double l2;
    double l3;
    bool fixed;
};

Offsets offsetsOf(const Data_Cote& style)
{
    return { static_cast<double>(style.Cote_L1), static_cast<double>(style.Cote_L2),
        static_cast<double>(style.Cote_L3), style.Cote_L2Fixed };
}

// The unit direction of an isometric extension line.
QPointF isoDirection(double sx, double sy)
{
    return { sx * std::cos(IsoAngle), sy * std::sin(IsoAngle) };
}

// An isometric extension line at the dimension line's end d: fixed, L2 back and L1 beyond along
// u; otherwise from L3 past `from` to L1 beyond d.
void isoExtension(const DimensionPreview::Stroke& line, const Offsets& o, QPointF from, QPointF d, QPointF u)
{
    if (o.fixed)
        line(d - o.l2 * u, d + o.l1 * u);
    else
        line(from + o.l3 * u, d + o.l1 * u);
}

// The two measured points, the cursor and the box of the points of a single dimension.
struct SingleCase {
    QPointF p1;
    QPointF p2;
    QPointF c;
    double minX;
    double maxX;
    double minY;
    double maxY;
    bool inside; // the cursor lies within the box, bounds included
    // The point with the smaller x is also the upper one.
    bool leftIsUpper() const
    {
        return (minX == p1.x() && minY == p1.y()) || (minX == p2.x() && minY == p2.y());
    }
};

// Horizontal dimension at the cursor's height.
void singleHorizontal(const DimensionPreview::Stroke& line, const Offsets& o, const SingleCase& s)
{
    const double y = s.c.y();
    line({ s.p1.x(), y }, { s.p2.x(), y });
    if (!o.fixed) {
        for (const QPointF& p : { s.p1, s.p2 }) {
            const double side = sign(y - p.y());
            line({ p.x(), p.y() + side * o.l3 }, { p.x(), y + side * o.l1 });
        }
    } else if (s.inside) {
        if (s.leftIsUpper()) {
            line({ s.minX, y + o.l1 }, { s.minX, y - o.l2 });
            line({ s.maxX, y + o.l2 }, { s.maxX, y - o.l1 });
        } else {
            line({ s.minX, y - o.l1 }, { s.minX, y + o.l2 });
            line({ s.maxX, y + o.l1 }, { s.maxX, y - o.l2 });
        }
    } else {
        const double side = s.minY > y ? -1.0 : 1.0;
        line({ s.p1.x(), y + side * o.l1 }, { s.p1.x(), y - side * o.l2 });
        line({ s.p2.x(), y + side * o.l1 }, { s.p2.x(), y - side * o.l2 });
    }
}

// Vertical dimension at the cursor's x.
void singleVertical(const DimensionPreview::Stroke& line, const Offsets& o, const SingleCase& s)
{
    const double x = s.c.x();
    line({ x, s.p1.y() }, { x, s.p2.y() });
    if (!o.fixed) {
        for (const QPointF& p : { s.p1, s.p2 }) {
            const double side = sign(x - p.x());
            line({ p.x() + side * o.l3, p.y() }, { x + side * o.l1, p.y() });
        }
    } else if (s.inside) {
        if (s.leftIsUpper()) {
            line({ x - o.l2, s.minY }, { x + o.l1, s.minY });
            line({ x - o.l1, s.maxY }, { x + o.l2, s.maxY });
        } else {
            line({ x - o.l1, s.minY }, { x + o.l2, s.minY });
            line({ x - o.l2, s.maxY }, { x + o.l1, s.maxY });
        }
    } else if (s.minX > x) {
        line({ x - o.l1, s.p1.y() }, { x + o.l2, s.p1.y() });
        line({ x - o.l1, s.p2.y() }, { x + o.l2, s.p2.y() });
    } else {
        line({ x - o.l2, s.p2.y() }, { x + o.l1, s.p2.y() });
        line({ x - o.l2, s.p1.y() }, { x + o.l1, s.p1.y() });
    }
}

// Dimension parallel to the measured segment, through the cursor.
void singleAligned(const DimensionPreview::Stroke& line, const Offsets& o, QPointF p1, QPointF p2, QPointF c)
{
    const double d = Geometrie::Dist_Point_Line(c.x(), c.y(), p1.x(), p1.y(), p2.x(), p2.y());
    const double a = Geometrie::Angle2Pt(p1, p2);
    const QPointF n(std::sin(a), -std::cos(a));
    const QPointF q1 = p1 + d * n;
    const QPointF q2 = p2 + d * n;
    const double e = Geometrie::Dist_Point_Line(c.x(), c.y(), q1.x(), q1.y(), q2.x(), q2.y());
    const double k = d > e ? 1.0 : -1.0;
    line(p1 + k * d * n, p2 + k * d * n);
    for (const QPointF& p : { p1, p2 }) {
        const QPointF near = o.fixed ? p + k * (d - o.l2) * n : p + k * o.l3 * n;
        line(p + k * (d + o.l1) * n, near);
    }
}

} // namespace

void WDessin::Dessine_CoteS_Temp(vk::Graphics& g, double x, double y)
{
    const DimensionPreview::Stroke line(g, deltax, deltay, Coef_Zoom);
    line.setPen();
    const Offsets o = offsetsOf(*w_Data_Cote);
    const QPointF p1(Clic_x1, Clic_y1);
    const QPointF p2(Clic_x2, Clic_y2);
    const QPointF c(x, y);

    if (w_Data_Prefs->fl_Grid_Isometric) {
        const double ta = std::tan(IsoAngle);
        if (std::abs(Clic_x1 - Clic_x2) < 1e-05) {
            // Vertical segment: a vertical dimension line whose ends lie on the 30-degree lines
            // from the points towards the cursor.
            sensy = y < (Clic_y1 + Clic_y2) / 2 ? -1 : 1;
            sensx = x > Clic_x1 ? 1 : -1;
            const double t = std::abs(x - Clic_x1) * ta;
            const QPointF d1(x, Clic_y1 + sensy * t);
            const QPointF d2(x, Clic_y2 + sensy * t);
            line(d1, d2);
            const QPointF u = isoDirection(sensx, sensy);
            isoExtension(line, o, { Clic_x1, Clic_y1 }, d1, u);
            isoExtension(line, o, { Clic_x1, Clic_y2 }, d2, u);
            return;
        }
        // A segment along a 30-degree axis: the dimension line runs along the same axis through
        // the cursor. A level segment has no such axis.
        const double m = (Clic_y2 - Clic_y1) / (Clic_x2 - Clic_x1);
        if (m == 0 || !std::isfinite(m))
            return;
        const double f = sign(m) * ta;
        const double q = y - f * x;
        const double d1x = ((Clic_y1 + f * Clic_x1) - q) / 2 / f;
        const double d2x = ((Clic_y2 + f * Clic_x2) - q) / 2 / f;
        const QPointF d1(d1x, f * d1x + q);
        const QPointF d2(d2x, f * d2x + q);
        const bool segmentBelow = Clic_y1 - f * Clic_x1 > q;
        if (f > 0) {
            sensx = segmentBelow ? 1 : -1;
            sensy = segmentBelow ? 1 : -1;
        } else {
            sensx = segmentBelow ? -1 : 1;
            sensy = segmentBelow ? 1 : -1;
        }
        line(d1, d2);
        const QPointF u = isoDirection(sensx, -sensy);
        isoExtension(line, o, p1, d1, u);
        isoExtension(line, o, p2, d2, u);
        return;
    }

    SingleCase s { p1, p2, c, std::min(Clic_x1, Clic_x2), std::max(Clic_x1, Clic_x2),
        std::min(Clic_y1, Clic_y2), std::max(Clic_y1, Clic_y2), false };
    const bool inX = s.minX <= x && x <= s.maxX;
    const bool inY = s.minY <= y && y <= s.maxY;
    s.inside = inX && inY;
    if (s.inside) {
        const double hx = std::min(std::abs(x - s.minX), std::abs(x - s.maxX));
        const double hy = std::min(std::abs(y - s.minY), std::abs(y - s.maxY));
        if (hy > hx)
            singleVertical(line, o, s);
        else
            singleHorizontal(line, o, s);
    } else if (inX) {
        singleHorizontal(line, o, s);
    } else if (inY) {
        singleVertical(line, o, s);
    } else if (Clic_x1 != Clic_x2 && Clic_y1 != Clic_y2) {
        singleAligned(line, o, p1, p2, c);
    }
}

void WDessin::Dessine_CoteM_Temp(vk::Graphics& g, double x, double y)
{
    // The chain's dimensions so far are selected until the chain ends: they are drawn over the
    // picture of the drawing.
    for (int64_t i = 1; i <= NbSelected; ++i)
        Liste_Objet(Liste_Selected(i))
            ->Dessine(g, DimensionPreview::objectOffset(deltax), DimensionPreview::objectOffset(deltay),
                Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);

    const DimensionPreview::Stroke line(g, deltax, deltay, Coef_Zoom);
    line.setPen();
    const Offsets o = offsetsOf(*w_Data_Cote);
    const QPointF c(x, y);

    if (w_Data_Prefs->fl_Grid_Isometric) {
        const double ta = std::tan(IsoAngle);
        if (std::abs(Clic_x1 - Clic_x2) < 1e-05) {
            // The attach end is the end nearer the cursor in height; the next click sees the
            // exchange too.
            if (std::abs(y - Clic_y2) > std::abs(y - Clic_y1))
                std::swap(Clic_y1, Clic_y2);
            const double rise = (Clic_x2 - x) * ta;
            const QPointF v(Clic_x2, sensx * sensy < 0 ? y - rise : y + rise);
            line({ Clic_x2, Clic_y2 }, v);
            isoExtension(line, o, c, v, isoDirection(sensx, sensy));
            return;
        }
        // A chain along a 30-degree axis continues to where the other axis through the cursor
        // meets it. A level chain has no such crossing.
        const double m = (Clic_y2 - Clic_y1) / (Clic_x2 - Clic_x1);
        if (m == 0 || !std::isfinite(m))
            return;
        const double cut = Clic_y2 - m * Clic_x2;
        const double e = m * x + y;
        const double wx = (e - cut) / 2 / m;
        const QPointF w(wx, -m * wx + e);
        if (Geometrie::Distance(w, { Clic_x2, Clic_y2 }) > Geometrie::Distance(w, { Clic_x1, Clic_y1 })) {
            std::swap(Clic_x1, Clic_x2);
            std::swap(Clic_y1, Clic_y2);
        }
        line({ Clic_x2, Clic_y2 }, w);
        isoExtension(line, o, c, w, isoDirection(sensx, -sensy));
        return;
    }

    const QPointF p1(Clic_x1, Clic_y1);
    const QPointF p2(Clic_x2, Clic_y2);
    // Which side of the dimension line the cursor is on, +1 when on it (within 1e-05).
    auto sideOf = [](double d) { return std::abs(d) > 1e-05 ? sign(d) : 1.0; };
    if (Clic_x1 == Clic_x2) {
        line(std::abs(y - Clic_y2) > std::abs(y - Clic_y1) ? p1 : p2, { Clic_x2, y });
        if (o.fixed) {
            if (Clic_x1 > x)
                line({ Clic_x2 - o.l2, y }, { Clic_x2 + o.l1, y });
            else
                line({ Clic_x2 - o.l1, y }, { Clic_x2 + o.l2, y });
        } else {
            const double side = sideOf(Clic_x2 - x);
            line({ x + side * o.l3, y }, { Clic_x2 + side * o.l1, y });
        }
    } else if (Clic_y1 == Clic_y2) {
        line(std::abs(x - Clic_x2) > std::abs(x - Clic_x1) ? p1 : p2, { x, Clic_y2 });
        if (o.fixed) {
            if (Clic_y1 > y)
                line({ x, Clic_y2 - o.l2 }, { x, Clic_y2 + o.l1 });
            else
                line({ x, Clic_y2 - o.l1 }, { x, Clic_y2 + o.l2 });
        } else {
            const double side = sideOf(Clic_y2 - y);
            line({ x, y + side * o.l3 }, { x, Clic_y2 + side * o.l1 });
        }
    } else {
        // Aligned chain: it continues to the foot of the perpendicular from the cursor.
        const double a = Geometrie::Angle2Pt(p1, p2);
        const double m = (Clic_y2 - Clic_y1) / (Clic_x2 - Clic_x1);
        const double cut = Clic_y1 - m * Clic_x1;
        const double mp = -1 / m;
        const double e = y - mp * x;
        const double fx = (e - cut) / (m - mp);
        const QPointF f(fx, m * fx + cut);
        line(Geometrie::Distance(p2, f) > Geometrie::Distance(p1, f) ? p1 : p2, f);
        const double dist = Geometrie::Dist_Point_Line(x, y, Clic_x1, Clic_y1, Clic_x2, Clic_y2);
        const QPointF n(std::sin(a), -std::cos(a));
        // The overshoot lies beyond the dimension line, away from the cursor.
        double side = 1;
        QPointF beyond = f + o.l1 * n;
        if (!(Geometrie::Distance(beyond, c) > dist)) {
            side = -1;
            beyond = f - o.l1 * n;
        }
        line(beyond, o.fixed ? f - side * o.l2 * n : f - side * (dist - o.l3) * n);
    }
}
