// The drag step on the frame object: the rubber band of the arrow and zoom tools follows the
// pointer, or the selection is scaled by a corner of its frame.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace {

// The factor that takes the dragged side from `previous` to `current` about the fixed side.
// While the previous point lies on the fixed side there is no such factor: the direction is
// left unscaled for this step rather than filled with infinities.
double Facteur(double fixed, double previous, double current)
{
    const double denominator = previous - fixed;
    if (denominator == 0.0)
        return 1.0;
    const double f = (current - fixed) / denominator;
    return std::isfinite(f) ? f : 1.0;
}

} // namespace

void WDessin::DoMouseDrag_0(double xd, double yd)
{
    try {
        if (xd == Module1::X_Precedent && yd == Module1::Y_Precedent)
            return;
        Objet_Dessin& frame = *Liste_Objet(0);
        if (!fl_scale_selected) {
            const int64_t tool = Module1::Outil_Courant();
            if (tool == Module1::Outil_Fleche || tool == Module1::Outil_Zoom) {
                frame.Modifie(xd, yd);
                fl_Draw_Zero = true;
            }
            return;
        }
        const double x0 = frame.LPointsX(0);
        const double x1 = frame.LPointsX(1);
        const double y0 = frame.LPointsY(0);
        const double y1 = frame.LPointsY(1);
        const double px = Module1::X_Precedent;
        const double py = Module1::Y_Precedent;
        double fx = 1.0;
        double fy = 1.0;
        if (frame.HandleX() == 0)
            fx = Facteur(x1, px, xd);
        else if (frame.HandleX() == 1)
            fx = Facteur(x0, px, xd);
        if (frame.HandleY() == 0)
            fy = Facteur(y1, py, yd);
        else if (frame.HandleY() == 1)
            fy = Facteur(y0, py, yd);
        if (Selection::Shift_Tenu())
            fx = fy = (fx + fy) / 2.0;
        double dx = 0.0;
        double dy = 0.0;
        if (frame.HandleX() == 0)
            dx = x1 * (1.0 - fx);
        else if (frame.HandleX() == 1)
            dx = x0 * (1.0 - fx);
        if (frame.HandleY() == 0)
            dy = y1 * (1.0 - fy);
        else if (frame.HandleY() == 1)
            dy = y0 * (1.0 - fy);
        for (int64_t k = 1; k <= NbSelected; ++k) {
            Objet_Dessin& o = *Liste_Objet(Liste_Selected(k));
            // A locked object stays whole: its move would be refused, its scaling alone would
            // throw it about the drawing origin.
            if (o.isLocked)
                continue;
            o.Scale(fx, fy, Module1::Fl_Scale_TextSize, Module1::Fl_Scale_Arrows);
            o.Deplace(dx, dy);
        }
    }
    VK_CATCH("WDessin:DoMouseDrag_0")
}
