#pragma once

// What the three box shapes share when they draw themselves, on screen and on a PDF page alike:
// the surface they draw on, and the style that the oval and the rounded rectangle hand to the
// outline polygon that draws them. Their hatch or texture upkeep is Motif_A_Jour (Objet_Motif.h).
//
// Each kind has one drawing routine taking a Surface; its Dessine and Dessine_inPDF only wrap
// that routine in their error handlers. The page differs from the screen in four points: the pen
// has no minimum width, the opacities are also set as graphics states of the document, the
// outline polygon and the pattern draw themselves with their page forms, and no handles are
// drawn.

#include <cstdint>

class Objet_Dessin;

namespace vk {
class Graphics;
class PdfKit;
} // namespace vk

namespace Boites {

// Tolerance of the cutting of a hatch or texture to the outline of a box, drawing units.
inline constexpr double Tolerance_Coupe = 0.0001;

// Where and how a shape is drawn: the graphics context, the PDF document of the page when it is
// one (nullptr on screen), and the view: a drawing point (x, y) lands at ((x + dx) * zoom,
// (y + dy) * zoom); line widths follow the zoom when zoomLineWidth is set.
struct Surface {
    vk::Graphics& g;
    vk::PdfKit* pdf;
    int64_t dx;
    int64_t dy;
    double zoom;
    bool zoomLineWidth;

    bool Est_Page() const { return pdf != nullptr; }
    // The shape's pen: Ep_Trait (times the zoom when widths follow it), on screen at least 1.
    double Plume(const Objet_Dessin& shape) const;
    // On a page, makes current a new graphics state whose stroke and fill alpha are the opacity
    // (percent) over 100; nothing on screen, where the colour's alpha does it.
    void Pose_Opacite(int64_t opacity) const;
    // The object's own drawing on this surface (Dessine, or Dessine_inPDF on a page); a hatch or
    // texture area draws its segments in their own colour, opacity and width.
    void Trace(Objet_Dessin& object) const;
};

// Hands the shape's present style to its outline polygon: width, line and fill colours (custom
// texts included), opacities, fill, and the dash (a pattern of the outline's own holding the
// shape's lengths, or no dash). Raises NilObjectException for a dashed shape without a pattern.
void Passe_Style(const Objet_Dessin& shape, Objet_Dessin& outline);

// Hands the shape's present hatch or texture to its outline polygon (the same hatch and texture
// objects, the pattern scale and the hatch line width), or none.
void Passe_Motif(const Objet_Dessin& shape, Objet_Dessin& outline);

// Drops the outline's pattern segments, so that its next drawing makes them again.
void Oublie_Motif(Objet_Dessin& outline);

// Takes the outline's hatch and texture away, segments included: it draws none.
void Sans_Motif(Objet_Dessin& outline);

} // namespace Boites
