// The rounded rectangle on screen and on a PDF page: its flattened outline polygon, handed the
// shape's present style and pattern, draws the fill, the hatch or texture and the outline; its
// pattern segments become the shape's own. Then the handles of a selected shape (on screen
// only).

#include "model/boxes/Objet_RRect.h"

#include "model/boxes/Objet_Boites_Drawing.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"

namespace {

// The outline makes its pattern again at every drawing, so that it always follows the shape's
// present hatch or texture. One built here limits the diameters to the sides as Min_Max does,
// so that a shape looks the same before and after its first change.
void Trace_Rectangle_Arrondi(Objet_RRect& shape, const Boites::Surface& s)
{
    if (!shape.mPolygon)
        shape.mPolygon = shape.Contour_Polygone();
    if (const vk::Ref<Objet_Polygon> outline = shape.mPolygon) {
        Boites::Passe_Style(shape, *outline);
        Boites::Passe_Motif(shape, *outline);
        Boites::Oublie_Motif(*outline);
        s.Trace(*outline);
        shape.Rares_Ecrits().mObj_Texture = outline->Rares().mObj_Texture;
    }
    if (shape.isSelected && !s.Est_Page())
        shape.Dessine_Poignees(s.g, s.dx, s.dy, s.zoom);
}

} // namespace

void Objet_RRect::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Rectangle_Arrondi(*this, { g, nullptr, dx, dy, zoom, zoomLineWidth });
    }
    VK_CATCH("Objet_RRect:Dessine")
}

// A page never shows handles, selected or not.
void Objet_RRect::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Rectangle_Arrondi(*this, { g, &pdf, dx, dy, zoom, zoomLineWidth });
    }
    VK_CATCH("Objet_RRect:Dessine_inPDF")
}
