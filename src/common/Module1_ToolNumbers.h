#pragma once

// The numbers of the drawing tools, as Tools_Palette::Tool_Selected holds them.
//
// Tools 0 to 40 are the tools palette's buttons, numbered by their index. The negative numbers
// are states that no button shows: a script or the symmetry command asks the user for a line or
// a rectangle, or the composed-lines palette draws with its chosen style. The numbers live here,
// below the palettes, so that the drawing window and the objects can test the current tool by
// name; Tools_Palette keeps the same names as its own.

#include <cstdint>

namespace Module1 {

inline constexpr int64_t Outil_Fleche = 0;
inline constexpr int64_t Outil_Texte = 1;
inline constexpr int64_t Outil_Ligne = 2;
inline constexpr int64_t Outil_Rect = 3;
inline constexpr int64_t Outil_Ligne_Centre = 4; // free line, centre and end
inline constexpr int64_t Outil_Ovale = 5;
inline constexpr int64_t Outil_Arc = 6;
inline constexpr int64_t Outil_Polygone = 7;
inline constexpr int64_t Outil_Decoupe = 8;
inline constexpr int64_t Outil_Zoom = 9;
inline constexpr int64_t Outil_Cote = 10;
inline constexpr int64_t Outil_Ligne_Contrainte = 11;
inline constexpr int64_t Outil_Coupe_Lignes = 12; // also the head of the cut-and-extend row
inline constexpr int64_t Outil_Paralleles = 13;
inline constexpr int64_t Outil_Lasso = 14;
inline constexpr int64_t Outil_Main = 15;
inline constexpr int64_t Outil_Texte_Ligne = 16;
inline constexpr int64_t Outil_Rotation = 17;
inline constexpr int64_t Outil_Ligne_Contrainte_Centre = 18; // constrained line, centre and end
inline constexpr int64_t Outil_Rect_Centre = 19; // rectangle, centre and corner
inline constexpr int64_t Outil_RRect = 20;
inline constexpr int64_t Outil_RRect_Centre = 21; // rounded rectangle, centre and corner
inline constexpr int64_t Outil_Cercle_Diametre = 22;
inline constexpr int64_t Outil_Cercle_Rayon = 23;
inline constexpr int64_t Outil_Cercle_Trois_Points = 24;
inline constexpr int64_t Outil_Arc_Trois_Points = 25;
inline constexpr int64_t Outil_Arc_Diametre = 26;
inline constexpr int64_t Outil_Arc_Ellipse = 27;
inline constexpr int64_t Outil_Polygone_Regulier = 28;
inline constexpr int64_t Outil_Spline = 29;
inline constexpr int64_t Outil_Crayon = 30;
inline constexpr int64_t Outil_Cote_Multiple = 31;
inline constexpr int64_t Outil_Cote_Angulaire = 32;
inline constexpr int64_t Outil_Chanfrein = 33;
inline constexpr int64_t Outil_Conge = 34;
inline constexpr int64_t Outil_Mesure = 35;
inline constexpr int64_t Outil_Cote_Rayon = 36;
inline constexpr int64_t Outil_Cote_Diametre = 37;
inline constexpr int64_t Outil_Ciseaux = 38;
inline constexpr int64_t Outil_Bezier = 39;
inline constexpr int64_t Outil_Texte_Ligne_Centre = 40;

// The states without a button. A drag draws a line or a rectangle that no tool keeps: it is
// handed to the script that asked for it, or becomes the axis of the symmetry.
inline constexpr int64_t Outil_Ligne_Composee = -10; // a line in the composed-lines palette's style
inline constexpr int64_t Outil_Ligne_Script = -1000; // a line with both arrow heads, for a script
inline constexpr int64_t Outil_Axe_Symetrie = -1001; // the axis the symmetry command waits for
inline constexpr int64_t Outil_Rect_Script = -2000; // a rectangle, for a script

} // namespace Module1
