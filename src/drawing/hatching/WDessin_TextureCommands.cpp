// The Action menu's "Textures..." command: the texture chooser, the texture fill of the selected
// closed shapes, and the new texture objects placed on the active layer, selected and recorded
// as one undo step.

#include "drawing/WDessin.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "dialogs/pending/Windows_Pending_HatchAndTextureEditors.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QCursor>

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

} // namespace

void WDessin::Dialog_Textures()
{
    DialogTexture::Disponible();
    try {
        Module1::Fl_Edit_Table = false;
        DialogTexture& choix = DialogTexture::Instance();
        choix.ShowModal();
        if (!choix.IsOK) {
            choix.Close();
            return;
        }
        Module1::Set_App_MouseCursor(QCursor(Qt::WaitCursor));
        Module1::Curseur_Affiche = -1;
        const int64_t index = choix.STex;
        double scale = vk::Val(choix.TextField1.Text);
        if (!(scale > 0))
            scale = 1;
        // A width that is no positive number keeps the current one.
        const double largeur = vk::Val(choix.EditField4.Text);
        if (largeur > 0 && std::isfinite(largeur))
            Module1::Ep_Hatch_Texture = largeur;
        const int64_t avant = Dim_Liste;
        DoTexture(Module1::Tab_Textures(index), scale);
        rangeDansLeCalqueActif(*this, avant);

        if (NbSelected == 0) {
            Efface_EditPalette(true);
        } else {
            Objet_Dessin& dernier = *Liste_Objet(Liste_Selected(NbSelected));
            Expand_Attribut_and_Edit_Palette();
            const Data_Prefs& prefs = *w_Data_Prefs;
            w_Data_Prefs->echelle = dernier.Affiche_Donnees(prefs.unite,
                static_cast<int64_t>(std::trunc(prefs.unite_Angle)), prefs.nb_virgule, dx_origine, dy_origine,
                prefs.fl_invert_Y_axis);
            Num_Displayed = NbSelected;
            dernier.Affiche_Attributs();
            if (Module1::Palette_Edit)
                Module1::Palette_Edit->Update_NbSelected(Num_Displayed, NbSelected);
        }
        UpdateWPictAndRedraw();
        Update_Mouse_Cursor();
        Array_UndoData.Append(Enregistre_Undo(true));
        choix.Close();
    }
    VK_CATCH("WDessin:Dialog_Textures")
}
