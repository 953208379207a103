// Edit > Paste special: asks for the options, then pastes plainly, waits with a frame at the
// mouse for the click that places the objects, or pastes specially at once.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "dialogs/selectfindpaste/DialOptionPasteSpecial.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"

#include <QCursor>

bool WDessin::_EditPasteSpecial_Action()
{
    try {
        DialOptionPasteSpecial& options = DialOptionPasteSpecial::Instance();
        options.ShowModal();
        Palettes_Fenetre::Porte_Outils* holder = Palettes_Fenetre::Outils();
        if (holder == nullptr)
            throw vk::NilObjectException(QStringLiteral("The tools palette does not exist"));
        Palettes_Fenetre::Porte_Outils& tools = *holder;
        tools.DoSelectTools(Module1::Outil_Fleche);
        const bool ok = options.isOk;
        options.Close();
        if (!ok)
            return true;
        const int64_t code = Module1::PasteSpecial_Option;
        if (code == 0) {
            Liste_Paste(true);
            Empile_Undo();
            return true;
        }
        if (code != 1 && code != 3 && code != 7) {
            Liste_Paste_Special();
            return true;
        }

        // The frame of the clipboard's objects follows the mouse until the click that pastes.
        tools.Calcul_RectBounds_Liste();
        const Objet_Dessin& clip = *tools.Liste_Copie(0);
        const double x0 = clip.LPointsX(0), y0 = clip.LPointsY(0);
        const double x1 = clip.LPointsX(1), y1 = clip.LPointsY(1);
        Objet_Dessin& frame = *Liste_Objet(0);
        frame.LPointsX.ResizeTo(std::max<int64_t>(frame.LPointsX.LastIndex(), 1));
        frame.LPointsY.ResizeTo(std::max<int64_t>(frame.LPointsY.LastIndex(), 1));
        if (code == 7 && !Fl_Plan) {
            // The page is turned a quarter: the clipboard's box turned about its centre.
            const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            const double halfW = (y1 - y0) / 2, halfH = (x1 - x0) / 2;
            frame.LPointsX(0) = cx - halfW;
            frame.LPointsX(1) = cx + halfW;
            frame.LPointsY(0) = cy - halfH;
            frame.LPointsY(1) = cy + halfH;
        } else {
            frame.LPointsX(0) = x0;
            frame.LPointsY(0) = y0;
            frame.LPointsX(1) = x1;
            frame.LPointsY(1) = y1;
        }
        Fl_PasteSpecial = true;
        Deselect_All(true);
        const QPoint mouse = Canvas1 != nullptr ? Canvas1->mapFromGlobal(QCursor::pos()) : QPoint();
        Place_Cadre_PasteSpecial(mouse.x() / Coef_Zoom - deltax, mouse.y() / Coef_Zoom - deltay);
        frame.Min_Max();
        return true;
    }
    VK_CATCH("WDessin:EditPasteSpecial", false)
}
