#pragma once

// The segment from point 0 to point 1, with an arrow head at point 0 (FlecheD) and at point 1
// (FlecheF).
//
// PENDING: a stand-in that draws the segment with its style on screen and into PDF and turns
// it, as the arrow heads need. The rest of the segment (its heads, handles, snapping, hit tests,
// edit palette, records, undo) comes with the line objects; until then those operations run
// the bodies of Objet_Dessin.

#include "model/Objet_Dessin.h"

class Objet_Line : public Objet_Dessin {
public:
    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    vk::Ref<TArrow> FlecheD;
    vk::Ref<TArrow> FlecheF;

    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    int64_t Return_type() override;
    // Turns both ends about (cx, cy); a locked segment only beeps.
    void Rotate(double cx, double cy, double angle) override;
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
};
