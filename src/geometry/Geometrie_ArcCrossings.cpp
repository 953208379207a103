#include "geometry/Geometrie_ArcCrossings.h"

#include "geometry/Geometrie_Core.h"
#include "geometry/Geometrie_LineCrossings.h"
#include "geometry/Geometrie_PointTests.h"
#include "geometry/Geometrie_State.h"
#include "model/Objet_Arc.h"
#include "platform/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

namespace {

// A crossing with a radius counts when it lies on the radius within this distance.
constexpr double Tolerance_Rayon = 0.0001;

// The crossings of the line (x1, y1)-(x2, y2) with the whole ellipse of the arc, written into
// the module points; the module points are left as they are when the line misses the ellipse.
void Croisements_Ellipse(const Objet_Arc& arc, double x1, double y1, double x2, double y2)
{
    const double cx = arc.Centre_X();
    const double cy = arc.Centre_Y();
    const double rx = arc.Rayon_X();
    const double ry = arc.Rayon_Y();

    if (!(std::abs(x1 - x2) > Tolerance)) {
        // Vertical: only within the arc's box; the first crossing is the upper one.
        if (arc.Min_x <= x1 && x1 <= arc.Max_x) {
            const double h = std::sqrt((1.0 - (x1 - cx) * (x1 - cx) / (rx * rx)) * ry * ry);
            X_Inter1 = x1;
            Y_Inter1 = cy - h;
            X_Inter2 = x1;
            Y_Inter2 = cy + h;
        }
        return;
    }
    if (std::abs(y1 - y2) < Tolerance) {
        // Horizontal: the y of the registers stays that of the line's own points.
        const double t = (1.0 - (y1 - cy) * (y1 - cy) / (ry * ry)) * rx * rx;
        if (t > 0.0) {
            X_Inter1 = cx + std::sqrt(t);
            X_Inter2 = cx - std::sqrt(t);
        }
        return;
    }
    // Sloped: the crossing with the greater x first; a tangent line does not cross.
    const double m = (y2 - y1) / (x2 - x1);
    const double k = (y1 - cy) - m * (x1 - cx);
    const double a = 1.0 / (rx * rx) + m * m / (ry * ry);
    const double b = 2.0 * m * k / (ry * ry);
    const double c = k * k / (ry * ry) - 1.0;
    const double d = b * b - 4.0 * a * c;
    if (!(d > 0.0))
        return;
    const double s = std::sqrt(d);
    const double u1 = (s - b) * 0.5 / a;
    const double u2 = -(s + b) * 0.5 / a;
    X_Inter1 = cx + u1;
    Y_Inter1 = cy + m * u1 + k;
    X_Inter2 = cx + u2;
    Y_Inter2 = cy + m * u2 + k;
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
    VK_TRY
    {
        const double x1 = X_Inter1;
        const double y1 = Y_Inter1;
        const double x2 = X_Inter2;
        const double y2 = Y_Inter2;
        Croisements_Ellipse(*arc, x1, y1, x2, y2);

        Tab_X_Inter.RemoveAll();
        Tab_Y_Inter.RemoveAll();
        if (Point_In_Arc(X_Inter1, Y_Inter1, arc))
            Ajoute_Croisement(X_Inter1, Y_Inter1);
        if (Point_In_Arc(X_Inter2, Y_Inter2, arc))
            Ajoute_Croisement(X_Inter2, Y_Inter2);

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
    }
    VK_CATCH("WDessin:Intersection_Ligne_Arc", int64_t(-1))
}

} // namespace Geometrie
