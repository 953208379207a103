// The finishing step of the cut-and-extend tool: the pick line drawn from one object to another
// gives its two ends and goes; the line among the two objects is then extended to, or cut at,
// its crossing with the other (ProlongAndCutLines, which takes the undo snapshot when it changes
// the drawing).

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

void WDessin::DoToolIntersection()
{
    try {
        const Objet_Dessin& pick = *Liste_Objet(Dim_Liste);
        Geometrie::X_Inter1 = pick.LPointsX(0);
        Geometrie::Y_Inter1 = pick.LPointsY(0);
        Geometrie::X_Inter2 = pick.LPointsX(1);
        Geometrie::Y_Inter2 = pick.LPointsY(1);
        Retire_Dernier_Objet();
        Vide_Liste_Selection();
        Efface_EditPalette(true);
        if (Last_Attirant > 0 && Last_Attirant != First_Attirant)
            ProlongAndCutLines(Geometrie::X_Inter1, Geometrie::Y_Inter1, Geometrie::X_Inter2, Geometrie::Y_Inter2,
                First_Attirant, Last_Attirant);
        UpdateWPictAndRedraw();
        if (Module1::Fl_BackToArrow)
            Choisit_Outil_Fleche();
    }
    VK_CATCH("WDessin:DoToolIntersection")
}
