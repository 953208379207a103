// The object clipboard: copy, cut and clear of the selection, paste onto the active layer, and
// duplicate and move of the selection within the drawing.
//
// The clipboard belongs to the one tools palette, so a copy made in one drawing window can be
// pasted into any other. Pasted and duplicated objects are inserted as one run after the last
// object of their layer, and they take fresh group numbers through a map local to the operation,
// so that copies form new groups of the same structure and never join existing ones.

#include "drawing/WDessin.h"

#include "common/Palettes_Fenetre.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "fileio/Carte_Groupes.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/VectorState.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTextEdit>

#include <algorithm>
#include <cstdint>
#include <typeinfo>

namespace {

// Inserts the objects as one run before index b of the list.
void insere(vk::Array<std::shared_ptr<Objet_Dessin>>& list, int64_t b,
    const std::vector<std::shared_ptr<Objet_Dessin>>& objects)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> result;
    for (int64_t i = 0; i < b && i < list.Count(); ++i)
        result.Append(list(i));
    for (const auto& object : objects)
        result.Append(object);
    for (int64_t i = b; i < list.Count(); ++i)
        result.Append(list(i));
    list = result;
}

// Asks the memory for an object's fields a few steps before its turn: the objects of a large
// drawing lie apart, and a walk over them otherwise waits for each in turn.
void appelle(const std::shared_ptr<Objet_Dessin>& object)
{
    const char* p = reinterpret_cast<const char*>(object.get());
    if (p == nullptr)
        return;
    // The shared count lies just before the object; a text, the largest kind, ends within
    // 640 bytes of it.
    for (int line = -1; line < 9; ++line)
        __builtin_prefetch(p + 64 * line);
}

// Asks the memory for what an object's dash pattern is read through: the pattern lies apart from
// the object, and a copy shares it, so that the copy and the freeing of the copy it replaces both
// change its count. The block of the count is asked for once the object's fields have come, and
// the pattern once that block has come too.
void appelleCompteMotif(const std::shared_ptr<Objet_Dessin>& object)
{
    if (object && object->isPointille)
        object->SPointille.prefetchBlock();
}

// Asks the memory for the counts of what a text shares with its copies (its strings and its
// style runs), which copying raises and the freeing of the copy it replaces lowers: each lies
// apart from the object, just before what the text points to. Nothing for another kind.
void appelleCompteAvant(const void* shared)
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(shared) - 16), 1);
}

void appelleComptesTexte(const std::shared_ptr<Objet_Dessin>& object)
{
    if (!object)
        return;
    const Objet_Dessin& held = *object;
    if (typeid(held) != typeid(Objet_String))
        return;
    const auto& text = static_cast<const Objet_String&>(held);
    appelleCompteAvant(text.Texte.constData());
    appelleCompteAvant(text.mRTFData.Tenu().constData());
    appelleCompteAvant(text.mFont.constData());
    if (text.Page().mStyledCache)
        appelleCompteAvant(text.Page().mStyledCache.get());
}

// The pattern itself: a copy reads its source's unless the source knows it shareable, and the
// freeing of a copy frees its pattern when it was the copy's own.
void appelleMotif(const std::shared_ptr<Objet_Dessin>& object, bool lu)
{
    if (object && object->isPointille && (!lu || !object->patternShareable))
        if (const TPointille* pattern = object->SPointille.get())
            __builtin_prefetch(pattern);
}

