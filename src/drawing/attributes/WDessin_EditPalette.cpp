// The values typed in the edit palette applied to the drawing.

#include "drawing/WDessin.h"

#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Palette_Affichage.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <cmath>

// The shown object reads the value fields back, with every other selected object of its kind (a
// Bezier curve, whose points are its own, alone), shows its new values in the palette at once and
// takes an undo snapshot unless a tool is in the middle of its clicks; otherwise a scale that the
// user typed goes to every selected object, as one undo step. Values typed while a click-click
// tool waits for its second click end that tool's step. The value fields are emptied afterwards;
// the scale field keeps the scale.
void WDessin::Lit_Donnees_EditPalette()
{
    try {
        Module1::Curseur_Affiche = -1;
        Palettes_Fenetre::Porte_Edition* holder = Palettes_Fenetre::Edition();
        if (holder == nullptr)
            return;
        Palettes_Fenetre::Porte_Edition& palette = *holder;
        Palette_Affichage::Lignes_Edition& lignes = palette.Lignes();
        Data_Prefs& prefs = *w_Data_Prefs;
        // An entry that gives no value (a word, a number written with a group separator, a
        // division by zero) is named, and nothing is applied: the entries stay to be mended.
        for (int64_t ligne = 1; ligne <= 9; ++ligne) {
            const QString entry = lignes.Texte_Entree(ligne);
            if (!lignes.Entree_Montree(ligne) || entry.trimmed().isEmpty()
                || Module1::GivesOneValue(entry, Palette_Affichage::Unite_Entiere(prefs.unite)))
                continue;
            vk::ui().msgBox(Translation::dc_Field_Kept_Not_One_Number().arg(
                Module1::FieldName(lignes.Legende_Lue(ligne)), entry));
            return;
        }
        // The scale field takes one plain number.
        if (const QString scale = lignes.Texte_Echelle();
            lignes.Fl_Echelle_Change && !scale.trimmed().isEmpty() && !vk::TypedNumber(scale)) {
            vk::ui().beep();
            vk::ui().msgBox(Translation::dc_Field_Kept_Not_One_Number().arg(Translation::dc_Scale(), scale));
            return;
        }
        // The scale field reads as it is shown, in the user's notation: "2,5" is 2.5 where the
        // decimal mark is a comma. A field with no number, or 0, keeps the scale.
        const double typedScale = lignes.Echelle_Lue();
        if (typedScale != 0 && std::isfinite(typedScale))
            Change_Echelle(typedScale);
        double scaleFactor = 1;
        double unitFactor = 1;
        Module1::Calcul_Coef_Unite(scaleFactor, unitFactor, prefs.unite, prefs.echelle, true);

        // Text typed while nothing is shown has no object to go to.
        const bool shown = Num_Displayed >= 1 && Num_Displayed <= NbSelected;
        if (palette.Donnees_True()) {
            if (shown) {
                const std::shared_ptr<Objet_Dessin> D = Liste_Objet(Liste_Selected(Num_Displayed));
                const auto lit = [&](Objet_Dessin& o) {
                    o.Lit_Data_EditPalet(
                        scaleFactor, unitFactor, dx_origine, dy_origine, prefs.fl_invert_Y_axis, prefs.unite);
                    o.Min_Max();
                    if (o.A_Des_Rares())
                        o.Rares_Ecrits().baseX0 = -1;
                };
                if (std::dynamic_pointer_cast<Objet_Bezier>(D)) {
                    lit(*D);
                } else {
                    const QString kind = Return_Type_Objet(D);
                    for (int64_t i = 1; i <= NbSelected; ++i) {
                        const std::shared_ptr<Objet_Dessin> o = Liste_Objet(Liste_Selected(i));
                        if (Return_Type_Objet(o) == kind)
                            lit(*o);
                    }
                }
                // The scale it gives back is not taken: the drawing's scale is the one read above.
                Affichage_Palettes::Donnees(*this, *D);
                if (MMouseDown == 0)
                    Empile_Undo();
            }
        } else if (lignes.Fl_Echelle_Change) {
            for (int64_t i = 1; i <= NbSelected; ++i)
                Liste_Objet(Liste_Selected(i))->Ech_Obj = prefs.echelle;
            // A new scale is a change of the drawing like any other: it is recorded.
            if (NbSelected > 0 && MMouseDown == 0)
                Empile_Undo();
        }
        lignes.Fl_Echelle_Change = false;
        palette.Vide_Entrees();
        Update_Mouse_Cursor();
        if (MMouseDown == 1) {
            // The values stand for the tool's second click.
            MMouseDown = 2;
            DoMouseUp(0, 0);
        }
    }
    VK_CATCH("WDessin:Lit_Donnees_EditPalette")
}
