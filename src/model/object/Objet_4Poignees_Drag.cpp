// Dragging a box by its handles: a corner of a box turned or not, the rounded rectangle's
// corner-diameter handle, and the shapes that the box and circle tools draw out from their
// centre, their diameter, their radius or three points; freely, or squared while the
// constraint holds.
//
// A turned box is worked on in its own axes: the cursor is brought into them, the new shape is
// found there, and only its centre goes back into the drawing. The defining points are then the
// unturned box of that centre and size (Min_Max orders them and rebuilds the corners).

#include "model/object/Objet_4Poignees.h"

#include "common/Contexte_Dessin.h"
#include "common/DrawingWindowDoor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "geometry/core/Geometrie_Cercle.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/boxes/Objet_RRect.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Sides that differ by no more than this already make a square.
constexpr double Tolerance_Carre = 0.00001;

// The corner a held corner becomes when the box is flipped across its own y axis (left and right
// exchange) or across its own x axis (top and bottom exchange).
constexpr std::array<int64_t, 4> Coin_Gauche_Droite = { 1, 0, 3, 2 };
constexpr std::array<int64_t, 4> Coin_Haut_Bas = { 3, 2, 1, 0 };

QPointF Centre(const Objet_4Poignees& box)
{
    return QPointF((box.LPointsX(0) + box.LPointsX(1)) / 2.0, (box.LPointsY(0) + box.LPointsY(1)) / 2.0);
}

// A drawing point as an offset from the box's centre along the box's own axes.
QPointF Vers_Axes_Boite(const Objet_4Poignees& box, double x, double y)
{
    const QPointF c = Centre(box);
    double u = x - c.x();
    double v = y - c.y();
    Geometrie::Rotation_Inverse(u, v, box.angle);
    return QPointF(u, v);
}

// An offset along the box's own axes from its centre, as a drawing point.
QPointF Vers_Dessin(const Objet_4Poignees& box, QPointF offset)
{
    double u = offset.x();
    double v = offset.y();
    Geometrie::Rotation_Point(u, v, box.angle);
    return Centre(box) + QPointF(u, v);
}

// Corner k (0 to 3) of a box of width w and height h, from its centre along its own axes.
QPointF Coin_Axes_Boite(int64_t k, double w, double h)
{
    const double sx = k == 1 || k == 2 ? 0.5 : -0.5;
    const double sy = k == 2 || k == 3 ? 0.5 : -0.5;
    return QPointF(sx * w, sy * h);
}

// The defining points of the box centred on `centre` whose diagonal, along its own axes, is
// (w, h); they come out in either order, Min_Max orders them.
void Pose_Centre_Diagonale(Objet_4Poignees& box, QPointF centre, double w, double h)
{
    box.LPointsX(0) = centre.x() - w / 2.0;
    box.LPointsY(0) = centre.y() - h / 2.0;
    box.LPointsX(1) = centre.x() + w / 2.0;
    box.LPointsY(1) = centre.y() + h / 2.0;
}

// Whether a handle index of an unturned box names a defining point (0 or 1).
bool Nomme_Point(int64_t index)
{
    return index == 0 || index == 1;
}

// Mirrors the coordinate that the handle does not move about `centre`: the other one of the pair
// `P` (X0 and X1, or Y0 and Y1) takes the mirror image of the one the handle names.
void Reflete_Autre(vk::Array<double>& P, int64_t handle, double centre)
{
    const int64_t tenu = handle == 0 ? 0 : 1;
    P(1 - tenu) = 2.0 * centre - P(tenu);
}

// ---- The creation modes.

// The tool drawing this box out in the front drawing; 0 when no tool is creating.
int64_t Outil_Creation()
{
    const Contexte_Dessin contexte = Contexte_Dessin_Courant();
    if (!contexte.ouvert || !contexte.fl_Create)
        return 0;
    return contexte.Outil_Choisi();
}

// Rectangle or rounded rectangle from its centre: the box grows symmetrically about its centre.
void Trace_Depuis_Centre(Objet_4Poignees& box, double x, double y)
{
    const QPointF c = Centre(box);
    if (box.HandleX() >= 0) {
        box.LPointsX(box.HandleX() == 0 ? 0 : 1) = x;
        Reflete_Autre(box.LPointsX, box.HandleX(), c.x());
    }
    if (box.HandleY() >= 0) {
        box.LPointsY(box.HandleY() == 0 ? 0 : 1) = y;
        Reflete_Autre(box.LPointsY, box.HandleY(), c.y());
    }
}

