// The layers window brought up to date with the front drawing: the whole window for the
// drawing's kind (Update), the layer list (Affiche_Layers, which also keeps exactly one layer
// active) and the emptied window when the front drawing closes (Efface_Layers).

#include "palettes/layers/DialogLayers.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "palettes/layers/DialogLayers_Support.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/text/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// How far the side of the mode not in use stands out of the window.
constexpr int Decalage_Mode = 335;

} // namespace

void DialogLayers::Update()
{
    if (!Module1::Dessin_Courant || !HasControls())
        return;
    WDessin& w = *Module1::Dessin_Courant;
    Affiche_Layers();
    QWidget* const cotes[] = { GroupBox(1), GroupBox(2), GroupBox(3), Label(1), Label(2), Label(3) };
    // The sides swap once per change of mode: the layer options stand at 5 in a plan, at -330 in
    // a notebook.
    const auto decale = [&](int dx) {
        for (QWidget* c : cotes)
            c->move(c->x() + dx, c->y());
    };
    // The printed tick's heading stands over the column that holds it in this kind of drawing.
    QLabel& printed = *Label(13);
    printed.move(mList->x() + mList->ColumnLeft(w.Fl_Plan ? kPrintedColumn : 4) + 7, printed.y());
    printed.show();
    if (w.Fl_Plan) {
        Affiche_Layout();
        if (GroupBox(3)->x() < 0)
            decale(Decalage_Mode);
        for (int g : { 1, 3 })
            GroupBox(g)->show();
        Label(1)->show();
        Label(3)->show();
        GroupBox(2)->hide();
        Label(2)->hide();
        CheckBox(1)->setChecked(w.Fl_SelectWALayers);
        CheckBox(2)->setChecked(w.Fl_AttirWALayers);
        setWindowTitle(Translation::dc_Layers());
        Label(4)->show();
        Label(5)->show();
        Label(17)->show();
        if (Module1::Fl_HelpTags) {
            Label(14)->setToolTip(Translation::dc_ActiveLayer());
            printed.setToolTip(Translation::dc_LayerOnPaper());
        }
    } else {
        if (GroupBox(3)->x() > 0)
            decale(-Decalage_Mode);
        GroupBox(2)->show();
        Label(2)->show();
        for (int g : { 1, 3 })
            GroupBox(g)->hide();
        Label(1)->hide();
        Label(3)->hide();
        setWindowTitle(Translation::dc_PagesTitle());
        CheckBox(3)->setChecked(w.Cahier_Fl_NPage);
        CheckBox(4)->setChecked(w.Cahier_Fl_Sauf1);
        EditField(2)->setText(w.Cahier_Intitule);
        EditField(3)->setText(QString::number(w.Cahier_Number));
        EditField(4)->setText(w.Cahier_Intitule2);
        // A position that names no button (a damaged file) leaves the buttons as they are.
        if (w.Cahier_Position >= 0 && w.Cahier_Position <= 5)
            RadioButtonPosition(static_cast<int>(w.Cahier_Position))->setChecked(true);
        Label(4)->hide();
        Label(5)->hide();
        Label(17)->hide();
        if (Module1::Fl_HelpTags) {
            Label(14)->setToolTip(Translation::dc_ActiveSheet());
            printed.setToolTip(Translation::dc_LayerToPrint());
        }
    }
}

void DialogLayers::Affiche_Layers()
{
    Fl_DoUpdate = false;
    if (Module1::Dessin_Courant && HasControls()) {
        WDessin& w = *Module1::Dessin_Courant;
        const int64_t n = w.Tab_Layers.LastIndex();
        // Exactly one active layer: the lowest flagged one, else layer 0.
        w.Actif_Layer = -1;
        for (int64_t j = 0; j <= n; ++j) {
            Layer& layer = *w.Tab_Layers(j);
            if (!layer.Fl_Actif)
                continue;
            if (w.Actif_Layer == -1)
                w.Actif_Layer = j;
            else
                layer.Fl_Actif = false;
        }
        if (w.Actif_Layer == -1 && n >= 0) {
            w.Tab_Layers(0)->Fl_Actif = true;
            w.Actif_Layer = 0;
        }

        Layers_List& list = *mList;
        list.setUpdatesEnabled(false);
        list.RemoveAllRows();
        list.SetRowCount(static_cast<int>(n + 1));
        for (int64_t i = 0; i <= n; ++i) {
            const int r = static_cast<int>(i);
            const Layer& layer = *w.Tab_Layers(w.Fl_Plan ? n - i : i);
            list.SetCellTextAt(r, 0, layer.NameLayer);
            list.SetCellTextAt(r, 1, QStringLiteral("1/"));
            list.SetCellCheckBox(r, 3);
            list.SetCellCheckBox(r, 4);
            if (w.Fl_Plan) {
                list.SetCellCheckBox(r, 5);
                list.SetCellCheckBox(r, kPrintedColumn);
                list.SetCellTextAt(r, 7, QString::number(layer.Trans));
                list.SetCellCheckBoxValueAt(r, 4, layer.Fl_Visible);
                list.SetCellCheckBoxValueAt(r, 5, layer.Fl_Color);
                list.SetCellCheckBoxValueAt(r, kPrintedColumn, layer.Fl_AImprimer);
            } else {
                list.SetCellCheckBoxValueAt(r, 4, layer.Fl_AImprimer);
            }
            list.SetCellTextAt(r, 2, Calques::Texte_Echelle(layer.Scale));
            if (layer.Fl_Actif)
                list.SetCellCheckBoxValueAt(r, 3, true);
        }
        list.SetColumnAlignment(1, Qt::AlignRight);
        list.SetColumnAlignment(2, Qt::AlignLeft);
        list.SetColumnAlignment(7, Qt::AlignRight);
        list.setUpdatesEnabled(true);
        mRempliPour = &w;
        // The refill leaves no row selected.
        Row_Selected = -1;
        for (int b : { 2, 3, 4 })
            PushButton(b)->setEnabled(false);
    }
    Fl_DoUpdate = true;
    if (Module1::Palette_LittleLayers && Module1::Palette_LittleLayers->HasControls())
        Module1::Palette_LittleLayers->UpdateData();
}

void DialogLayers::Efface_Layers()
{
    if (!HasControls() || Fl_ColorPalette)
        return;
    // The rows going show no drawing any more: nothing is read back from them.
    mRempliPour = nullptr;
    mList->RemoveAllRows();
    Row_Selected = -1;
    for (int b : { 2, 3, 4 })
        PushButton(b)->setEnabled(false);
    QComboBox& layouts = *PopupMenu1();
    layouts.clear();
    layouts.addItem(Translation::dc_Nolayout());
    layouts.setCurrentIndex(0);
    EditField(1)->clear();
    for (int b : { 5, 6, 7 })
        PushButton(b)->setEnabled(false);
    if (Module1::Palette_LittleLayers)
        Module1::Palette_LittleLayers->EffaceData();
}
