// A texture of the table edited as a drawing: the drawing that shows it, the zoom that fits it in
// the window, and the mark that tells its window from a user's drawing.

#include "drawing/hatching/TextureEditing.h"

#include "drawing/WDessin.h"
#include "model/styles/TTexture.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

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
