// The lasso tool: a free-hand outline, kept as a temporary polygon at the end of the object
// list while it is drawn, selects the objects lying wholly inside it, with a live preview.

#include "drawing/WDessin.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "drawing/selection/WDessin_LassoGrid.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "geometry/containment/Geometrie_Inside.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Selection;

namespace {

// Gives the frame object the lasso's bounding box: the cheap test before the exact one.
void Cadre_Du_Lasso(WDessin& w, const Objet_Dessin& lasso)
{
    Objet_Dessin& frame = *w.Liste_Objet(0);
    frame.LPointsX(0) = lasso.Min_x;
    frame.LPointsY(0) = lasso.Min_y;
    frame.LPointsX(1) = lasso.Max_x;
    frame.LPointsY(1) = lasso.Max_y;
    frame.Min_Max();
}

// The positions that a selection by the lasso has to look at, ascending, each once: those whose
// bounds meet the lasso's box (only they can lie inside it) and those listed as selected before
// (they stay selected unless the lasso takes them out). Every other object is unselected and
// stays so. False when the box index cannot tell them: a frame that is turned.
bool Positions_A_Voir(WDessin& w, const Cadre& cadre, const Index_Boites& boites,
    const vk::Array<int64_t>& before, int64_t countBefore, std::vector<int32_t>& out)
{
    if (!cadre.Droit())
        return false;
    const Objet_Dessin& frame = *w.Liste_Objet(0);
    std::vector<int64_t> proches;
    boites.Dans_Rectangle(frame.Min_x, frame.Min_y, frame.Max_x, frame.Max_y, 0, boites.Dernier(), proches);
    out.assign(proches.begin(), proches.end());
    const int64_t* listed = before.data();
    for (int64_t m = 1; m <= std::min(countBefore, before.LastIndex()); ++m) {
        if (listed[m] >= 0 && listed[m] <= boites.Dernier())
            out.push_back(static_cast<int32_t>(listed[m]));
    }
    if (out.size() > proches.size()) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return true;
}

// Toggles every examined object lying inside the lasso; `note` lists each object that ends
// selected and answers its place in the list, `membres` gathers the grouped ones and
// `incomplete` the groups of which a member ends unselected. With `aVoir`, only those positions
// are looked at (Positions_A_Voir), and the groups of the objects that end selected are
// checked whole through the group index; without, every examined object is, or for a preview
// (interrompu) those it reaches before the pointer moves on.
template <class Toggle, class Note>
void Parcours_Lasso(WDessin& w, const vk::Ref<Objet_Dessin>& lasso, Groupes& incomplete,
    Membres_Groupes& membres, Toggle&& toggle, Note&& note, const Objets_Examines& examines,
    const std::vector<int32_t>* aVoir, bool interrompu, int64_t x, int64_t y, int64_t* selectedMet = nullptr)
{
    const Cadre cadre(vk::Ref<Objet_Dessin>(w.Liste_Objet(0)));
    const Lasso_Grille grille(lasso->LPointsX, lasso->LPointsY);
    const Geometrie::Contour_Objets contour(lasso);
    Index_Boites& boites = w.Index_Des_Boites();
    const Groupes_Par_Position groupe(boites, w.Liste_Objet);
    auto inside = [&](Objet_Dessin& o, const Index_Boites::Boite& b) {
        switch (grille.Position(b.minX, b.minY, b.maxX, b.maxY)) {
        case Lasso_Grille::Classe::Dedans:
            return true;
        case Lasso_Grille::Classe::Dehors:
            return false;
        case Lasso_Grille::Classe::Incertain:
            break;
        }
        if (const std::optional<bool> answer = contour.Par_Les_Bornes(o))
            return *answer;
        return contour.Contient(Reference_Lue(o));
    };
    // The frame turns away at once the objects whose bounds do not meet it. An object past the
    // indexed positions (a layer reaching past the count of objects) gives its own bounds.
    // The positions looked at that ended selected, when only some are looked at.
    std::vector<uint64_t> selectionnes;
    if (aVoir)
        selectionnes.assign(static_cast<size_t>(std::max<int64_t>(boites.Dernier(), 0)) / 64 + 1, 0);
    const auto marque = [&](int64_t j) {
        if (aVoir && j >= 0 && j <= boites.Dernier())
            selectionnes[static_cast<size_t>(j) / 64] |= uint64_t { 1 } << (static_cast<size_t>(j) % 64);
    };
    const auto marquee = [&](int64_t j) {
        return selectionnes[static_cast<size_t>(j) / 64] >> (static_cast<size_t>(j) % 64) & 1;
    };
    auto step = [&](int64_t j, Objet_Dessin& o) {
        if (selectedMet && o.isSelected)
            ++*selectedMet;
        const Index_Boites::Boite b = j >= 0 && j <= boites.Dernier()
            ? boites.Bornes(j)
            : Index_Boites::Boite { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
        if (cadre.Contient(o, b) && inside(o, b))
            toggle(o);
        if (o.isSelected) {
            marque(j);
            const int64_t place = note(j);
            if (o.isGrouped)
                membres.Note(place, groupe(j, o));
        } else if (o.isGrouped)
            incomplete.Ajoute(o.LastGroupNumber());
    };
    if (aVoir
        && examines.Parcours_Parmi(aVoir->data(), aVoir->data() + aVoir->size(), boites.Dernier(), step)) {
        // A member not looked at is unselected: its group is left incomplete. A member looked at
        // that ended selected keeps its flag, and needs no second look.
        for (const int64_t group : membres.Groupes_Notes()) {
            if (incomplete.Contient(group))
                continue;
            const auto [first, end] = boites.Membres_Du_Groupe(w.Liste_Objet, group);
            examines.Positions_Parmi(first, end, boites.Dernier(), [&](int64_t n) {
                if (marquee(n))
                    return true;
                const Objet_Dessin& member = *w.Liste_Objet(n);
                if (!member.isSelected && !member.Num_Group.empty() && Groupe_Exterieur(member) == group) {
                    incomplete.Ajoute(group);
                    return false;
                }
                return true;
            });
        }
        return;
    }
    if (interrompu)
        examines.Parcours_Interrompu(x, y, step);
    else
        examines.Parcours(
            [&](int64_t j, Objet_Dessin& o) {
                step(j, o);
                return true;
            },
            true);
}

} // namespace

bool WDessin::DoToolLasso()
{
    Module1::Display_Cursor(270);
    const double x0 = Geometrie::X_Curseur - deltax;
    const double y0 = Geometrie::Y_Curseur - deltay;
    Module1::X_Precedent = x0;
    Module1::Y_Precedent = y0;
    if (Shift_Tenu()) {
        Fl_KeyShiftDown = true;
    } else {
        Fl_KeyShiftDown = false;
        Deselect_All(true);
    }
    Add_Polygon(x0, y0, 0.0, Module1::Fl_DarkMode ? 253 : 250, QString(), 0, QString(), false, false, false,
        false, 100, 100);
    Objet_Dessin& lasso = *Liste_Objet(Dim_Liste);
    lasso.isSelected = false;
    const double d = std::round(10.0 / Coef_Zoom);
    lasso.APointille(true, vk::Array<double> { d, d });
    lasso.x_modif = 1;
    lasso.y_modif = 1;
    lasso.isModif = true;
    Objet_Drag = Dim_Liste;
    lasso.LPointsX.Append(lasso.LPointsX(0));
    lasso.LPointsY.Append(lasso.LPointsY(0));
    return true;
}

void WDessin::DoMouseDrag_Lasso(double xd, double yd)
{
    try {
        Objet_Dessin& last = *Liste_Objet(Dim_Liste);
        if (Module1::Palette_Outils->Tool_Selected == Tools_Palette::Outil_Crayon) {
            last.LPointsX.Append(xd);
            last.LPointsY.Append(yd);
            return;
        }
        // The closing copy of the first point becomes the new point, and a new copy follows.
        const int64_t n = last.LPointsX.LastIndex();
        last.LPointsX(n) = xd;
        last.LPointsY(n) = yd;
        fl_Draw_Zero = true;
        last.LPointsX.Append(last.LPointsX(0));
        last.LPointsY.Append(last.LPointsY(0));
    }
    VK_CATCH("WDessin:DoMouseDrag_Lasso")
}

void WDessin::Select_In_Polygon(int64_t index)
{
    try {
        // The lasso never stays in the drawing, and an interrupted selection leaves the
        // selection as it was rather than half toggled.
        const vk::Ref<Objet_Dessin> lasso(Liste_Objet(index));
        const vk::Array<int64_t> before = Liste_Selected.Clone();
        const int64_t countBefore = NbSelected;
        Drapeaux_Provisoires drapeaux;
        bool done = false;
        const Fin_De_Portee fin([&] {
            if (done) {
                drapeaux.Valide();
            } else {
                drapeaux.Restaure();
                Liste_Selected = before;
                NbSelected = countBefore;
            }
            if (Dim_Liste >= 1 && Liste_Objet.LastIndex() == Dim_Liste && Liste_Objet(Dim_Liste) == lasso) {
                Liste_Objet.Remove(Dim_Liste);
                Dim_Liste -= 1;
            }
        });
        int64_t examinedBefore = 0; // selected objects met on the examined layers
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        Cadre_Du_Lasso(*this, *lasso);
        Groupes incomplete;
        Membres_Groupes membres;
        const Objets_Examines examines(*this);
        std::vector<int32_t> aVoir;
        const bool choisies = Positions_A_Voir(*this, Cadre(vk::Ref<Objet_Dessin>(Liste_Objet(0))),
            Index_Des_Boites(), before, countBefore, aVoir);
        if (choisies)
            drapeaux.Prevoit(aVoir.size());
        Parcours_Lasso(
            *this, lasso, incomplete, membres, [&](Objet_Dessin& o) { drapeaux.Inverse(o); },
            [&](int64_t j) {
                NbSelected += 1;
                Liste_Selected.Append(j);
                return NbSelected;
            },
            examines, choisies ? &aVoir : nullptr, false, 0, 0, &examinedBefore);
        membres.Retire_Incomplets(Liste_Objet, Liste_Selected, NbSelected, incomplete,
            [&](Objet_Dessin& o) { drapeaux.Pose(o, false); });
        if (std::max<int64_t>(countBefore, 0) > examinedBefore)
            examines.Ajoute_Selection_Hors_Parcours(NbSelected, Liste_Selected);
        done = true;
    }
    VK_CATCH("WDessin:Select_In_Polygon")
    try {
        Num_Displayed = NbSelected;
        Compteur_Edition(Num_Displayed, NbSelected);
        RefreshMenuBar();
        UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:Select_In_Polygon")
}

void WDessin::Select_In_Polygon_Live(vk::Graphics& g, int64_t index, int64_t x, int64_t y)
{
    try {
        Drapeaux_Provisoires drapeaux;
        Tailles_Poignees(*this);
        const Vue vue(*this);
        vk::Array<int64_t> apercu(0);
        int64_t k = 0;
        Groupes incomplete;
        Membres_Groupes membres;
        const vk::Ref<Objet_Dessin> lasso(Liste_Objet(index));
        lasso->Min_Max();
        Cadre_Du_Lasso(*this, *lasso);
        const Objets_Examines examines(*this);
        Parcours_Lasso(
            *this, lasso, incomplete, membres, [&](Objet_Dessin& o) { drapeaux.Inverse(o); },
            [&](int64_t j) {
                apercu.Append(j);
                k += 1;
                return k;
            },
            examines, nullptr, true, x, y);
        membres.Retire_Incomplets(
            Liste_Objet, apercu, k, incomplete, [&](Objet_Dessin& o) { drapeaux.Pose(o, false); });
        lasso->CLine = Module1::Fl_DarkMode ? 253 : 250;
        lasso->Dessine(g, static_cast<int64_t>(std::trunc(deltax)), static_cast<int64_t>(std::trunc(deltay)),
            Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
        Dessine_Apercu(*this, g, vue, apercu, k);
        drapeaux.Restaure();
        Affiche_Compte_Apercu(*this, k);
    }
    VK_CATCH("WDessin:Select_In_Polygon_Live")
}
