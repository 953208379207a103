// PENDING: stand-in bodies of drawing-window members that the layer, group and creation commands
// call and whose own subsystems are not built yet. Each does what those commands need of it and
// names its owner; the owners replace them.

#include "drawing/WDessin.h"

#include "app/Translation.h"
#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "model/Layer.h"
#include "model/Objet_Dessin.h"
#include "model/Objet_Dessin_Clone.h"
#include "model/Undo_Data.h"
#include "palettes/Edit_Palette_Pending.h"
#include "palettes/Tools_Palette_Pending.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"
#include "platform/Ui.h"

#include <QMenu>

#include <type_traits>

// PENDING (undo, redo and object clipboard): copies of the selected objects replace the
// internal clipboard, in selection order.
void WDessin::Liste_Copy()
{
    if (NbSelected < 1)
        return;
    Tools_Palette& tools = *Module1::Palette_Outils;
    tools.Liste_Copie.ResizeTo(NbSelected);
    for (int64_t j = 1; j <= NbSelected; ++j)
        tools.Liste_Copie(j) = Module1::Copie_Objet(Liste_Objet(Liste_Selected(j)));
    tools.Dim_Copie = NbSelected;
}

// PENDING (undo, redo and object clipboard): deletes the selected objects that are not locked,
// shortens the runs of their layers and rebuilds the selection from the flags.
void WDessin::Liste_Clear(bool takeUndo)
{
    for (int64_t i = Dim_Liste; i >= 1; --i) {
        const vk::Ref<Objet_Dessin> object = Liste_Objet(i);
        if (!object->isSelected || object->isLocked)
            continue;
        Liste_Objet.Remove(i);
        Dim_Liste -= 1;
        if (object->Num_Layer >= 0 && object->Num_Layer <= Tab_Layers.LastIndex())
            Tab_Layers(object->Num_Layer)->nombre_object -= 1;
    }
    int64_t first = 1;
    for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i) {
        Tab_Layers(i)->first_object = first;
        first += Tab_Layers(i)->nombre_object;
    }
    Update_SelectedListe();
    Efface_EditPalette(true);
    UpdateWPictAndRedraw();
    if (takeUndo)
        Array_UndoData.Append(Enregistre_Undo(true));
}

// PENDING (undo, redo and object clipboard): inserts copies of the clipboard at the end of the
// active layer's run and selects exactly them; asks first whether to scale them when their
// scale is not the layer's.
double WDessin::Liste_Paste(bool)
{
    Tools_Palette& tools = *Module1::Palette_Outils;
    const int64_t count = tools.Dim_Copie;
    if (count < 1)
        return 1.0;
    Deselect_All(true);
    Layer& active = *Tab_Layers(Actif_Layer);
    double factor = 1.0;
    const double scale = tools.Liste_Copie(1)->Ech_Obj;
    if (scale != active.Scale && active.Scale != 0) {
        vk::MessageDialog question;
        question.Message = Translation::dc_ScaleFrom() + QStringLiteral(" 1/") + vk::Str(scale)
            + Translation::dc_ScaleTo() + QStringLiteral(" 1/") + vk::Str(active.Scale);
        question.ActionCaption = Translation::dc_yes();
        question.CancelCaption = Translation::dc_CancelButton();
        if (vk::ui().showMessage(question) == vk::MessageButton::Action)
            factor = scale / active.Scale;
    }
    const int64_t h = active.first_object + active.nombre_object;
    Liste_Selected.ResizeTo(count);
    for (int64_t j = 1; j <= count; ++j) {
        const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(tools.Liste_Copie(j));
        if (factor != 1.0) {
            copy->Scale(factor, factor, true, true);
            copy->Ech_Obj = active.Scale;
        }
        copy->Num_Layer = Actif_Layer;
        copy->isSelected = true;
        copy->Min_Max();
        Liste_Objet.Insert(h + j - 1, copy);
        Liste_Selected(j) = h + j - 1;
    }
    NbSelected = count;
    Dim_Liste += count;
    active.nombre_object += count;
    for (int64_t i = Actif_Layer + 1; i <= Tab_Layers.LastIndex(); ++i)
        Tab_Layers(i)->first_object += count;
    return factor;
}

// PENDING (drawing-window menu commands): the items of the shared menu bar; an item the bar
// does not hold raises NilObjectException.
namespace {

template <class Item> QAction* article(Item* item, const char* name)
{
    if (item == nullptr)
        throw vk::NilObjectException(QStringLiteral("The menu bar has no item %1").arg(QLatin1String(name)));
    if constexpr (std::is_same_v<Item, QMenu>)
        return item->menuAction();
    else
        return item;
}

} // namespace

QAction* WDessin::MenuLayersLayout()
{
    return article(App().Menus->MenuLayersLayout, "MenuLayersLayout");
}

QAction* WDessin::WindowsLayers()
{
    return article(App().Menus->WindowsLayers, "WindowsLayers");
}

QAction* WDessin::WindowsEdit()
{
    return article(App().Menus->WindowsEdit, "WindowsEdit");
}
