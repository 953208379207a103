#pragma once

// The point of a rational B-spline at a parameter, by de Boor's algorithm on its control points in
// homogeneous form (each multiplied by its weight) and divided back. Kept to the standard library
// so that the DXF import and the converter program, which both step the splines a file gives,
// evaluate them by the one routine.

#include <cstddef>
#include <utility>
#include <vector>

namespace Geometrie {

// The point at t of the spline of that degree and knots, t within span k (knots[k] <= t <=
// knots[k + 1], degree <= k < number of control points). `control(i)` gives control point i as
// a pair (x, y), `weight(i)` its weight. A knot interval of no length adds nothing; a point of
// weight 0 is taken as it is.
template <class Control, class Weight>
std::pair<double, double> DeBoor_Point(int degree, const std::vector<double>& knots, const Control& control,
    const Weight& weight, size_t k, double t)
{
    struct Homogeneous {
        double x, y, w;
    };
    const auto p = static_cast<size_t>(degree);
    std::vector<Homogeneous> d(p + 1);
    for (size_t j = 0; j <= p; ++j) {
        const size_t i = k - p + j;
        const double w = weight(i);
        const auto [x, y] = control(i);
        d[j] = { x * w, y * w, w };
    }
    for (size_t r = 1; r <= p; ++r) {
        for (size_t j = p; j >= r; --j) {
            const size_t i = k - p + j;
            const double span = knots[i + p + 1 - r] - knots[i];
            const double a = span == 0 ? 0 : (t - knots[i]) / span;
            d[j] = { (1 - a) * d[j - 1].x + a * d[j].x, (1 - a) * d[j - 1].y + a * d[j].y,
                (1 - a) * d[j - 1].w + a * d[j].w };
        }
    }
    const Homogeneous& h = d[p];
    return h.w == 0 ? std::pair { h.x, h.y } : std::pair { h.x / h.w, h.y / h.w };
}

} // namespace Geometrie
