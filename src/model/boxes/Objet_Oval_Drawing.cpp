// The oval on screen and on a PDF page: its flattened outline polygon draws the fill and the
// outline; the oval's own hatch or texture, cut to the exact ellipse, goes over it; then the
// handles of a selected oval (on screen only).

#include "model/boxes/Objet_Oval.h"

#include "geometry/patterns/Module1_Motifs.h"
#include "model/boxes/Objet_Boites_Drawing.h"
#include "model/styles/Objet_Motif.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

namespace {

// The outline handed the oval's present style: built (with the drawing's coarser step) when the
// oval has none yet. It draws no pattern of its own: the oval's, cut to the exact ellipse, is
// the only one, and a second one laid over the outline's own bounding box would show every
// hatch line twice, darker where it is translucent, and a turned oval's bricks doubled. Nil for
// an oval whose ellipse cannot be flattened (a box that is no numbers).
vk::Ref<Objet_Polygon> Contour_A_Jour(Objet_Oval& oval)
{
    if (!oval.mPolygon)
        oval.mPolygon = oval.Contour_Polygone(Objet_Oval::Pas_Contour_Dessin);
    const vk::Ref<Objet_Polygon> outline = oval.mPolygon;
    if (!outline)
        return nullptr;
    Boites::Passe_Style(oval, *outline);
    Boites::Sans_Motif(*outline);
    return outline;
}

void Trace_Ovale(Objet_Oval& oval, const Boites::Surface& s)
{
    if (const vk::Ref<Objet_Polygon> outline = Contour_A_Jour(oval))
        s.Trace(*outline);
    if (oval.Rares().mType_Hatch || oval.Rares().mType_Texture) {
        const vk::Ref<Objet_Oval> self = std::static_pointer_cast<Objet_Oval>(oval.shared_from_this());
        const vk::Ref<Objet_Texture> motif = Motif_A_Jour(oval, [&](vk::Array<TLine>& lines) {
            Module1::do_CutTextureWithOval(lines, self, false, true, Boites::Tolerance_Coupe);
        });
        if (motif)
            s.Trace(*motif);
    }
    if (oval.isSelected && !s.Est_Page())
        oval.Dessine_Poignees(s.g, s.dx, s.dy, s.zoom);
}

} // namespace

void Objet_Oval::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Ovale(*this, { g, nullptr, dx, dy, zoom, zoomLineWidth });
    }
    VK_CATCH("Objet_Oval:Dessine")
}

// A page never shows handles, selected or not.
void Objet_Oval::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Ovale(*this, { g, &pdf, dx, dy, zoom, zoomLineWidth });
    }
    VK_CATCH("Objet_Oval:Dessine_inPDF")
}