// Circle tools: the box becomes the square around the circle that the tool defines.
void Trace_Cercle(Objet_4Poignees& box, int64_t tool, double x, double y)
{
    QPointF centre;
    double r = 0.0;
    if (tool == Module1::Outil_Cercle_Diametre) {
        // The diameter from the mouse-down point to the cursor.
        centre = (QPointF(Geometrie::X_Depart, Geometrie::Y_Depart) + QPointF(x, y)) * 0.5;
        r = Geometrie::Distance(centre, QPointF(x, y));
    } else if (tool == Module1::Outil_Cercle_Rayon) {
        // The centre stays; the cursor is on the circle.
        centre = Centre(box);
        r = Geometrie::Distance(centre, QPointF(x, y));
    } else {
        // The tool keeps the points clicked so far in the first selected object; the cursor
        // plays no part.
        const Objet_Dessin& points = windowdoor::FrontToolPoints();
        const QPointF p0(points.LPointsX(0), points.LPointsY(0));
        const std::optional<QPointF> found = Geometrie::Centre_Trois_Points(p0,
            QPointF(points.LPointsX(1), points.LPointsY(1)), QPointF(points.LPointsX(2), points.LPointsY(2)));
        if (found) {
            centre = *found;
            r = Geometrie::Distance(centre, p0);
        } else {
            // Three points on one line: no circle yet; the next mouse move tries again.
            vk::ui().beep();
        }
    }
    Pose_Centre_Diagonale(box, centre, 2.0 * r, 2.0 * r);
}

// ---- The handles.

// Moves a defining coordinate of an unturned box; an index that names no defining point
// leaves it.
void Tire_Coordonnee(vk::Array<double>& P, int64_t handle, double value)
{
    if (Nomme_Point(handle))
        P(handle) = value;
}

// The rounded rectangle's corner-diameter handle, held as (2, 2): sets the two corner diameters.
// False, changing nothing, for any other handle or kind.
bool Tire_Diametres_Coins(Objet_4Poignees& box, double x, double y)
{
    if (box.HandleX() != 2 || box.HandleY() != 2)
        return false;
    auto* rrect = dynamic_cast<Objet_RRect*>(&box);
    if (!rrect)
        return false;
    // The handle is the centre of the ellipse that rounds corner 0, at (-(W - Diam1) / 2,
    // -(H - Diam2) / 2) from the box's centre along its axes: solved for the diameters, it stays
    // under the cursor. The diameters stay within the box: no more than the side, no less than 0.
    const double w = BoxWidth(box);
    const double h = BoxHeight(box);
    const QPointF cursor = Vers_Axes_Boite(box, x, y);
    rrect->Diam1 = std::clamp(w + 2.0 * cursor.x(), 0.0, w);
    rrect->Diam2 = std::clamp(h + 2.0 * cursor.y(), 0.0, h);
    return true;
}

// A corner of an unturned box, held by the indices of its defining x and y.
void Tire_Coin_Droit(Objet_4Poignees& box, double x, double y)
{
    // The other defining point stays; when the corner crosses it, Min_Max exchanges the pair and
    // the index together, so the same handle stays under the cursor.
    Tire_Coordonnee(box.LPointsX, box.HandleX(), x);
    Tire_Coordonnee(box.LPointsY, box.HandleY(), y);
}

// A corner of a turned box, held by its corner number: the opposite corner stays in the
// drawing, the angle stays, and the centre moves to the middle of the new diagonal. Any other
// handle changes nothing.
void Tire_Coin_Tourne(Objet_4Poignees& box, double x, double y)
{
    const int64_t k = box.HandleX();
    if (k < 0 || k > 3)
        return;
    const double w = BoxWidth(box);
    const double h = BoxHeight(box);
    // Along the box's axes: the fixed corner, the diagonal from the held corner to it before and
    // after the move.
    const QPointF fixe = Coin_Axes_Boite((k + 2) % 4, w, h);
    const QPointF avant = fixe - Coin_Axes_Boite(k, w, h);
    const QPointF cursor = Vers_Axes_Boite(box, x, y);
    const QPointF apres = fixe - cursor;
    Pose_Centre_Diagonale(box, Vers_Dessin(box, (fixe + cursor) / 2.0), apres.x(), apres.y());

    // Min_Max renumbers the corners in their fixed order: when the held corner crossed a side of
    // the fixed one, it now has the number of the corner it became. A diagonal of exactly zero
    // width or height has crossed nothing.
    int64_t corner = k;
    if (apres.x() * avant.x() < 0.0)
        corner = Coin_Gauche_Droite[corner];
    if (apres.y() * avant.y() < 0.0)
        corner = Coin_Haut_Bas[corner];
    box.SetHandleX(corner);
}

