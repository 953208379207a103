// The isometric-grid branch of the linear dimension's placing click: the dimension runs along
// the grid's axes, the vertical and the two directions at 30° to the horizontal. Measured points
// on one vertical give a vertical dimension, moved along a 30° axis until it passes through the
// placing point P; otherwise the measured segment is taken to lie on the 30° axis of its slope's
// sign, and the dimension line is its copy through P, its ends where the other 30° axis through
// A and B meets it. The value is the true length A-B.
//
// It makes four objects, in this order: the value text, the dimension line, the extension line
// at A and the one at B; it leaves the extension directions in sensx and sensy and the ends of
// the dimension line in Clic_x1..Clic_y2, where a chain goes on from. The measure tool and a
// horizontal segment, which lies on no isometric axis, make nothing: two beeps say so.

#include "drawing/WDessin.h"

#include "app/settings/Data_Cote.h"
#include "geometry/core/Geometrie_Core.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace {

constexpr double Phi_Iso = 0.5235987756; // the isometric axes' angle to the horizontal
constexpr double Degres_Par_Radian = 57.29577951308232;
constexpr double Ecart_Texte = 3.0; // the text's distance from the dimension line

} // namespace

bool WDessin::Cote_Lineaire_Isometrique(double px, double py)
{
    const Data_Cote& style = *w_Data_Cote;
    const double x1 = Clic_x1;
    const double y1 = Clic_y1;
    const double x2 = Clic_x2;
    const double y2 = Clic_y2;
    const bool vertical = std::abs(x1 - x2) < Geometrie::Tolerance;
    if (Module1::Palette_Outils->Tool_Selected == 35 || (!vertical && y1 == y2)) {
        vk::ui().beep();
        vk::ui().beep();
        return false;
    }

    const double c = std::cos(Phi_Iso);
    const double s = std::sin(Phi_Iso);
    const double t = std::tan(Phi_Iso);
    const double L1 = static_cast<double>(style.Cote_L1);
    const double L2 = static_cast<double>(style.Cote_L2);
    const double L3 = static_cast<double>(style.Cote_L3);
    const double T = static_cast<double>(style.Cote_TextSize);
    const double h = style.Cote_Tolerance == 2 ? T * 0.5 : 0.0;
    const bool turned = style.Cote_Flag_Tournetexte;

    double d1x;
    double d1y;
    double d2x;
    double d2y;
    double ux; // the extension direction, from the measured segment towards the dimension line
    double uy;
    if (vertical) {
        sensx = px > x1 ? 1.0 : -1.0;
        sensy = (y1 + y2) / 2 > py ? -1.0 : 1.0;
        const double rise = std::abs(px - x1) * t;
        d1x = px;
        d1y = y1 + sensy * rise;
        d2x = px;
        d2y = y2 + sensy * rise;
        ux = sensx * c;
        uy = sensy * s;
        const double middle = (y1 + y2) * 0.5 + T * 0.5 + sensy * rise;
        Add_Texte_Cote(Texte_Valeur_Cote(std::abs(y2 - y1)), px - Ecart_Texte - h, turned ? middle - 5.0 : middle,
            turned ? 1 : 2, turned ? 270.0 : 0.0);
    } else {
        const double m = (y2 - y1) / (x2 - x1);
        const double k = m > 0 ? t : -t;
        const double b1 = y1 + k * x1;
        const double b2 = y2 + k * x2;
        const double b3 = py - k * px;
        d1x = ((b1 - b3) / 2) / k;
        d1y = k * d1x + b3;
        d2x = ((b2 - b3) / 2) / k;
        d2y = k * d2x + b3;
        const bool beyond = (y1 - k * x1) - b3 > 0;
        sensx = (k > 0) == beyond ? 1.0 : -1.0;
        sensy = beyond ? 1.0 : -1.0;
        ux = sensx * c;
        uy = -sensy * s;
        const double theta = std::atan(k);
        Add_Texte_Cote(Texte_Valeur_Cote(Geometrie::Distance(x1, y1, x2, y2)),
            (d1x + d2x) * 0.5 + Ecart_Texte * std::sin(theta), (d1y + d2y) * 0.5 - Ecart_Texte * std::cos(theta) - h, 1,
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
