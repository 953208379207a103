#include "geometry/core/Geometrie_Measures.h"

#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/pointlists/Objet_Polygon.h"

#include <cmath>

namespace Geometrie {

namespace {

// The wanted step of the measuring outline; the flattening holds it within its own bounds.
constexpr double Pas_Mesure = 0.0001;

} // namespace

double Longueur_Arc(double cx, double cy, double rx, double ry, double start, double end)
{
    if (std::abs(rx - ry) < Tolerance)
        return std::abs(end - start) / Degres_Par_Radian * rx;

    const double t1 = Angle_equi_ellipse(start / Degres_Par_Radian, rx, ry);
    const double t2 = Angle_equi_ellipse(end / Degres_Par_Radian, rx, ry);
    // The box form refuses an arc it cannot sample in bounded work (values that are no numbers,
    // or a degenerate ellipse whose parameters are the huge directions themselves); measuring
    // the missing outline is then a nil-object error for the caller's handler.
    const vk::Ref<Objet_Polygon> outline
        = DoConvertOvalToPolygon(cx - rx, cy - ry, cx + rx, cy + ry, t1, t2 - t1, Pas_Mesure);
    return outline->Longueur_Objet(1.0);
}

} // namespace Geometrie
