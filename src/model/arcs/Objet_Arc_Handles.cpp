// Reshaping an arc with the mouse: the rubber band of the three arc tools while a new arc is
// drawn out, and the drag of the grabbed handle (start, end or middle), free or held to the
// constraint angles.

#include "model/arcs/Objet_Arc.h"

#include "common/Contexte_Dessin.h"
#include "common/DrawingWindowDoor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_ToolNumbers.h"
#include "geometry/core/Geometrie_Cercle.h"
#include "geometry/core/Geometrie_Contrainte.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <optional>

namespace {

// Sweeps (radians) below this may still change their sense when an end is dragged back across
// the start.
constexpr double Petit_Balayage = 0.7853981633974483;
// An ellipse whose radii the middle handle brings this close becomes a circle unless kept apart.
constexpr double Ecart_Ellipse = 0.00002;

// The new sweep (radians) of an arc whose end follows the direction `cursor` (radians, from
// the centre), for the start angle `start` and the present sweep `sweep` (radians). The sweep
// keeps its sense unless it is small and the sense memory does not hold it; the memory is
// updated as the drag goes.
double Balayage_Vers(double cursor, double start, double sweep, int8_t& memory)
{
    // L reaches the cursor turning towards growing angles, M the other way; L - M is a turn.
    double L;
    double M;
    if (cursor > start) {
        L = cursor - start;
        M = L - Geometrie::Tour;
    } else {
        M = cursor - start;
        L = M + Geometrie::Tour;
    }
    if (sweep >= 0.0) {
        if (memory == 1) {
            memory = L >= sweep ? 1 : -1;
            return L;
        }
        if (sweep < Petit_Balayage && sweep < L && L > std::abs(M))
            return M;
        if (L > sweep)
            memory = 1;
        return L;
    }
    if (memory == -1) {
        memory = sweep >= M ? -1 : 1;
        return M;
    }
    if (std::abs(sweep) < Petit_Balayage && sweep > M && std::abs(M) > L)
        return L;
    if (sweep > M)
        memory = -1;
    return M;
}

// The sweep (radians) from the direction K through M to Z about the centre: the way that passes
// the middle point.
double Balayage_Trois_Points(double K, double M, double Z)
{
    if ((K < M && M < Z) || (K > M && M > Z))
        return Z - K;
    if (K > Z)
        return Geometrie::Tour - std::abs(K - Z);
    return std::abs(K - Z) - Geometrie::Tour;
}

// Sets the six geometric values at once.
void Pose(Objet_Arc& arc, QPointF centre, double rx, double ry, double start, double sweep)
{
    arc.LPointsX(0) = centre.x();
    arc.LPointsY(0) = centre.y();
    arc.LPointsX(1) = rx;
    arc.LPointsY(2) = ry;
    arc.LPointsY(1) = start;
    arc.LPointsX(2) = sweep;
}

// Arc of ellipse tool: a quarter of an ellipse from the first click (x0, y0) to the cursor, its
// centre at a corner of the box the two points span.
void Trace_Quart_Ellipse(Objet_Arc& arc, double x0, double y0, double x, double y)
{
    const QPointF centre = Module1::Is_Option_Key() ? QPointF(x, y0) : QPointF(x0, y);
    double rx = std::abs(x - x0);
    double ry = std::abs(y - y0);
    const double start = Geometrie::Angle2Pt(centre, QPointF(x0, y0)) * Geometrie::Degres_Par_Radian;
    double sweep = Geometrie::Angle2Pt(centre, QPointF(x, y)) * Geometrie::Degres_Par_Radian - start;
    if (rx == 0.0 || ry == 0.0) {
        rx = 0.0;
        ry = 0.0;
    } else if (std::abs(std::round(sweep)) != 90.0) {
        // Both points lie on the axes through the centre: the quarter between them.
        sweep = std::round(start) == 0.0 ? -90.0 : 90.0;
    }
    Pose(arc, centre, rx, ry, start, sweep);
}

// Arc by diameter tool: half a circle from the first click, whose diameter ends at the cursor.
void Trace_Demi_Cercle(Objet_Arc& arc, double x0, double y0, double x, double y)
{
    const QPointF centre((x0 + x) / 2.0, (y0 + y) / 2.0);
    const double r = Geometrie::Distance(x0, y0, x, y) / 2.0;
    Pose(arc, centre, r, r, Geometrie::Angle2Pt(centre, QPointF(x0, y0)) * Geometrie::Degres_Par_Radian,
        Module1::Is_Option_Key() ? -180.0 : 180.0);
}

// Arc by three points tool: the arc from the first point through the second to the third. Three
// points on one line beep and give the arc of radius 0 at the origin.
void Trace_Trois_Points(Objet_Arc& arc, const Objet_Dessin& points)
{
    const double x1 = points.LPointsX(0);
    const double y1 = points.LPointsY(0);
    const double x2 = points.LPointsX(1);
    const double y2 = points.LPointsY(1);
    const double x3 = points.LPointsX(2);
    const double y3 = points.LPointsY(2);
    std::optional<QPointF> centre
        = Geometrie::Centre_Trois_Points(QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3));
    double r = 0.0;
    if (centre) {
        r = std::sqrt((x1 - centre->x()) * (x1 - centre->x()) + (y1 - centre->y()) * (y1 - centre->y()));
    } else {
        vk::ui().beep();
        centre = QPointF(0.0, 0.0);
    }
    const double K = Geometrie::Angle2Pt(centre->x(), centre->y(), x1, y1);
    const double M = Geometrie::Angle2Pt(centre->x(), centre->y(), x2, y2);
    const double Z = Geometrie::Angle2Pt(centre->x(), centre->y(), x3, y3);
    Pose(arc, *centre, r, r, K / Geometrie::Pi * 180.0,
        Geometrie::Degres_Par_Radian * Balayage_Trois_Points(K, M, Z));
}

