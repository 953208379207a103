// The arc on a PDF page or on paper: the same sector, pattern, curve and heads as on screen,
// drawn through the page's graphics context (and the PDF document), the sector and the curve
// going out as the exact curve of the ellipse, not as their flattened points.
//
// Three passes, each over the one before: the sector in the fill colour when the arc is filled,
// its hatch or texture, then the open curve with its dash and its arrow heads. The radii are
// never stroked, the fill never has a dash or heads, and a selected arc puts no handles on the
// page.

#include "model/arcs/Objet_Arc.h"

#include "geometry/core/Geometrie_Courbes.h"
#include "model/arcs/Objet_Arc_Outline.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"

// The arc changes only in its pattern segments, which the pattern pass makes afresh.
void Trace_Arc_Courbe(
    Objet_Arc& arc, vk::Graphics& g, vk::PdfKit* pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    const auto trace = [&](Objet_Dessin& part) {
        if (pdf)
            part.Dessine_inPDF(g, *pdf, dx, dy, zoom, zoomLineWidth);
        else
            part.Dessine(g, dx, dy, zoom, zoomLineWidth);
    };
    // The curve on the parameters that the flattened polygons sample.
    const double t0 = arc.Parametre_Angle(arc.Angle_Depart());
    const double t1 = arc.Parametre_Angle(arc.Angle_Depart() + arc.Balayage());
    const std::vector<QPointF> curve
        = Geometrie::Courbe_Ellipse(arc.Centre_X(), arc.Centre_Y(), arc.Rayon_X(), arc.Rayon_Y(), t0, t1 - t0);
    // Along the exact curve no point of the sector or of an outline without heads is drawn.
    const double flattening = curve.empty() ? 0 : Aplatissement_Grossier;
    if (arc.isRempli) {
        // The exact curve is drawn: the sector's points only bound its pattern.
        if (const vk::Ref<Objet_Polygon> sector = Secteur_Arc(arc, flattening)) {
            sector->Courbe_PDF = std::make_unique<std::vector<QPointF>>(curve);
            if (!curve.empty()) {
                Geometrie::Ajoute_Segment(*sector->Courbe_PDF, QPointF(arc.Centre_X(), arc.Centre_Y()));
                Geometrie::Ajoute_Segment(*sector->Courbe_PDF, curve.front());
            }
            trace(*sector);
        }
    }
    if (arc.Rares().mType_Hatch || arc.Rares().mType_Texture) {
        arc.Calcul_Texture();
        if (arc.Rares().mObj_Texture)
            trace(*arc.Rares().mObj_Texture);
    }
    // The curve's points only place its heads: flattened as finely as the screen's, then.
    const bool heads = arc.FlecheD() || arc.FlecheF();
    if (const vk::Ref<Objet_Polygon> outline = Contour_Arc(arc, heads ? 0 : flattening)) {
        outline->Courbe_PDF = std::make_unique<std::vector<QPointF>>(curve);
        trace(*outline);
    }
}

// An error stops the passes not yet drawn; what is on the page stays and the export goes on.
void Objet_Arc::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Arc_Courbe(*this, g, &pdf, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_Arc:Dessine_inPDF")
}
