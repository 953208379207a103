// An elliptic arc as its ELLIPSE entity (DXF_EllipticArc.h).

#include "dxf/DXF_EllipticArc.h"

#include "dxf/DXF_SharedState.h"
#include "geometry/core/Geometrie_Core.h"

#include <algorithm>

namespace DXF_Module {

DXF_Ellipse_Form DXF_Ellipse_Of_Arc(double rx, double ry, double s, double w)
{
    // The file's y axis points up, which turns a drawing angle t into 360 - t and reverses the
    // arc's sense: the file's range starts at the drawing arc's end when the sweep is positive.
    const double start = s < 0 ? s + 360.0 : s;
    const double A = w > 0 ? 360.0 - (start + w) : 360.0 - start;
    const double B = w > 0 ? 360.0 - start : 360.0 - (start + w);
    const double a = rx * DXF_Scale;
    const double b = ry * DXF_Scale;
    constexpr double degrees = Geometrie::Degres_Par_Radian;
    if (a > b)
        return { true, a, std::max(b / a, 1e-6), Geometrie::Angle_equi_ellipse(A / degrees, a, b),
            Geometrie::Angle_equi_ellipse(B / degrees, a, b) };
    return { false, b, std::max(b > 0.0 ? a / b : 0.0, 1e-6),
        Geometrie::Angle_equi_ellipse((A - 90.0) / degrees, b, a),
        Geometrie::Angle_equi_ellipse((B - 90.0) / degrees, b, a) };
}

} // namespace DXF_Module