// Makes the clipboard hold, after the frame at 0, copies of the `count` objects of `list` at
// the positions `selected` names (from 1). Each previous copy is let go just before the copy
// that takes its place is made, so that the new one reuses memory that is still at hand; the
// list keeps its storage. A failed copy leaves an empty clipboard, not a list with holes.
void Remplace_Copies(vk::Array<std::shared_ptr<Objet_Dessin>>& copies,
    const std::shared_ptr<Objet_Dessin>& frame, const vk::Array<std::shared_ptr<Objet_Dessin>>& list,
    const vk::Array<int64_t>& selected, int64_t count)
{
    auto failed = qScopeGuard([&copies] { copies.ResizeTo(0); });
    // The previous copies past the new count go first.
    copies.ResizeTo(std::min(copies.LastIndex(), count));
    copies.ResizeTo(count);
    copies(0) = frame;
    if (count < 1) {
        failed.dismiss();
        return;
    }
    // The walk reads the three lists in place: none of them changes size while it runs. Every
    // position the selection names is still checked against the object list.
    selected(count);
    const int64_t* positions = selected.data();
    const std::shared_ptr<Objet_Dessin>* objects = list.data();
    const int64_t objectCount = list.Count();
    std::shared_ptr<Objet_Dessin>* made = copies.data();
    const auto source = [&](int64_t j) -> const std::shared_ptr<Objet_Dessin>& {
        const int64_t position = positions[j];
        if (static_cast<uint64_t>(position) >= static_cast<uint64_t>(objectCount)) [[unlikely]]
            vk::detail::throwArrayIndex(position, objectCount);
        return objects[position];
    };
    // Each step asks for what earlier steps brought within reach: the objects three rounds
    // ahead, the blocks of their patterns and the counts of their texts' strings two rounds
    // ahead, the patterns one round ahead.
    constexpr int64_t ahead = 8;
    for (int64_t j = 1; j <= count; ++j) {
        if (j + 3 * ahead <= count) {
            appelle(source(j + 3 * ahead));
            appelle(made[j + 3 * ahead]);
        }
        if (j + 2 * ahead <= count) {
            appelleCompteMotif(source(j + 2 * ahead));
            appelleCompteMotif(made[j + 2 * ahead]);
            appelleComptesTexte(source(j + 2 * ahead));
            appelleComptesTexte(made[j + 2 * ahead]);
        }
        if (j + ahead <= count) {
            appelleMotif(source(j + ahead), true);
            appelleMotif(made[j + ahead], false);
        }
        made[j].reset();
        // The copy reads its source and keeps nothing of it: the source is lent without a count
        // of its own, so that copying leaves the drawing's objects as they were, unwritten.
        const std::shared_ptr<Objet_Dessin>& original = source(j);
        made[j]
            = Module1::Copie_Objet(original ? Reference_Lue(*original) : vk::Ref<Objet_Dessin>()).shared();
    }
    failed.dismiss();
}

} // namespace

void WDessin::Liste_Copy()
{
    try {
        Palettes_Fenetre::Porte_Outils& tools = Palettes_Fenetre::Exige(Palettes_Fenetre::Outils());
        if (NbSelected < 1) {
            Update_Mouse_Cursor();
            return;
        }
        const Module1::WaitCursor waiting;
        std::shared_ptr<Objet_Dessin> frame = tools.Liste_Copie.empty() ? nullptr : tools.Liste_Copie(0);
        if (!frame)
            frame = Nouvel_Objet_De_Type(Code_Objet::Rect).shared();
        tools.Dim_Copie = 0;
        Remplace_Copies(tools.Liste_Copie, frame, Liste_Objet, Liste_Selected, NbSelected);
        tools.Dim_Copie = NbSelected;
        tools.List_Name_Layer.RemoveAll();
        for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i)
            tools.List_Name_Layer.Append(Tab_Layers(i)->NameLayer);
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:Liste_Copy")
}

void WDessin::Liste_Cut()
{
    try {
        Liste_Copy();
        Liste_Clear(true);
    }
    VK_CATCH("WDessin:Liste_Cut")
}

