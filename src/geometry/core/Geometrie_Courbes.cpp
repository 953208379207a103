/*
 * Builds curves as flat point lists that callers extend and turn in place. An ellipse sweep is cut
 * into equal pieces, each approximated by one cubic; straight pieces join at the list's last
 * point. Turning moves control points along with end points, which keeps each cubic's shape.
 */
#include "geometry/core/Geometrie_Courbes.h"

#include "geometry/core/Geometrie_Points.h"

#include <cmath>

namespace Geometrie {

std::vector<QPointF> Courbe_Ellipse(double cx, double cy, double rx, double ry, double t0, double sweep)
{
    std::vector<QPointF> curve;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)
        || !std::isfinite(t0) || !std::isfinite(sweep) || sweep == 0.0)
        return curve;
    // The 1e-9 keeps rounding from adding a piece: a full turn gives 4, not 5.
    const auto pieces = static_cast<int>(std::ceil(std::abs(sweep) / (M_PI / 2) - 1e-9));
    // A tiny sweep can round to 0 pieces, hence the minimum of 1.
    const int n = std::max(1, std::min(pieces, 64));
    // Signed like the sweep, so k turns negative on a backward sweep and the controls still follow
    // the travel.
    const double step = sweep / n;
    // The control points lie along the tangents at k times the tangent's length.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    const auto at = [&](double t) { return QPointF(cx + rx * std::cos(t), cy + ry * std::sin(t)); };
    const auto tangent = [&](double t) { return QPointF(-rx * std::sin(t), ry * std::cos(t)); };
    curve.reserve(static_cast<size_t>(1 + 3 * n));
    curve.push_back(at(t0));
    for (int i = 0; i < n; ++i) {
        const double a = t0 + step * i;
        // The last piece ends on the exact sweep end, free of accumulated rounding.
        const double b = i == n - 1 ? t0 + sweep : a + step;
        curve.push_back(at(a) + k * tangent(a));
        curve.push_back(at(b) - k * tangent(b));
        curve.push_back(at(b));
    }
    return curve;
}

void Ajoute_Segment(std::vector<QPointF>& curve, QPointF to)
{
    // With no start point yet, `to` becomes it and no piece is added.
    if (curve.empty()) {
        curve.push_back(to);
        return;
    }
    const QPointF from = curve.back();
    curve.push_back(from);
    curve.push_back(to);
    curve.push_back(to);
}

void Tourne_Courbe(std::vector<QPointF>& curve, double cx, double cy, double angle)
{
    if (curve.empty())
        return;
    vk::Array<double> X;
    vk::Array<double> Y;
    // ResizeTo takes the last index, not the count.
    X.ResizeTo(static_cast<int64_t>(curve.size()) - 1);
    Y.ResizeTo(static_cast<int64_t>(curve.size()) - 1);
    for (size_t i = 0; i < curve.size(); ++i) {
        X(static_cast<int64_t>(i)) = curve[i].x();
        Y(static_cast<int64_t>(i)) = curve[i].y();
    }
    Tourne_Points(X, Y, cx, cy, angle);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = QPointF(X(static_cast<int64_t>(i)), Y(static_cast<int64_t>(i)));
}

} // namespace Geometrie
