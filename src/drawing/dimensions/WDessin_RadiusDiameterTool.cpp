// The radius (tool 36) and diameter (tool 37) dimension tools: one press on a circle, a drag,
// and the release places the dimension.
//
// The press (InitToolCot_R_D, with the tools' set-up) records the circle's bounding square in the
// work rectangle, element 0 of Liste_Objet, and sets Fl_CoteRD, under which every paint shows the
// preview. The release (DoToolCot_RD) measures the circle along the line from its centre through the release
// point: inside the circle a linear dimension on that line (DoLigneCote); outside, a leader
// dimension of four objects (measured line with the style's heads, leader, shoulder, text).
// The new objects are filed at the end of the active layer, stay selected, and are grouped,
// which redraws them and takes the undo state.
//
// The attributes palette lends its arrow heads to the measured line for the time of the build
// and gets its own back on every exit, an error included. A release that builds nothing leaves
// the edit palette and the drawing's scale alone.

#include "drawing/WDessin.h"

#include "common/Module1_ToolNumbers.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/dimensions/Dimension_Style.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/dimensions/RadiusDiameter_Construction.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <QAction>

#include <cmath>

namespace {

bool checked(QAction* item)
{
    return item != nullptr && item->isChecked();
}

} // namespace

void WDessin::DoToolCot_RD(int64_t, int64_t)
{
    const double x = Geometrie::X_Curseur - deltax;
    const double y = Geometrie::Y_Curseur - deltay;
    const bool diametre = Module1::Outil_Courant() == Module1::Outil_Cote_Diametre;
    const int64_t debut = Dim_Liste;
    const Data_Cote& style = *w_Data_Cote;
    const QString prefixe = diametre ? style.Cote_AdText_D : style.Cote_AdText_R;

    // The closing steps run on every exit, an error included, so that the new objects never
    // stay outside the layers' ranges and the tool ends in its idle state.
    try {
        if (const auto c = Cotes::Construit_Rayon_Diametre(*Liste_Objet(0), diametre, x, y)) {
            if (Geometrie::Point_In_Oval(x, y, Liste_Objet(0)))
                DoLigneCote(x, y, c->S.x(), c->S.y(), c->N.x(), c->N.y(), diametre, true, prefixe);
            else
                Cote_RD_Avec_Renvoi(c->S, c->N, x, y, diametre, prefixe);
        }
    } catch (...) {
        Fin_Cote_RD(debut);
        throw;
    }
    Fin_Cote_RD(debut);
}

// The leader form: measured line S-N with the style's heads, leader from N to the release
// point, shoulder of Cote_L4 to the side the style asks, and the text beyond the shoulder.
void WDessin::Cote_RD_Avec_Renvoi(const QPointF& S, const QPointF& N, double x, double y, bool diametre,
    const QString& prefixe, const std::optional<QString>& donne)
{
    const Data_Cote& style = *w_Data_Cote;
    const Cotation::FlechesDuStyle fleches(style.Cote_Fleche);

    double echelle = 0.0;
    double facteur = 0.0;
    Module1::Calcul_Coef_Unite(echelle, facteur, style.Cote_Unite, w_Data_Prefs->echelle, false);
    const double longueur = Geometrie::Distance(S.x(), S.y(), N.x(), N.y());
    const QString texte
        = donne ? *donne : prefixe + Do_Text_Cote(longueur * echelle, facteur, Return_Str_Unite());

    Add_Ligne_Cote(S.x(), S.y(), N.x(), N.y(), diametre, true);
    Add_Ligne_Cote(N.x(), N.y(), x, y, false, false);
    // The shoulder is made also when it has no length; the text stands 3 units past it.
    const double epaule = static_cast<double>(style.Cote_L4);
    const double sens = style.Cote_Flag_RD_G ? -1.0 : 1.0;
    Add_Ligne_Cote(x, y, x + sens * epaule, y, false, false);
    Add_Texte_Cote(texte, x + sens * (epaule + 3), y + static_cast<double>(style.Cote_TextSize) * 0.25,
        style.Cote_Flag_RD_G ? 2 : 0, 0.0);
}

// The closing steps of the tool: the new objects (debut + 1 to Dim_Liste) go to the end of the
// active layer and stay the selection, the edit and attribute palettes show the last of them,
// and they become one group.
void WDessin::Fin_Cote_RD(int64_t debut)
{
    Fl_CoteRD = false;
    const int64_t nouveaux = Dim_Liste - debut;
    if (nouveaux > 0) {
        // Every new object carries the active layer: filing them keeps their order and puts
        // them after that layer's objects.
        Hierarchise_Objets(debut + 1);
        Update_SelectedListe_Depuis_Drapeaux();
    }
    if (nouveaux > 0 && NbSelected > 0) {
        Objet_Dessin& dernier = *Liste_Objet(Liste_Selected(NbSelected));
        if (checked(WindowsEdit())) {
            Expand_Attribut_and_Edit_Palette();
            const double echelle = Affichage_Palettes::Donnees(*this, dernier);
            // A display that failed answers 0: the drawing keeps its scale.
            if (echelle > 0 && std::isfinite(echelle))
                Change_Echelle(echelle);
            Num_Displayed = NbSelected;
        }
        Affichage_Palettes::Attributs(dernier);
        Selection::ShowCount(*this, Num_Displayed);
    }
    Fl_Create = false;
    Group_Selection();
    String_Selected();
    Last_Attirant = 0;
    Last_Attirant2 = 0;
    if (Module1::Fl_BackToArrow)
        Module1::Selectionne_Outil(Module1::Outil_Fleche);
}
