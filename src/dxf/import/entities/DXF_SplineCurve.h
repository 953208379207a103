#pragma once

// The points of a spline as a DXF file gives it: by its control points, knots and weights (a
// non-uniform rational B-spline of any degree), or by the points it passes through alone. The
// readers that have no converter at hand for a spline (a hatch's spline edge) step it so.

#include <QPointF>

#include <vector>

namespace DXF_Module {

struct DXF_Spline_Data {
    int degree = 3;
    std::vector<double> knots;
    std::vector<QPointF> control;
    std::vector<double> weights; // one per control point, or none (all 1)
    std::vector<QPointF> fit; // the points it passes through, when it gives no control points
};

// The curve from its first parameter to its last, in the file's frame, both ends included: 32
// points per span between distinct knots (at most 4096 in all), or, for a spline of fit points
// only, the natural cubic through them. Empty when the data do not make a curve: a degree below
// 1, knots not one more than the control points and the degree, knots running back, a weight
// not above 0, or a value that is not a number.
std::vector<QPointF> DXF_Spline_Points(const DXF_Spline_Data& spline);

} // namespace DXF_Module
