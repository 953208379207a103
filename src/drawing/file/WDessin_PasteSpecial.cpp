// Paste special (at the mouse, at an anchor of the drawing, through layers of the same name,
// onto a new page) and the drop of a symbol dragged from the symbol library.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "palettes/library/Pallet_Library.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <unordered_map>

namespace {

// The option code is tested by four overlapping sets rather than decoded once: 7 is in this one,
// in parLesCalques and in creeOuTourne, so it places at the mouse, goes by layers and creates the
// missing ones. Code 2 is in neither placement set and keeps a shift of 0.
bool aLaSouris(int64_t code)
{
    return code == 1 || code == 3 || code == 7;
}

// These codes place by an anchor of the drawing's initial size and have no member in common with
// aLaSouris, so the order of the two tests in Liste_Paste_Special does not matter.
bool surLeDessin(int64_t code)
{
    return code == 10 || code == 12 || code == 16;
}

// Codes that go through the layers of the same name (or onto a new page) ...
bool parLesCalques(int64_t code)
{
    return code == 2 || code == 3 || code == 6 || code == 7 || code == 12 || code == 16;
}

// ... and those that also create the missing layers (or turn the new page).
bool creeOuTourne(int64_t code)
{
    return code == 6 || code == 7 || code == 16;
}

// The shift that puts the pasted objects, scaled by r about the origin, with the chosen anchor
// on the same anchor of the placement frame.
void decalageSouris(
    const Objet_Dessin& frame, const Objet_Dessin& clip, int64_t anchor, double r, double& dx, double& dy)
{
    // The frame's size stands for the unscaled size of the clip, so (1 - r) times it is the room
    // that scaling leaves. With a frame from 100 to 300, a clip starting at 40 and r = 0.5, dx is
    // 80, and anchor 2 adds 100: the clip's far edge, 240, scales to 120 and lands on 300. Anchor
    // 1 needs no term, since the first corners already meet.
    const double w = frame.LPointsX(1) - frame.LPointsX(0);
    const double h = frame.LPointsY(1) - frame.LPointsY(0);
    const double k = 1 - r;
    dx = frame.LPointsX(0) - clip.LPointsX(0) * r;
    dy = frame.LPointsY(0) - clip.LPointsY(0) * r;
    if (anchor == 0) {
        dx += k * w / 2;
        dy += k * h / 2;
    } else if (anchor == 2) {
        dx += k * w;
    } else if (anchor == 3) {
        dy += k * h;
    } else if (anchor == 4) {
        dx += k * w;
        dy += k * h;
    }
}

} // namespace

