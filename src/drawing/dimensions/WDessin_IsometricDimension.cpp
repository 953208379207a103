// The isometric-grid branch of the linear dimension's placing click: the dimension runs along
// the grid's axes, the vertical and the two directions at 30° to the horizontal. Measured points
// on one vertical give a vertical dimension, moved along a 30° axis until it passes through the
// placing point P; otherwise the measured segment is taken to lie on the 30° axis of its slope's
// sign, and the dimension line is its copy through P, its ends where the other 30° axis through
// A and B meets it: the routine that the rubber band uses (LinearDimension_Construction.h). The
// value is the true length A-B.
//
// It makes four objects, in this order: the value text, the dimension line, the extension line
// at A and the one at B; it leaves the extension directions in sensx and sensy and the ends of
// the dimension line in Clic_x1..Clic_y2, where a chain goes on from. The measure tool and a
// horizontal segment, which lies on no isometric axis, make nothing: two beeps say so.

#include "drawing/WDessin.h"

#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/dimensions/LinearDimension_Construction.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/settings/Data_Cote.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <optional>

namespace {

using Geometrie::Degres_Par_Radian;
constexpr double Ecart_Texte = 3.0; // the text's distance from the dimension line

} // namespace

bool WDessin::Cote_Lineaire_Isometrique(double px, double py)
{
    const Data_Cote& style = *w_Data_Cote;
    const double x1 = Clic_x1;
    const double y1 = Clic_y1;
    const double x2 = Clic_x2;
    const double y2 = Clic_y2;
    const std::optional<Cotes::Construction_Cote_Isometrique> iso
        = Module1::Outil_Courant() == Module1::Outil_Mesure
        ? std::nullopt
        : Cotes::Construit_Cote_Isometrique(QPointF(x1, y1), QPointF(x2, y2), QPointF(px, py));
    if (!iso) {
        vk::ui().beep();
        vk::ui().beep();
        return false;
    }

    const double L1 = static_cast<double>(style.Cote_L1);
    const double L2 = static_cast<double>(style.Cote_L2);
    const double L3 = static_cast<double>(style.Cote_L3);
    const double T = static_cast<double>(style.Cote_TextSize);
    const double h = style.Cote_Tolerance == 2 ? T * 0.5 : 0.0;
    const bool turned = style.Cote_Flag_Tournetexte;

    const bool vertical = iso->Verticale;
    sensx = iso->sensx;
    sensy = iso->sensy;
    const double d1x = iso->D1.x();
    const double d1y = iso->D1.y();
    const double d2x = iso->D2.x();
    const double d2y = iso->D2.y();
    // The extension direction, from the measured segment towards the dimension line.
    const double ux = iso->u.x();
    const double uy = iso->u.y();
    if (vertical) {
        const double middle = (y1 + y2) * 0.5 + T * 0.5 + sensy * iso->Montee;
        Add_Texte_Cote(Texte_Valeur_Cote(std::abs(y2 - y1)), px - Ecart_Texte - h,
            turned ? middle - 5.0 : middle, turned ? 1 : 2, turned ? 270.0 : 0.0);
    } else {
        const double theta = std::atan(iso->Pente);
        Add_Texte_Cote(Texte_Valeur_Cote(Geometrie::Distance(x1, y1, x2, y2)),
            (d1x + d2x) * 0.5 + Ecart_Texte * std::sin(theta),
            (d1y + d2y) * 0.5 - Ecart_Texte * std::cos(theta) - h, 1,
            turned ? theta * Degres_Par_Radian : 0.0);
    }
    Add_Ligne_Cote(d1x, d1y, d2x, d2y, true, true);
    // The extension lines start at their measured point (both at A's x in the vertical case,
    // the points sharing one vertical) or, with a fixed length, Cote_L2 before the line.
    const double startX[] = { x1, vertical ? x1 : x2 };
    const double startY[] = { y1, y2 };
    const double endX[] = { d1x, d2x };
    const double endY[] = { d1y, d2y };
    for (int i = 0; i < 2; ++i) {
        const double fromX = style.Cote_L2Fixed ? endX[i] - L2 * ux : startX[i] + L3 * ux;
        const double fromY = style.Cote_L2Fixed ? endY[i] - L2 * uy : startY[i] + L3 * uy;
        Add_Ligne_Attache(fromX, fromY, endX[i] + L1 * ux, endY[i] + L1 * uy);
    }
    Clic_x1 = d1x;
    Clic_y1 = d1y;
    Clic_x2 = d2x;
    Clic_y2 = d2y;
    return true;
}
