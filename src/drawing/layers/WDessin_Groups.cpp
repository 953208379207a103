// Groups and locks of the selection. A group binds objects of one layer; groups nest, each
// object listing its group numbers from the innermost (oldest) to the outermost (newest), and
// picking takes a group whole by its outermost number. Nb_groupe, the last number given, only
// grows while the drawing is edited. Locked objects stay visible and selectable but refuse to
// move, turn or be deleted.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "drawing/selection/WDessin_GroupIndex.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "fileio/Carte_Groupes.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Ui.h"

#include <QHash>

#include <utility>

namespace {

void metGroupe(Objet_Dessin& object, bool grouped)
{
    object.Marque_Change();
    object.isGrouped = grouped;
    if (!grouped)
        object.Num_Group.RemoveAll();
}

} // namespace

// ---- Grouping

void WDessin::Group_Selection(bool takeUndo)
{
    try {
        if (NbSelected < 2)
            return;
        if (notToDo_Group()) {
            vk::ui().beep();
            return;
        }
        const int64_t layer = Liste_Objet(Liste_Selected(1))->Num_Layer;
        for (int64_t j = 2; j <= NbSelected; ++j) {
            if (Liste_Objet(Liste_Selected(j))->Num_Layer != layer) {
                vk::ui().beep();
                vk::ui().msgBox(Translation::dc_AlertGroup());
                return;
            }
        }
        Nb_groupe += 1;
        Index_Groupes::Change();
        for (int64_t j = 1; j <= NbSelected; ++j) {
            Objet_Dessin& object = *Liste_Objet(Liste_Selected(j));
            object.Marque_Change();
            object.isGrouped = true;
            object.Num_Group.Append(Nb_groupe);
        }
        Selection::ShowCount(*this, Num_Displayed);
        Redraw_Selected();
        if (takeUndo)
            Empile_Undo();
    }
    VK_CATCH("WDessin:Group_Selection")
}

// Whether the selection is exactly one outermost group already.
bool WDessin::notToDo_Group()
{
    try {
        int64_t reference = 0;
        for (int64_t j = 1; j <= NbSelected; ++j) {
            Objet_Dessin& object = *Liste_Objet(Liste_Selected(j));
            if (!object.isGrouped)
                return false;
            if (j == 1)
                reference = object.LastGroupNumber();
            else if (object.LastGroupNumber() != reference)
                return false;
        }
        return true;
    }
    VK_CATCH("WDessin:notToDo_Group", false)
}

// Without Alt the outermost level goes. With Alt the user chooses to remove every level or to
// keep only the innermost one; keeping it dissolves the innermost groups that keep a single
// member among the selected objects.
void WDessin::UnGroup_Selection()
{
    try {
        if (NbSelected == 0)
            return;
        enum class Mode { Outermost, DeleteAll, KeepFirst } mode = Mode::Outermost;
        if (vk::KeyboardState::AsyncAltKey()) {
            vk::MessageDialog question;
            question.Icon = vk::MessageIcon::Caution;
            question.Message = Translation::dc_ungrouptotally();
            question.Explanation = Translation::dc_ungrouptotallyExp();
            question.ActionCaption = Translation::dc_DeleteAll();
            question.AlternateCaption = Translation::dc_KeepFirst();
            question.CancelCaption = Translation::dc_CancelButton();
            switch (vk::ui().showMessage(question)) {
            case vk::MessageButton::Action:
                mode = Mode::DeleteAll;
                break;
            case vk::MessageButton::Alternate:
                mode = Mode::KeepFirst;
                break;
            case vk::MessageButton::Cancel:
                return;
            }
        }
        Index_Groupes::Change();
        for (int64_t j = 1; j <= NbSelected; ++j) {
            Objet_Dessin& object = *Liste_Objet(Liste_Selected(j));
            if (!object.isGrouped)
                continue;
            switch (mode) {
            case Mode::Outermost:
                if (object.Num_Group.LastIndex() >= 0)
                    object.Num_Group.Remove(object.Num_Group.LastIndex());
                if (object.Num_Group.LastIndex() < 0)
                    metGroupe(object, false);
                break;
            case Mode::DeleteAll:
                metGroupe(object, false);
                break;
            case Mode::KeepFirst:
                object.Num_Group.ResizeTo(std::min<int64_t>(0, object.Num_Group.LastIndex()));
                if (object.Num_Group.LastIndex() < 0)
                    metGroupe(object, false);
                break;
            }
        }
        if (mode == Mode::KeepFirst) {
            // A dissolved object had no partner, so it never was another's: counting the first
            // numbers once gives what a pairwise search over the selection gives.
            QHash<int64_t, int64_t> members;
            for (int64_t j = 1; j <= NbSelected; ++j) {
                const Objet_Dessin& object = *Liste_Objet(Liste_Selected(j));
                if (object.isGrouped)
                    members[object.Num_Group(0)] += 1;
            }
            for (int64_t j = 1; j <= NbSelected; ++j) {
                Objet_Dessin& object = *Liste_Objet(Liste_Selected(j));
                if (object.isGrouped && members.value(object.Num_Group(0)) < 2)
                    metGroupe(object, false);
            }
        }
        Selection::ShowCount(*this, Num_Displayed);
        Redraw_Selected();
        Empile_Undo();
    }
    VK_CATCH("WDessin:UnGroup_Selection")
}

// New numbers in order of first appearance (objects in list order, levels from the innermost),
// from Nb_groupe + 1. Equal old numbers on one layer keep one new number, so nesting survives;
// a group spread over layers becomes one group per layer. Every object of the list is renumbered
// by its own layer, also one that no layer's run counts (a file whose counts are wrong), so that
// two unrelated sets never end up sharing a number.
void WDessin::Renum_Decompos_Groupe()
{
    try {
        for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i) {
            Layer& layer = *Tab_Layers(i);
            if (layer.first_object + layer.nombre_object - 1 > Dim_Liste)
                layer.nombre_object = Dim_Liste - layer.first_object + 1;
        }
        Renumerotation_Groupes nouveaux(Nb_groupe);
        Index_Groupes::Change();
        for (int64_t i = 1; i <= Dim_Liste; ++i)
            nouveaux.Renumerote(*Liste_Objet(i));
    }
    VK_CATCH("WDessin:Renum_Decompos_Groupe")
}

int64_t WDessin::Group_Ayant(const std::shared_ptr<Objet_Dessin>&)
{
    try {
        return -1;
    }
    VK_CATCH("WDessin:Group_Ayant", 0)
}

void WDessin::Fusionne_Selection() { }

// ---- Locking

namespace {

void verrouille(WDessin& w, bool locked)
{
    for (int64_t j = 1; j <= w.NbSelected; ++j) {
        Objet_Dessin& object = *w.Liste_Objet(w.Liste_Selected(j));
        object.Marque_Change();
        object.isLocked = locked;
    }
    w.Redraw_Selected();
    w.Empile_Undo();
}

} // namespace

void WDessin::Lock_Selection()
{
    try {
        verrouille(*this, true);
    }
    VK_CATCH("WDessin:Lock_Selection")
}

void WDessin::UnLock_Selection()
{
    try {
        verrouille(*this, false);
    }
    VK_CATCH("WDessin:UnLock_Selection")
}