// Three routes share one shift (dx, dy): a plain paste through Liste_Paste and Liste_Move, a copy
// object by object into layers for a plan, and a paste onto a new page for a workbook. Each ends
// with the pasted objects selected and one undo step.
void WDessin::Liste_Paste_Special()
{
    try {
        Palettes_Fenetre::Porte_Outils& tools = Palettes_Fenetre::Exige(Palettes_Fenetre::Outils());
        // Nothing to paste: a script or a key may ask while the clipboard is empty.
        if (tools.Dim_Copie < 1)
            return;
        // What the paste-special window left: its option code and the anchor.
        const int64_t code = Module1::PasteSpecial_Option;
        const int64_t anchor = Module1::PasteSpecial_Ancrage;
        std::unordered_map<int64_t, int64_t> groups;
        const Module1::WaitCursor waiting;
        if (NbSelected > 0)
            Deselect_All(true);

        const Objet_Dessin& frame = *Liste_Objet(0);
        double dx = 0;
        double dy = 0;
        // This shift assumes no scaling. Where Liste_Paste returns a ratio, decalageSouris works
        // it out again with the anchor; the plan route moves its copies by it unchanged.
        if (aLaSouris(code)) {
            dx = frame.LPointsX(0) - tools.Liste_Copie(0)->LPointsX(0);
            dy = frame.LPointsY(0) - tools.Liste_Copie(0)->LPointsY(0);
        } else if (surLeDessin(code)) {
            tools.Calcul_RectBounds_Liste();
            const Objet_Dessin& clip = *tools.Liste_Copie(0);
            const double cx0 = clip.LPointsX(0), cy0 = clip.LPointsY(0);
            const double cx1 = clip.LPointsX(1), cy1 = clip.LPointsY(1);
            const auto W = static_cast<double>(Largeur_Dessin_initiale);
            const auto H = static_cast<double>(Hauteur_Dessin_initiale);
            // A clip as large as the drawing in either direction, or larger, gets two beeps and
            // keeps the shift at 0, but is still pasted.
            if (W > cx1 - cx0 && H > cy1 - cy0) {
                switch (anchor) {
                case 0:
                    // Centre on centre: for a width of 1000 and a clip from 100 to 300, dx is
                    // (1000 - 400) / 2 = 300, which puts the clip from 400 to 600.
                    dx = (W - cx0 - cx1) / 2;
                    dy = (H - cy0 - cy1) / 2;
                    break;
                case 1:
                    dx = -cx0;
                    dy = -cy0;
                    break;
                case 2:
                    dx = W - cx1;
                    dy = -cy0;
                    break;
                case 3:
                    dx = -cx0;
                    dy = H - cy1;
                    break;
                case 4:
                    dx = W - cx1;
                    dy = H - cy1;
                    break;
                default:
                    break;
                }
            } else {
                vk::ui().beep();
                vk::ui().beep();
            }
        }

        if (!parLesCalques(code)) {
            const double r = Liste_Paste(false);
            if (code == 1)
                decalageSouris(frame, *tools.Liste_Copie(0), anchor, r, dx, dy);
            Liste_Move(dx, dy, false, false);
        } else if (Fl_Plan) {
            for (int64_t j = 1; j <= tools.Dim_Copie; ++j) {
                const std::shared_ptr<Objet_Dessin>& source = tools.Liste_Copie(j);
                std::shared_ptr<Objet_Dessin> copy = Module1::Copie_Objet(source).shared();
                copy->Deplace(dx, dy);
                if (source->isGrouped) {
                    copy->isGrouped = true;
                    vk::Array<int64_t> numbers;
                    for (int64_t k = 0; k < source->Num_Group.Count(); ++k) {
                        // Source group numbers are renumbered from 1 in order of first meeting,
                        // then placed above the drawing's own. With Nb_groupe at 4, source groups
                        // 7 and 9 become 5 and 6, and a later 7 gives 5 again. Nb_groupe must stay
                        // unchanged until the loop ends.
                        auto [it, added] = groups.try_emplace(
                            source->Num_Group(k), static_cast<int64_t>(groups.size()) + 1);
                        numbers.Append(Nb_groupe + it->second);
                    }
                    copy->Num_Group = numbers;
                }
                const int64_t from = source->Num_Layer;
                const QString name = from >= 0 && from <= tools.List_Name_Layer.LastIndex()
                    ? tools.List_Name_Layer(from)
                    : QString();
                int64_t target = -1;
                // The first layer of that name wins, whatever the case of its letters.
                for (int64_t k = 0; k <= Tab_Layers.LastIndex() && target < 0; ++k)
                    if (Tab_Layers(k)->NameLayer.compare(name, Qt::CaseInsensitive) == 0)
                        target = k;
                if (target < 0) {
                    if (creeOuTourne(code)) {
                        New_Layer(false, true);
                        target = Tab_Layers.LastIndex();
                        // Named at once, so that the next object from the same source layer finds
                        // this layer instead of creating another.
                        Tab_Layers(target)->NameLayer = name;
                    } else {
                        target = Actif_Layer;
                    }
                }
                copy->Num_Layer = target;
                if (Tab_Layers(target)->Fl_Color)
                    copy->CLine = Tab_Layers(target)->Couleur;
                copy->Min_Max();
                Tab_Layers(target)->Fl_Visible = true;
                copy->isSelected = true;
                Dim_Liste += 1;
                Liste_Objet.ResizeTo(Dim_Liste);
                Liste_Objet(Dim_Liste) = copy;
            }
            Nb_groupe += static_cast<int64_t>(groups.size());
            // The copies were appended at the end of the list whatever their layer, and no layer's
            // count was raised, so the list must be put in order first. Positions may change with
            // it, which is why the selection is rebuilt afterwards from the isSelected flags.
            Ordonne_Liste();
            Update_SelectedListe_Depuis_Drapeaux();
        } else {
            Layer& former = *Tab_Layers(Actif_Layer);
            former.Fl_Actif = false;
            former.Fl_Visible = false;
            New_Layer(true, true);
            Actif_Layer = Tab_Layers.LastIndex();
            Layer& page = *Tab_Layers(Actif_Layer);
            page.Fl_Actif = true;
            page.Fl_Visible = true;
            // The new page takes the name of the first copied object's layer, even when the clip
            // comes from several. Dim_Copie is at least 1 here, so entry 1 exists.
            const int64_t from = tools.Liste_Copie(1)->Num_Layer;
            if (from >= 0 && from <= tools.List_Name_Layer.LastIndex())
                page.NameLayer = tools.List_Name_Layer(from);
            setWindowTitle(WName + QLatin1Char('-') + page.NameLayer);
            Change_Echelle(page.Scale);
            Palettes_Fenetre::Ecrit_Echelle(page.Scale);
            if (Canvas1 != nullptr)
                Canvas1->update();
            const double r = Liste_Paste(false);
            if (code == 3 || code == 7)
                decalageSouris(frame, *tools.Liste_Copie(0), anchor, r, dx, dy);
            Liste_Move(dx, dy, false, false);
            // The page is turned only after the objects are pasted and moved, so the shift is
            // worked out for the page as it was created.
            if (creeOuTourne(code))
                DoRotatePaysagePortrait();
        }

        Affiche_Selection_Collee();
        fl_Draw_Zero = false;
        if (Canvas1 != nullptr)
            Canvas1->update();
        Empile_Undo();
    }
    VK_CATCH("WDessin:Liste_Paste_Special")
}

