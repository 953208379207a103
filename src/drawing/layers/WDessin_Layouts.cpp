// Layer layouts: applying a named set of shown layers and an active layer to the drawing, and
// the Layer layouts menu that lists the front drawing's layouts with their shortcuts.

#include "drawing/layers/Menu_LayersLayout.h"

#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"

#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/text/Numbers.h"
#include <QComboBox>

#include <QKeySequence>
#include <QMenu>

// Only the layers' shown and active flags change: their print flags, colours, scales and
// objects stay, and so does the layout. The layout's active layer is not made visible; an active
// layer that names no layer falls back to layer 0, which is then shown too.
void WDessin::Update_Activ_Layout(int64_t index)
{
    // The layout is found before anything changes: an index that names none (a script's) is
    // refused with every layer as it was.
    const vk::Ref<::Layout> found = index >= 0 ? Layers_Layout(index) : nullptr;
    if (index >= 0 && !found)
        throw vk::NilObjectException(QStringLiteral("Layout %1 is empty").arg(index));
    Activ_Layout = index;
    if (index >= 0) {
        const int64_t last = Tab_Layers.LastIndex();
        for (int64_t i = 0; i <= last; ++i) {
            Tab_Layers(i)->Fl_Actif = false;
            Tab_Layers(i)->Fl_Visible = false;
        }
        const ::Layout& layout = *found;
        for (int64_t e = 0; e <= layout.Tab_Num_Layers.LastIndex(); ++e) {
            const int64_t k = layout.Tab_Num_Layers(e);
            if (k >= 0 && k <= last)
                Tab_Layers(k)->Fl_Visible = true;
        }
        const int64_t a = layout.Activ_Layer;
        if (a >= 0 && a <= last) {
            Tab_Layers(a)->Fl_Actif = true;
            Actif_Layer = a;
        } else {
            Tab_Layers(0)->Fl_Actif = true;
            Tab_Layers(0)->Fl_Visible = true;
            Actif_Layer = 0;
        }
        const Layer& active = *Tab_Layers(Actif_Layer);
        Palettes_Fenetre::Ecrit_Echelle(active.Scale);
        setWindowTitle(WName + QLatin1Char('-') + active.NameLayer);
    }
    DeselectionneOnLayerInvisible();
    WP_Coef_Zoom = -1;
    UpdateWPictAndRedraw();
}

void WDessin::Update_Menu_LayersLayout()
{
    try {
        QMenu* menu = MenuLayersLayout()->menu();
        const QList<QAction*> items = menu->actions();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            menu->removeAction(*it);
            (*it)->deleteLater();
        }
        for (int64_t i = 0; i <= Layers_Layout.LastIndex(); ++i) {
            auto* item = new Menu_LayersLayout(
                vk::Ref<::Layout>(Layers_Layout(i))->Name, QVariant::fromValue<qlonglong>(i), menu);
            item->setEnabled(true);
            if (i < 9)
                item->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
            menu->addAction(item);
        }
        if (Layers_Layout.LastIndex() < 0) {
            auto* item = new Menu_LayersLayout(Translation::dc_Nolayout(), QVariant(), menu);
            item->setEnabled(false);
            menu->addAction(item);
        }
    }
    VK_CATCH("Update_Menu_LayersLayout")
}

Menu_LayersLayout::Menu_LayersLayout(const QString& text, const QVariant& tag, QObject* parent)
    : QAction(text, parent)
    , Tag(tag)
{
    connect(this, &QAction::triggered, this, [this] {
        vk::guardEvent(
            QStringLiteral("Menu_LayersLayout:Event_MenuItemSelected"), [this] { Event_MenuItemSelected(); });
    });
}

bool Menu_LayersLayout::Event_MenuItemSelected()
{
    if (!Module1::Dessin_Courant)
        return false;
    WDessin& front = *Module1::Dessin_Courant;
    const int64_t t = Tag.isValid() ? Tag.toLongLong() : 0;
    if (t > front.Layers_Layout.LastIndex())
        return false;
    front.Update_Activ_Layout(t);
    Palettes_Fenetre::Porte_Calques* layers = Palettes_Fenetre::Calques();
    if (front.WindowsLayers()->isChecked() && layers != nullptr)
        layers->Suit_Disposition(t);
    return false;
}
