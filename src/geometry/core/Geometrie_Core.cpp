#include "geometry/core/Geometrie_Core.h"

#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Geometrie {

namespace {

// The full-precision multiples of π that the eccentric-angle bands use.
constexpr double Pi_Sur_2 = 1.5707963267948966;
constexpr double Trois_Pi_Sur_2 = 4.71238898038469;
constexpr double Trois_Pi = 9.42477796076938;
constexpr double Quatre_Pi = 12.566370614359172;

// Directions a hair past a full turn fold back by this shortened turn, so a direction just
// below the +x axis comes out as a tiny positive angle rather than almost a full turn.
constexpr double Tour_Replie = 6.283185;

// The tangent of a direction, the two directions asked last kept with theirs: the arcs of a
// drawing start and end at a few angles again and again (a door's quarter, a drawing's usual
// angles), and each arc's bounds ask for the tangent of both ends. A kept one is taken only for
// the same bits, so the value is always the one the tangent gives.
double Tangente(double d)
{
    struct Gardee {
        uint64_t bits = 0; // +0, whose tangent is +0
        double tangente = 0.0;
    };
    static constinit thread_local Gardee gardees[2] __attribute__((tls_model("initial-exec")));
    static constinit thread_local unsigned prochaine __attribute__((tls_model("initial-exec"))) = 0;
    const uint64_t bits = std::bit_cast<uint64_t>(d);
    for (const Gardee& g : gardees) {
        if (g.bits == bits)
            return g.tangente;
    }
    const double t = std::tan(d);
    gardees[prochaine] = { bits, t };
    prochaine ^= 1;
    return t;
}

} // namespace

double Angle2Pt(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double result;
    if (!(std::abs(dx) > Tolerance)) {
        if (dy > 0.0)
            result = Quart_Tour;
        else if (dy < 0.0)
            result = Trois_Quarts_Tour;
        else
            result = 0.0;
    } else {
        const double g = std::abs(std::atan(dy / dx));
        if (dx >= 0.0)
            result = dy >= 0.0 ? g : Tour - g;
        else
            result = dy > 0.0 ? Pi - g : Pi + g;
    }
    if (result > Tour_Replie)
        result -= Tour_Replie;
    return result;
}

double Angle2Pt(const QPointF& p1, const QPointF& p2)
{
    return Angle2Pt(p1.x(), p1.y(), p2.x(), p2.y());
}

double Angle_equi_ellipse(double angle, double rx, double ry)
{
    if (!(std::abs(rx) > Tolerance) || !(std::abs(ry) > Tolerance))
        return angle;

    // The direction within one turn; fmod keeps a huge angle from costing a long loop. Within a
    // turn either way fmod gives the angle itself (it is exact), so it is called only beyond.
    double d = std::abs(angle) < Deux_Pi ? angle : std::fmod(angle, Deux_Pi);
    if (d < 0.0)
        d += Deux_Pi;

    // Distance along x from the centre to where the ray meets the ellipse, on the ray's side.
    const double t = Tangente(d);
    double x = std::sqrt(1.0 / (1.0 / (rx * rx) + t * t / (ry * ry)));
    if (!(d < Pi_Sur_2 || d > Trois_Pi_Sur_2))
        x = -x;
    const double h = std::acos(std::clamp(x / rx, -1.0, 1.0));

    // Back into the turn of the argument.
    if (angle > Trois_Pi)
        return Quatre_Pi - h;
    if (angle > Deux_Pi)
        return Deux_Pi + h;
    if (angle > Pi)
        return Deux_Pi - h;
    if (angle < -Trois_Pi)
        return h - Quatre_Pi;
    if (angle < -Deux_Pi)
        return -Deux_Pi - h;
    if (angle < -Pi)
        return h - Deux_Pi;
    if (angle < 0.0)
        return -h;
    return h;
}

bool Angle_In_Arc(double angle, double a1, double a2, double tolerance)
{
    double lo = std::min(a1, a2) - tolerance;
    double hi = std::max(a1, a2) + tolerance;
    if (lo < 0.0) {
        if (hi >= 0.0) {
            if (lo + Tour <= angle && angle <= Tour)
                return true;
            lo = 0.0;
        } else if (lo + Tour <= angle && angle <= Tour + hi) {
            return true;
        }
    }
    if (hi > Tour) {
        if (0.0 <= angle && angle <= hi - Tour)
            return true;
        hi = Tour;
    }
    return lo <= angle && angle <= hi;
}

double Diff_Angle(double a, double b)
{
    const double d = a > b ? a - b : b - a;
    return d > 180.0 ? 360.0 - d : d;
}

double Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double Distance(const QPointF& p1, const QPointF& p2)
{
    return Distance(p1.x(), p1.y(), p2.x(), p2.y());
}

double Dist_Point_Line(double px, double py, double x1, double y1, double x2, double y2)
{
    if (std::abs(x1 - x2) > Tolerance) {
        const double m = (y2 - y1) / (x2 - x1);
        return std::abs(m * px - py + (y1 - m * x1)) / std::sqrt(m * m + 1.0);
    }
    return std::abs(px - x1);
}

void Rotate_Point(double cx, double cy, double x, double y, double angle)
{
    // The offset from the centre turned as it is, not through its direction and length: that
    // cost an arc tangent and a square root a point, and a point within Angle2Pt's tolerance of
    // the vertical through the centre came out on it. A turn moves many points by one angle:
    // the sine and cosine of the last angle are kept (a NaN angle is never equal to one kept).
    static double keptAngle = std::numeric_limits<double>::quiet_NaN();
    static double keptCos = 1.0;
    static double keptSin = 0.0;
    if (!(angle == keptAngle)) {
        keptCos = std::cos(angle);
        keptSin = std::sin(angle);
        keptAngle = angle;
    }
    const double dx = x - cx;
    const double dy = y - cy;
    X_Inter1 = cx + (dx * keptCos - dy * keptSin);
    Y_Inter1 = cy + (dx * keptSin + dy * keptCos);
}

void Rotation_Inverse(double& x, double& y, double angle)
{
    const double a = angle / Degres_Par_Radian;
    const double ox = x;
    const double oy = y;
    x = ox * std::cos(a) + oy * std::sin(a);
    y = -ox * std::sin(a) + oy * std::cos(a);
}

void Rotation_Point(double& x, double& y, double angle)
{
    const double a = angle / Degres_Par_Radian;
    const double ox = x;
    const double oy = y;
    x = ox * std::cos(a) - oy * std::sin(a);
    y = ox * std::sin(a) + oy * std::cos(a);
}

EquationDroite Equation_Arete(double x0, double y0, double x1, double y1)
{
    EquationDroite edge;
    if (std::abs(x0 - x1) > Tolerance) {
        edge.dd = true;
        edge.ad = std::abs(y1 - y0) < Tolerance ? 0.0 : (y1 - y0) / (x1 - x0);
        edge.bd = y0 - x0 * edge.ad;
    } else {
        edge.dd = false;
        edge.ad = x0;
        edge.bd = 0.0;
    }
    return edge;
}

void Construc_TabEquaDroite(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    try {
        const int64_t n = X.LastIndex();
        TabEquaDroite.ResizeTo(n);
        for (int64_t i = 1; i <= n; ++i)
            TabEquaDroite(i) = vk::Ref<EquationDroite>::make(Equation_Arete(X(i - 1), Y(i - 1), X(i), Y(i)));
    }
    VK_CATCH("Geometrie:Objet_Polygon:Construc_TabEquaDroite")
}

} // namespace Geometrie
