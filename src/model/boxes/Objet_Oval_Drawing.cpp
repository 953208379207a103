// The oval on screen and on a PDF page: its flattened outline polygon draws the fill and the
// outline (on a PDF page and on paper along the exact curve of the ellipse, so the file holds
// curves); the oval's own hatch or texture, cut to the exact ellipse, goes over it; then the
// handles of a selected oval (on screen only). The highlight, and the outline polygon that the
// drawings of ovals holding none share.

#include "model/boxes/Objet_Oval.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Courbes.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "model/boxes/Objet_Boites_Drawing.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/Objet_Motif.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// The outline of the oval's present geometry handed its present style (DrawnOutline: the
// kept one, or the shared polygon that keeps nothing, or, for a copy before its first Min_Max, one
// built and kept with the drawing's coarser step). It draws no pattern of its own: the oval's, cut
// to the exact ellipse, is the only one, and a second one laid over the outline's own bounding box
// would show every hatch line twice, darker where it is translucent, and a turned oval's bricks
// doubled. Nil for an oval whose ellipse cannot be flattened (a box that is no numbers).
Objet_Polygon* Contour_A_Jour(Objet_Oval& oval)
{
    Objet_Polygon* outline = oval.DrawnOutline(true);
    if (outline) {
        Boites::Passe_Style(oval, *outline);
        Boites::Sans_Motif(*outline);
    }
    return outline;
}

// The ellipse of the box as curves, turned as the outline polygon is turned.
std::vector<QPointF> Courbe_Ovale(const Objet_Oval& oval)
{
    const double x1 = oval.LPointsX(0);
    const double y1 = oval.LPointsY(0);
    const double x2 = oval.LPointsX(1);
    const double y2 = oval.LPointsY(1);
    std::vector<QPointF> curve = Geometrie::Courbe_Ellipse((x1 + x2) * 0.5, (y1 + y2) * 0.5,
        std::abs(x1 - x2) * 0.5, std::abs(y1 - y2) * 0.5, 0.0, Geometrie::Tour);
    if (oval.angle != 0.0)
        Geometrie::Tourne_Courbe(curve, (oval.Max_x + oval.Min_x) * 0.5, (oval.Max_y + oval.Min_y) * 0.5,
            oval.angle / Geometrie::Degres_Par_Radian);
    return curve;
}

void Trace_Ovale(Objet_Oval& oval, const Boites::Surface& s)
{
    if (Objet_Polygon* outline = Contour_A_Jour(oval)) {
        // The outline serves other drawings after this one: the curve goes with this one.
        if (s.Est_Page() || Module1::Fl_Printing)
            outline->Courbe_PDF = std::make_unique<std::vector<QPointF>>(Courbe_Ovale(oval));
        const auto plain = qScopeGuard([outline] { outline->Courbe_PDF.reset(); });
        s.Trace(*outline);
    }
    if (oval.Rares().mType_Hatch || oval.Rares().mType_Texture) {
        const vk::Ref<Objet_Oval> self = Reference_Lue(oval);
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

Objet_Polygon* Objet_Oval::DrawnOutline(bool build)
{
    if (mContour)
        return mContour.get();
    if (!mContourAFaire) {
        if (!build)
            return nullptr;
        Pose_Contour(Contour_Polygone(Pas_Contour_Dessin));
        return mContour.get();
    }
    // The points Polygone_Contour would keep, written in the room the last oval's left. A
    // polygon made once for the thread: no drawing of an outline draws an oval inside it.
    thread_local const vk::Ref<Objet_Polygon> shared = [] {
        auto polygon = vk::Ref<Objet_Polygon>::make();
        polygon->Constructor(nullptr);
        return polygon;
    }();
    try {
        if (!Geometrie::Contour_Ovale(*this, 0.0, Geometrie::Tour, Pas_Contour, shared->LPointsX, shared->LPointsY))
            return nullptr;
        shared->Min_Max();
        shared->isSelected = false;
        return shared.get();
    }
    VK_CATCH("Geometrie:DoConvertOvalToPolygon", nullptr)
}

void Objet_Oval::Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        if (Objet_Polygon* outline = DrawnOutline(false))
            outline->Highlight(g, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_Oval:Highlight")
}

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
