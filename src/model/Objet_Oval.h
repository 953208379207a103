#pragma once

// The oval: the ellipse inscribed in the box whose opposite corners are point 0 and point 1.
//
// PENDING: a stand-in, derived from Objet_Dessin, that draws the unturned ellipse with its style
// on screen and into PDF, as the arrow heads need. The oval proper (a four-handle box with an
// angle, its outline polygon, hatch and texture, handles, edit palette, records, undo) comes
// with the rectangle, rounded rectangle and oval objects.

#include "model/Objet_Dessin.h"

class Objet_Oval : public Objet_Dessin {
public:
    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    int64_t Return_type() override;
    void Rotate(double cx, double cy, double angle) override;
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
};
