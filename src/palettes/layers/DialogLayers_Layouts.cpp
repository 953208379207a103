// The layouts box of the layers window: the pop-up of the front drawing's layer layouts (the one
// chosen is applied), the name field, and New, Update and Clear, which record the layers shown and
// the active layer as a new layout, record them again into the active one (renaming it), or
// delete the active one. Layouts are found by name, letter case ignored, the lowest number first.

#include "palettes/layers/DialogLayers.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "palettes/layers/DialogLayers_Support.h"
#include "palettes/layers/Layers_List.h"
#include "platform/text/Text.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The layers shown and the active layer of the drawing, into the layout.
void Enregistre_Etat(const WDessin& w, ::Layout& layout)
{
    layout.Tab_Num_Layers.RemoveAll();
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i) {
        const Layer& layer = *w.Tab_Layers(i);
        if (layer.Fl_Visible)
            layout.Tab_Num_Layers.Append(i);
        if (layer.Fl_Actif)
            layout.Activ_Layer = i;
    }
}

bool Layout_Valide(const WDessin& w)
{
    return w.Activ_Layout >= 0 && w.Activ_Layout <= w.Layers_Layout.LastIndex()
        && w.Layers_Layout(w.Activ_Layout);
}

} // namespace

void DialogLayers::PopupMenu1_SelectionChanged()
{
    if (!Module1::Dessin_Courant || !Fl_DoUpdate)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    const QString chosen = PopupMenu1()->currentText();
    for (int64_t n = 0; n <= w.Layers_Layout.LastIndex(); ++n) {
        if (!w.Layers_Layout(n) || !vk::textEquals(w.Layers_Layout(n)->Name, chosen))
            continue;
        const Module1::WaitCursor waiting;
        w.Update_Activ_Layout(n);
        Affiche_Layers_Layout(n);
        Calques::Curseur_Normal();
        return;
    }
}

void DialogLayers::EditField1_TextChanged()
{
    if (!EditField(1)->text().isEmpty()) {
        PushButton(5)->setEnabled(true);
        return;
    }
    for (int b : { 5, 6, 7 })
        PushButton(b)->setEnabled(false);
}

bool DialogLayers::Nom_Layout_Present()
{
    if (!EditField(1)->text().isEmpty())
        return true;
    vk::ui().beep();
    vk::MessageDialog message;
    message.Message = Translation::dc_LayoutNeedsName();
    vk::ui().showMessage(message);
    return false;
}

void DialogLayers::PushButton5_Pressed()
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    if (!Nom_Layout_Present())
        return;
    auto layout = std::make_shared<::Layout>();
    layout->Name = Layer::Nettoie_Nom(EditField(1)->text());
    Enregistre_Etat(w, *layout);
    w.Layers_Layout.Append(layout);
    w.Activ_Layout = w.Layers_Layout.LastIndex();
    // Layouts are kept in the drawing file: the drawing must be saved.
    Calques::Marque_Modifie(w);
    Affiche_Layout();
    w.Update_Menu_LayersLayout();
}

void DialogLayers::PushButton6_Pressed()
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    if (!Nom_Layout_Present())
        return;
    // Offered only while a layout is the active one; with none it does nothing.
    if (!Layout_Valide(w))
        return;
    ::Layout& record = *w.Layers_Layout(w.Activ_Layout);
    record.Name = Layer::Nettoie_Nom(EditField(1)->text());
    Enregistre_Etat(w, record);
    Calques::Marque_Modifie(w);
    Affiche_Layout();
}

void DialogLayers::PushButton7_Pressed()
{
    if (!Module1::Dessin_Courant)
        return;
    WDessin& w = *Module1::Dessin_Courant;
    if (!Layout_Valide(w))
        return;
    const int64_t a = w.Activ_Layout;
    w.Layers_Layout.Remove(a);
    w.Activ_Layout = a - 1;
    Calques::Marque_Modifie(w);
    Affiche_Layout();
}

void DialogLayers::Affiche_Layout()
{
    if (!HasControls())
        return;
    Fl_DoUpdate = false;
    QComboBox& menu = *PopupMenu1();
    menu.clear();
    WDessin* w = Module1::Dessin_Courant.get();
    if (w != nullptr && !w->Layers_Layout.empty()) {
        for (int64_t n = 0; n <= w->Layers_Layout.LastIndex(); ++n)
            menu.addItem(w->Layers_Layout(n) ? w->Layers_Layout(n)->Name : QString());
        if (w->Activ_Layout > w->Layers_Layout.LastIndex())
            w->Activ_Layout = w->Layers_Layout.LastIndex();
        if (w->Activ_Layout >= 0) {
            menu.setCurrentIndex(static_cast<int>(w->Activ_Layout));
            EditField(1)->setText(menu.currentText());
            PushButton(6)->setEnabled(true);
            PushButton(7)->setEnabled(true);
        } else {
            // The first layout becomes the active one in number only: it is not applied.
            menu.setCurrentIndex(0);
            w->Activ_Layout = 0;
        }
    } else {
        menu.addItem(Translation::dc_Nolayout());
        menu.setCurrentIndex(0);
        EditField(1)->clear();
        for (int b : { 5, 6, 7 })
            PushButton(b)->setEnabled(false);
    }
    Fl_DoUpdate = true;
}

void DialogLayers::Affiche_Layers_Layout(int64_t layoutIndex)
{
    if (layoutIndex < 0 || !HasControls())
        return;
    for (int i = 0; i < mList->RowCount(); ++i) {
        mList->SetCellCheckBoxValueAt(i, 3, false);
        mList->SetCellCheckBoxValueAt(i, 4, false);
    }
    if (Module1::Dessin_Courant && Layout_Valide(*Module1::Dessin_Courant)) {
        const WDessin& w = *Module1::Dessin_Courant;
        EditField(1)->setText(w.Layers_Layout(w.Activ_Layout)->Name);
    }
    Affiche_Layers();
}

void DialogLayers::Update_Menu_Layout(const QString& layoutName)
{
    if (!HasControls())
        return;
    // The box lists the front drawing's layouts first, also while the window was closed and
    // followed no drawing: the layout chosen by name is then always the drawing's.
    if (Module1::Dessin_Courant)
        Affiche_Layout();
    QComboBox& menu = *PopupMenu1();
    for (int i = 0; i < menu.count(); ++i) {
        if (!vk::textEquals(menu.itemText(i), layoutName))
            continue;
        // The row already selected is chosen again: its layout is applied all the same.
        if (i == menu.currentIndex())
            PopupMenu1_SelectionChanged();
        else
            menu.setCurrentIndex(i);
        return;
    }
}
