// The arc on a PDF page: the same flattened sector, pattern, curve and heads as on screen, drawn
// through the page's graphics context and the PDF document.
//
// Three passes, each over the one before: the sector in the fill colour when the arc is filled,
// its hatch or texture, then the open curve with its dash and its arrow heads. The radii are
// never stroked, the fill never has a dash or heads, and a selected arc puts no handles on the
// page.

#include "model/Objet_Arc.h"

#include "model/Objet_Arc_Outline.h"
#include "model/Objet_Dessin_Style.h"
#include "model/Objet_Polygon.h"
#include "model/Objet_Texture.h"
#include "model/TArrow.h"
#include "platform/ErrorGuard.h"
#include "platform/Graphics.h"
#include "platform/GraphicsPath.h"
#include "platform/PdfKit.h"

namespace {

// PENDING: the texture area draws its own segments into a PDF page (Objet_Texture::Dessine_inPDF)
// once the texture area is built; until then the arc draws them here the way it will: on the
// page's graphics context in the area's line colour, width (no minimum) and dash, with the
// area's line opacity made the document's stroke and fill alpha.
void Dessine_Motif_PDF(Objet_Texture& motif, vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy,
    double zoom, bool zoomLineWidth)
{
    vk::PdfExtGState state;
    state.StrokeAlpha = Alpha_PDF(motif.TrLine);
    state.FillAlpha = Alpha_PDF(motif.TrLine);
    pdf.SetExtGState(pdf.CreateExtGState(state));
    Prepare_Trait(motif, g, Largeur_Trait(motif, zoom, zoomLineWidth), zoom);
    g.DrawPath(Chemin_Segments(motif, dx, dy, zoom), false);
    Termine_Trait_Ecran(g);
}

} // namespace

// The arc changes only in its pattern segments, which the pattern pass makes afresh. An error
// stops the passes not yet drawn; what is on the page stays and the export goes on.
void Objet_Arc::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    VK_TRY
    {
        vk::Array<double> X;
        vk::Array<double> Y;
        Points_Courbe_Arc(*this, X, Y);
        if (isRempli)
            Secteur_Arc(*this, X, Y)->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
        if (mType_Hatch || mType_Texture) {
            Calcul_Texture();
            if (mObj_Texture)
                Dessine_Motif_PDF(*mObj_Texture, g, pdf, dx, dy, zoom, zoomLineWidth);
        }
        Contour_Arc(*this, X, Y)->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
        // Solid, in the curve's colour (custom or not), opacity and width; a page has no
        // minimum width.
        const double w = Largeur_Trait(*this, zoom, zoomLineWidth);
        Pose_Fleches_Arc(*this, X, Y, dx, dy, zoom, [&](TArrow& head, double x, double y, double direction) {
            head.Draw_Arrow_inPDF(g, pdf, x, y, w, direction, zoom, CLine, hexColorLine, TrLine);
        });
    }
    VK_CATCH("Objet_Arc:Dessine_inPDF")
}
