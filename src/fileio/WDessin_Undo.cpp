// Undo and redo: whole-drawing snapshots on two stacks, and the drawing rebuilt from one of them.
//
// Every command that changes the drawing appends Enregistre_Undo(true) to Array_UndoData, so the
// top of the undo stack is always the current drawing and its bottom the base state (new,
// opened or saved). An undo sets the top aside as a fresh snapshot on the redo stack and rebuilds
// the drawing from the state below it; a redo rebuilds from the top of the redo stack and pushes
// a fresh snapshot back.

#include "drawing/WDessin.h"

#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Ui.h"

#include <QTextEdit>

#include <algorithm>

namespace {

// A drawing rebuilt from a state, whole, before any of it replaces the window's.
struct Dessin_Restaure {
    vk::Array<std::shared_ptr<Objet_Dessin>> objets;
    vk::Array<std::shared_ptr<Layer>> layers;
    vk::Array<std::shared_ptr<::Layout>> layouts;
};

Dessin_Restaure restaure(Undo_Data& state)
{
    Dessin_Restaure d;
    state.Init_Compteurs();
    for (int64_t i = 0; i <= state.UD_Dim_Liste; ++i)
        d.objets.Append(state.Extract_Object().shared());
    int64_t ints = state.i_int;
    int64_t doubles = state.i_doub;
    int64_t booleans = state.i_bool;
    int64_t strings = state.i_str;
    d.layers = state.Lit_Layers(ints, doubles, booleans, strings);
    d.layouts = state.Lit_Layouts(ints, strings);
    return d;
}

} // namespace

std::shared_ptr<Undo_Data> WDessin::Enregistre_Undo(bool clearRedo)
{
    try {
        // A recorded change marks the drawing modified, keeping the mark the base had; the
        // snapshots of undo and redo leave the mark to those commands.
        if (clearRedo)
            Marque_Modification();
        else if (!Fl_Fichiermodifie)
            Set_Fichiermodifie(true);
        auto state = std::make_shared<Undo_Data>();
        state->UD_Nb_Groupe = Nb_groupe;
        state->UD_deltax = static_cast<int64_t>(deltax);
        state->UD_deltay = static_cast<int64_t>(deltay);
        state->UD_ScaleFactor = Coef_Zoom;
        state->UD_Dim_Liste = Dim_Liste;
        state->UD_Actif_Layer = Actif_Layer;
        state->UD_Activ_Layout = Activ_Layout;
        state->UD_Firstx = Firstx;
        state->UD_Firsty = Firsty;
        for (int64_t i = 0; i <= Dim_Liste; ++i) {
            const std::shared_ptr<Objet_Dessin>& object = Liste_Objet(i);
            if (!object)
                throw vk::NilObjectException(QStringLiteral("The drawing holds no object at %1").arg(i));
            object->WriteUndo(state);
        }
        // The layers keep their custom colour and opacity too: an undo must not lose them.
        state->Ecrit_Layers(Tab_Layers);
        state->Ecrit_Layouts(Layers_Layout);
        Rafraichit_Menus_Undo();
        if (clearRedo && !Array_RedoData.empty())
            Array_RedoData.RemoveAll();
        return state;
    }
    VK_CATCH("WDessin:Enregistre_Undo", std::shared_ptr<Undo_Data>())
}

void WDessin::Empile_Undo()
{
    // A failed snapshot has been reported; pushing nothing keeps the stack readable.
    if (auto state = Enregistre_Undo(true))
        Array_UndoData.Append(state);
}

void WDessin::Reset_UndoData()
{
    try {
        Array_RedoData.RemoveAll();
        Array_UndoData.RemoveAll();
        Fl_Fichiermodifie = true;
        Empile_Undo();
        Fl_Fichiermodifie = false;
    }
    VK_CATCH("WDessin:Reset_UndoData")
}

