// The parallel tool in its static mode: a click on an object makes all its parallels at once,
// with the counts and distances of the tool's options, and they become the selection (one undo
// state). A click on nothing goes back to the arrow tool.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/Exceptions.h"

bool WDessin::DoToolParallel()
{
    const auto toArrow = [this] {
        MMouseDown = 0;
        Module1::Fl_Action_En_Cours = false;
        Module1::Selectionne_Outil(Module1::Outil_Fleche);
        Update_Mouse_Cursor();
    };
    Do_Find_Object_Clicked(1);
    if (NbSelected == 0) {
        toArrow();
        return true;
    }
    const int64_t n = ObjetsHierarchises();
    try {
        DoParallele(
            Module1::Nb_Parallel1, Module1::Dist_Parallel1, Module1::Nb_Parallel2, Module1::Dist_Parallel2);
        for (int64_t k = 1; k <= NbSelected; ++k)
            Liste_Objet(Liste_Selected(k))->isSelected = false;
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        if (n < Dim_Liste) {
            // A parallel never joins its source's groups.
            for (int64_t i = n + 1; i <= Dim_Liste; ++i) {
                Objet_Dessin& parallel = *Liste_Objet(i);
                parallel.isSelected = true;
                parallel.isGrouped = false;
                parallel.Num_Group.ResizeTo(-1);
            }
            Hierarchise_Objets(n + 1);
            Update_SelectedListe();
        }
    } catch (const vk::RuntimeException&) {
        // What was made before the error goes into its layer: no object stays outside every
        // layer's range. The press reports the error.
        try {
            Hierarchise_Objets(n + 1);
            Update_SelectedListe();
        } catch (const vk::RuntimeException&) {
        }
        throw;
    }
    UpdateWPictAndRedraw();
    Empile_Undo();
    if (Module1::Fl_BackToArrow)
        toArrow();
    return true;
}
