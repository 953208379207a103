// Breakdown: the one selected composed line becomes the objects that draw it. The pieces of its
// layout join its layer after the objects already there, selected, and are grouped together;
// the composed line goes. The layout is made again first, so that a line never drawn since it
// was made or read gives its pieces too; a line that gives none stays as it is, rather than
// vanishing with nothing in its place.
//
// One undo state: the grouping's, or one of its own when the grouping takes none (a single
// piece, or pieces that form one group already), so that the change is marked and can be undone.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "drawing/conversion/Conversion.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/composed/Objet_ComposedLine.h"
#include "platform/base/ErrorGuard.h"

void WDessin::DoDecomposeCL()
{
    try {
        if (Liste_Selected.LastIndex() != 1)
            return;
        const int64_t index = Liste_Selected(1);
        auto composed = std::dynamic_pointer_cast<Objet_ComposedLine>(Liste_Objet(index));
        if (!composed)
            return;
        composed->Calcule_Pieces();
        const vk::Array<vk::Ref<Objet_Dessin>> pieces = composed->drawnObjects.Clone();
        if (pieces.Count() == 0)
            return;
        // Every piece is checked before the drawing changes.
        for (const vk::Ref<Objet_Dessin>& piece : pieces)
            piece->isSelected = true;
        for (const vk::Ref<Objet_Dessin>& piece : pieces) {
            Liste_Objet.Append(piece.shared());
            Dim_Liste += 1;
        }
        Liste_Objet.Remove(index);
        Dim_Liste -= 1;
        Ordonne_Liste();
        Conversion::Reconstruit_Selection(*this);
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
        Group_Selection(false);
        Empile_Undo();
        UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:DoDecomposeCL")
}
