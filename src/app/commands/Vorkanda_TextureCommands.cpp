// Editing a texture of the table as a drawing (the Edit menu's "Textures..."). The window's
// closing offers to store the drawing back into the texture (WDessin::DoSaveTexture).

#include "app/Vorkanda.h"
#include "app/commands/Vorkanda_TextureEditing.h"

#include "app/module1/Module1_NewDrawing.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/patterns/DialogTexture.h"
#include "drawing/WDessin.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "model/styles/TTexture.h"
#include "platform/graphics/Canvas.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

using namespace Module1;

namespace Edition_Texture {

namespace {
// The window property that marks a texture window; its value is the texture's index.
constexpr const char* Propriete_Marque = "vk_EditionTexture";
} // namespace

Disposition Dispose(const TTexture& texture)
{
    Disposition d;
    d.Cadre_X1 = 5;
    d.Cadre_Y1 = 5;
    d.Cadre_X2 = 5 + texture.PasdeduplicationX;
    d.Cadre_Y2 = 5 + texture.PasdeduplicationY;
    double minX = std::min(d.Cadre_X1, d.Cadre_X2), maxX = std::max(d.Cadre_X1, d.Cadre_X2);
    double minY = std::min(d.Cadre_Y1, d.Cadre_Y2), maxY = std::max(d.Cadre_Y1, d.Cadre_Y2);
    for (const TLine& l : texture.TabLines) {
        const TLine ligne(l.Pt1X + 5, l.Pt1Y + 5, l.Pt2X + 5, l.Pt2Y + 5);
        minX = std::min({ minX, ligne.Pt1X, ligne.Pt2X });
        maxX = std::max({ maxX, ligne.Pt1X, ligne.Pt2X });
        minY = std::min({ minY, ligne.Pt1Y, ligne.Pt2Y });
        maxY = std::max({ maxY, ligne.Pt1Y, ligne.Pt2Y });
        d.Lignes.push_back(ligne);
    }
    // A line reaching left of or above the tile moves everything, frame included, so each line
    // keeps its place relative to the frame.
    const double dx = 5 - minX;
    const double dy = 5 - minY;
    d.Cadre_X1 += dx;
    d.Cadre_X2 += dx;
    d.Cadre_Y1 += dy;
    d.Cadre_Y2 += dy;
    for (TLine& ligne : d.Lignes)
        ligne.Affecte(ligne.Pt1X + dx, ligne.Pt1Y + dy, ligne.Pt2X + dx, ligne.Pt2Y + dy);
    d.Largeur = maxX - minX + 10;
    d.Hauteur = maxY - minY + 10;
    return d;
}

double Zoom(int64_t largeurCanvas, int64_t hauteurCanvas, double largeur, double hauteur)
{
    const auto rapport = [](int64_t canvas, double taille) {
        return taille > 0 ? std::abs(std::trunc(static_cast<double>(canvas) / taille)) : 0.0;
    };
    const double l = std::min(rapport(largeurCanvas, largeur), rapport(hauteurCanvas, hauteur));
    double b = 1;
    while (b < l && b < 64)
        b *= 2;
    return std::min(b * 0.5, 32.0);
}

void Marque(WDessin& fenetre, int64_t index)
{
    fenetre.WName = Prefixe_Nom + QString::number(index);
    fenetre.setWindowTitle(fenetre.WName);
    fenetre.setProperty(Propriete_Marque, QVariant::fromValue<qlonglong>(index));
}

bool Est_Fenetre_Texture(const WDessin& fenetre)
{
    return fenetre.property(Propriete_Marque).isValid() && fenetre.WName.startsWith(Prefixe_Nom);
}

} // namespace Edition_Texture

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
