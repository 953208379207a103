// Editing a texture of the table as a drawing (the Edit menu's "Textures..."). The window's
// closing offers to store the drawing back into the texture (WDessin::DoSaveTexture).

#include "app/Vorkanda.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/patterns/DialogTexture.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/hatching/TextureEditing.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "model/styles/TTexture.h"
#include "platform/graphics/Canvas.h"

using namespace Module1;

void Vorkanda::DoEditTextures()
{
    Fl_Edit_Table = true;
    DialogTexture& choix = DialogTexture::Instance();
    choix.ShowModal();
    if (!choix.IsOK) {
        choix.Close();
        return;
    }
    const WaitCursor waiting;
    const int64_t n = choix.STex;
    choix.Close();
    const TTexture& texture = *Tab_Textures(n);

    // A drawing window that takes no number of the untitled drawings.
    const vk::Ref<WDessin> fenetre = Ouvre_Fenetre_Dessin(Genre_Fenetre::Texture, false, true);
    if (!fenetre)
        return;
    Dernier_Dessin = fenetre;
    Edition_Texture::Marque(*fenetre, n);
    if (MWindows* entree = MWindows::Entree(*fenetre))
        entree->setText(fenetre->WName);
    fenetre->w_Data_Prefs->echelle = 1;
    fenetre->Tab_Layers(0)->Scale = 1;
    Montre_Fenetre_Dessin(*fenetre);

    // The zoom depends on the texture's layout and on the canvas it is shown in, not on the
    // objects: it is set before they are made.
    const Edition_Texture::Disposition d = Edition_Texture::Dispose(texture);
    fenetre->Coef_Zoom
        = Edition_Texture::Zoom(fenetre->Canvas1->width(), fenetre->Canvas1->height(), d.Largeur, d.Hauteur);
    fenetre->UpDate_Coef_Zoom(1, 0, 0);

    fenetre->Add_Rect(
        d.Cadre_X1, d.Cadre_Y1, d.Cadre_X2, d.Cadre_Y2, 0.2, 250, QString(), 0, QString(), false, 100, 100);
    for (const TLine& ligne : d.Lignes)
        fenetre->Add_Line(
            ligne.Pt1X, ligne.Pt1Y, ligne.Pt2X, ligne.Pt2Y, 0.5, 7, QString(), false, false, false, 100);
    fenetre->Ordonne_Liste();
    fenetre->UpdateWPictAndRedraw();
}
