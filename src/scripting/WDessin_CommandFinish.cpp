// What the typed commands, the command form and the Escape key share: throwing away the object a
// tool left under construction, and making the object a command created the selection.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/object/Objet_Dessin.h"

// Objects past those the layers account for are under construction: they go, with the
// selection and the tool's click state. The selection flags of listed objects that stay are
// cleared before the list is cut, so that no object is left flagged but unlisted (drawn by
// neither the cached picture nor the selection overlay).
void WDessin::Abandonne_Objets_En_Construction()
{
    // While a script runs, the objects past the layers are the script's own: they stay.
    if (Fl_Script_En_Cours)
        return;
    int64_t n = ObjetsHierarchises();
    if (n >= Dim_Liste)
        return;
    while (n < Dim_Liste) {
        Liste_Objet.Remove(Dim_Liste);
        Dim_Liste -= 1;
    }
    for (int64_t j = 1; j <= NbSelected && j <= Liste_Selected.LastIndex(); ++j) {
        const int64_t index = Liste_Selected(j);
        if (index >= 1 && index <= Dim_Liste)
            Liste_Objet(index)->isSelected = false;
    }
    NbSelected = 0;
    Liste_Selected.ResizeTo(0);
    for (int64_t k = 0; k <= 2; ++k) {
        Tab_Attir_PointX(k) = -1;
        Tab_Attir_PointY(k) = -1;
    }
    Fl_Arc = false;
    Fl_Polygone = false;
    Efface_Etat_Clic();
}

// The click state of the tool in progress back to rest.
void WDessin::Efface_Etat_Clic()
{
    MMouseDown = 0;
    Fl_Create = false;
    Module1::Fl_Action_En_Cours = false;
    Liste_Objet(0)->isModif = false;
    Fl_ObjetModif = false;
    Objet_Drag = -1;
    Fl_KeyOptionDown = false;
}

// The object just created at the end of the list, not yet counted by a layer, becomes the whole
// selection, enters the active layer with an undo state (unless it has no size) and is shown in
// the palettes; (x2, y2) becomes the current position. Nothing happens when no object was
// created: an object that already belongs to a layer is never taken. While a script runs, the
// object only moves the current position: the end of the run takes it with the script's others.
void WDessin::Termine_Objet_Commande(double x2, double y2, int64_t countBefore)
{
    if (Dim_Liste <= countBefore || Dim_Liste < 1)
        return;
    Firstx = x2;
    Firsty = y2;
    // A command line of a script: the object waits with the script's others for the run's end.
    if (Fl_Script_En_Cours)
        return;
    NbSelected = 1;
    Liste_Selected.ResizeTo(1);
    Liste_Selected(1) = Dim_Liste;
    Liste_Objet(Dim_Liste)->isSelected = true;
    Update_Tab_Layers(true);
    UpdateWPictAndRedraw();
    Expand_Attribut_and_Edit_Palette();
    Objet_Dessin& shown = *Liste_Objet(Liste_Selected(NbSelected));
    Change_Echelle(Affichage_Palettes::Donnees(*this, shown));
    Affichage_Palettes::Attributs(shown);
    Num_Displayed = NbSelected;
    Selection::ShowCount(*this, Num_Displayed);
    String_Selected();
}