void WDessin::Liste_Clear(bool takeUndo)
{
    try {
        int64_t locked = 0;
        for (int64_t j = 1; j <= NbSelected; ++j)
            if (Liste_Objet(Liste_Selected(j))->isLocked)
                ++locked;
        const bool all = NbSelected == Dim_Liste && locked == 0;
        vk::Array<std::shared_ptr<Objet_Dessin>> kept;
        kept.Append(Liste_Objet(0));
        if (!all) {
            for (int64_t i = 1; i <= Dim_Liste; ++i) {
                const auto& object = Liste_Objet(i);
                if (object->isLocked || !object->isSelected)
                    kept.Append(object);
            }
        }
        Liste_Objet = kept;
        Dim_Liste = kept.LastIndex();
        for (int64_t k = 0; k <= Tab_Layers.LastIndex(); ++k) {
            Tab_Layers(k)->first_object = 1;
            Tab_Layers(k)->nombre_object = 0;
        }
        Last_Attirant = 0;
        Last_Attirant2 = 0;
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        Efface_EditPalette(true);
        if (!all) {
            // One pass over the list gives the selection that stayed and every layer's range.
            int64_t layer = 0;
            int64_t count = 0;
            for (int64_t i = 1; i <= Dim_Liste; ++i) {
                const auto& object = Liste_Objet(i);
                if (object->isSelected) {
                    Liste_Selected.Append(i);
                    ++NbSelected;
                }
                if (object->Num_Layer == layer) {
                    ++count;
                } else {
                    if (layer >= 0 && layer <= Tab_Layers.LastIndex())
                        Tab_Layers(layer)->nombre_object = count;
                    for (int64_t k = layer + 1; k <= Tab_Layers.LastIndex(); ++k)
                        Tab_Layers(k)->first_object = i;
                    layer = object->Num_Layer;
                    count = 1;
                }
            }
            if (layer >= 0 && layer <= Tab_Layers.LastIndex())
                Tab_Layers(layer)->nombre_object = count;
            for (int64_t k = std::max<int64_t>(layer + 1, 0); k <= Tab_Layers.LastIndex(); ++k)
                Tab_Layers(k)->first_object = Dim_Liste + 1;
        }
        if (NbSelected > 0) {
            Num_Displayed = NbSelected;
            Selection::ShowCount(*this, Num_Displayed);
        }
        Rafraichit_Menus_Undo();
        UpdateWPictAndRedraw();
        if (takeUndo)
            Empile_Undo();
    }
    VK_CATCH("WDessin:Liste_Clear")
}

double WDessin::Liste_Paste(bool updatePalettes)
{
    try {
        const Palettes_Fenetre::Porte_Outils& tools = Palettes_Fenetre::Exige(Palettes_Fenetre::Outils());
        // Nothing to paste: a script or a key may ask while the clipboard is empty.
        if (tools.Dim_Copie < 1)
            return 1.0;
        const Module1::WaitCursor waiting;
        if (NbSelected > 0)
            Deselect_All(true);

        const double layerScale = Tab_Layers(Actif_Layer)->Scale;
        const double copyScale = tools.Liste_Copie(1)->Ech_Obj;
        double ratio = 1.0;
        if (copyScale != layerScale) {
            vk::MessageDialog question;
            question.Icon = vk::MessageIcon::Caution;
            question.Message = Translation::dc_ScaleFrom() + QStringLiteral(" 1/")
                + vk::DisplayStr(copyScale, QLocale()) + Translation::dc_ScaleTo() + QStringLiteral(" 1/")
                + vk::DisplayStr(layerScale, QLocale());
            question.ActionCaption = Translation::dc_yes();
            question.AlternateCaption = Translation::dc_No();
            if (vk::ui().showMessage(question) == vk::MessageButton::Action)
                ratio = copyScale / layerScale;
        }

        int64_t b = 1;
        for (int64_t k = 0; k <= Actif_Layer; ++k)
            b += Tab_Layers(k)->nombre_object;
        Carte_Groupes groups(Nb_groupe);
        std::vector<std::shared_ptr<Objet_Dessin>> pasted;
        Liste_Selected.ResizeTo(tools.Dim_Copie);
        for (int64_t j = 1; j <= tools.Dim_Copie; ++j) {
            const std::shared_ptr<Objet_Dessin>& source = tools.Liste_Copie(j);
            std::shared_ptr<Objet_Dessin> copy = Module1::Copie_Objet(source).shared();
            if (ratio != 1.0)
                copy->Scale(ratio, ratio, false, false);
            copy->Ech_Obj = layerScale;
            renumerote(*copy, *source, groups);
            copy->Num_Layer = Actif_Layer;
            copy->Min_Max();
            copy->isSelected = true;
            Liste_Selected(j) = b + j - 1;
            pasted.push_back(copy);
        }
        insere(Liste_Objet, b, pasted);
        Dim_Liste += tools.Dim_Copie;
        Tab_Layers(Actif_Layer)->nombre_object += tools.Dim_Copie;
        for (int64_t k = Actif_Layer + 1; k <= Tab_Layers.LastIndex(); ++k)
            Tab_Layers(k)->first_object += tools.Dim_Copie;
        Nb_groupe += groups.Count();
        NbSelected = tools.Dim_Copie;
        if (updatePalettes)
            Affiche_Selection_Collee();
        return ratio;
    }
    VK_CATCH("WDessin:Liste_Paste", 0.0)
}