void WDessin::Installe_Dessin_Restaure(vk::Array<std::shared_ptr<Objet_Dessin>>& objects,
    vk::Array<std::shared_ptr<Layer>>& layers, vk::Array<std::shared_ptr<::Layout>>& layouts)
{
    std::swap(Liste_Objet, objects);
    std::swap(Tab_Layers, layers);
    std::swap(Layers_Layout, layouts);
    Dim_Liste = Liste_Objet.LastIndex();
    // The active layer and layout come from another state than the layers: bring them back among
    // the restored ones, the active layer being the first one flagged.
    Actif_Layer = -1;
    for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i) {
        if (!Tab_Layers(i)->Fl_Actif)
            continue;
        if (Actif_Layer < 0)
            Actif_Layer = i;
        else
            Tab_Layers(i)->Fl_Actif = false;
    }
    if (Actif_Layer < 0) {
        Actif_Layer = 0;
        if (!Tab_Layers.empty())
            Tab_Layers(0)->Fl_Actif = true;
    }
    Activ_Layout = std::clamp<int64_t>(Activ_Layout, -1, Layers_Layout.LastIndex());
}

void WDessin::Lit_Undo()
{
    try {
        if (EditField1 != nullptr && EditField1->isVisible())
            Ferme_EditField1();
        if (Array_UndoData.Count() < 2)
            return;
        // The state to return to is rebuilt whole before anything changes, so that a failure
        // leaves the drawing and both stacks as they were.
        const std::shared_ptr<Undo_Data> B = Array_UndoData(Array_UndoData.LastIndex() - 1);
        Dessin_Restaure d = restaure(*B);

        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        const std::shared_ptr<Undo_Data> T = Array_UndoData.Pop();
        deltax = static_cast<double>(T->UD_deltax);
        deltay = static_cast<double>(T->UD_deltay);
        Coef_Zoom = T->UD_ScaleFactor;
        Actif_Layer = T->UD_Actif_Layer;
        Activ_Layout = T->UD_Activ_Layout;
        if (auto S = Enregistre_Undo(false))
            Array_RedoData.Append(S);
        Nb_groupe = B->UD_Nb_Groupe;
        Firstx = B->UD_Firstx;
        Firsty = B->UD_Firsty;
        Installe_Dessin_Restaure(d.objets, d.layers, d.layouts);
    }
    VK_CATCH("WDessin:Lit_Undo")
}

void WDessin::Lit_Redo()
{
    try {
        if (Array_RedoData.empty()) {
            vk::ui().beep();
            return;
        }
        const std::shared_ptr<Undo_Data> R = Array_RedoData(Array_RedoData.LastIndex());
        Dessin_Restaure d = restaure(*R);

        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        Array_RedoData.Pop();
        Nb_groupe = R->UD_Nb_Groupe;
        deltax = static_cast<double>(R->UD_deltax);
        deltay = static_cast<double>(R->UD_deltay);
        Coef_Zoom = R->UD_ScaleFactor;
        Actif_Layer = R->UD_Actif_Layer;
        Activ_Layout = R->UD_Activ_Layout;
        Firstx = R->UD_Firstx;
        Firsty = R->UD_Firsty;
        Installe_Dessin_Restaure(d.objets, d.layers, d.layouts);
        Rafraichit_Menus_Undo();
        if (auto state = Enregistre_Undo(false))
            Array_UndoData.Append(state);
    }
    VK_CATCH("WDessin:Lit_Redo")
}

bool WDessin::_EditUndo_Action()
{
    try {
        if (Array_UndoData.LastIndex() >= 1 && !Fl_Create) {
            Lit_Undo();
            Last_Attirant = 0;
            Last_Attirant2 = 0;
            update_BZoom();
            UpdateWPictAndRedraw();
            Efface_EditPalette(true);
            // Back at the base the drawing is as modified as it was there: a drawing never saved
            // stays marked, so that closing it still asks.
            Fichiermodifie_Apres_Undo();
        } else {
            vk::ui().beep();
        }
        Oublie_Points_Alignement();
        return true;
    }
    VK_CATCH("WDessin:EditUndo", false)
}

bool WDessin::_EditRedo_Action()
{
    try {
        if (!Fl_Create) {
            Lit_Redo();
            Last_Attirant = 0;
            Last_Attirant2 = 0;
            update_BZoom();
            UpdateWPictAndRedraw();
            Efface_EditPalette(true);
        }
        Oublie_Points_Alignement();
        return true;
    }
    VK_CATCH("WDessin:ReUndo", false)
}

void WDessin::Oublie_Points_Alignement()
{
    for (int64_t i = 0; i <= 2; ++i) {
        if (i <= Tab_Attir_PointX.LastIndex())
            Tab_Attir_PointX(i) = -1;
        if (i <= Tab_Attir_PointY.LastIndex())
            Tab_Attir_PointY(i) = -1;
    }
}
