// The layer list's handlers: what a tick does (active, shown, printed, drawn in the layer's
// colour), the reordering of layers by dragging a row, a press (the colour of a layer from the
// colour menu or the picker), the selection, the keys that end an edit, the focus, and the paint
// of the colour swatches.
//
// Columns: 0 name, 1 "1/", 2 scale, 3 active, 4 shown (plan) or printed (notebook), 5 drawn in
// the layer's colour (plan), 6 the colour swatch (plan), 7 opacity (plan), 8 printed (plan: a
// layer not printed is shown on screen only), which the list shows after column 4.

#include "palettes/layers/DialogLayers.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers_Support.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

using Calques::Curseur_Normal;
using Calques::Redessin_Force;

namespace {

constexpr int Nom = 0;
constexpr int Echelle = 2;
constexpr int Actif = DialogLayers::kActiveColumn;
constexpr int Montre = 4;
constexpr int Couleur = 5;
constexpr int Nuance = 6;
constexpr int Opacite = 7;
constexpr int Imprime = DialogLayers::kPrintedColumn;

void Compact_A_Jour()
{
    if (Module1::Palette_LittleLayers && Module1::Palette_LittleLayers->HasControls())
        Module1::Palette_LittleLayers->UpdateData();
}

} // namespace

// ---- Ticks

void DialogLayers::ListBox1_CellAction(int64_t row, int64_t column)
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    Layers_List& list = *mList;
    const int r = static_cast<int>(row);
    // A tick is a change that takes no undo step; a text typed into a name, scale or opacity
    // cell is read into its layer as one (Lit_Donnees).
    const bool typed = column == Nom || column == Echelle || (w.Fl_Plan && column == Opacite);
    if (!typed)
        Calques::Marque_Modifie(w);
    const int64_t n = w.Tab_Layers.LastIndex();

    // The row's layer becomes the active one: the drawing's scale, title and selection follow.
    const auto activation = [&](int64_t layer) {
        Layer& active = *w.Tab_Layers(layer);
        const QString scaleText = list.CellTextAt(r, Echelle);
        const double scale = Calques::Lit_Echelle(scaleText, active.Scale);
        w.Change_Echelle(scale);
        w.Actif_Layer = layer;
        if (Module1::Palette_Edit)
            Module1::Palette_Edit->Ecrit_Echelle(scale);
        w.setWindowTitle(w.WName + QLatin1Char('-') + list.CellTextAt(r, Nom));
        if (!CheckBox(1)->isChecked())
            w.Deselect_Object_OnLayer(layer);
        if (Module1::Gbl_Data_Prefs && Module1::Gbl_Data_Prefs->fl_Rulers)
            w.UpDate_Ruler();
        if (Module1::Gbl_Data_Prefs && Module1::Gbl_Data_Prefs->fl_Grid_visible)
            Redessin_Force(w);
    };
    // With the option key the clicked row's tick goes to every other row (but the active one,
    // with `sparesActive`), and each row's layer takes the clicked layer's flag.
    const auto repand = [&](int column, bool sparesActive, bool Layer::*flag, bool value) {
        if (!Module1::Is_Option_Key())
            return;
        const bool ticked = list.CellCheckBoxValueAt(r, column);
        for (int i = 0; i < list.RowCount(); ++i) {
            if (i == r || (sparesActive && list.CellCheckBoxValueAt(i, Actif)))
                continue;
            list.SetCellCheckBoxValueAt(i, column, ticked);
            (*w.Tab_Layers(Calque_De_Ligne(w, i))).*flag = value;
        }
    };
    // A notebook's pages: everything deselected, or the picture rebuilt.
    const auto finPages = [&] {
        if (w.NbSelected > 0) {
            w.Deselect_All(true);
        } else {
            const Module1::WaitCursor waiting;
            Redessin_Force(w);
            Curseur_Normal();
        }
    };

    if (w.Fl_Plan) {
        const int64_t k = n - row;
        if (column == Actif) {
            for (int64_t i = 0; i <= n; ++i) {
                const int other = static_cast<int>(n - i);
                if (i != k && list.CellCheckBoxValueAt(other, Actif)) {
                    w.Tab_Layers(i)->Fl_Actif = false;
                    list.SetCellCheckBoxValueAt(other, Actif, false);
                }
            }
            Layer& layer = *w.Tab_Layers(k);
            layer.Fl_Actif = true;
            layer.Fl_Visible = true;
            // The column works as a radio button: unticking the active row ticks it again.
            list.SetCellCheckBoxValueAt(r, Actif, true);
            if (!list.CellCheckBoxValueAt(r, Montre)) {
                list.SetCellCheckBoxValueAt(r, Montre, true);
                const Module1::WaitCursor waiting;
                Redessin_Force(w);
                Curseur_Normal();
            }
            activation(k);
        } else if (column == Montre) {
            if (list.CellCheckBoxValueAt(r, Actif)) {
                // The active layer stays shown: what is drawn goes onto it. The user is told why
                // the tick came back.
                list.SetCellCheckBoxValueAt(r, Montre, true);
                vk::ui().beep();
                vk::MessageDialog message;
                message.Message = Translation::dc_ActiveLayerCannotBeHidden();
                message.Explanation = Translation::dc_ActiveLayerStaysVisible();
                vk::ui().showMessage(message);
            } else {
                const Module1::WaitCursor waiting;
                Layer& layer = *w.Tab_Layers(k);
                layer.Fl_Visible = !layer.Fl_Visible;
                repand(Montre, true, &Layer::Fl_Visible, layer.Fl_Visible);
                // One rebuild of the picture, however many layers changed.
                w.DeselectionneOnLayerInvisible();
                Redessin_Force(w);
                Curseur_Normal();
            }
        } else if (column == Couleur) {
            const Module1::WaitCursor waiting;
            Layer& layer = *w.Tab_Layers(k);
            layer.Fl_Color = !layer.Fl_Color;
            repand(Couleur, false, &Layer::Fl_Color, layer.Fl_Color);
            Redessin_Force(w);
            Curseur_Normal();
        } else if (column == Imprime) {
            // The screen shows a layer kept off paper as it shows the others: nothing to redraw.
            Layer& layer = *w.Tab_Layers(k);
            layer.Fl_AImprimer = list.CellCheckBoxValueAt(r, Imprime);
            repand(Imprime, false, &Layer::Fl_AImprimer, layer.Fl_AImprimer);
        }
    } else {
        if (column == Actif) {
            const int64_t p = w.Actif_Layer;
            if (p >= 0 && p <= n) {
                Layer& previous = *w.Tab_Layers(p);
                previous.Fl_Actif = false;
                previous.Fl_Visible = false;
                previous.Fl_Color = false;
                list.SetCellCheckBoxValueAt(static_cast<int>(p), Actif, false);
            }
            Layer& page = *w.Tab_Layers(row);
            page.Fl_Actif = true;
            page.Fl_Visible = true;
            list.SetCellCheckBoxValueAt(r, Actif, true);
            activation(row);
        } else if (column == Montre) {
            Layer& page = *w.Tab_Layers(row);
            page.Fl_AImprimer = !page.Fl_AImprimer;
            repand(Montre, false, &Layer::Fl_AImprimer, page.Fl_AImprimer);
        }
        finPages();
    }
    Compact_A_Jour();
}

