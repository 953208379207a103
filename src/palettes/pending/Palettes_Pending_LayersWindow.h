#pragma once

// PENDING (layers window): stand-ins for the layers window and the compact layers window, until
// those windows are built (their list of layers, buttons, layouts and page numbering). They are
// empty windows holding what the drawing window's layer commands and the application read and
// call on them, so that those commands can be written and checked now; a redisplay is told to the
// stand-ins' witness (StandIns::handlerRan). The layers window replaces this header.

#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "drawing/WDessin.h"
#include "common/Module1_Cursor.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "palettes/pending/Palettes_Pending_Window.h"
#include "platform/base/Ref.h"

#include <QCursor>

#include <cstdint>

class DialogLayers : public Palette_En_Attente {
public:
    // True while the window is collapsed into its compact form, the compact layers window.
    bool Fl_minimize = false;

    // Set while the colour picker that the list opens for a layer's colour is showing.
    bool Fl_ColorPalette = false;

    // The pop-up menu of the layout names: the row selected (row k is layout k), -1 none.
    struct Menu_Layouts {
        int64_t ListIndex = -1;
    } PopupMenu1;

    // The layout the window shows last (-1 none).
    int64_t Layout_Affiche = -1;

    // Redisplays the front drawing's layers. On the way the drawing's active layer becomes the
    // first layer marked active, any later mark is cleared, and without any mark layer 0
    // becomes the active one.
    void Affiche_Layers()
    {
        StandIns::handlerRan(QStringLiteral("Palette_Layers.Affiche_Layers"));
        if (!Module1::Dessin_Courant)
            return;
        WDessin& dessin = *Module1::Dessin_Courant;
        bool found = false;
        for (int64_t i = 0; i <= dessin.Tab_Layers.LastIndex(); ++i) {
            Layer& layer = *dessin.Tab_Layers(i);
            if (layer.Fl_Actif && !found) {
                found = true;
                dessin.Actif_Layer = i;
            } else {
                layer.Fl_Actif = false;
            }
        }
        if (!found && dessin.Tab_Layers.LastIndex() >= 0) {
            dessin.Tab_Layers(0)->Fl_Actif = true;
            dessin.Actif_Layer = 0;
        }
    }

    // PENDING: selects the row of the layout menu that bears that name; the menu's selection
    // then applies that layout to the front drawing and puts the standard cursor back.
    void Update_Menu_Layout(const QString& name)
    {
        StandIns::handlerRan(QStringLiteral("Palette_Layers.Update_Menu_Layout:") + name);
        if (!Module1::Dessin_Courant)
            return;
        WDessin& dessin = *Module1::Dessin_Courant;
        for (int64_t i = 0; i <= dessin.Layers_Layout.LastIndex(); ++i) {
            if (dessin.Layers_Layout(i)->Name == name) {
                PopupMenu1.ListIndex = i;
                dessin.Update_Activ_Layout(i);
                Affiche_Layers_Layout(i);
                break;
            }
        }
        Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
    }

    // Shows the front drawing's applied layout n; a negative n does nothing.
    void Affiche_Layers_Layout(int64_t n)
    {
        if (n >= 0)
            Layout_Affiche = n;
    }
};

class LittleDialogLayers : public Palette_En_Attente {
public:
    // Takes the front drawing's active layer again.
    void UpdateData() { StandIns::handlerRan(QStringLiteral("Palette_LittleLayers.UpdateData")); }
};

namespace Module1 {
// The one layers window and the one compact layers window; made by the preferences reader.
inline vk::Ref<DialogLayers> Palette_Layers;
inline vk::Ref<LittleDialogLayers> Palette_LittleLayers;
} // namespace Module1
