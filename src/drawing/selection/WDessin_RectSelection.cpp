// Rectangle selection: the objects inside the rubber band (or crossing it, when it is dragged
// leftwards with the crossing option on) have their selection inverted, groups are kept whole,
// and a live preview shows the outcome while the band is dragged.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "geometry/containment/Geometrie_Selection_Rect.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Selection;

namespace {

// The inside rule holds for a rightward drag, and always without the crossing option; a drag
// leftwards or straight up or down crosses.
bool Regle_Interieur(const WDessin& w, int64_t x)
{
    const double d = static_cast<double>(x) / w.Coef_Zoom - w.deltax - Module1::XClic;
    return d > 0.0 || !w.w_Data_Prefs->fl_Option_InCutted;
}

// Whether the object counts for the rectangle under the rule; `box` holds its bounds, as the box
// index keeps them.
bool Compte(Objet_Dessin& o, const Index_Boites::Boite& box, const Cadre& cadre,
    const vk::Ref<Objet_Dessin>& rect, bool inside)
{
    if (cadre.Contient_Dans(o, box))
        return true;
    return !inside && Geometrie::Objet_Coupe_Rect(Reference_Lue(o), rect);
}

// A grouped object that ends selected: under the inside rule it leaves again if its group is
// left incomplete; a crossing selection completes its group.
void Note_Groupe(int64_t group, bool inside, int64_t place, Membres_Groupes& membres, Groupes& completer)
{
    if (inside)
        membres.Note(place, group);
    else
        completer.Ajoute(group);
}

// The selection of a frame that holds every object of the drawing, when nothing examined was
// selected: every examined object counts under either rule and ends selected, so no group is
// left incomplete nor needs completing: one pass that reads and writes the flags, then the list
// of the walk's positions, is the whole of it. False, with every flag and the list as they were,
// when the frame may miss some object or an examined object was selected: it then leaves the
// selection, and the groups must be looked at.
bool Tout_Selectionne(
    WDessin& w, const Cadre& cadre, const Index_Boites& boites, const Objets_Examines& examines)
{
    if (!cadre.Droit() || !examines.Une_Fois_Parmi(boites.Dernier()))
        return false;
    // The extent kept is asked first; only when it is too wide, the exact one.
    std::optional<Index_Boites::Boite> etendue = boites.Etendue(false);
    if (etendue && !cadre.Tient(*etendue))
        etendue = boites.Etendue(true);
    if (!etendue || !cadre.Tient(*etendue))
        return false;
    std::vector<int64_t> etaient; // the examined objects that were selected
    const auto drapeau = [](const Objet_Dessin& o) { __builtin_prefetch(o.Octet_Drapeaux(), 1); };
    examines.Parcours_Direct(
        [&](int64_t n, Objet_Dessin& o) {
            if (o.isSelected)
                etaient.push_back(n);
            o.isSelected = true;
        },
        drapeau);
    if (!etaient.empty()) {
        // Rare: the flags go back as they were.
        examines.Parcours_Direct([&](int64_t, Objet_Dessin& o) { o.isSelected = false; }, drapeau);
        for (const int64_t n : etaient)
            w.Liste_Objet(n)->isSelected = true;
        return false;
    }
    // The list holds the walk's positions in its order: written apart, without reading an object.
    examines.Liste_Positions(w.Liste_Selected);
    w.NbSelected = w.Liste_Selected.LastIndex();
    return true;
}

} // namespace

