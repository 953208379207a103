/*
 * Works out the geometry of a dimension from its raw definition points, in two stages.
 * DXF_Dimension_Shape_Of converts the points to drawing units, picks a branch by the type and
 * fills only the fields of that kind, leaving the rest at their defaults. Degenerate input ends as
 * an empty result, mostly through comparisons written so that NaN fails them too. tips() then
 * reads a filled shape and relies on those checks, since it divides by lengths without testing
 * them.
 */
#include "dxf/import/entities/DXF_Dimension_Shape.h"

#include "dxf/DXF_SharedState.h"
#include "geometry/core/Geometrie_Core.h"

#include <cmath>

namespace DXF_Module {

namespace {

// A length shorter than this, in drawing units, measures nothing: the dimension tools refuse it.
constexpr double Mesure_Minimale = 0.0001;
constexpr double Degres = Geometrie::Degres_Par_Radian;

QPointF inDrawing(double x, double y)
{
    return { x / DXF_Scale, -y / DXF_Scale };
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

// v of length 1; not a number for a v of no length.
QPointF unit(const QPointF& v)
{
    const double l = length(v);
    return { v.x() / l, v.y() / l };
}

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The direction of v in degrees, in [0, 360).
double direction(const QPointF& v)
{
    const double a = std::atan2(v.y(), v.x()) * Degres;
    return a < 0 ? a + 360 : a;
}

// fmod keeps the sign of its argument, so a negative remainder gets one turn added: -30 gives 330,
// 370 gives 10.
double fold(double degrees)
{
    const double a = std::fmod(degrees, 360.0);
    return a < 0 ? a + 360 : a;
}

// The arc about the shape's centre between the directions a1 and a2 that passes the direction
// through `at`.
bool arcBetween(DXF_Dimension_Shape& s, double a1, double a2, const QPointF& at)
{
    s.radius = length(at - s.centre);
    const double w = fold(a2 - a1);
    // When w is about 0 or 360 both directions coincide and no sector lies between them.
    if (!(s.radius >= Mesure_Minimale) || !(w > 1e-9 && w < 360 - 1e-9))
        return false;
    // With a1 = 350 and a2 = 20, w is 30. A point at 5 lies 15 past a1, so the arc starts at 350
    // and sweeps 30; a point at 90 lies 100 past it, so the arc starts at 20 and sweeps 330.
    if (fold(direction(at - s.centre) - a1) <= w) {
        s.start = a1;
        s.sweep = w;
    } else {
        s.start = a2;
        s.sweep = 360 - w;
    }
    s.measure = s.sweep;
    return true;
}

// The crossing of the lines through a1, a2 and through b1, b2; none for parallel lines.
std::optional<QPointF> crossing(const QPointF& a1, const QPointF& a2, const QPointF& b1, const QPointF& b2)
{
    const QPointF da = a2 - a1;
    const QPointF db = b2 - b1;
    const double det = da.x() * db.y() - da.y() * db.x();
    const double scale = length(da) * length(db);
    // det is the product of both lengths and the sine of the angle between the lines, so the limit
    // is relative to their size. A line of no length gives 0 > 0 and is refused as well.
    if (!(std::abs(det) > 1e-12 * scale))
        return std::nullopt;
    const QPointF r = b1 - a1;
    return a1 + da * ((r.x() * db.y() - r.y() * db.x()) / det);
}

} // namespace

std::vector<DXF_Dimension_Tip> DXF_Dimension_Shape::tips() const
{
    const auto toward = [](const QPointF& from, const QPointF& to) { return unit(to - from); };
    switch (kind) {
    case DXF_Dimension_Kind::Linear:
    case DXF_Dimension_Kind::Aligned:
        return { { foot1, toward(foot1, foot2) }, { foot2, toward(foot2, foot1) } };
    case DXF_Dimension_Kind::Radius:
        return { { N, toward(N, S) } };
    case DXF_Dimension_Kind::Diameter:
        return { { S, toward(S, N) }, { N, toward(N, S) } };
    case DXF_Dimension_Kind::Angular:
    case DXF_Dimension_Kind::Angular3P: {
        const double a = start / Degres;
        const double b = (start + sweep) / Degres;
        // The tangents point into the arc: towards growing angles at its start, towards falling
        // ones at its end.
        return { { centre + radius * QPointF(std::cos(a), std::sin(a)), QPointF(-std::sin(a), std::cos(a)) },
            { centre + radius * QPointF(std::cos(b), std::sin(b)), QPointF(std::sin(b), -std::cos(b)) } };
    }
    case DXF_Dimension_Kind::Ordinate:
        break;
    }
    return {};
}

std::optional<DXF_Dimension_Shape> DXF_Dimension_Shape_Of(const DXF_Dimension_Points& p)
{
    const QPointF p10 = inDrawing(p.x10, p.y20);
    const QPointF p11 = inDrawing(p.x11, p.y21);
    const QPointF p13 = inDrawing(p.x13, p.y23);
    const QPointF p14 = inDrawing(p.x14, p.y24);
    const QPointF p15 = inDrawing(p.x15, p.y25);
    const QPointF p16 = inDrawing(p.x16, p.y26);
    // A bad value refuses the dimension even in a point its kind does not use. The rotation is not
    // covered here; the linear case tests it through u.
    for (const QPointF& q : { p10, p11, p13, p14, p15, p16 })
        if (!finite(q))
            return std::nullopt;

    DXF_Dimension_Shape s;
    // The higher bits are flags: 70 is 64 + 6, an ordinate with the x bit set.
    switch (p.flags & 7) {
    case 0:
    case 1: {
        s.kind = (p.flags & 7) == 0 ? DXF_Dimension_Kind::Linear : DXF_Dimension_Kind::Aligned;
        QPointF u;
        if (s.kind == DXF_Dimension_Kind::Linear) {
            const double a = p.rotation / Degres;
            // The sine is negated because y points down here: a rotation of 90 gives (0, -1), up
            // the page.
            u = QPointF(std::cos(a), -std::sin(a));
        } else {
            u = unit(p14 - p13);
        }
        s.origin1 = p13;
        s.origin2 = p14;
        // Projects each origin onto the dimension line: with p10 (0, 5), u (1, 0) and p13 (3, 0)
        // the foot is (3, 5).
        s.foot1 = p10 + dot(p13 - p10, u) * u;
        s.foot2 = p10 + dot(p14 - p10, u) * u;
        s.measure = length(s.foot2 - s.foot1);
        // Coinciding aligned points make u NaN, which is caught only here, after the feet are
        // computed.
        if (!finite(u) || !(s.measure >= Mesure_Minimale))
            return std::nullopt;
        return s;
    }
    case 2:
    case 5: {
        s.kind = (p.flags & 7) == 2 ? DXF_Dimension_Kind::Angular : DXF_Dimension_Kind::Angular3P;
        QPointF at;
        double a1 = 0, a2 = 0;
        if (s.kind == DXF_Dimension_Kind::Angular) {
            const auto centre = crossing(p13, p14, p10, p15);
            if (!centre)
                return std::nullopt;
            s.centre = *centre;
            s.leg1 = QLineF(p13, p14);
            s.leg2 = QLineF(p10, p15);
            at = p16;
            // Each leg's ray from the centre on the side of the arc's point.
            const QPointF d1 = p14 - p13;
            const QPointF d2 = p15 - p10;
            const QPointF r = at - s.centre;
            // Solves r = k1 * d1 + k2 * d2; det is not 0, as crossing() has refused parallel legs.
            // A negative factor means the point lies behind that leg, which is then reversed: d1
            // (1, 0), d2 (0, 1) and r (-1, 2) give k1 = -1 and k2 = 2, so the directions are 180
            // and 90.
            const double det = d1.x() * d2.y() - d1.y() * d2.x();
            const double k1 = (r.x() * d2.y() - r.y() * d2.x()) / det;
            const double k2 = (d1.x() * r.y() - d1.y() * r.x()) / det;
            a1 = direction(k1 < 0 ? -d1 : d1);
            a2 = direction(k2 < 0 ? -d2 : d2);
        } else {
            s.centre = p15;
            s.leg1 = QLineF(p15, p13);
            s.leg2 = QLineF(p15, p14);
            at = p10;
            // A leg of no length has no direction, yet atan2 would return 0 for it.
            if (!(length(p13 - p15) >= Mesure_Minimale && length(p14 - p15) >= Mesure_Minimale))
                return std::nullopt;
            a1 = direction(p13 - p15);
            a2 = direction(p14 - p15);
        }
        if (!arcBetween(s, a1, a2, at))
            return std::nullopt;
        return s;
    }
    case 3:
    case 4: {
        const bool diameter = (p.flags & 7) == 3;
        s.kind = diameter ? DXF_Dimension_Kind::Diameter : DXF_Dimension_Kind::Radius;
        s.S = p10;
        s.N = p15;
        s.measure = length(s.N - s.S);
        if (!(s.measure >= Mesure_Minimale))
            return std::nullopt;
        const QPointF centre = diameter ? (s.S + s.N) / 2 : s.S;
        const double radius = diameter ? s.measure / 2 : s.measure;
        // Without the flag, an absent text point would read as (0, 0) and could pass for one
        // outside the circle.
        if (p.textPointGiven && length(p11 - centre) > radius)
            s.leader = p11;
        return s;
    }
    case 6: {
        s.kind = DXF_Dimension_Kind::Ordinate;
        s.feature = p13;
        s.end = p14;
        s.xType = (p.flags & 64) != 0;
        // Negating y in both points leaves their distance unchanged. A distance of 0 is accepted,
        // unlike in the other kinds.
        s.measure = s.xType ? std::abs(p13.x() - p10.x()) : std::abs(p13.y() - p10.y());
        return s;
    }
    default:
        return std::nullopt;
    }
}

} // namespace DXF_Module
