// The press of the text tool: it opens the front-most text under the click in the in-place
// editor, or places a new empty text there, filed at the front of the active layer.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/tools/Tool_Attributes.h"
#include "geometry/core/Geometrie_State.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

bool WDessin::ClicWithText()
{
    try {
        const double x = Geometrie::X_Curseur - deltax;
        const double y = Geometrie::Y_Curseur - deltay;
        const bool lastEditDropped = NumStringEdit == -1;
        NumStringEdit = 0;

        if (NbSelected == Dim_Liste) {
            for (int64_t i = Dim_Liste; i >= 1; --i)
                Liste_Objet(i)->isSelected = false;
        } else {
            for (int64_t i = NbSelected; i >= 1; --i)
                Liste_Objet(Liste_Selected(i))->isSelected = false;
        }
        Vide_Liste_Selection();
        Efface_EditPalette(true);

        // The front-most text under the click: layers from the front, objects from the front.
        for (int64_t k = Tab_Layers.LastIndex(); k >= 0 && NumStringEdit == 0; --k) {
            const Layer& layer = *Tab_Layers(k);
            if (!(layer.Fl_Actif || (layer.Fl_Visible && Fl_SelectWALayers)))
                continue;
            for (int64_t i = layer.first_object + layer.nombre_object - 1; i >= layer.first_object; --i) {
                if (Liste_Objet(i)->Clic_OnText(x, y)) {
                    NumStringEdit = i;
                    break;
                }
            }
        }

        if (NumStringEdit == 0 && lastEditDropped) {
            // A click after an empty text was given up ends the text tool.
            MMouseDown = 0;
            Module1::Fl_Action_En_Cours = false;
            Choisit_Outil_Fleche();
            Update_Mouse_Cursor();
            return false;
        }
        if (NumStringEdit == 0) {
            const Data_Prefs& prefs = *w_Data_Prefs;
            const Outils::Attributs_Creation palette = Outils::Attributs_Palette();
            Add_String(QString(), x, y, static_cast<double>(prefs.s_DFSize), prefs.s_DFOption2,
                prefs.fl_DFBold, prefs.fl_DFItalic, prefs.fl_DFUnderline, palette.LColor,
                palette.hexColorLine, palette.FColor, palette.hexColorBack, prefs.s_DFName, false, false, 0,
                100, 100);
            // Filed at the front of the active layer.
            int64_t n = 1;
            for (int64_t k = 0; k <= Actif_Layer; ++k)
                n += Tab_Layers(k)->nombre_object;
            NumStringEdit = n;
            if (n < Dim_Liste) {
                Liste_Objet.Insert(n, Liste_Objet(Dim_Liste));
                Liste_Objet.Remove(Dim_Liste + 1);
            }
            Tab_Layers(Actif_Layer)->nombre_object += 1;
            for (int64_t k = Actif_Layer + 1; k <= Tab_Layers.LastIndex(); ++k)
                Tab_Layers(k)->first_object += 1;
        }
        if (NumStringEdit >= 1 && NumStringEdit <= Dim_Liste) {
            NbSelected = 1;
            Liste_Selected.ResizeTo(1);
            Liste_Selected(1) = NumStringEdit;
            Liste_Objet(NumStringEdit)->isSelected = true;
            String_Selected();
            EditString(0);
        }
        WP_NbSelected = -1;
        UpdateWPictAndRedraw();
        return true;
    }
    VK_CATCH("WDessin:ClicWithText", false)
}
