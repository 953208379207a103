#pragma once

// Editing a texture of the table as a drawing: the tile's frame is a rectangle and each pattern
// line a line object, the whole drawing shifted so that it starts at (5, 5). The window is
// named "Edit texture number " and the texture's index, and carries a mark that only the
// texture command sets, so that a user's drawing that happens to bear that name is not taken
// for a texture.

#include <QString>

#include <cstdint>
#include <vector>

class TTexture;
class TLine;
class WDessin;

namespace Edition_Texture {

// The first twenty characters of a texture window's name.
inline const QString Prefixe_Nom = QStringLiteral("Edit texture number ");

// The frame and the lines as they go into the drawing, and the size of the drawing's bounding
// rectangle with a margin of 5 on each side.
struct Disposition {
    double Cadre_X1 = 0, Cadre_Y1 = 0, Cadre_X2 = 0, Cadre_Y2 = 0;
    std::vector<TLine> Lignes;
    double Largeur = 0;
    double Hauteur = 0;
};

// The tile's corner at (5, 5) and each line relative to it, then everything shifted by the
// same amount so that the bounding rectangle of frame and lines starts at (5, 5).
Disposition Dispose(const TTexture& texture);

// The zoom that shows the drawing in the canvas: with L the smaller of the whole ratios of canvas
// size to drawing size, the largest power of two strictly below L; 0.5 when L is 1 or less;
// never above 32.
double Zoom(int64_t largeurCanvas, int64_t hauteurCanvas, double largeur, double hauteur);

// Marks the window as the editor of texture `index` and names it.
void Marque(WDessin& fenetre, int64_t index);
// Whether the window was opened by the texture command and still bears its name (saving it
// as a drawing file renames it into an ordinary drawing).
bool Est_Fenetre_Texture(const WDessin& fenetre);

} // namespace Edition_Texture