// The handle held, outside any creation.
void Tire_Poignee(Objet_4Poignees& box, double x, double y)
{
    if (Tire_Diametres_Coins(box, x, y))
        return;
    if (box.Est_Tourne())
        Tire_Coin_Tourne(box, x, y);
    else
        Tire_Coin_Droit(box, x, y);
}

// ---- Squaring.

// Cuts a side of an unturned box by `excess`: the coordinate the handle holds moves towards the
// other one of the pair, so the corner opposite the handle stays. A handle that holds no
// coordinate of the pair leaves the side as it is.
void Raccourcit(vk::Array<double>& P, int64_t handle, double excess)
{
    if (!Nomme_Point(handle))
        return;
    double& tenu = P(handle);
    const double autre = P(1 - handle);
    tenu = tenu > autre ? tenu - excess : tenu + excess;
}

// Squares an unturned box, ordered by Min_Max, on the corner opposite the held one: the longer
// side is cut to the length of the shorter. The sides are those of the defining points, which
// the bounding box equals up to the rounding of the corner computation: the square comes out
// exact.
void Equarrit_Droit(Objet_4Poignees& box)
{
    const double w = BoxWidth(box);
    const double h = BoxHeight(box);
    if (std::abs(w - h) <= Tolerance_Carre)
        return;
    if (w > h)
        Raccourcit(box.LPointsX, box.HandleX(), w - h);
    else
        Raccourcit(box.LPointsY, box.HandleY(), h - w);
}

// Squares a turned box, ordered by Min_Max, whose corner HandleX() is held: the corner opposite
// stays in the drawing and the longer side is cut to the length of the shorter. A side of zero
// length gives no square: the box stays as it is.
void Equarrit_Tourne(Objet_4Poignees& box)
{
    const double w = BoxWidth(box);
    const double h = BoxHeight(box);
    const double cote = std::min(w, h);
    if (!(cote > 0.0))
        return;
    const int64_t fixe = (box.HandleX() + 2) % 4;
    const QPointF centre = Coin_Axes_Boite(fixe, w, h) - Coin_Axes_Boite(fixe, cote, cote);
    Pose_Centre_Diagonale(box, Vers_Dessin(box, centre), cote, cote);
}

} // namespace

void Objet_4Poignees::Modifie(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;

        // While a tool draws this box out, the tool decides its shape.
        const int64_t tool = Outil_Creation();
        if (tool == Module1::Outil_Rect_Centre || tool == Module1::Outil_RRect_Centre)
            Trace_Depuis_Centre(*this, x, y);
        else if (tool == Module1::Outil_Cercle_Diametre || tool == Module1::Outil_Cercle_Rayon
            || tool == Module1::Outil_Cercle_Trois_Points)
            Trace_Cercle(*this, tool, x, y);
        else
            Tire_Poignee(*this, x, y);

        Min_Max();
    }
    VK_CATCH("Objet_4Poignees:Modifie")
}

void Objet_4Poignees::Modifie_Contraint(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        // The corner-diameter handle has no square to keep: it follows the cursor as when free.
        if (Tire_Diametres_Coins(*this, x, y)) {
            Min_Max();
            return;
        }

        // The rectangle tool drawing from the centre makes the square centred on the mouse-down
        // point: the box is built from that point to the cursor, squared, then mirrored about it.
        const bool depuisCentre = Outil_Creation() == Module1::Outil_Rect_Centre;
        const QPointF depart(Geometrie::X_Inter1, Geometrie::Y_Inter1);
        if (!Est_Tourne()) {
            if (depuisCentre) {
                if (Nomme_Point(HandleX()))
                    LPointsX(1 - HandleX()) = depart.x();
                if (Nomme_Point(HandleY()))
                    LPointsY(1 - HandleY()) = depart.y();
            }
            Tire_Coin_Droit(*this, x, y);
            Min_Max();
            Equarrit_Droit(*this);
        } else if (HandleX() >= 0 && HandleX() <= 3) {
            Tire_Coin_Tourne(*this, x, y);
            Min_Max();
            Equarrit_Tourne(*this);
        }
        if (depuisCentre) {
            Reflete_Autre(LPointsX, HandleX(), depart.x());
            Reflete_Autre(LPointsY, HandleY(), depart.y());
        }
        Min_Max();
    }
    VK_CATCH("Objet_4Poignees:DoModifie_Contraint")
}
