#pragma once

// The standard colour palette and the colour helpers of module Module1.
//
// A colour in an object, a layer, the grid or the cross-hair is an index into the 260 colours
// of Tab_Couleurs, or the index -1 with the colour held as text ("&h" and eight hexadecimal
// digits: transparency, red, green, blue; "&c" RRGGBB is read too). Every colour also has an
// opacity in percent, 100 opaque and 0 invisible. The palette's values are part of the file
// formats: drawing files and the preferences store colours as palette indexes.

#include "platform/graphics/Color.h"

#include <QString>

#include <cstdint>

class QMenu;

namespace Module1 {

// The number of colours of the standard palette (indexes 0 to 259).
inline constexpr int64_t Nb_Couleurs_Palette = 260;

// The tag of the "Other..." item of the colour menu, and the index Menu_Couleur leaves when the
// user chooses it: the caller then lets the user pick a free colour.
inline constexpr int64_t Tag_Autre_Couleur = 255;
inline constexpr int64_t Index_Autre_Couleur = -21161;

// Sizes Tab_Couleurs to 260 entries and fills it with the standard palette. Errors are logged
// with "Module1:SetPalStandart".
void SetPalStandart();

// The colour to draw with: the palette colour of a non-negative index, otherwise the custom
// colour text read as a number (only its red, green and blue are used; a text that is no number
// gives black), with the alpha 255 * (100 - opacity) / 100, truncated. While the drawing is
// painted dark (Fl_DarkMode), nothing prints, a front drawing exists and it is not annotating a
// PDF, opaque black and opaque white swap. An index above 259 (a damaged file) is black.
vk::Color Return_Color(int64_t index, const QString& hexColour, int64_t opacity);
// The same colour as the object stores it, never swapped for the dark display: what styled text
// and files keep.
vk::Color Couleur_Enregistree(int64_t index, const QString& hexColour, int64_t opacity);
// A stored colour as the display shows it: opaque black and opaque white swapped as
// Return_Color swaps them (styled text keeps its stored colours and takes this when drawn).
vk::Color Couleur_Affichee(const vk::Color& colour);

// The index of the palette colour nearest to the colour (sum of the red, green and blue
// differences, alpha ignored); the lowest index wins a tie.
int64_t Return_Color_Index(const vk::Color& colour);

// Fills the colour pop-up menu: a 50 x 20 swatch per palette colour 0 to 7 and 250 to 254 (white
// framed in black), the palette index as each item's data, the current index's item checked;
// then "Other..." (data Tag_Autre_Couleur), checked when no colour item is.
void Construit_Menu_Couleur(QMenu& menu, int64_t currentIndex);

// What the choice of an item of that menu does to the caller's colour pair: tag -1 (no choice)
// changes nothing and answers false; Tag_Autre_Couleur sets the index to Index_Autre_Couleur
// and answers false; a colour item sets the index to its tag, empties the text and answers true.
bool Applique_Choix_Couleur(int64_t tag, int64_t& index, QString& hexColour);

// Shows the colour menu at the mouse and applies the choice (true when a palette colour was
// chosen). Errors reach the caller.
bool Menu_Couleur(int64_t& index, QString& hexColour);

} // namespace Module1
