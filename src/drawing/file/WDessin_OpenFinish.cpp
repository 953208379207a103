// The checks that bring a drawing filled from outside (a file, a PDF page's content), its groups
// numbered, into a consistent state: the layers' ranges of the object list, and for a drawing the
// user opens, the display, the repair of degenerate objects and the base undo state.

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/Exceptions.h"

#include <QAction>

#include <algorithm>
#include <cmath>
#include <vector>

void WDessin::Met_A_Jour_Fenetre_Calques()
{
    if (appmenus::IsChecked(appmenus::WindowItem::kLayers) && Palettes_Fenetre::Calques())
        Palettes_Fenetre::Calques()->Update();
}

// Lines, arcs, polygons, splines and Bezier curves whose length is 0 or not a number go, in one
// pass over the list; the layers' ranges shrink by what each lost. Other kinds have no length
// (-1) and stay.
void WDessin::Retire_Objets_Degeneres()
{
    vk::Array<std::shared_ptr<Objet_Dessin>> kept;
    kept.Append(Liste_Objet(0));
    std::vector<int64_t> removed(static_cast<size_t>(Tab_Layers.Count()), 0);
    for (int64_t n = 1; n <= Dim_Liste; ++n) {
        const std::shared_ptr<Objet_Dessin>& object = Liste_Objet(n);
        const double length = object->Longueur_Objet(1);
        if (length == 0 || std::isnan(length)) {
            if (object->Num_Layer >= 0 && object->Num_Layer <= Tab_Layers.LastIndex())
                removed[static_cast<size_t>(object->Num_Layer)] += 1;
        } else {
            kept.Append(object);
        }
    }
    if (kept.LastIndex() == Dim_Liste)
        return;
    Liste_Objet = kept;
    Dim_Liste = kept.LastIndex();
    NbSelected = 0;
    int64_t first = 1;
    for (int64_t i = 0; i <= Tab_Layers.LastIndex(); ++i) {
        Layer& layer = *Tab_Layers(i);
        layer.nombre_object = std::max<int64_t>(layer.nombre_object - removed[static_cast<size_t>(i)], 0);
        layer.first_object = first;
        first += layer.nombre_object;
    }
}

void WDessin::Fini_OpenFile(bool visible, double version)
{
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
    // The window was made in the default unit: what shows a length outside the objects now
    // shows it in the unit read from the file.
    TextField1_Opening(TextField1);
    if (Module1::Dessin_Courant.get() == this)
        Affiche_Unite_MousePosition();
    UpDate_Dim_Dessin();
    update_BZoom();

    // With Alt (or Ctrl) held at the end of the reading, objects of no length are removed.
    if (Module1::Is_Option_Key())
        Retire_Objets_Degeneres();

    UpdateWPictAndRedraw();
    Update_Menu_Views();
    Update_Menu_LayersLayout();
    if (w_Data_Prefs->fl_Rulers && !Is_WLibrary)
        UpDate_Ruler();

    // The state just read is the base undo state, and the drawing is not modified.
    Reset_UndoData();
    Set_Fichiermodifie(false);
}
