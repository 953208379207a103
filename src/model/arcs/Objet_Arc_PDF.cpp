// The arc on a PDF page: the same flattened sector, pattern, curve and heads as on screen, drawn
// through the page's graphics context and the PDF document.
//
// Three passes, each over the one before: the sector in the fill colour when the arc is filled,
// its hatch or texture, then the open curve with its dash and its arrow heads. The radii are
// never stroked, the fill never has a dash or heads, and a selected arc puts no handles on the
// page.

#include "model/arcs/Objet_Arc.h"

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
        if (isRempli) {
            if (const vk::Ref<Objet_Polygon> sector = Secteur_Arc(*this))
                sector->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
        }
        if (Rares().mType_Hatch || Rares().mType_Texture) {
            Calcul_Texture();
            if (Rares().mObj_Texture)
                Rares().mObj_Texture->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
        }
        if (const vk::Ref<Objet_Polygon> outline = Contour_Arc(*this))
            outline->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_Arc:Dessine_inPDF")
}
