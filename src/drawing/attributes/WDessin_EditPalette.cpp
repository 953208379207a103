// The values typed in the edit palette applied to the drawing.

#include "drawing/WDessin.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Units.h"
#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

// The shown object reads the row fields back when one holds text, shows its new values in the
// palette at once, and takes an undo snapshot; otherwise a scale that the user typed goes to
// every selected object. The row fields are emptied afterwards; the scale field keeps the scale.
void WDessin::Lit_Donnees_EditPalette()
{
    try {
        Edit_Palette& palette = *Module1::Palette_Edit;
        Data_Prefs& prefs = *w_Data_Prefs;
        QString scaleText = palette.EditField8.Text;
        if (vk::Val(scaleText) == 0)
            scaleText = vk::Str(prefs.echelle);
        prefs.echelle = vk::Val(scaleText);
        double scaleFactor = 1;
        double unitFactor = 1;
        Module1::Calcul_Coef_Unite(scaleFactor, unitFactor, prefs.unite, prefs.echelle, true);

        // Text typed while nothing is shown has no object to go to.
        const bool shown = Num_Displayed >= 1 && Num_Displayed <= NbSelected;
        if (shown && palette.Donnees_True()) {
            Objet_Dessin& object = *Liste_Objet(Liste_Selected(Num_Displayed));
            object.Lit_Data_EditPalet(
                scaleFactor, unitFactor, dx_origine, dy_origine, prefs.fl_invert_Y_axis, prefs.unite);
            object.Min_Max();
            // The scale it gives back is not taken: the drawing's scale is the one read above.
            object.Affiche_Donnees(prefs.unite, static_cast<int64_t>(prefs.unite_Angle), prefs.nb_virgule,
                dx_origine, dy_origine, prefs.fl_invert_Y_axis);
            if (MMouseDown == 0)
                Empile_Undo();
        } else if (palette.Fl_Echelle_Change) {
            for (int64_t i = 1; i <= NbSelected; ++i)
                Liste_Objet(Liste_Selected(i))->Ech_Obj = prefs.echelle;
        }
        palette.Fl_Echelle_Change = false;
        for (cTextField_w_Drop* f : { &palette.EditField1, &palette.EditField2, &palette.EditField3,
                 &palette.EditField4, &palette.EditField5, &palette.EditField6, &palette.EditField7,
                 &palette.EditField9, &palette.EditField10 })
            f->Text.clear();
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:Lit_Donnees_EditPalette")
}
