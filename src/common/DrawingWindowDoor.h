#pragma once

// The door from the drawing objects and the common routines to the drawing windows: what they
// read of a window (its file, the points a tool keeps, the annotation mode, the scratch text
// area, a PDF page rendered) and the one thing they tell it (the segment of its perpendicular
// reference), so that they never include the window. The drawing window answers
// (drawing/window/WDessin_Door.cpp); without a window each gives the answer written beside it.
// What the objects read on every move (zoom, snap, tool, settings) comes in a Contexte_Dessin.

#include <cstdint>
#include <memory>

class Objet_Dessin;
class QObject;

namespace vk {
class DesktopTextArea;
class FileRef;
class Picture;
} // namespace vk

namespace windowdoor {

// ---- The front drawing window (Module1::Dessin_Courant), on which commands act.

// The file the front drawing was read from or last saved to; nil without a front drawing, or
// while it has none.
vk::FileRef FrontFile();
// The object in which a three-point tool of the front drawing keeps the points clicked so far:
// its first selected object. Raises as reading the window would: NilObjectException without a
// front drawing or when that object is nil, OutOfBoundsException when nothing is selected.
const Objet_Dessin& FrontToolPoints();
// `object` was hit on its segment `segment` (from 1): when it is the front drawing's
// perpendicular reference, the drawing notes that segment. Nothing otherwise.
void NotePerpendicularSegment(const Objet_Dessin& object, int64_t segment);

// ---- The window being drawn (Module1::Dessin_Affiche).

// Whether there is one: a drawing pass is running, or a drawing window is in front.
bool HasDrawnWindow();
// Whether it annotates a PDF document; false without a window.
bool DrawnAnnotatesPdf();
// Its hidden work area for styled text; nullptr without a window or without the area.
vk::DesktopTextArea* DrawnScratchTextArea();

// ---- A given window: the one whose page list holds a page picture.

// Whether `window` is a drawing window that annotates a PDF document.
bool AnnotatesPdf(const QObject& window);
// The zoom of `window` (canvas points per drawing unit); 0 when it is no drawing window.
double Zoom(const QObject& window);
// Page `page` (from 1) of the PDF document of `window`, rendered at `zoom` pixels per point (the
// window's zoom is lent for the one call). Raises as the window's rendering does; nullptr when
// `window` is no drawing window.
std::shared_ptr<vk::Picture> RenderPdfPage(QObject& window, int64_t page, double zoom);

} // namespace windowdoor
