#pragma once

// The stroke set-up that the kinds' screen drawing shares, and the colours of an object's style
// and their PDF opacity.
//
// A kind's Dessine strokes its outline like this:
//
//     const double w = Prepare_Trait_Ecran(*this, g, zoom, zoomLineWidth);
//     ... draw the outline ...
//     Termine_Trait_Ecran(g);
//
// and fills with Couleur_Fond(*this) when isRempli is set.

#include "platform/graphics/Color.h"

#include <cstdint>

class Objet_Dessin;

namespace vk {
class Graphics;
class PdfKit;
}

// Width of the stroke: Ep_Trait, times the zoom when widths follow it (the object's own scale
// Ech_Obj does not enter it). A PDF page takes it as it is, 0 and fractions of a unit included.
double Largeur_Trait(const Objet_Dessin& object, double zoom, bool zoomLineWidth);

// Width of the screen stroke: Largeur_Trait, and at least 1 pixel.
double Largeur_Trait_Ecran(const Objet_Dessin& object, double zoom, bool zoomLineWidth);

// An opacity in percent (TrLine, TrFond) as a PDF alpha, 0 to 1.
double Alpha_PDF(int64_t opacity);

// Registers an extended graphics state with these opacities (percent) as its stroke and fill
// alphas and makes it current on the page.
void Pose_Opacite_PDF(vk::PdfKit& pdf, int64_t strokeOpacity, int64_t fillOpacity);

// The same opacity for the stroke and the fill: lines, and heads filled in the line colour.
void Pose_Opacite_PDF(vk::PdfKit& pdf, int64_t opacity);

// The line colour with its opacity, and the fill colour with the fill opacity (Return_Color).
vk::Color Couleur_Trait(const Objet_Dessin& object);
vk::Color Couleur_Fond(const Objet_Dessin& object);

// Sets the drawing colour, the pen size w and, for a dashed object, the dash (Affecte_gLineDash
// of w / zoom, so that dashes keep their drawing length at any zoom and width). The dash offset
// is left to the kind. A dashed object without a pattern raises NilObjectException to the
// caller's handler.
void Prepare_Trait(Objet_Dessin& object, vk::Graphics& g, double w, double zoom);

// Prepare_Trait with the screen width Largeur_Trait_Ecran, which it returns.
double Prepare_Trait_Ecran(Objet_Dessin& object, vk::Graphics& g, double zoom, bool zoomLineWidth);

// Clears the dash after the stroke, so that the next drawing starts continuous.
void Termine_Trait_Ecran(vk::Graphics& g);
