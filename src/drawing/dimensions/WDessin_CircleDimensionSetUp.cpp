// The press of the radius and diameter tools: the circle (or arc of a circle) under the press
// gives its square, kept in the reserved entry 0 of the object list for the release that builds
// the dimension. Any other object is refused with a message and the tool stays; a press on
// nothing goes back to the arrow tool.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/translation/Translation.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <memory>

bool WDessin::InitToolCot_R_D()
{
    try {
        Do_Find_Object_Clicked(1);
        if (NbSelected != 1) {
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            Module1::Selectionne_Outil(Module1::Outil_Fleche);
            Update_Mouse_Cursor();
            return true;
        }
        const std::shared_ptr<Objet_Dessin> picked = Liste_Objet(Liste_Selected(1));
        const bool circle = picked->is_Circle();
        // The circle is not shown selected while the tool works on it.
        picked->isSelected = false;
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        if (!circle) {
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            vk::ui().msgBox(Translation::dc_only_with_a_circle());
            return false;
        }
        Objet_Dessin& square = *Liste_Objet(0);
        if (std::dynamic_pointer_cast<Objet_Oval>(picked)) {
            for (int64_t i = 0; i <= 1; ++i) {
                square.LPointsX(i) = picked->LPointsX(i);
                square.LPointsY(i) = picked->LPointsY(i);
            }
        } else if (std::dynamic_pointer_cast<Objet_Arc>(picked)) {
            // The whole circle of the arc.
            const double cx = picked->LPointsX(0);
            const double cy = picked->LPointsY(0);
            const double r = picked->LPointsX(1);
            square.LPointsX(0) = cx - r;
            square.LPointsY(0) = cy - r;
            square.LPointsX(1) = cx + r;
            square.LPointsY(1) = cy + r;
        }
        square.Min_Max();
        Objet_Drag = 0;
        Fl_Create = true;
        Fl_CoteRD = true;
        return true;
    }
    VK_CATCH("WDessin:InitToolCot_R_D", false)
}
