#include "geometry/core/Geometrie_EndDirections.h"

#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/Array.h"

#include <cmath>

namespace Geometrie {

namespace {

// Step of the ellipse's parameter to the second point of an elliptic arc's end chord.
constexpr double Pas_Corde = 0.06;

double Angle_Tangente_Arc(const Objet_Arc& arc, bool atStart)
{
    const double a1 = arc.Parametre_Angle(arc.Angle_Depart());
    const double a2 = arc.Parametre_Angle(arc.Angle_Depart() + arc.Balayage());
    const bool positive = a2 - a1 > 0.0;
    if (std::abs(arc.Rayon_X() - arc.Rayon_Y()) < Objet_Arc::Tolerance_Cercle) {
        if (atStart)
            return positive ? a1 + Quart_Tour : a1 - Quart_Tour;
        return positive ? a2 - Quart_Tour : a2 + Quart_Tour;
    }
    const double d = positive ? Pas_Corde : -Pas_Corde;
    if (atStart)
        return Angle2Pt(arc.Point_Parametre(a1), arc.Point_Parametre(a1 + d));
    return Angle2Pt(arc.Point_Parametre(a2), arc.Point_Parametre(a2 - d));
}

} // namespace

double Angle_Tangente_Points(const vk::Array<double>& X, const vk::Array<double>& Y, bool atStart)
{
    if (atStart)
        return Angle2Pt(X(0), Y(0), X(1), Y(1));
    const int64_t n = X.LastIndex();
    return Angle2Pt(X(n), Y(n), X(n - 1), Y(n - 1));
}

// The kinds are tried in this order: the segment (its subclasses included), the arc, the spline,
// the polygon (Bezier curves included). A spline turns along its computed curve.
double Angle_Tangente(const vk::Ref<Objet_Dessin>& object, bool atStart)
{
    Objet_Dessin& o = *object; // a nil object fails here, as reading its points would
    if (dynamic_cast<Objet_Line*>(&o)) {
        const int i = atStart ? 0 : 1;
        return Angle2Pt(o.LPointsX(i), o.LPointsY(i), o.LPointsX(1 - i), o.LPointsY(1 - i));
    }
    if (auto* arc = dynamic_cast<Objet_Arc*>(&o))
        return Angle_Tangente_Arc(*arc, atStart);
    if (auto* spline = dynamic_cast<Objet_Spline*>(&o))
        return Angle_Tangente_Points(spline->LocalPointsX, spline->LocalPointsY, atStart);
    if (dynamic_cast<Objet_Polygon*>(&o))
        return Angle_Tangente_Points(o.LPointsX, o.LPointsY, atStart);
    return 0.0;
}

} // namespace Geometrie
