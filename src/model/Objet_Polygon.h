#pragma once

// The polygon: an open or closed path through its points, drawn filled when isRempli is set.
//
// PENDING: a stand-in that draws the path with its style on screen and into PDF, as the arrow
// heads need. The rest of the polygon (regular polygons, hatch and texture, dash offsets, its
// heads, handles, edit palette, records, undo) comes with the polygon objects.

#include "model/Objet_BasePolygon.h"

class Objet_Polygon : public Objet_BasePolygon {
public:
    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    int64_t Return_type() override;
};

// Draws a path through the points, point (x, y) at ((x + dx) * zoom, (y + dy) * zoom), with the
// object's style: its fill first when it is filled, then its stroke. On screen and into the
// current PDF page.
void Trace_Points(Objet_Dessin& object, vk::Graphics& g, const vk::Array<double>& X,
    const vk::Array<double>& Y, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth);
void Trace_Points_PDF(Objet_Dessin& object, vk::PdfKit& pdf, const vk::Array<double>& X,
    const vk::Array<double>& Y, int64_t dx, int64_t dy, double zoom);
