// Selecting and deselecting objects one at a time, by group, or all at once, with the palettes,
// the scale in force, the menu bar and the cursor following the selection.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"

#include <QAction>

#include <algorithm>
#include <utility>
#include <vector>

namespace Selection {

bool Calque_Selectionnable(const WDessin& w, const Layer& layer)
{
    return layer.Fl_Actif || (layer.Fl_Visible && w.Fl_SelectWALayers);
}

bool Objet_Selectionnable(const WDessin& w, const Objet_Dessin& o)
{
    return Calque_Selectionnable(w, *w.Tab_Layers(o.Num_Layer));
}

} // namespace Selection

using namespace Selection;

namespace {

// Whether the Edit palette is shown: its Window-menu item bears its check mark (and the
// palette has been made).
bool Palette_Edition_Affichee(WDessin& w)
{
    QAction* item = w.WindowsEdit();
    return item != nullptr && item->isChecked() && Palettes_Fenetre::Edition() != nullptr;
}

// Shows the object in the Edit palette and makes its scale the scale in force.
void Affiche_Dans_Palette(WDessin& w, Objet_Dessin& o)
{
    w.Change_Echelle(Affichage_Palettes::Donnees(w, o));
}

// Writes the selected flag of the objects from position `first` to before `end`: one store an
// object, with no read of what it held.
void Pose_Drapeaux(const vk::Array<std::shared_ptr<Objet_Dessin>>& liste, int64_t first, int64_t end, bool selected)
{
    const std::shared_ptr<Objet_Dessin>* objets = liste.data();
    for (int64_t i = first; i < end; ++i)
        objets[i]->isSelected = selected;
}

} // namespace

void WDessin::Selectionne_Objet(int64_t index, bool show)
{
    try {
        Objet_Dessin& object = *Liste_Objet(index);
        if (!object.isGrouped) {
            // An object already listed is not listed twice.
            if (!object.isSelected) {
                object.isSelected = true;
                if (Palette_Edition_Affichee(*this)) {
                    Expand_Attribut_and_Edit_Palette();
                    Affiche_Dans_Palette(*this, object);
                }
                NbSelected += 1;
                Liste_Selected.Append(index);
            }
        } else {
            // The members on the selectable layers, in list order, found through the group index.
            const int64_t group = object.LastGroupNumber();
            const auto prend = [&](int64_t j, Objet_Dessin& member) {
                if (!member.isSelected && !member.Num_Group.empty() && Groupe_Exterieur(member) == group) {
                    member.isSelected = true;
                    NbSelected += 1;
                    Liste_Selected.Append(j);
                }
                return true;
            };
            Index_Boites& boites = Index_Des_Boites();
            const auto [first, end] = boites.Membres_Du_Groupe(Liste_Objet, group);
            const Objets_Examines examines(*this);
            if (!examines.Parcours_Parmi(first, end, boites.Dernier(), prend))
                examines.Parcours(prend, true);
        }
        if (show) {
            Num_Displayed = NbSelected;
            Selection::ShowCount(*this, Num_Displayed);
        }
        RefreshMenuBar();
    }
    VK_CATCH("WDessin:Selectionne_Objet")
}

void WDessin::Selectionne_Objet_From(int64_t first, int64_t group)
{
    try {
        for (int64_t j = first; j <= Dim_Liste; ++j) {
            Objet_Dessin& o = *Liste_Objet(j);
            if (o.isSelected || o.LastGroupNumber() != group)
                continue;
            o.isSelected = true;
            NbSelected += 1;
            Liste_Selected.Append(j);
        }
        RefreshMenuBar();
    }
    VK_CATCH("WDessin:Selectionne_Objet_From")
}

int64_t WDessin::Retire_De_Selection(const std::function<bool(int64_t& entry)>& leaves)
{
    const int64_t last = Liste_Selected.LastIndex();
    int64_t written = 1; // where the next kept entry goes
    int64_t read = 1;
    // The entries from `read` on stay as they are, after those kept.
    const auto closeUp = [&] {
        for (int64_t k = read; k <= last; ++k)
            Liste_Selected(written++) = Liste_Selected(k);
        const int64_t removed = last + 1 - written;
        Liste_Selected.ResizeTo(written - 1);
        NbSelected -= removed;
        return removed;
    };
    try {
        for (; read <= NbSelected; ++read) {
            int64_t entry = Liste_Selected(read);
            if (!leaves(entry))
                Liste_Selected(written++) = entry;
        }
    } catch (...) {
        // What was decided before the fault stands, and the list stays whole.
        closeUp();
        throw;
    }
    return closeUp();
}

