// The checks that bring a drawing filled from outside (a file, a PDF page's content) into a
// consistent state: group numbers, the layers' ranges of the object list, and for a drawing the
// user opens, the display, the repair of degenerate objects and the base undo state.

#include "drawing/WDessin.h"

#include "app/Data_Prefs.h"
#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "common/Module1_OptionKey.h"
#include "model/Layer.h"
#include "model/Objet_Dessin.h"
#include "platform/Exceptions.h"

#include <QAction>

#include <cmath>

namespace {

// Refills the layers window when the Window menu shows it open.
void Met_A_Jour_Fenetre_Calques()
{
    try {
        Vorkanda& app = App();
        if (app.Menus && app.Menus->WindowsLayers && app.Menus->WindowsLayers->isChecked()
            && app.DialogLayers_Update)
            app.DialogLayers_Update();
    } catch (const vk::NilObjectException&) {
        // No application object: no layers window either.
    }
}

} // namespace

void WDessin::Fini_OpenFile(bool visible, double version)
{
    Renum_Decompos_Groupe();

    if (Tab_Layers.LastIndex() > 0) {
        if (version < 3.1) {
            Ordonne_Liste();
        } else {
            int64_t counted = 0;
            for (const auto& layer : Tab_Layers)
                counted += layer->nombre_object;
            if (counted != Dim_Liste)
                Ordonne_Liste();
        }
    } else if (!Tab_Layers.empty()) {
        Tab_Layers(0)->first_object = 1;
        Tab_Layers(0)->nombre_object = Dim_Liste;
    }

    if (!visible)
        return;

    Met_A_Jour_Fenetre_Calques();
    UpDate_Dim_Dessin();
    update_BZoom();

    // With Alt (or Ctrl) held at the end of the reading, objects of no length are removed.
    if (Module1::Is_Option_Key()) {
        for (int64_t n = Dim_Liste; n >= 1; --n) {
            const double length = Liste_Objet(n)->Longueur_Objet(1);
            if (length == 0 || std::isnan(length))
                Delete_Objet(n, true);
        }
    }

    UpdateWPictAndRedraw();
    Update_Menu_Views();
    Update_Menu_LayersLayout();
    if (w_Data_Prefs->fl_Rulers && !Is_WLibrary)
        UpDate_Ruler();

    // The state just read is the base undo state, and the drawing is not modified.
    Array_UndoData.RemoveAll();
    Fl_Fichiermodifie = true;
    Array_UndoData.Append(Enregistre_Undo(true));
    Set_Fichiermodifie(false);
}
