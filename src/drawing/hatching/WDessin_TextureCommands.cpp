// The Action menu's "Textures..." and "Hatches..." commands: the chooser, the fill of the selected
// closed shapes, and the new texture objects placed on the active layer, selected, shown in the
// palettes and recorded as one undo step.

#include "drawing/WDessin.h"

#include "common/AppMenus.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/patterns/DialogHachure.h"
#include "dialogs/patterns/DialogTexture.h"
#include "dialogs/patterns/Pattern_Fields.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace {

// The objects after `avant` (those a fill appended) move, in their order, to just after the active
// layer's last object and become the selection; the later layers' ranges move up.
void rangeDansLeCalqueActif(WDessin& w, int64_t avant)
{
    int64_t f = 1;
    for (int64_t l = 0; l <= w.Actif_Layer; ++l)
        f += w.Tab_Layers(l)->nombre_object;
    f = std::min(f, avant + 1);
    const int64_t nouveaux = w.Dim_Liste - avant;
    vk::Array<std::shared_ptr<Objet_Dessin>> liste;
    for (int64_t i = 0; i < f; ++i)
        liste.Append(w.Liste_Objet(i));
    for (int64_t i = avant + 1; i <= w.Dim_Liste; ++i)
        liste.Append(w.Liste_Objet(i));
    for (int64_t i = f; i <= avant; ++i)
        liste.Append(w.Liste_Objet(i));
    w.Liste_Objet = std::move(liste);
    for (int64_t k = 0; k < nouveaux; ++k) {
        w.NbSelected += 1;
        w.Liste_Selected.Append(f + k);
        w.Liste_Objet(f + k)->isSelected = true;
    }
    w.Tab_Layers(w.Actif_Layer)->nombre_object += nouveaux;
    for (int64_t l = w.Actif_Layer + 1; l <= w.Tab_Layers.LastIndex(); ++l)
        w.Tab_Layers(l)->first_object += nouveaux;
}

// The palettes show the last new object; the Edit palette's values only when `valeurs`.
void montreLesNouveaux(WDessin& w, int64_t& numDisplayed, bool valeurs)
{
    if (w.NbSelected == 0) {
        w.Efface_EditPalette(true);
        return;
    }
    Objet_Dessin& dernier = *w.Liste_Objet(w.Liste_Selected(w.NbSelected));
    if (valeurs) {
        w.Expand_Attribut_and_Edit_Palette();
        w.Change_Echelle(Affichage_Palettes::Donnees(w, dernier));
        numDisplayed = w.NbSelected;
    }
    Affichage_Palettes::Attributs(dernier);
    Selection::ShowCount(w, numDisplayed);
}

// After the fill: the new objects placed and shown, the drawing redrawn and recorded. A fill that
// made nothing (nothing to fill, or stopped by Escape) changed nothing and takes no undo step.
void termine(WDessin& w, int64_t& numDisplayed, int64_t avant, bool valeurs)
{
    if (w.Dim_Liste == avant) {
        w.UpdateWPictAndRedraw();
        w.Update_Mouse_Cursor();
        return;
    }
    rangeDansLeCalqueActif(w, avant);
    montreLesNouveaux(w, numDisplayed, valeurs);
    w.UpdateWPictAndRedraw();
    w.Update_Mouse_Cursor();
    w.Empile_Undo();
}

} // namespace

void WDessin::DoHachure()
{
    try {
        Module1::Fl_Edit_Table = false;
        DialogHachure& choix = DialogHachure::Instance();
        choix.ShowModal();
        const int64_t avant = Dim_Liste;
        if (!choix.IsOK) {
            choix.Close();
            return;
        }
        const Module1::WaitCursor waiting;
        // The window is closed before the hatching, which may fail: the next command opens a
        // new one.
        const double angle1 = choix.Angle1;
        const double space1 = choix.Space1;
        const double space2 = choix.Space2;
        const double angle2 = choix.Angle2;
        const double space3 = choix.Space3;
        const double space4 = choix.Space4;
        choix.Close();
        Hachure_Objets(angle1, space1, space2, angle2, space3, space4, 0, 0);
        // The values of the last new object only while the Edit palette is shown.
        termine(*this, Num_Displayed, avant, appmenus::IsChecked(appmenus::WindowItem::kEdit));
    }
    VK_CATCH("WDessin:DoHachure")
}

void WDessin::Dialog_Textures()
{
    try {
        Module1::Fl_Edit_Table = false;
        // The window stores the width as it is typed; a fill takes the width from before the
        // window when the field holds no width above 0.
        const double largeurAvant = Module1::Ep_Hatch_Texture;
        DialogTexture& choix = DialogTexture::Instance();
        choix.ShowModal();
        if (!choix.IsOK) {
            choix.Close();
            return;
        }
        const Module1::WaitCursor waiting;
        const int64_t index = choix.STex;
        // Read as the window shows and reads them, in the user's notation.
        double scale = Motifs::Lit_Nombre(choix.TextField1.text());
        if (!(scale > 0))
            scale = 1;
        const double largeur = Motifs::Lit_Nombre(choix.EditField4.text());
        Module1::Ep_Hatch_Texture = largeur > 0 ? largeur : largeurAvant;
        choix.Close();
        const int64_t avant = Dim_Liste;
        DoTexture(Module1::Tab_Textures(index), scale);
        termine(*this, Num_Displayed, avant, true);
    }
    VK_CATCH("WDessin:Dialog_Textures")
}