// Middle handle: the radii change, the centre and the angles stay.
void Tire_Milieu(Objet_Arc& arc, double x, double y)
{
    const double xc = arc.Centre_X();
    const double yc = arc.Centre_Y();
    if (std::abs(arc.Rayon_X() - arc.Rayon_Y()) < Objet_Arc::Tolerance_Cercle) {
        const double r = std::sqrt((xc - x) * (xc - x) + (yc - y) * (yc - y));
        arc.LPointsX(1) = r;
        arc.LPointsY(2) = r;
        return;
    }
    // Each radius changes by the change of distance along its own axis.
    const QPointF handle = arc.Position_Poignee(3);
    arc.LPointsX(1)
        = arc.Rayon_X() + Geometrie::Distance(xc, yc, x, yc) - Geometrie::Distance(xc, yc, handle.x(), yc);
    arc.LPointsY(2)
        = arc.Rayon_Y() + Geometrie::Distance(xc, yc, xc, y) - Geometrie::Distance(xc, yc, xc, handle.y());
    // It stays an ellipse, so that the handle keeps behaving as one.
    if (std::abs(arc.Rayon_X() - arc.Rayon_Y()) < Objet_Arc::Tolerance_Cercle)
        arc.LPointsY(2) = arc.Rayon_X() + Ecart_Ellipse;
}

// End handle (or, described from the end, the start): the new sweep in degrees of an arc from
// `start` over `sweep` (degrees) whose end follows the cursor.
double Balayage_Tire(Objet_Arc& arc, double start, double sweep, double x, double y)
{
    const double cursor = Geometrie::Angle2Pt(arc.Centre_X(), arc.Centre_Y(), x, y);
    return Balayage_Vers(cursor, start / 180.0 * Geometrie::Pi, sweep / 180.0 * Geometrie::Pi, arc.Option1)
        * Geometrie::Degres_Par_Radian;
}

} // namespace

void Objet_Arc::Modifie(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;

        // While a drawing tool is drawing out this arc, it is rebuilt from the tool's points.
        const Contexte_Dessin contexte = Contexte_Dessin_Courant();
        const bool creating = contexte.ouvert && contexte.fl_Create;
        const int64_t tool = creating ? contexte.Outil_Choisi() : 0;
        if (creating && tool == Module1::Outil_Arc_Ellipse) {
            Trace_Quart_Ellipse(*this, Geometrie::X_Depart, Geometrie::Y_Depart, x, y);
        } else if (creating && tool == Module1::Outil_Arc_Diametre) {
            Trace_Demi_Cercle(*this, Geometrie::X_Depart, Geometrie::Y_Depart, x, y);
        } else if (creating && tool == Module1::Outil_Arc_Trois_Points) {
            // The tool keeps the points clicked so far in the first selected object.
            Trace_Trois_Points(*this, windowdoor::FrontToolPoints());
        } else if (HandleX() >= 3) {
            Tire_Milieu(*this, x, y);
        } else if (HandleX() == 1) {
            // The start follows the cursor and the end stays: drag the end of the arc as seen
            // from its end, then describe it from its start again.
            const double fromEnd = Angle_Depart() + Balayage();
            const double sweep = Balayage_Tire(*this, fromEnd, -Balayage(), x, y);
            LPointsY(1) = fromEnd + sweep;
            LPointsX(2) = -sweep;
        } else {
            LPointsX(2) = Balayage_Tire(*this, Angle_Depart(), Balayage(), x, y);
        }

        Min_Max();
        // The hatch or texture segments no longer fit.
        Rares_Ecrits().baseX0 = -1.0;
    }
    VK_CATCH("Objet_Arc:Modifie")
}

void Objet_Arc::Modifie_Contraint(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        const double x1 = Geometrie::X_Inter1;
        const double y1 = Geometrie::Y_Inter1;
        // The table angle, or its opposite, nearest to the cursor's direction from the reference
        // point. Without constraint angles there is no direction to hold to: the cursor leads.
        const std::optional<double> direction = Geometrie::Direction_Contrainte(
            Geometrie::Angle2Pt(x1, y1, x, y) * Geometrie::Degres_Par_Radian, Module1::Tab_ConstrainAngles);
        if (!direction) {
            Modifie(x, y);
            return;
        }
        const double theta = *direction;

        // The point of that direction with the cursor's x when the cursor lies further away in
        // x, otherwise with its y. Unlike Geometrie::Point_Sur_Direction, a direction held near
        // vertical while x leads is not brought back to the reference point's y: the point stays
        // on the chosen direction, however far along it.
        const double dx = x - x1;
        const double dy = y - y1;
        double px;
        double py;
        if (std::abs(dx) > std::abs(dy)) {
            px = dx + x1;
            py = dx * std::tan(theta) + y1;
        } else {
            py = y1 + dy;
            // A horizontal direction (0, 180 or 360) has no point at another y: keep the x.
            const double tangent = std::tan(theta);
            px = std::abs(tangent) > Geometrie::Tolerance ? dy / tangent + x1 : x1;
        }
        Modifie(px, py);
    }
    VK_CATCH("Objet_Arc:DoModifie_Contraint")
}
