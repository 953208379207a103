#pragma once

// What a new object takes from the attributes palette when a drawing tool creates it: colours,
// fill, arrow heads, opacities, dash, hatch and texture.

#include "common/Palettes_Fenetre.h"

#include <QString>

#include <cstdint>

class Objet_Dessin;

namespace Outils {

using Palettes_Fenetre::Attributs_Creation;

// The palette's current attributes; without the palette, those of a new Attributs_Creation.
Attributs_Creation Attributs_Palette();

// An opacity typed in a palette field: the number it starts with, truncated toward zero and held
// to 0 .. 100 (a value outside would reach the drawing file and the colour's alpha).
int64_t Opacite_Saisie(const QString& text);

// The palette's dash pattern, when its first length is above 0; otherwise (or without the
// palette) the object stays solid.
void Applique_Pointille_Palette(Objet_Dessin& object);

// The palette's hatch (or none) and then its texture (or none), with the hatch line width and the
// texture scale of its fields; without the palette, neither.
void Applique_Hachure_Texture_Palette(Objet_Dessin& object);

// The object that a tool's first stage has just made takes the palette's dash, hatch and
// texture, and its point 2 follows the pointer from now on.
void Point2_Suit_Le_Pointeur(Objet_Dessin& object);

} // namespace Outils