// A symbol is one layer of the library's drawing. Its objects are copied into the active layer as
// one block, which keeps the list ordered by layer without a call to Ordonne_Liste.
void WDessin::Liste_Drop(int64_t symbol, int64_t x, int64_t y, double objectScale, double factor)
{
    try {
        WDessin* library
            = Module1::Palette_Library ? Module1::Palette_Library->Library_WDessin.get() : nullptr;
        // A drop that names no symbol of the open library (a foreign drag, a closed library)
        // brings nothing.
        if (library == nullptr || symbol < 0 || symbol > library->Tab_Layers.LastIndex())
            return;
        const Module1::WaitCursor waiting;
        if (NbSelected >= 1)
            Deselect_All(true);
        // b is the position just after the active layer's last object. With layers of 3, 5 and 2
        // objects and the second active, b is 9, where the third layer began.
        int64_t b = 1;
        for (int64_t k = 0; k <= Actif_Layer; ++k)
            b += Tab_Layers(k)->nombre_object;
        const Layer& source = *library->Tab_Layers(symbol);
        const int64_t first = source.first_object;
        const int64_t count = std::max<int64_t>(source.nombre_object, 0);
        int64_t highest = 0;
        std::vector<std::shared_ptr<Objet_Dessin>> dropped;
        Liste_Selected.ResizeTo(0);
        for (int64_t i = first; i < first + count; ++i) {
            std::shared_ptr<Objet_Dessin> copy = Module1::Copie_Objet(library->Liste_Objet(i)).shared();
            if (copy->isGrouped) {
                for (int64_t k = 0; k < copy->Num_Group.Count(); ++k) {
                    // The highest number is taken before the shift, because Nb_groupe grows by it
                    // afterwards. With Nb_groupe at 10, groups 2 and 5 become 12 and 15, and
                    // Nb_groupe ends at 15; the gaps are harmless to uniqueness.
                    highest = std::max(highest, copy->Num_Group(k));
                    copy->Num_Group(k) += Nb_groupe;
                }
            }
            copy->Deplace(static_cast<double>(x) - deltax, static_cast<double>(y) - deltay);
            copy->Num_Layer = Actif_Layer;
            copy->Min_Max();
            copy->isSelected = true;
            // This is the position the copy will have in the rebuilt list, not one in the present
            // list.
            Liste_Selected.Append(b + static_cast<int64_t>(dropped.size()));
            dropped.push_back(copy);
        }
        vk::Array<std::shared_ptr<Objet_Dessin>> list;
        // The list is rebuilt in three runs: the selection frame and everything up to the active
        // layer's end, the dropped objects, then the later layers' objects.
        for (int64_t i = 0; i < b && i <= Liste_Objet.LastIndex(); ++i)
            list.Append(Liste_Objet(i));
        for (const auto& object : dropped)
            list.Append(object);
        for (int64_t i = b; i <= Liste_Objet.LastIndex(); ++i)
            list.Append(Liste_Objet(i));
        Liste_Objet = list;
        Dim_Liste += count;
        Nb_groupe += highest;
        // The active layer grows and the later ones start further on by the same count, so the
        // ranges again match the list.
        Tab_Layers(Actif_Layer)->nombre_object += count;
        for (int64_t k = Actif_Layer + 1; k <= Tab_Layers.LastIndex(); ++k)
            Tab_Layers(k)->first_object += count;
        NbSelected = count;

        // One step for the drop, its group and its scale.
        if (count >= 2)
            Group_Selection(false);
        if (factor != 1.0) {
            Calcul_RectSelect(true);
            const double X0 = Liste_Objet(0)->LPointsX(0);
            const double Y0 = Liste_Objet(0)->LPointsY(0);
            // A factor of 0 or less scales nothing, and the objects keep their own Ech_Obj, as
            // they do with a factor of 1.
            if (factor > 0) {
                for (int64_t j = 1; j <= NbSelected; ++j) {
                    Objet_Dessin& object = *Liste_Objet(Liste_Selected(j));
                    object.Scale(factor, factor, Module1::Fl_Scale_TextSize, Module1::Fl_Scale_Arrows);
                    // Moves the scaled object so that the selection's first corner stays put: with
                    // X0 = 100 and a factor of 2, the corner goes to 200 and comes back by 100.
                    object.Deplace(X0 * (1 - factor), Y0 * (1 - factor));
                    object.Ech_Obj = objectScale;
                }
            }
        }
        Num_Displayed = NbSelected;
        Affiche_Selection_Collee();
        Empile_Undo();
    }
    VK_CATCH("WDessin:Liste_Drop")
}
