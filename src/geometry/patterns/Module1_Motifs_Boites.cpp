// Cutting pattern lines to a turned rectangle or to an oval, in the shape's own axes.

#include "geometry/patterns/Module1_Motifs.h"

#include "geometry/core/Geometrie_Core.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

// Where the line through a segment lies inside a shape: the parameters t (P1 at 0, P2 at 1) of
// its first and last point inside, the shape's outline included.
struct Intervalle {
    double t0;
    double t1;
};

// The box's own axes: its centre, its half sides, and its angle as a cosine and a sine. A point
// of the drawing goes to (u, v) along the box's turned x and y axes from its centre.
struct Repere {
    double cx, cy, a, b, c, s;

    explicit Repere(const Objet_4Poignees& box)
        : cx((box.LPointsX(0) + box.LPointsX(1)) / 2.0)
        , cy((box.LPointsY(0) + box.LPointsY(1)) / 2.0)
        , a(std::abs(box.LPointsX(1) - box.LPointsX(0)) / 2.0)
        , b(std::abs(box.LPointsY(1) - box.LPointsY(0)) / 2.0)
        , c(std::cos(box.angle / Geometrie::Degres_Par_Radian))
        , s(std::sin(box.angle / Geometrie::Degres_Par_Radian))
    {
    }
    double u(double x, double y) const { return (x - cx) * c + (y - cy) * s; }
    double v(double x, double y) const { return -(x - cx) * s + (y - cy) * c; }
};

// The line through the segment inside the box |u| <= a, |v| <= b; none when it misses. A
// segment of no length stands for its point: the whole line when that point is inside.
std::optional<Intervalle> Dans_Rectangle(const Repere& r, const TLine& l)
{
    const double u1 = r.u(l.Pt1X, l.Pt1Y);
    const double v1 = r.v(l.Pt1X, l.Pt1Y);
    const double du = r.u(l.Pt2X, l.Pt2Y) - u1;
    const double dv = r.v(l.Pt2X, l.Pt2Y) - v1;
    Intervalle iv { -Infini, Infini };
    // Each side keeps the points where p t <= q.
    const double p[] = { -du, du, -dv, dv };
    const double q[] = { u1 + r.a, r.a - u1, v1 + r.b, r.b - v1 };
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return std::nullopt;
        } else if (p[k] < 0.0) {
            iv.t0 = std::max(iv.t0, q[k] / p[k]);
        } else {
            iv.t1 = std::min(iv.t1, q[k] / p[k]);
        }
    }
    if (iv.t0 > iv.t1)
        return std::nullopt;
    return iv;
}

// The line through the segment inside the ellipse (u / a)^2 + (v / b)^2 <= 1; none when it
// misses, and always none for an ellipse of no width or no height.
std::optional<Intervalle> Dans_Ellipse(const Repere& r, const TLine& l)
{
    if (!(r.a > 0.0) || !(r.b > 0.0))
        return std::nullopt;
    const double u1 = r.u(l.Pt1X, l.Pt1Y) / r.a;
    const double v1 = r.v(l.Pt1X, l.Pt1Y) / r.b;
    const double du = r.u(l.Pt2X, l.Pt2Y) / r.a - u1;
    const double dv = r.v(l.Pt2X, l.Pt2Y) / r.b - v1;
    const double qa = du * du + dv * dv;
    const double qb = 2.0 * (u1 * du + v1 * dv);
    const double qc = u1 * u1 + v1 * v1 - 1.0;
    if (qa == 0.0) {
        if (qc <= 0.0)
            return Intervalle { -Infini, Infini };
        return std::nullopt;
    }
    const double discriminant = qb * qb - 4.0 * qa * qc;
    if (discriminant < 0.0)
        return std::nullopt;
    const double root = std::sqrt(discriminant);
    return Intervalle { (-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa) };
}

// The point of parameter t of the segment; its own ends exactly at 0 and 1.
void Point_Segment(const TLine& l, double t, double& x, double& y)
{
    if (t <= 0.0) {
        x = l.Pt1X;
        y = l.Pt1Y;
    } else if (t >= 1.0) {
        x = l.Pt2X;
        y = l.Pt2Y;
    } else {
        x = l.Pt1X + t * (l.Pt2X - l.Pt1X);
        y = l.Pt1Y + t * (l.Pt2Y - l.Pt1Y);
    }
}

// The piece of the segment from parameter t0 to t1.
TLine Morceau(const TLine& l, double t0, double t1)
{
    TLine piece;
    Point_Segment(l, t0, piece.Pt1X, piece.Pt1Y);
    Point_Segment(l, t1, piece.Pt2X, piece.Pt2Y);
    return piece;
}

// The pass that both shapes share: `dedans` tells where the line of a segment is inside.
template <class Dedans>
void Decoupe(vk::Array<TLine>& lines, bool dropInside, bool dropOutside, Dedans&& dedans)
{
    for (int64_t i = lines.LastIndex(); i >= 0; --i) {
        const TLine l = lines(i);
        const std::optional<Intervalle> ligne = dedans(l);
        if (!ligne) {
            if (dropOutside)
                lines.Remove(i);
            continue;
        }
        const double t0 = std::max(0.0, ligne->t0);
        const double t1 = std::min(1.0, ligne->t1);
        const bool touche = t0 <= t1;
        if (!dropInside) {
            if (touche)
                lines(i) = Morceau(l, t0, t1);
            else
                lines.Remove(i);
            continue;
        }
        if (!touche)
            continue;
        const bool avant = t0 > 0.0;
        const bool apres = t1 < 1.0;
        if (avant && apres) {
            lines(i) = Morceau(l, 0.0, t0);
            lines.Append(Morceau(l, t1, 1.0));
        } else if (avant) {
            lines(i) = Morceau(l, 0.0, t0);
        } else if (apres) {
            lines(i) = Morceau(l, t1, 1.0);
        } else {
            lines.Remove(i);
        }
    }
}

} // namespace

namespace Module1 {

void do_CutTextureWithRect(
    vk::Array<TLine>& lines, const vk::Ref<Objet_Rect>& rect, bool dropInside, bool dropOutside, double)
{
    try {
        const Repere repere(*rect);
        Decoupe(lines, dropInside, dropOutside, [&](const TLine& l) { return Dans_Rectangle(repere, l); });
    }
    VK_CATCH("Module1:do_CutTextureWithRect")
}

void do_CutTextureWithOval(
    vk::Array<TLine>& lines, const vk::Ref<Objet_Oval>& oval, bool dropInside, bool dropOutside, double)
{
    try {
        const Repere repere(*oval);
        Decoupe(lines, dropInside, dropOutside, [&](const TLine& l) { return Dans_Ellipse(repere, l); });
    }
    VK_CATCH("Module1:do_CutTextureWithOval")
}

} // namespace Module1
