// Send Backward, Send Forward, Send to Back and Send to Front: the selected objects change places
// with the others of their own layer, never leaving it; the layers keep their ranges and hidden
// layers are left alone. Each command ends with nothing selected, the edit palette cleared and
// showing the active layer's scale, and one undo state.
//
// A run of selected objects that already reaches the back of its layer (or its front, for Send
// Forward) stays as it is: only the selected objects with an unselected one next to them step
// over it, so the run keeps its order.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <utility>

namespace {

using Liste = vk::Array<std::shared_ptr<Objet_Dessin>>;

bool selected(const std::shared_ptr<Objet_Dessin>& o)
{
    return o->isSelected;
}

void clearFlags(Liste& list, int64_t first, int64_t last)
{
    for (int64_t p = first; p <= last; ++p)
        list(p)->isSelected = false;
}

void sendBackward(Liste& list, int64_t first, int64_t last)
{
    bool blocked = false; // the object just behind is selected and stayed
    for (int64_t p = first; p <= last; ++p) {
        Objet_Dessin& o = *list(p);
        if (!o.isSelected) {
            blocked = false;
            continue;
        }
        o.isSelected = false;
        if (p == first || blocked) {
            blocked = true;
            continue;
        }
        std::swap(list(p - 1), list(p));
    }
}

void sendForward(Liste& list, int64_t first, int64_t last)
{
    bool blocked = false; // the object just in front is selected and stayed
    for (int64_t p = last; p >= first; --p) {
        Objet_Dessin& o = *list(p);
        if (!o.isSelected) {
            blocked = false;
            continue;
        }
        o.isSelected = false;
        if (p == last || blocked) {
            blocked = true;
            continue;
        }
        std::swap(list(p + 1), list(p));
    }
}

void sendToBack(Liste& list, int64_t first, int64_t last)
{
    list(last); // a range past the list's end fails here, before anything moves
    std::stable_partition(list.begin() + first, list.begin() + last + 1, selected);
    clearFlags(list, first, last);
}

void sendToFront(Liste& list, int64_t first, int64_t last)
{
    list(last);
    std::stable_partition(
        list.begin() + first, list.begin() + last + 1, [](const auto& o) { return !o->isSelected; });
    clearFlags(list, first, last);
}

// The frame the four commands share: each visible layer's range reordered, then the closing
// steps. An error ends the command where it is, with what moved so far kept.
template <typename Step> void reorderLayers(WDessin& w, Step step)
{
    const Module1::WaitCursor waiting;
    const int64_t lastLayer = w.Tab_Layers.LastIndex();
    for (int64_t l = 0; l <= lastLayer; ++l) {
        const Layer& layer = *w.Tab_Layers(l);
        if (!layer.Fl_Visible)
            continue;
        const int64_t first = layer.first_object;
        const int64_t last = layer.first_object + layer.nombre_object - 1;
        if (last >= first)
            step(w.Liste_Objet, first, last);
    }
    Index_Boites::Ordre_Change(); // the objects moved in place

    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
    w.UpdateWPictAndRedraw();
    w.Efface_EditPalette(true);
    w.Change_Echelle(w.Tab_Layers(w.Actif_Layer)->Scale);
    Palettes_Fenetre::Ecrit_Echelle(w.w_Data_Prefs->echelle);
    w.Update_Mouse_Cursor();
    w.Empile_Undo();
}

} // namespace

void WDessin::DoSendBackward()
{
    try {
        reorderLayers(*this, sendBackward);
    }
    VK_CATCH("WDessin:DoSendBackward")
}

void WDessin::DoSendForward()
{
    try {
        reorderLayers(*this, sendForward);
    }
    VK_CATCH("WDessin:DoSendForward")
}

void WDessin::DoSendToBack()
{
    try {
        reorderLayers(*this, sendToBack);
    }
    VK_CATCH("WDessin:DoSendToBack")
}

void WDessin::DoSendToFront()
{
    try {
        reorderLayers(*this, sendToFront);
    }
    VK_CATCH("WDessin:DoPutInFrontOf")
}