// ---- Reordering by drag

void DialogLayers::Deplace_Calque(WDessin& w, int64_t from, int64_t to)
{
    // Each step renumbers first, while each layer still describes the run of its own objects.
    if (from < to) {
        for (int64_t j = from + 1; j <= to; ++j) {
            w.ChangeNumLayer(j - 1, j);
            std::swap(w.Tab_Layers(j - 1), w.Tab_Layers(j));
        }
    } else {
        for (int64_t j = from - 1; j >= to; --j) {
            w.ChangeNumLayer(j + 1, j);
            std::swap(w.Tab_Layers(j + 1), w.Tab_Layers(j));
        }
    }
}

void DialogLayers::Apres_Deplacement(WDessin& w, int64_t from, int64_t to)
{
    const bool moved = from != to;
    Affiche_Layers();
    // The objects are sorted into their layers once, after every step. Listing the selection
    // again marks the drawing modified; a move leaves that to its undo step, which keeps the mark
    // the drawing had before it, so that an undo back to a saved drawing shows it saved.
    const bool marked = w.Fl_Fichiermodifie;
    w.Ordonne_Liste();
    w.Update_SelectedListe();
    Redessin_Force(w);
    // A move is one undo step: without it an undo would take back the change before it as well,
    // and an undo of a later change the move with it.
    if (moved) {
        w.Set_Fichiermodifie(marked);
        w.Empile_Undo();
    } else {
        Calques::Marque_Modifie(w);
    }
    SelectRow(static_cast<int>(Calque_De_Ligne(w, to)));
}

