#include "geometry/intersections/Geometrie_ArcCrossings.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/intersections/Geometrie_EllipseLine.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

namespace {

// A crossing with a radius counts when it lies on the radius within this distance.
constexpr double Tolerance_Rayon = 0.0001;

// The crossings of the line (x1, y1)-(x2, y2) with the whole ellipse of the arc, written into
// the module points. False when none was computed: the module points are then left as they are.
bool Croisements_Ellipse(const Objet_Arc& arc, double x1, double y1, double x2, double y2)
{
    const double cx = arc.Centre_X();
    const double cy = arc.Centre_Y();
    const double rx = arc.Rayon_X();
    const double ry = arc.Rayon_Y();

    if (!(std::abs(x1 - x2) > Tolerance)) {
        // Vertical: only within the arc's box; the first crossing has the smaller y. A value
        // under the root that comes out negative gives points that are not numbers, which no
        // sector holds.
        if (!(arc.Min_x <= x1 && x1 <= arc.Max_x))
            return false;
        const double h = std::sqrt(Carre_Demi_Corde_Verticale(x1, cx, rx, ry));
        X_Inter1 = x1;
        Y_Inter1 = cy - h;
        X_Inter2 = x1;
        Y_Inter2 = cy + h;
        return true;
    }
    if (std::abs(y1 - y2) < Tolerance) {
        // Horizontal: the y of the registers stays that of the line's own points.
        const double t = (1.0 - (y1 - cy) * (y1 - cy) / (ry * ry)) * rx * rx;
        if (!(t > 0.0))
            return false;
        X_Inter1 = cx + std::sqrt(t);
        X_Inter2 = cx - std::sqrt(t);
        return true;
    }
    // Sloped: the crossing with the greater x first; a tangent line does not cross.
    Croisements_Ligne_Ellipse c {};
    if (!Croisements_Ellipse_Pente(x1, y1, x2, y2, cx, cy, rx, ry, c))
        return false;
    X_Inter1 = c.x1;
    Y_Inter1 = c.y1;
    X_Inter2 = c.x2;
    Y_Inter2 = c.y2;
    return true;
}

void Ajoute_Croisement(double x, double y)
{
    Tab_X_Inter.Append(x);
    Tab_Y_Inter.Append(y);
}

// Adds the crossing of the line (x1, y1)-(x2, y2) with the radius from the centre to (ex, ey)
// when it lies on that radius.
void Croisement_Rayon(double cx, double cy, double ex, double ey, double x1, double y1, double x2, double y2)
{
    if (Intersection_Ligne_Ligne(cx, cy, ex, ey, x1, y1, x2, y2)
        && Point_In_Line(X_Inter1, Y_Inter1, cx, cy, ex, ey, Tolerance_Rayon))
        Ajoute_Croisement(X_Inter1, Y_Inter1);
}

} // namespace

int64_t Intersection_Ligne_Arc(const vk::Ref<Objet_Arc>& arc, bool pie)
{
    try {
        const double x1 = X_Inter1;
        const double y1 = Y_Inter1;
        const double x2 = X_Inter2;
        const double y2 = Y_Inter2;
        const bool surEllipse = Croisements_Ellipse(*arc, x1, y1, x2, y2);

        Tab_X_Inter.RemoveAll();
        Tab_Y_Inter.RemoveAll();
        // Only crossings of the ellipse are tested: when the line misses it (or, vertical, the
        // arc's box), the module points still hold the line's own points, which are no crossing.
        if (surEllipse) {
            if (Point_In_Arc(X_Inter1, Y_Inter1, arc))
                Ajoute_Croisement(X_Inter1, Y_Inter1);
            if (Point_In_Arc(X_Inter2, Y_Inter2, arc))
                Ajoute_Croisement(X_Inter2, Y_Inter2);
        }

        if (pie) {
            // The radii end on the ellipse in the directions of the arc's two ends.
            const double cx = arc->Centre_X();
            const double cy = arc->Centre_Y();
            const QPointF start = arc->Point_Parametre(arc->Parametre_Angle(arc->Angle_Depart()));
            const QPointF end
                = arc->Point_Parametre(arc->Parametre_Angle(arc->Angle_Depart() + arc->Balayage()));
            Croisement_Rayon(cx, cy, start.x(), start.y(), x1, y1, x2, y2);
            Croisement_Rayon(cx, cy, end.x(), end.y(), x1, y1, x2, y2);
        }
        return Tab_X_Inter.LastIndex();
    } catch (const vk::RuntimeException& caught) {
        // No crossing, and lists that say the same to a caller that reads their length.
        Tab_X_Inter.RemoveAll();
        Tab_Y_Inter.RemoveAll();
        vk::reportError(&caught, QStringLiteral("WDessin:Intersection_Ligne_Arc"));
        return -1;
    }
}

} // namespace Geometrie