void WDessin::Select_In_Rect(int64_t index, int64_t x, int64_t)
{
    try {
        const vk::Ref<Objet_Dessin> rect(Liste_Objet(index));
        const Cadre cadre(rect);
        Index_Boites& boites = Index_Des_Boites();
        const Groupes_Par_Position groupe(boites, Liste_Objet);
        const bool inside = Regle_Interieur(*this, x);
        Groupes completer;
        Groupes abandonner;
        const int64_t selectedBefore = std::max<int64_t>(NbSelected, 0);
        int64_t examinedBefore = 0; // of them, on the examined layers
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        Objets_Examines examines(*this);
        Membres_Groupes membres;
        if (Tout_Selectionne(*this, cadre, boites, examines)) {
            if (selectedBefore > 0)
                examines.Ajoute_Selection_Hors_Parcours(NbSelected, Liste_Selected);
            WP_NbSelected = -1;
            RefreshMenuBar();
            return;
        }
        // The list is gathered apart and handed over once.
        std::vector<int64_t> selection { Liste_Selected(0) };
        examines.Parcours([&](int64_t n, Objet_Dessin& o) {
            if (o.isSelected)
                ++examinedBefore;
            if (Compte(o, boites.Bornes_Englobantes(n), cadre, rect, inside))
                o.isSelected = !o.isSelected;
            if (o.isSelected) {
                selection.push_back(n);
                if (o.isGrouped)
                    Note_Groupe(
                        groupe(n, o), inside, static_cast<int64_t>(selection.size()) - 1, membres, completer);
            } else if (o.isGrouped && inside) {
                abandonner.Ajoute(groupe(n, o));
            }
            return true;
        });
        NbSelected = static_cast<int64_t>(selection.size()) - 1;
        Liste_Selected.ResizeTo(NbSelected);
        std::copy(selection.begin(), selection.end(), Liste_Selected.data());
        if (inside) {
            membres.Retire_Incomplets(Liste_Objet, Liste_Selected, NbSelected, abandonner,
                [](Objet_Dessin& o) { o.isSelected = false; });
        } else {
            examines.Parcours([&](int64_t n, Objet_Dessin& o) {
                if (o.isGrouped && !o.isSelected && completer.Contient(groupe(n, o))) {
                    o.isSelected = true;
                    Liste_Selected.Append(n);
                    NbSelected += 1;
                }
                return true;
            });
        }
        if (selectedBefore > examinedBefore)
            examines.Ajoute_Selection_Hors_Parcours(NbSelected, Liste_Selected);
        WP_NbSelected = -1;
        RefreshMenuBar();
    }
    VK_CATCH("WDessin:Select_In_Rect")
}

void WDessin::Select_In_Rect_Live(vk::Graphics& g, int64_t index, int64_t x, int64_t y)
{
    try {
        const vk::Ref<Objet_Dessin> rect(Liste_Objet(index));
        const Cadre cadre(rect);
        Index_Boites& boites = Index_Des_Boites();
        const Groupes_Par_Position groupe(boites, Liste_Objet);
        // Every flag the preview inverts comes back on every way out.
        Drapeaux_Provisoires drapeaux;
        Groupes completer;
        Groupes abandonner;
        vk::Array<int64_t> apercu(0);
        int64_t k = 0;
        Tailles_Poignees(*this);
        const Vue vue(*this);
        const bool inside = Regle_Interieur(*this, x);
        Objets_Examines examines(*this);
        Membres_Groupes membres;
        examines.Parcours_Interrompu(x, y, [&](int64_t n, Objet_Dessin& o) {
            if (!(Fl_SelectSpecial && !OKSelectSpecial(n))
                && Compte(o, boites.Bornes_Englobantes(n), cadre, rect, inside))
                drapeaux.Inverse(o);
            if (o.isSelected) {
                apercu.Append(n);
                k += 1;
                if (o.isGrouped)
                    Note_Groupe(groupe(n, o), inside, k, membres, completer);
            } else if (o.isGrouped && inside) {
                abandonner.Ajoute(groupe(n, o));
            }
        });
        if (inside) {
            membres.Retire_Incomplets(
                Liste_Objet, apercu, k, abandonner, [&](Objet_Dessin& o) { drapeaux.Pose(o, false); });
        } else {
            examines.Parcours([&](int64_t n, Objet_Dessin& o) {
                if (o.isGrouped && !o.isSelected && completer.Contient(groupe(n, o))) {
                    drapeaux.Pose(o, true);
                    apercu.Append(n);
                    k += 1;
                }
                return true;
            });
        }
        Dessine_Apercu(*this, g, vue, apercu, k);
        drapeaux.Restaure();
        Affiche_Compte_Apercu(*this, k);
    }
    VK_CATCH("WDessin:Select_In_Rect_Live")
}
