/*
 * Turns curves given by parameters into lists of points by sampling them at even parameter steps.
 * A NURBS spline is checked first, missing or miscounted knots and weights are replaced, and each
 * sample then finds its knot span and is evaluated there by De Boor's method. Curves through fit
 * points are built segment by segment from four neighbouring points, and circular arcs are handled
 * as ellipses of ratio 1. The functions share no state; input that cannot be drawn gives an empty
 * list, with a reason only from the NURBS function.
 */
#include "Curves.h"

#include "geometry/core/Geometrie_DeBoor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vrkd {

namespace {

// Bounds the work when a file has very many control or fit points.
constexpr size_t MaxPoints = 200000;
constexpr double Turn = 2 * std::numbers::pi;

// The span index k with knots[k] <= t < knots[k + 1], within degree .. n - 1.
size_t findSpan(const std::vector<double>& knots, int degree, size_t n, double t)
{
    // The end of the range lies in no half-open span, so it is given to the last one.
    if (t >= knots[n])
        return n - 1;
    size_t lo = static_cast<size_t>(degree), hi = n;
    // Keeps knots[lo] <= t < knots[hi]. With knots 0 0 0 1 2 2 2, degree 2 and n = 4, t = 1 moves
    // lo from 2 to 3, the span from 1 to 2.
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        if (t < knots[mid])
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

// The point at t, in the span that holds it.
Point evaluate(const Nurbs& s, const std::vector<double>& knots, const std::vector<double>& w, double t)
{
    const size_t k = findSpan(knots, s.degree, s.control.size(), t);
    const auto [x, y] = Geometrie::DeBoor_Point(
        s.degree, knots,
        [&](size_t i) {
            return std::pair { s.control[i].x, s.control[i].y };
        },
        [&](size_t i) { return w[i]; }, k, t);
    return { x, y };
}

} // namespace

std::vector<Point> FlattenNurbs(const Nurbs& spline, int perSpan, std::string& error)
{
    const size_t n = spline.control.size();
    const int p = spline.degree;
    // Checked before the casts to size_t below, where a negative degree would become a huge
    // number.
    if (p < 1 || p > 25) {
        error = "its degree " + std::to_string(p) + " is not one a spline can have";
        return {};
    }
    if (n < static_cast<size_t>(p) + 1) {
        error = "it has fewer control points than its degree needs";
        return {};
    }
    std::vector<double> knots = spline.knots;
    // For degree 3 and 5 control points the nine knots become 0 0 0 0 1 2 2 2 2. The repeated ends
    // make the curve start and finish on its outer control points.
    if (knots.size() != n + static_cast<size_t>(p) + 1) {
        // No knots, or not as many as degree and control points need: a clamped uniform vector.
        knots.assign(n + static_cast<size_t>(p) + 1, 0);
        for (size_t i = 0; i < knots.size(); ++i) {
            if (i <= static_cast<size_t>(p))
                knots[i] = 0;
            else if (i >= n)
                knots[i] = static_cast<double>(n - static_cast<size_t>(p));
            else
                knots[i] = static_cast<double>(i - static_cast<size_t>(p));
        }
    }
    for (size_t i = 1; i < knots.size(); ++i) {
        // Written as a negation so that a NaN knot is refused too.
        if (!(knots[i] >= knots[i - 1])) {
            error = "its knots do not follow one another";
            return {};
        }
    }
    std::vector<double> w = spline.weights;
    // Weights that do not match the control points one to one are all dropped, which leaves an
    // unweighted spline.
    if (w.size() != n)
        w.assign(n, 1.0);
    const double t0 = knots[static_cast<size_t>(p)];
    const double t1 = knots[n];
    if (!(t1 > t0)) {
        error = "its knots span no parameter range";
        return {};
    }
    std::vector<Point> out;
    // At least 1, since n is at least p + 1, so the division by steps below is never by zero.
    const size_t spans = n - static_cast<size_t>(p);
    const size_t steps = std::min(MaxPoints, spans * static_cast<size_t>(std::max(perSpan, 1)));
    out.reserve(steps + 1);
    for (size_t i = 0; i <= steps; ++i) {
        // The last sample takes t1 itself, so rounding cannot leave the curve short of its end or
        // step past it.
        const double t
            = i == steps ? t1 : t0 + (t1 - t0) * static_cast<double>(i) / static_cast<double>(steps);
        out.push_back(evaluate(spline, knots, w, t));
    }
    return out;
}

std::vector<Point> ThroughPoints(const std::vector<Point>& fit, bool closed, int perSpan)
{
    const size_t n = fit.size();
    if (n < 3)
        return fit;
    // Takes a signed index because segments ask for neighbours outside the list. The remainder of
    // a negative number is negative in C++, hence the added n: with 4 closed points, -1 gives 3
    // and 4 gives 0.
    const auto at = [&](long i) -> Point {
        if (closed)
            return fit[static_cast<size_t>(
                (i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        const long last = static_cast<long>(n) - 1;
        if (i < 0) // mirror the first point beyond the start
            return { 2 * fit[0].x - fit[1].x, 2 * fit[0].y - fit[1].y };
        if (i > last)
            return { 2 * fit[n - 1].x - fit[n - 2].x, 2 * fit[n - 1].y - fit[n - 2].y };
        return fit[static_cast<size_t>(i)];
    };
    const size_t segments = closed ? n : n - 1;
    const size_t steps = static_cast<size_t>(std::max(perSpan, 1));
    std::vector<Point> out;
    out.reserve(std::min(MaxPoints, segments * steps + 1));
    // The bound is tested between segments, so the last one begun is still written whole.
    for (size_t s = 0; s < segments && out.size() < MaxPoints; ++s) {
        const Point p0 = at(static_cast<long>(s) - 1), p1 = at(static_cast<long>(s)),
                    p2 = at(static_cast<long>(s) + 1), p3 = at(static_cast<long>(s) + 2);
        for (size_t i = 0; i < steps; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(steps);
            const double t2 = t * t, t3 = t2 * t;
            // Gives b at t = 0 and cc at t = 1, so the curve passes through the points. Each
            // segment leaves out its end, which the next one writes as its start; the last end is
            // added after the loop.
            const auto c = [&](double a, double b, double cc, double d) {
                return 0.5
                    * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2
                        + (-a + 3 * b - 3 * cc + d) * t3);
            };
            out.push_back({ c(p0.x, p1.x, p2.x, p3.x), c(p0.y, p1.y, p2.y, p3.y) });
        }
    }
    out.push_back(closed ? fit[0] : fit[n - 1]);
    return out;
}

std::vector<Point> FlattenEllipse(Point c, Point major, double ratio, double t0, double t1, bool ccw)
{
    double sweep = ccw ? t1 - t0 : t0 - t1;
    // An angle of no finite value (a file's 1e400) gives no curve, and no step count out of range.
    if (!std::isfinite(sweep) || !std::isfinite(t0))
        return {};
    // Brings the sweep into the range above 0 up to one turn. Counterclockwise from 270 to 90
    // degrees, -180 becomes 180; equal angles give 0 and so a full turn.
    sweep = std::fmod(sweep, Turn);
    if (sweep <= 0)
        sweep += Turn;
    // 96 steps make a full turn, so a quarter takes 24; very short arcs still get 4.
    const int steps = std::max(4, static_cast<int>(std::ceil(sweep / Turn * 96)));
    // The major axis turned a quarter counterclockwise and scaled: (10, 0) at ratio 0.5 gives (0,
    // 5).
    const Point minor { -major.y * ratio, major.x * ratio };
    std::vector<Point> out;
    out.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (ccw ? 1 : -1) * sweep * static_cast<double>(i) / static_cast<double>(steps);
        out.push_back({ c.x + major.x * std::cos(t) + minor.x * std::sin(t),
            c.y + major.y * std::cos(t) + minor.y * std::sin(t) });
    }
    return out;
}

std::vector<Point> FlattenArc(Point c, double r, double a0, double a1, bool ccw)
{
    return FlattenEllipse(c, { r, 0 }, 1, a0, a1, ccw);
}

} // namespace vrkd
