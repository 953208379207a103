// The arc on a PDF page: the same sector, pattern, curve and heads as on screen, drawn through
// the page's graphics context and the PDF document; the sector and the curve go into the page
// as the exact curve of the ellipse, not as their flattened points.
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

// The arc changes only in its pattern segments, which the pattern pass makes afresh. An error
// stops the passes not yet drawn; what is on the page stays and the export goes on.
void Objet_Arc::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        // The curve on the parameters that the flattened polygons sample.
        const double t0 = Parametre_Angle(Angle_Depart());
        const double t1 = Parametre_Angle(Angle_Depart() + Balayage());
        const std::vector<QPointF> curve
            = Geometrie::Courbe_Ellipse(Centre_X(), Centre_Y(), Rayon_X(), Rayon_Y(), t0, t1 - t0);
        if (isRempli) {
            // The page draws the exact curve: the sector's points only bound its pattern.
            if (const vk::Ref<Objet_Polygon> sector = Secteur_Arc(*this, curve.empty() ? 0 : zoom)) {
                sector->Courbe_PDF = std::make_unique<std::vector<QPointF>>(curve);
                if (!curve.empty()) {
                    Geometrie::Ajoute_Segment(*sector->Courbe_PDF, QPointF(Centre_X(), Centre_Y()));
                    Geometrie::Ajoute_Segment(*sector->Courbe_PDF, curve.front());
                }
                sector->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
            }
        }
        if (Rares().mType_Hatch || Rares().mType_Texture) {
            Calcul_Texture();
            if (Rares().mObj_Texture)
                Rares().mObj_Texture->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
        }
        // The curve's points only place its heads: flattened as finely as the screen's, then.
        const bool heads = FlecheD || FlecheF;
        if (const vk::Ref<Objet_Polygon> outline = Contour_Arc(*this, curve.empty() || heads ? 0 : zoom)) {
            outline->Courbe_PDF = std::make_unique<std::vector<QPointF>>(curve);
            outline->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
        }
    }
    VK_CATCH("Objet_Arc:Dessine_inPDF")
}
