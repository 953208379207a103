// The layer options (selection and snapping on all visible layers), the page numbering of a
// notebook, the layer colour picked in the colour picker, and Lit_Donnees, which writes what the
// window shows (names, scales, opacities, the active row, the page numbering) back into the
// front drawing. A value written back that differs from the drawing's marks the drawing
// modified, since every one of them is kept in the drawing file.

#include "palettes/layers/DialogLayers.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers_Support.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Stores `value` into `field`; true when that changed it.
template <class T> bool Change(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void DialogLayers::CheckBox1_ValueChanged()
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    if (Change(w.Fl_SelectWALayers, CheckBox(1)->isChecked()))
        Calques::Marque_Modifie(w);
    if (!w.Fl_SelectWALayers)
        w.Deselect_Object_OnLayer(w.Actif_Layer);
}

void DialogLayers::CheckBox2_ValueChanged()
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    if (Change(w.Fl_AttirWALayers, CheckBox(2)->isChecked()))
        Calques::Marque_Modifie(w);
}

bool DialogLayers::EditField_KeyDown(const QString& key)
{
    const ushort code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 13 || code == 3)
        Lit_Donnees();
    return false;
}

// The keys of the three page-numbering fields.
bool DialogLayers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && HasControls()
        && (watched == EditField(2) || watched == EditField(3) || watched == EditField(4))) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            const QString text = QString(QChar(key.key() == Qt::Key_Return ? 13 : 3));
            bool taken = false;
            vk::guardEvent(
                QStringLiteral("DialogLayers:EditField2.KeyDown"), [&] { taken = EditField_KeyDown(text); });
            return taken;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DialogLayers::Lit_Donnees()
{
    if (!HasControls())
        return;
    // Only into the drawing whose layers the list shows, row for layer.
    WDessin* front = Module1::Dessin_Courant.get();
    if (front != nullptr && front == mRempliPour.data() && mList->RowCount() == front->Tab_Layers.Count()) {
        WDessin& w = *front;
        const int64_t n = mList->RowCount();
        const double echelle = w.w_Data_Prefs->echelle;
        bool changed = false;
        // What the user typed into the rows: one undo step, so that an undo of an earlier change
        // does not take it back unseen, nor a redo lose it.
        bool typed = false;
        if (!w.Fl_Plan && n > 0)
            changed |= Lit_Numerotation(w);
        for (int i = 0; i < n; ++i) {
            const int64_t k = Calque_De_Ligne(w, i);
            Layer& layer = *w.Tab_Layers(k);
            typed |= Change(layer.NameLayer, Layer::Nettoie_Nom(mList->CellTextAt(i, 0)));
            const QString scaleText = mList->CellTextAt(i, 2);
            typed |= Change(layer.Scale, Calques::Lit_Echelle(scaleText, layer.Scale));
            if (w.Fl_Plan)
                typed |= Change(layer.Trans, Calques::Lit_Opacite(mList->CellTextAt(i, 7), layer.Trans));
            if (mList->CellCheckBoxValueAt(i, 3)) {
                changed |= Change(layer.Fl_Actif, true);
                changed |= Change(layer.Fl_Visible, true);
                w.Change_Echelle(layer.Scale);
                w.Actif_Layer = k;
                if (Module1::Palette_Edit)
                    Module1::Palette_Edit->Ecrit_Echelle(layer.Scale);
                w.setWindowTitle(w.WName + QLatin1Char('-') + mList->CellTextAt(i, 0));
            }
        }
        if (typed)
            w.Empile_Undo();
        else if (changed)
            Calques::Marque_Modifie(w);
        // The rulers and the grid follow the drawing's scale: redone only when it changed.
        if (w.w_Data_Prefs->echelle != echelle && Module1::Gbl_Data_Prefs) {
            if (Module1::Gbl_Data_Prefs->fl_Rulers)
                w.UpDate_Ruler();
            if (Module1::Gbl_Data_Prefs->fl_Grid_visible)
                Calques::Redessin_Force(w);
        }
    }
    if (Module1::Palette_LittleLayers && Module1::Palette_LittleLayers->HasControls())
        Module1::Palette_LittleLayers->UpdateData();
}

bool DialogLayers::Lit_Numerotation(WDessin& w, int64_t (*numero)(const QString&)) const
{
    if (!HasControls())
        return false;
    if (numero == nullptr)
        numero = Calques::Lit_Numero;
    bool changed = Change(w.Cahier_Fl_NPage, CheckBox(3)->isChecked());
    changed |= Change(w.Cahier_Fl_Sauf1, CheckBox(4)->isChecked());
    changed |= Change(w.Cahier_Intitule, EditField(2)->text());
    changed |= Change(w.Cahier_Number, numero(EditField(3)->text()));
    changed |= Change(w.Cahier_Intitule2, EditField(4)->text());
    for (int j = 0; j <= 5; ++j) {
        if (RadioButtonPosition(j)->isChecked())
            changed |= Change(w.Cahier_Position, static_cast<int64_t>(j));
    }
    return changed;
}

void DialogLayers::LayerColorPicker_ColorSelected(const QColor& colour)
{
    const QString text = Attribut_Palette::Texte_Couleur(vk::Color::fromQColor(colour));
    if (fl_color_edited != 3 || !Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    if (layer_edited < 0 || layer_edited > w.Tab_Layers.LastIndex())
        return;
    Layer& layer = *w.Tab_Layers(layer_edited);
    bool changed = Change(layer.Couleur, static_cast<int64_t>(-1));
    changed |= Change(layer.hexCouleur, text);
    Couleur_Changee(w, layer, changed);
}

void DialogLayers::LayerColorPicker_Closed()
{
    fl_color_edited = 0;
    Fl_ColorPalette = false;
}
