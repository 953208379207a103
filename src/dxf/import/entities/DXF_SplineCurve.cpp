// The points of a DXF spline: each span stepped by the shared de Boor evaluation; a spline of fit
// points only takes the curve that the program's own spline draws through its points.

#include "dxf/import/entities/DXF_SplineCurve.h"

#include "geometry/core/Geometrie_DeBoor.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/Array.h"

#include <algorithm>
#include <cmath>

namespace DXF_Module {

namespace {

constexpr int Points_Per_Span = 32;
constexpr size_t Most_Points = 4096;

// Checks everything the stepping relies on before a knot or control point is indexed, so the
// evaluation itself tests nothing.
bool valid(const DXF_Spline_Data& s)
{
    const size_t n = s.control.size();
    // A cubic with 4 control points needs exactly 8 knots; with 7 or 9 it is refused.
    if (s.degree < 1 || n < static_cast<size_t>(s.degree) + 1 || s.knots.size() != n + s.degree + 1)
        return false;
    if (!s.weights.empty() && s.weights.size() != n)
        return false;
    // Equal neighbouring knots pass, as repeated knots are ordinary in a spline; only a step back
    // fails.
    for (size_t i = 0; i < s.knots.size(); ++i)
        if (!std::isfinite(s.knots[i]) || (i > 0 && s.knots[i] < s.knots[i - 1]))
            return false;
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(s.control[i].x()) || !std::isfinite(s.control[i].y()))
            return false;
        // Written as a negated test so that a NaN weight fails too.
        if (!s.weights.empty() && !(s.weights[i] > 0 && std::isfinite(s.weights[i])))
            return false;
    }
    // The curve runs from knots[degree] to knots[n]; this makes sure that at least one span there
    // has a length.
    return s.knots[s.degree] < s.knots[n];
}

// The point at parameter t of span k (knots[k] <= t <= knots[k + 1]).
QPointF deBoor(const DXF_Spline_Data& s, size_t k, double t)
{
    const auto [x, y] = Geometrie::DeBoor_Point(
        s.degree, s.knots,
        [&](size_t i) {
            return std::pair { s.control[i].x(), s.control[i].y() };
        },
        [&](size_t i) { return s.weights.empty() ? 1.0 : s.weights[i]; }, k, t);
    return { x, y };
}

std::vector<QPointF> throughFitPoints(const std::vector<QPointF>& fit)
{
    if (fit.size() < 2)
        return {};
    vk::Array<double> px, py, x, y;
    for (const QPointF& f : fit) {
        // One bad point gives up the whole curve rather than bending it past the gap.
        if (!std::isfinite(f.x()) || !std::isfinite(f.y()))
            return {};
        px.Append(f.x());
        py.Append(f.y());
    }
    Echantillonne_Spline(px, py, x, y);
    std::vector<QPointF> out;
    out.reserve(static_cast<size_t>(x.Count()));
    for (int64_t i = 0; i <= x.LastIndex(); ++i)
        out.emplace_back(x(i), y(i));
    return out;
}

} // namespace

std::vector<QPointF> DXF_Spline_Points(const DXF_Spline_Data& s)
{
    // Fit points count only here: once there is a control point they are ignored, even if the data
    // then prove invalid.
    if (s.control.empty())
        return throughFitPoints(s.fit);
    if (!valid(s))
        return {};
    const auto p = static_cast<size_t>(s.degree);
    const size_t n = s.control.size();
    size_t spans = 0;
    for (size_t k = p; k < n; ++k)
        spans += s.knots[k] < s.knots[k + 1] ? 1 : 0;
    // Up to 128 spans get the full 32 steps; 200 spans get 4096 / 200 = 20 each. Beyond 4096 spans
    // each still gets one step, so the total then grows with the spans.
    const int perSpan
        = static_cast<int>(std::clamp<size_t>(Most_Points / std::max<size_t>(spans, 1), 1, Points_Per_Span));
    std::vector<QPointF> out;
    for (size_t k = p; k < n; ++k) {
        const double t0 = s.knots[k], t1 = s.knots[k + 1];
        // A repeated knot makes a span of no length, which adds no points.
        if (!(t0 < t1))
            continue;
        // Only the first span gives its start point; a later one starts at the parameter where the
        // one before ended. Two spans of 32 steps give 33 + 32 = 65 points.
        for (int j = out.empty() ? 0 : 1; j <= perSpan; ++j)
            out.push_back(deBoor(s, k, t0 + (t1 - t0) * j / perSpan));
    }
    return out;
}

} // namespace DXF_Module
