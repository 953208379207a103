// The rubber bands of the linear dimension tools, painted while they wait for a click: the
// single dimension (and the first of a chain) once its two points are measured, and the next
// link of a chain. Each draws the dimension line and its extension lines bare, pen 1, without
// arrow heads or text, at the snapped cursor (drawing units). The single dimension and its placing
// click choose the case and its dimension line by one routine (LinearDimension_Construction.h),
// so what is previewed is what is built; the next link of a chain and its click choose the same
// cases by the same tests.
//
// Extension lines pass the dimension line by Cote_L1; towards the measured point they reach the
// fixed length Cote_L2 when Cote_L2Fixed is set, else they stop Cote_L3 short of the point. On an
// isometric grid the dimensions follow the vertical and the two axes at 30 degrees; sensx and
// sensy are the signs of the extension direction there. A measured segment or chain that lies
// level on an isometric grid has no isometric dimension line: nothing is previewed for it.

#include "drawing/WDessin.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/dimensions/DimensionPreviewStroke.h"
#include "drawing/dimensions/LinearDimension_Construction.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The isometric axes' angle to the horizontal, written as the finished dimensions use it.
constexpr double IsoAngle = Cotes::Angle_Iso;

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
void singleAligned(const DimensionPreview::Stroke& line, const Offsets& o, const SingleCase& s,
    const Cotes::Construction_Cote_Lineaire& c)
{
    line(c.D1, c.D2);
    for (const QPointF& p : { s.p1, s.p2 }) {
        const QPointF near = o.fixed ? p + c.k * (c.d - o.l2) * c.n : p + c.k * o.l3 * c.n;
        line(p + c.k * (c.d + o.l1) * c.n, near);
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
        const std::optional<Cotes::Construction_Cote_Isometrique> iso
            = Cotes::Construit_Cote_Isometrique(p1, p2, c);
        if (!iso)
            return;
        sensx = iso->sensx;
        sensy = iso->sensy;
        line(iso->D1, iso->D2);
        // The points of a vertical segment share A's x.
        isoExtension(line, o, iso->Verticale ? QPointF(Clic_x1, Clic_y1) : p1, iso->D1, iso->u);
        isoExtension(line, o, iso->Verticale ? QPointF(Clic_x1, Clic_y2) : p2, iso->D2, iso->u);
        return;
    }

    const Cotes::Construction_Cote_Lineaire k = Cotes::Construit_Cote_Lineaire(p1, p2, c, false);
    const SingleCase s { p1, p2, c, k.MinX, k.MaxX, k.MinY, k.MaxY, k.Dedans };
    switch (k.Cas) {
    case Cotes::Cas_Cote_Lineaire::Horizontale:
        singleHorizontal(line, o, s);
        break;
    case Cotes::Cas_Cote_Lineaire::Verticale:
        singleVertical(line, o, s);
        break;
    case Cotes::Cas_Cote_Lineaire::Alignee:
        singleAligned(line, o, s, k);
        break;
    case Cotes::Cas_Cote_Lineaire::Sur_Axe:
        break;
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
    const QPointF p1(Clic_x1, Clic_y1);
    const QPointF p2(Clic_x2, Clic_y2);
    const Cotes::Construction_Maillon link
        = Cotes::Construit_Maillon(p1, p2, c, w_Data_Prefs->fl_Grid_Isometric, sensx, sensy);
    // The attach end is the end nearer the press: on an isometric grid the ends are exchanged
    // as the next click exchanges them; on a plain grid that click does it.
    const QPointF attach = link.Echange ? p1 : p2;
    const QPointF f = link.F;

    switch (link.Cas) {
    case Cotes::Cas_Maillon::Aucun:
        return;
    case Cotes::Cas_Maillon::Iso_Verticale:
        if (link.Echange)
            std::swap(Clic_y1, Clic_y2);
        line({ Clic_x2, Clic_y2 }, f);
        isoExtension(line, o, c, f, isoDirection(sensx, sensy));
        return;
    case Cotes::Cas_Maillon::Iso_Oblique:
        if (link.Echange) {
            std::swap(Clic_x1, Clic_x2);
            std::swap(Clic_y1, Clic_y2);
        }
        line({ Clic_x2, Clic_y2 }, f);
        isoExtension(line, o, c, f, isoDirection(sensx, -sensy));
        return;
    default:
        break;
    }

    // Which side of the dimension line the cursor is on, +1 when on it (within 1e-05).
    auto sideOf = [](double d) { return std::abs(d) > 1e-05 ? sign(d) : 1.0; };
    line(attach, f);
    if (link.Cas == Cotes::Cas_Maillon::Verticale) {
        if (o.fixed) {
            if (Clic_x1 > x)
                line({ Clic_x2 - o.l2, y }, { Clic_x2 + o.l1, y });
            else
                line({ Clic_x2 - o.l1, y }, { Clic_x2 + o.l2, y });
        } else {
            const double side = sideOf(Clic_x2 - x);
            line({ x + side * o.l3, y }, { Clic_x2 + side * o.l1, y });
        }
    } else if (link.Cas == Cotes::Cas_Maillon::Horizontale) {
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
