#pragma once

// Point lists, module Geometrie: whether two points coincide, and turning a list of points.

#include "common/Contexte_Dessin.h"
#include "platform/base/Array.h"

#include <cmath>

namespace Geometrie {

// True when the two points lie closer than a hundredth of a screen pixel at the drawing's zoom:
// 0.01 / coefZoom of the context, or 0.01 for a context without a drawing window (or a zoom not
// above 0). Strict: points exactly at the tolerance are not equal. An error is logged
// with "Geometrie:Points_egal" and gives false.
bool Points_egal(
    double x1, double y1, double x2, double y2, const Contexte_Dessin& contexte = Contexte_Dessin_Courant());
// The tolerance of Points_egal in the context, for a caller that compares many pairs of points:
// Points_egal(x1, y1, x2, y2, contexte) is Points_egal_A(x1, y1, x2, y2, Tolerance_Points_egal(contexte)).
double Tolerance_Points_egal(const Contexte_Dessin& contexte);
inline bool Points_egal_A(double x1, double y1, double x2, double y2, double tolerance)
{
    // Distance(x1, y1, x2, y2), the same sums
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) < tolerance;
}

// Turns every point (X(i), Y(i)) about (cx, cy) by `angle` radians, as Rotate_Point turns one.
// Y must hold at least as many elements as X.
void Tourne_Points(vk::Array<double>& X, vk::Array<double>& Y, double cx, double cy, double angle);

} // namespace Geometrie
