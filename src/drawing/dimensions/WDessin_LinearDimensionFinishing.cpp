// The placing click of the single and multiple dimension tools and the release of the measure
// tool: the measured points (Clic_x1..Clic_y2) and the placing point become a finished linear
// dimension, made of ordinary objects (the value text, the dimension line with the style's arrow
// heads, the extension lines), filed behind the active layer's objects and selected.
//
// The single dimension and the measure end grouped, with the group's undo snapshot; the first
// dimension of a chain stays ungrouped and selected, and the chain goes on from the ends of its
// dimension line, which this step leaves in Clic_x1..Clic_y2. The palette's arrow heads are the
// style's while the objects are made and the user's own again on every way out.

#include "drawing/WDessin.h"

#include "common/Module1_ToolNumbers.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/dimensions/Dimension_Style.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "platform/base/ErrorGuard.h"

#include <QAction>

namespace {

// A measure shorter than this, in drawing units, is no measure.
constexpr double Mesure_Minimale = 0.0001;

} // namespace

void WDessin::Fini_CoteSimple()
{
    Fl_CoteS = false;
    const int64_t tool = Module1::Outil_Courant();
    int64_t nb0 = Dim_Liste;
    bool filed = false;
    try {
        const Cotation::FlechesDuStyle fleches(*w_Data_Cote);
        const double px = Geometrie::X_Curseur - deltax;
        const double py = Geometrie::Y_Curseur - deltay;

        if (tool == Module1::Outil_Mesure) {
            if (!Prend_Ligne_Guide())
                return;
            if (Geometrie::Distance(Clic_x1, Clic_y1, Clic_x2, Clic_y2) < Mesure_Minimale) {
                Module1::Selectionne_Outil(Module1::Outil_Fleche);
                Update_Mouse_Cursor();
                return;
            }
        }

        nb0 = Dim_Liste;
        if (w_Data_Prefs->fl_Grid_Isometric)
            Cote_Lineaire_Isometrique(px, py);
        else
            Cote_Lineaire_Plane(px, py);

        Range_Cote_Dans_Calque_Actif(nb0);
        filed = true;
        const int64_t made = Dim_Liste - nb0;
        if (made > 0) {
            Objet_Dessin& last = *Liste_Objet(Liste_Selected(NbSelected));
            QAction* editItem = WindowsEdit();
            if (editItem != nullptr && editItem->isChecked()) {
                Expand_Attribut_and_Edit_Palette();
                Change_Echelle(Affichage_Palettes::Donnees(*this, last));
                Num_Displayed = NbSelected;
            }
            Affichage_Palettes::Attributs(last);
            Selection::ShowCount(*this, Num_Displayed);
        } else if (Fl_CoteM) {
            // A chain whose first dimension was refused has nothing to go on from: the tool
            // waits for a new measure.
            Fl_CoteM = false;
        }
        if (!Fl_CoteM) {
            Fl_Create = false;
            // Nothing made, nothing to group: the selection is empty and the drawing unchanged.
            if (made > 0) {
                Group_Selection();
                String_Selected();
            }
        }
        Last_Attirant = 0;
        Last_Attirant2 = 0;
    } catch (const vk::RuntimeException& e) {
        if (!filed)
            Range_Cote_Apres_Erreur(nb0);
        vk::reportError(&e, QStringLiteral("WDessin:Fini_CoteSimple"));
    }
}
