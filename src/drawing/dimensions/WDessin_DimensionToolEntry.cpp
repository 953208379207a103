// The end of the measuring gesture of the single, multiple and angular dimension tools: the
// press and the drag leave a guide line from the press point to the release point as the last
// object; its two ends become the window's two clicks, the line goes, and the tool either falls
// back to the arrow (a click without a drag) or waits for its placing click, whose preview the
// canvas paints meanwhile (WDessin_LinearDimensionPreviews.cpp, WDessin_AngularDimension*.cpp).

#include "drawing/WDessin.h"

#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "model/arcs/Objet_Arc.h"
#include "platform/base/ErrorGuard.h"

#include <memory>

// The guide line is the one object appended after the objects filed in the layers; without it
// (its creation failed) there is nothing to take, and the user's last object stays where it is.
bool WDessin::Prend_Ligne_Guide()
{
    if (Dim_Liste < 1 || Dim_Liste <= ObjetsHierarchises())
        return false;
    const std::shared_ptr<Objet_Dessin> guide = Liste_Objet(Dim_Liste);
    Clic_x1 = guide->LPointsX(0);
    Clic_y1 = guide->LPointsY(0);
    Clic_x2 = guide->LPointsX(1);
    Clic_y2 = guide->LPointsY(1);
    Retire_Dernier_Objet();
    Vide_Liste_Selection();
    return true;
}

void WDessin::DoToolCotation()
{
    try {
        // A linear dimension already waits: its placing click has no guide line to take.
        if (Fl_CoteS || Fl_CoteM)
            return;
        if (!Prend_Ligne_Guide())
            return;

        const int64_t tool = Module1::Outil_Courant();
        const bool onArc = tool == Module1::Outil_Cote_Angulaire && Last_Attirant >= 1
            && Last_Attirant <= Dim_Liste && std::dynamic_pointer_cast<Objet_Arc>(Liste_Objet(Last_Attirant));
        // Exact comparison: a release that moved by any amount is a drag.
        const bool plainClick = Clic_x1 == Clic_x2 && Clic_y1 == Clic_y2;
        if (plainClick && !onArc) {
            Module1::Selectionne_Outil(Module1::Outil_Fleche);
            Update_Mouse_Cursor();
            return;
        }
        switch (tool) {
        case Module1::Outil_Cote:
            Fl_CoteS = true;
            break;
        case Module1::Outil_Cote_Multiple:
            Fl_CoteS = true;
            Fl_CoteM = true;
            break;
        case Module1::Outil_Cote_Angulaire:
            if (Last_Attirant > 0)
                Fl_Cote_Angulaire = DoToolCotation_Angulaire();
            break;
        default:
            break;
        }
    }
    VK_CATCH("WDessin:DoToolCotation")
}
