// The layer buttons: New adds a layer, Delete removes the selected row's layer with its
// objects, Up and Down move it one row (with the option key: to the first or last row).
//
// A move is a series of exchanges of two neighbouring layers: their numbers are exchanged
// everywhere (objects, layouts) while each layer still describes its own run of objects, then
// the two entries of Tab_Layers; the object list is sorted into its layers once at the end.

#include "palettes/layers/DialogLayers.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "palettes/layers/DialogLayers_Support.h"
#include "palettes/layers/Layers_List.h"

#include <QItemSelectionModel>

void DialogLayers::PushButton1_Pressed()
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    w.New_Layer(true, true);
    // The new layer is the one the user goes on with: it becomes the active one (shown, at the
    // drawing's scale) before the undo state is taken, and its row is selected for Delete, Up and
    // Down, which names it in the drawing's title as choosing any row does.
    const int64_t added = w.Tab_Layers.LastIndex();
    for (int64_t i = 0; i <= added; ++i)
        w.Tab_Layers(i)->Fl_Actif = i == added;
    Layer& layer = *w.Tab_Layers(added);
    layer.Fl_Visible = true;
    w.Actif_Layer = added;
    const int row = static_cast<int>(Calque_De_Ligne(w, added));
    // One undo state, which also marks the drawing modified: an undo of a later change would
    // otherwise take the new layer away with it.
    w.Empile_Undo();
    Affiche_Layers();
    Affiche_Layers_Layout(w.Activ_Layout);
    SelectRow(row);
}

void DialogLayers::SelectRow(int row)
{
    mList->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DialogLayers::PushButton2_Pressed()
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    const int64_t n = w.Tab_Layers.LastIndex();
    if (Row_Selected < 0 || Row_Selected > n)
        return;
    if (w.Delete_Layer(Calque_De_Ligne(w, Row_Selected), true))
        Affiche_Layers();
}

// One row up (towards the top row) or down; with the option key to the first or last row. The
// selection goes first, whether anything moves or not.
void DialogLayers::Deplace_Ligne(bool up)
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    const Module1::WaitCursor waiting;
    w.Deselect_All(true);
    const int64_t n = w.Tab_Layers.LastIndex();
    const int64_t R = Row_Selected;
    if (up ? R > 0 && R <= n : R >= 0 && R < n) {
        const bool all = Module1::Is_Option_Key();
        const int64_t from = Calque_De_Ligne(w, R);
        // The top row is a plan's last layer and a notebook's first page.
        const int64_t end = up == w.Fl_Plan ? n : 0;
        const int64_t to = all ? end : Calque_De_Ligne(w, up ? R - 1 : R + 1);
        Deplace_Calque(w, from, to);
        Apres_Deplacement(w, from, to);
    }
    Calques::Curseur_Normal();
}

void DialogLayers::PushButton3_Pressed()
{
    Deplace_Ligne(true);
}

void DialogLayers::PushButton4_Pressed()
{
    Deplace_Ligne(false);
}
