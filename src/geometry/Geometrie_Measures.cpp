/*
 * Measures an arc by formula on a circle, and on an ellipse by adding the chords between the
 * points of Points_Ellipse.
 */
#include "geometry/Geometrie_Measures.h"

#include "geometry/Geometrie_Core.h"
#include "geometry/Geometrie_Flattening.h"

#include <cmath>

namespace Geometrie {

namespace {

// Points_Ellipse raises this step to 0.001 once the radii add up to 1.
constexpr double Pas_Mesure = 0.0001;

} // namespace

double Longueur_Arc(double cx, double cy, double rx, double ry, double start, double end)
{
    if (std::abs(rx - ry) < Tolerance)
        return std::abs(end - start) / Degres_Par_Radian * rx;

    const double t1 = Angle_equi_ellipse(start / Degres_Par_Radian, rx, ry);
    const double t2 = Angle_equi_ellipse(end / Degres_Par_Radian, rx, ry);
    vk::Array<double> X;
    vk::Array<double> Y;
    Points_Ellipse(cx - rx, cy - ry, cx + rx, cy + ry, t1, t2 - t1, Pas_Mesure, X, Y);
    double length = 0.0;
    // Chords add up without sign, so swapped ends still give a positive length.
    for (int64_t i = 1; i <= X.LastIndex(); ++i)
        length += Distance(X(i - 1), Y(i - 1), X(i), Y(i));
    return length;
}

} // namespace Geometrie