void WDessin::Affiche_Selection_Collee()
{
    if (NbSelected > 0) {
        const std::shared_ptr<Objet_Dessin>& last = Liste_Objet(Liste_Selected(NbSelected));
        Expand_Attribut_and_Edit_Palette();
        if (Palettes_Fenetre::Edition()) {
            w_Data_Prefs->echelle = Affichage_Palettes::Donnees(*this, *last);
            Num_Displayed = NbSelected;
        }
        Affichage_Palettes::Attributs(*last);
        String_Selected();
    }
    Selection::ShowCount(*this, Num_Displayed);
    Redraw_Selected();
    Rafraichit_Menus_Undo();
    Update_Mouse_Cursor();
}

void WDessin::Liste_Duplique(bool interactive)
{
    try {
        const Module1::WaitCursor waiting(interactive);
        Carte_Groupes groups(Nb_groupe);
        for (int64_t n = Tab_Layers.LastIndex(); n >= 0; --n) {
            Layer& layer = *Tab_Layers(n);
            if (!layer.Fl_Visible)
                continue;
            const int64_t R = layer.first_object;
            const int64_t e = R + layer.nombre_object;
            // The copies follow the layer's objects in the order of their originals.
            std::vector<std::shared_ptr<Objet_Dessin>> copies;
            for (int64_t j = R; j < e; ++j) {
                const std::shared_ptr<Objet_Dessin>& source = Liste_Objet(j);
                if (!source->isSelected)
                    continue;
                std::shared_ptr<Objet_Dessin> copy = Module1::Copie_Objet(source).shared();
                copy->isSelected = true;
                renumerote(*copy, *source, groups);
                copy->Min_Max();
                source->isSelected = false;
                copies.push_back(copy);
            }
            if (copies.empty())
                continue;
            insere(Liste_Objet, e, copies);
            const auto i = static_cast<int64_t>(copies.size());
            Dim_Liste += i;
            layer.nombre_object += i;
            for (int64_t k = n + 1; k <= Tab_Layers.LastIndex(); ++k)
                Tab_Layers(k)->first_object += i;
        }
        Update_SelectedListe_Depuis_Drapeaux();
        Nb_groupe += groups.Count();
        if (interactive) {
            Update_Mouse_Cursor();
            Empile_Undo();
        }
    }
    VK_CATCH("WDessin:Liste_Duplique")
}

void WDessin::Update_SelectedListe_Depuis_Drapeaux()
{
    NbSelected = 0;
    Liste_Selected.ResizeTo(0);
    for (int64_t i = 1; i <= Dim_Liste; ++i) {
        if (Liste_Objet(i)->isSelected) {
            Liste_Selected.Append(i);
            ++NbSelected;
        }
    }
}

void WDessin::Liste_Move(double dx, double dy, bool redraw, bool takeUndo)
{
    try {
        const Module1::WaitCursor waiting(takeUndo);
        vk::ReleaseWideVectorState();
        for (int64_t i = 1; i <= NbSelected; ++i)
            Liste_Objet(Liste_Selected(i))->Deplace(dx, dy);
        if (redraw && Canvas1 != nullptr)
            Canvas1->update();
        if (takeUndo) {
            Update_Mouse_Cursor();
            Empile_Undo();
        }
    }
    VK_CATCH("WDessin:Liste_move")
}

bool WDessin::_EditPaste_Action()
{
    try {
        // The in-place editor pastes into its own text.
        if (EditField1 != nullptr && EditField1->isVisible()) {
            EditField1->update();
            return false;
        }
        Liste_Paste(true);
        Empile_Undo();
        return true;
    }
    VK_CATCH("WDessin:EditPaste", false)
}
