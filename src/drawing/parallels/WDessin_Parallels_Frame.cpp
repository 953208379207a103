/*
 * Brackets the making of one parallel: the source is cloned, the caller writes the new points,
 * then the bounds are recomputed.
 */
#include "drawing/parallels/WDessin_Parallels_Frame.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/Exceptions.h"

namespace Paralleles {

std::shared_ptr<Objet_Dessin> Nouvelle_Copie(WDessin& w, int64_t index)
{
    // The clone is judged by the list's growth: from 12 objects it must reach exactly 13.
    const int64_t before = w.Dim_Liste;
    w.Clone_Objet(index, -1);
    // The copy logs its own failure; the last object of the list is then some other object.
    if (w.Dim_Liste != before + 1)
        throw vk::RuntimeException(
            QStringLiteral("The parallel's copy of object %1 could not be made").arg(index));
    const std::shared_ptr<Objet_Dessin>& copy = w.Liste_Objet(w.Dim_Liste);
    if (Module1::Fl_Parallel_ActiveLayer) {
        const Layer& active = *w.Tab_Layers(w.Actif_Layer);
        copy->Num_Layer = w.Actif_Layer;
        copy->Ech_Obj = active.Scale;
        if (active.Fl_Color)
            copy->CLine = active.Couleur;
    }
    // Shared ownership keeps the copy alive even if the caller replaces its list entry.
    return copy;
}

void Termine_Copie(Objet_Dessin& copy)
{
    copy.isSelected = false;
    // Comes after the caller's last point change, or the bounds would be stale.
    copy.Min_Max();
}

} // namespace Paralleles
