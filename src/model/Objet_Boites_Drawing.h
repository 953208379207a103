#pragma once

// What the three box shapes share when they draw themselves, on screen and on a PDF page alike:
// the surface they draw on, the upkeep of their hatch or texture segments, and the style that
// the oval and the rounded rectangle hand to the outline polygon that draws them.
//
// Each kind has one drawing routine taking a Surface; its Dessine and Dessine_inPDF only wrap
// that routine in their error handlers. The page differs from the screen in four points: the pen
// has no minimum width, the opacities are also set as graphics states of the document, the
// outline polygon and the pattern draw themselves with their page forms, and no handles are
// drawn.

#include "platform/Array.h"
#include "platform/Ref.h"

#include <cstdint>
#include <functional>

class Objet_Dessin;
class Objet_Texture;
class TLine;

namespace vk {
class Graphics;
class PdfKit;
} // namespace vk

namespace Boites {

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
    // The object's own drawing on this surface (Dessine, or Dessine_inPDF on a page).
    void Trace(Objet_Dessin& object) const;
    // The segments of a hatch or texture in their own colour, opacity and width.
    void Trace_Motif(Objet_Texture& motif) const;
};

// The box for which a shape's pattern segments were made: its baseX0, baseY0, baseX1, baseY1.
struct Base_Motif {
    double& x0;
    double& y0;
    double& x1;
    double& y1;
};

// Cuts a list of pattern segments, in place, down to what lies inside the shape.
using Decoupe_Motif = std::function<void(vk::Array<TLine>&)>;

// The shape's hatch or texture as segments, for a hatched or textured shape: mObj_Texture as it
// is while the bounding box is the one it was made for, else made again over the bounding box
// (the hatch when the shape has both) and cut by `decoupe`. With fewer than two segments left the
// shape keeps none, rather than segments made for an earlier, larger box that would show outside
// it. Either way the base values take the present bounding box. The segments are given the
// shape's present line colour and opacity, which a layer colour may have replaced for this
// drawing. Returns mObj_Texture (nil when none).
vk::Ref<Objet_Texture> Motif_A_Jour(Objet_Dessin& shape, Base_Motif base, const Decoupe_Motif& decoupe);

// Whether Motif_A_Jour is going to make the segments again: there are none, or they were made
// for another bounding box.
bool Motif_Perime(const Objet_Dessin& shape, Base_Motif base);

// Hands the shape's present style to its outline polygon: width, line and fill colours (custom
// texts included), opacities, fill, and the dash (a pattern of the outline's own holding the
// shape's lengths, or no dash). Raises NilObjectException for a dashed shape without a pattern.
void Passe_Style(const Objet_Dessin& shape, Objet_Dessin& outline);

// Hands the shape's present hatch or texture to its outline polygon (the same hatch and texture
// objects, the pattern scale and the hatch line width), or none.
void Passe_Motif(const Objet_Dessin& shape, Objet_Dessin& outline);

// Drops the outline's pattern segments, so that its next drawing makes them again.
void Oublie_Motif(Objet_Dessin& outline);

} // namespace Boites
