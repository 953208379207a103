// The polygon on a PDF page: the same fill, pattern, outline and heads as on screen, drawn
// through the page's graphics context, with the opacities made the document's graphics state.
// A page gets no handles, and its widths have no minimum.

#include "model/pointlists/Objet_Polygon.h"

#include "model/object/Objet_Dessin_Style.h"
#include "model/pointlists/Objet_Polygon_Trace.h"
#include "model/textures/Objet_Texture.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfKit.h"

// The line's opacity and colour are made current again after the pattern, which leaves its own:
// the outline and the heads keep the polygon's line opacity whatever the pattern's.
void Objet_Polygon::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        // Along an exact curve the points only bound the pattern and place the heads.
        const bool patterned = Rares().mType_Hatch || Rares().mType_Texture;
        const bool courbe = Courbe_PDF && !Courbe_PDF->empty();
        const bool pointsUsed = !courbe || patterned || FlecheD || FlecheF;
        const vk::Array<QPointF> points = pointsUsed ? Points_Traces() : vk::Array<QPointF>();
        if (pointsUsed && points.LastIndex() < 1)
            return;
        const double pen = Largeur_Trait(*this, zoom, zoomLineWidth);
        const vk::GraphicsPath path
            = courbe ? Chemin_Courbe(*Courbe_PDF, dx, dy, zoom) : Chemin_Polygone(points, dx, dy, zoom);
        if (isRempli) {
            Pose_Opacite_PDF(pdf, TrFond);
            g.SetDrawingColor(Couleur_Fond(*this));
            g.FillPath(path, false);
        }
        if (patterned) {
            if (const vk::Ref<Objet_Texture> motif = Motif_A_Jour(points))
                motif->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
        }
        Pose_Opacite_PDF(pdf, TrLine);
        Prepare_Trait(*this, g, pen, zoom);
        g.DrawPath(path, false);
        Termine_Trait_Ecran(g);
        if (pointsUsed)
            Pose_Fleches_Polygone(
                *this, points, dx, dy, zoom, [&](TArrow& head, double x, double y, double direction) {
                    head.Draw_Arrow_inPDF(
                        g, pdf, x, y, pen, direction, zoom, CLine, Rares().hexColorLine, TrLine);
                });
    }
    VK_CATCH("Objet_Polygon:Dessine_inPDF")
}

// Drawing units shifted by (dx, dy) and scaled by the zoom, with the document's own path verbs
// and the object's stroke and fill state.
void Trace_Points_PDF(Objet_Dessin& object, vk::PdfKit& pdf, const vk::Array<double>& X,
    const vk::Array<double>& Y, int64_t dx, int64_t dy, double zoom)
{
    if (X.LastIndex() < 0)
        return;
    object.Dessine_PDF_File(pdf, dx, dy);
    pdf.MoveTo((X(0) + static_cast<double>(dx)) * zoom, (Y(0) + static_cast<double>(dy)) * zoom);
    for (int64_t i = 1; i <= X.LastIndex(); ++i)
        pdf.LineTo((X(i) + static_cast<double>(dx)) * zoom, (Y(i) + static_cast<double>(dy)) * zoom);
    if (object.isRempli)
        pdf.FillStrokePath();
    else
        pdf.StrokePath();
}
