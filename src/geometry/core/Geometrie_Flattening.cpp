#include "geometry/core/Geometrie_Flattening.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Geometrie {

namespace {

// Smallest step of a curve that is at least one drawing unit across.
constexpr double Pas_Minimal = 0.001;
// A last whole step this close to the end of the sweep ends the outline.
constexpr double Ecart_Fin = 0.0001;

} // namespace

double Pas_Ellipse(double rx, double ry, double step)
{
    const double c = 1.0 - 2.0 / (rx + ry);
    if (-1.0 <= c && c <= 1.0)
        return std::max(std::min(step, std::acos(c)), Pas_Minimal);
    return step;
}

bool Ellipse_Echantillonnable(
    double x1, double y1, double x2, double y2, double startAngle, double sweep, double step)
{
    for (const double v : { x1, y1, x2, y2, startAngle, sweep, step }) {
        if (!std::isfinite(v))
            return false;
    }
    if (step <= 0.0)
        return false;
    const double used = Pas_Ellipse(std::abs((x1 - x2) * 0.5), std::abs((y1 - y2) * 0.5), step);
    return std::abs(sweep) / used <= Max_Points_Ellipse;
}

void Points_Ellipse(double x1, double y1, double x2, double y2, double startAngle, double sweep, double step,
    vk::Array<double>& X, vk::Array<double>& Y)
{
    const double rx = std::abs((x1 - x2) * 0.5);
    const double ry = std::abs((y1 - y2) * 0.5);
    const double cx = (x1 + x2) * 0.5;
    const double cy = (y1 + y2) * 0.5;

    step = Pas_Ellipse(rx, ry, step);

    // Whole steps in the sweep; a sweep of 0 (or one that is not a number) has none.
    const double signedStep = std::copysign(step, sweep);
    const double wholeSteps = std::floor(sweep / signedStep);
    const int64_t n = std::isfinite(wholeSteps) && wholeSteps > 0.0 ? static_cast<int64_t>(wholeSteps) : 0;

    X = vk::Array<double>(n);
    Y = vk::Array<double>(n);
    double t = startAngle;
    X(0) = cx + rx * std::cos(t);
    Y(0) = cy + ry * std::sin(t);
    for (int64_t i = 1; i <= n; ++i) {
        t += signedStep;
        X(i) = cx + rx * std::cos(t);
        Y(i) = cy + ry * std::sin(t);
    }
    const double end = startAngle + sweep;
    if (std::abs(end - t) > Ecart_Fin) {
        X.Append(cx + rx * std::cos(end));
        Y.Append(cy + ry * std::sin(end));
    }
}

} // namespace Geometrie