void WDessin::Deselectionne_Objet(int64_t position)
{
    try {
        Objet_Dessin& object = *Liste_Objet(Liste_Selected(position));
        if (!object.isGrouped) {
            object.isSelected = false;
            Liste_Selected.Remove(position);
            NbSelected -= 1;
        } else {
            const int64_t group = object.LastGroupNumber();
            Retire_De_Selection([&](int64_t& entry) {
                Objet_Dessin& o = *Liste_Objet(entry);
                if (o.LastGroupNumber() != group)
                    return false;
                o.isSelected = false;
                return true;
            });
        }
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
    }
    VK_CATCH("WDessin:Deselectionne_Objet")
}

void WDessin::Deselect_All(bool fold)
{
    try {
        if (NbSelected < 1)
            return;
        const Module1::WaitCursor waiting(NbSelected > 1000);
        // A few objects selected in a large drawing: their own flags and the frame's, so that
        // letting go of one object does not walk the drawing (nor push it through the caches
        // ahead of the next search). A large selection: every flag in one pass.
        if (NbSelected <= Liste_Objet.Count() / 8 && NbSelected <= Liste_Selected.LastIndex()) {
            Liste_Objet(0)->isSelected = false;
            const int64_t count = Liste_Objet.Count();
            for (int64_t k = 1; k <= NbSelected; ++k) {
                const int64_t position = Liste_Selected(k);
                if (position >= 0 && position < count)
                    Liste_Objet(position)->isSelected = false;
            }
        } else {
            Pose_Drapeaux(Liste_Objet, 0, Liste_Objet.Count(), false);
        }
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        UpdateWPictAndRedraw();
        Efface_EditPalette(fold);
        Change_Echelle(Tab_Layers(Actif_Layer)->Scale);
        Palettes_Fenetre::Ecrit_Echelle(w_Data_Prefs->echelle);
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:Deselect_All")
}

void WDessin::Select_All()
{
    try {
        const Module1::WaitCursor waiting;
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        // The selectable layers' runs; an object outside them keeps no stale selected flag, so
        // that flags and list end equal. One pass writes every flag.
        std::vector<std::pair<int64_t, int64_t>> runs;
        int64_t count = 0;
        bool within = true;
        for (int64_t l = 0; l <= Tab_Layers.LastIndex(); ++l) {
            const Layer& layer = *Tab_Layers(l);
            if (!Calque_Selectionnable(*this, layer) || layer.nombre_object <= 0)
                continue;
            runs.emplace_back(layer.first_object, layer.first_object + layer.nombre_object);
            count += layer.nombre_object;
            within = within && layer.first_object >= 0 && runs.back().second <= Liste_Objet.Count();
        }
        if (within) {
            // The runs in the list's order: each stretch between them cleared, each run set.
            std::vector<std::pair<int64_t, int64_t>> inOrder = runs;
            std::sort(inOrder.begin(), inOrder.end());
            int64_t done = 0;
            for (const auto& [first, end] : inOrder) {
                if (first > done)
                    Pose_Drapeaux(Liste_Objet, done, first, false);
                Pose_Drapeaux(Liste_Objet, first, end, true);
                done = std::max(done, end);
            }
            Pose_Drapeaux(Liste_Objet, done, Liste_Objet.Count(), false);
            for (const auto& [first, end] : runs)
                Liste_Selected.AppendMade(end - first, [first = first](int64_t k) { return first + k; });
            NbSelected = count;
        } else {
            // A layer reaching past the list fails at its first object outside it, as the
            // checked access of the list does.
            Pose_Drapeaux(Liste_Objet, 0, Liste_Objet.Count(), false);
            for (const auto& [first, end] : runs)
                for (int64_t j = first; j < end; ++j) {
                    Liste_Objet(j)->isSelected = true;
                    NbSelected += 1;
                    Liste_Selected.Append(j);
                }
        }
        if (NbSelected >= 1) {
            Canvas1->update();
            Expand_Attribut_and_Edit_Palette();
            Objet_Dessin& last = *Liste_Objet(Liste_Selected(NbSelected));
            if (Palette_Edition_Affichee(*this)) {
                Affiche_Dans_Palette(*this, last);
                Num_Displayed = NbSelected;
            }
            Affichage_Palettes::Attributs(last);
            String_Selected();
        }
        if (within)
            Selection::ShowCount(*this, Num_Displayed, runs);
        else
            Selection::ShowCount(*this, Num_Displayed);
        RefreshMenuBar();
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:Select_All")
}
