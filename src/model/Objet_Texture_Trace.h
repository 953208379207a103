#pragma once

// The texture area of a shape (its hatch or texture held as segments, mObj_Texture): made from
// the pattern lines left after clipping, and stroked on screen and on a PDF page.
//
// PENDING: the texture area draws itself (Objet_Texture::Dessine and Dessine_inPDF) once the
// texture area is built; until then the shapes stroke its segments here the way it will: in
// the area's line colour and opacity, its width (following the zoom when asked; on screen at
// least one pixel, on a page without minimum) and its dash, the dash cleared afterwards. On a
// page the area's line opacity is made the document's stroke and fill alpha first. The colour,
// the pen and the page's graphics state stay as set.

#include "model/TTexture.h"
#include "platform/Array.h"
#include "platform/Ref.h"

#include <cstdint>

class Objet_Dessin;
class Objet_Texture;

namespace vk {
class Graphics;
class PdfKit;
} // namespace vk

// A new texture area holding the lines as segments, in the shape's line colour, opacity and
// layer, its width the shape's hatch width ep_Hatch, its scale the shape's.
vk::Ref<Objet_Texture> Nouveau_Motif(const Objet_Dessin& shape, const vk::Array<TLine>& lines);

void Trace_Motif(
    Objet_Texture& motif, vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth);
void Trace_Motif_PDF(Objet_Texture& motif, vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy,
    double zoom, bool zoomLineWidth);
