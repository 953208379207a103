// Dragging the ends of a segment: the end grabbed follows the cursor, freely or held to the
// constraint directions, and a line drawn from its centre grows symmetrically about it.

#include "model/segments/Objet_Line.h"

#include "common/Contexte_Dessin.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_ToolNumbers.h"
#include "geometry/core/Geometrie_Contrainte.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"

#include <optional>

namespace {

// Whether the front drawing is drawing out a new object with this tool. The tool is asked for
// only while a creation runs.
bool Creation_Avec(int64_t tool, const Contexte_Dessin& contexte = Contexte_Dessin_Courant())
{
    return contexte.ouvert && contexte.fl_Create && contexte.Outil_Choisi() == tool;
}

// The recorded coordinates take the cursor: the X of point HandleX(), the Y of point HandleY().
void Suit_Curseur(Objet_Dessin& o, double x, double y)
{
    if (o.HandleX() >= 0)
        o.LPointsX(o.HandleX()) = x;
    if (o.HandleY() >= 0)
        o.LPointsY(o.HandleY()) = y;
}

} // namespace

void Objet_Line::Modifie(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        if (Creation_Avec(Module1::Outil_Ligne_Centre)) {
            // The middle stays; end 1 follows the cursor and end 0 is its mirror image.
            const double mx = (LPointsX(0) + LPointsX(1)) / 2.0;
            const double my = (LPointsY(0) + LPointsY(1)) / 2.0;
            const double ex = x - mx;
            const double ey = y - my;
            LPointsX(0) = mx - ex;
            LPointsY(0) = my - ey;
            LPointsX(1) = mx + ex;
            LPointsY(1) = my + ey;
        } else {
            Suit_Curseur(*this, x, y);
        }
        Min_Max();
    }
    VK_CATCH("Objet_Line:DoModifie")
}

// The moving end M goes onto the line through the fixed end F whose direction is the
// constraint angle nearest to the cursor's direction from F, or the segment's own direction
// while Alt is held. Without any constraint angle, M follows the cursor freely.
void Objet_Line::Modifie_Contraint(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        // Coordinates of different points: no end to constrain.
        if (HandleX() != HandleY()) {
            Suit_Curseur(*this, x, y);
            Min_Max();
            return;
        }
        const int64_t moving = HandleX() == 1 ? 1 : 0;
        const int64_t fixed = 1 - moving;

        // A line drawn from its centre is measured from the creation click, its centre.
        const bool fromCentre = Creation_Avec(Module1::Outil_Ligne_Contrainte_Centre);
        if (fromCentre) {
            LPointsX(fixed) = Geometrie::X_Inter1;
            LPointsY(fixed) = Geometrie::Y_Inter1;
        }
        const double fx = LPointsX(fixed);
        const double fy = LPointsY(fixed);

        std::optional<double> direction;
        if (Module1::Is_Option_Key())
            direction = Geometrie::Angle2Pt(fx, fy, LPointsX(moving), LPointsY(moving));
        else
            direction = Geometrie::Direction_Contrainte(
                Geometrie::Angle2Pt(fx, fy, x, y) * Geometrie::Degres_Par_Radian,
                Module1::Tab_ConstrainAngles);
        const QPointF m
            = direction ? Geometrie::Point_Sur_Direction(fx, fy, x, y, *direction) : QPointF(x, y);
        LPointsX(moving) = m.x();
        LPointsY(moving) = m.y();

        if (fromCentre) {
            LPointsX(fixed) = 2.0 * Geometrie::X_Inter1 - m.x();
            LPointsY(fixed) = 2.0 * Geometrie::Y_Inter1 - m.y();
        }
        Min_Max();
    }
    VK_CATCH("Objet_Line:DoModifie_Contraint")
}