bool DialogLayers::ListBox1_DragReorderRows(int64_t newPosition)
{
    if (!Module1::Dessin_Courant)
        return true;
    WDessin& w = *Module1::Dessin_Courant;
    Row_Selected = -1;
    for (int i = 0; i < mList->RowCount(); ++i) {
        if (mList->RowSelectedAt(i)) {
            Row_Selected = i;
            break;
        }
    }
    if (Row_Selected < 0) {
        Calques::Marque_Modifie(w);
        vk::ui().beep();
        return true;
    }
    const int64_t last = w.Tab_Layers.LastIndex();
    // A drop that names no row (below the last one) goes to the nearest row.
    newPosition = std::clamp<int64_t>(newPosition, 0, last);
    const Module1::WaitCursor waiting;
    const int64_t source = Calque_De_Ligne(w, Row_Selected);
    const int64_t destination = Calque_De_Ligne(w, newPosition);
    Deplace_Calque(w, source, destination);
    Apres_Deplacement(w, source, destination);
    Curseur_Normal();
    return true;
}

// ---- Presses: the layer's colour

bool DialogLayers::ListBox1_CellPressed(int64_t row, int64_t column)
{
    if (!Module1::Dessin_Courant)
        return false;
    WDessin& w = *Module1::Dessin_Courant;
    if (row < 0 || row > w.Tab_Layers.LastIndex())
        return false;
    const int64_t index = Calque_De_Ligne(w, row);
    layer_edited = index;
    if (column != Nuance)
        return false;
    Layer& layer = *w.Tab_Layers(index);
    int64_t colour = layer.Couleur;
    QString hex = layer.hexCouleur;
    if (Module1::Menu_Couleur(colour, hex)) {
        const bool changed = colour != layer.Couleur || hex != layer.hexCouleur;
        layer.Couleur = colour;
        layer.hexCouleur = hex;
        Couleur_Changee(w, layer, changed);
    } else if (colour == Module1::Index_Autre_Couleur) {
        const vk::Color start = Module1::Couleur_Enregistree(layer.Couleur, layer.hexCouleur, 100);
        fl_color_edited = 3;
        mPicker->HasAlpha = false;
        Fl_ColorPalette = true;
        mPicker->Show(QColor(start.Red, start.Green, start.Blue), QString(), 0, 0, 230, 415);
    }
    return false;
}

// ---- Selection, keys and focus

void DialogLayers::ListBox1_SelectionChanged()
{
    // A refill of the list takes its selected row away with the rows: nothing is read from rows
    // on their way out (they may show layers an undo has just replaced).
    if (!Fl_DoUpdate)
        return;
    Row_Selected = -1;
    for (int i = 0; i < mList->RowCount(); ++i) {
        const bool selected = mList->RowSelectedAt(i);
        for (const int c : { Nom, Echelle, Opacite })
            mList->SetCellEditable(i, c, selected);
        if (selected)
            Row_Selected = i;
    }
    for (int b : { 2, 3, 4 })
        PushButton(b)->setEnabled(Row_Selected >= 0);
    Lit_Donnees();
}

bool DialogLayers::ListBox1_CellKeyDown(int64_t, int64_t, const QString& key)
{
    const ushort code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code != 3 && code != 9 && code != 13)
        return false;
    // The focus leaves the list: the edit ends and the typed text stays in the cell. What it
    // changed in the layer is read as one undo step, which marks the drawing modified. The row
    // stays selected for the next button.
    QLineEdit& away = *EditField(5);
    away.show();
    away.setFocus();
    away.hide();
    Lit_Donnees();
    return true;
}

void DialogLayers::ListBox1_FocusChanged()
{
    Lit_Donnees();
}

void DialogLayers::Couleur_Changee(WDessin& w, const Layer& layer, bool changed)
{
    // The colour is kept in the drawing file: a change is one undo step, and must be saved.
    if (changed)
        w.Empile_Undo();
    Affiche_Layers();
    // Objects drawn in their layer's colour change with it.
    if (layer.Fl_Color)
        w.WP_Coef_Zoom = -1.0;
    w.UpdateWPictAndRedraw();
    mList->viewport()->update();
}

// ---- Paint of the colour swatches

bool DialogLayers::ListBox1_PaintCellBackground(vk::Graphics& g, int64_t row, int64_t column)
{
    if (!Module1::Dessin_Courant)
        return false;
    const WDessin& w = *Module1::Dessin_Courant;
    if (!w.Fl_Plan || row >= w.Tab_Layers.LastIndex() + 1 || column != Nuance || row < 0)
        return false;
    const Layer& layer = *w.Tab_Layers(w.Tab_Layers.LastIndex() - row);
    // A white frame, whatever the appearance; the swatch as the drawing shows the colour.
    g.SetDrawingColor(Module1::Tab_Couleurs(0));
    g.FillRectangle(4, 1, 12, 12);
    g.SetDrawingColor(Module1::Return_Color(layer.Couleur, layer.hexCouleur, 100));
    g.FillRectangle(5, 2, 10, 10);
    return true;
}
