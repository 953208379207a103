/*
 * Finds the points a radius or diameter dimension runs between, by crossing a circle with the line
 * from its centre through the cursor and sorting the two crossings by distance.
 */
#include "drawing/dimensions/RadiusDiameter_Construction.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "model/object/Objet_Dessin.h"

namespace Cotes {

std::optional<Construction_Rayon_Diametre> Construit_Rayon_Diametre(
    const Objet_Dessin& rectangle, bool diametre, double x, double y)
{
    Construction_Rayon_Diametre c;
    c.C = QPointF((rectangle.Min_x + rectangle.Max_x) / 2, (rectangle.Min_y + rectangle.Max_y) / 2);
    c.r = (rectangle.Max_x - rectangle.Min_x) / 2;
    // These globals carry the line's two points into the intersection call and its crossings out,
    // so they must be set just before it and read after it succeeds.
    Geometrie::X_Inter1 = c.C.x();
    Geometrie::Y_Inter1 = c.C.y();
    Geometrie::X_Inter2 = x;
    Geometrie::Y_Inter2 = y;
    if (!Geometrie::Intersection_Ligne_Oval(c.C.x(), c.C.y(), c.r, c.r, 0))
        return std::nullopt;
    const QPointF a(Geometrie::X_Inter1, Geometrie::Y_Inter1);
    const QPointF b(Geometrie::X_Inter2, Geometrie::Y_Inter2);
    const double dA = Geometrie::Distance(a.x(), a.y(), x, y);
    const double dB = Geometrie::Distance(b.x(), b.y(), x, y);
    c.N = dB > dA ? a : b;
    c.F = dB > dA ? b : a;
    c.S = diametre ? c.F : c.C;
    return c;
}

} // namespace Cotes
