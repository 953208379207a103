/*
 * Turns a list of points into a painted path, on screen or in a PDF page; the polygon passes its
 * stored points, the oval a computed outline. Both routines apply the same shift and zoom, so the
 * two outputs share one geometry.
 */
#include "model/Objet_Polygon.h"

#include "model/Objet_Dessin_Style.h"
#include "platform/ErrorGuard.h"
#include "platform/Graphics.h"
#include "platform/GraphicsPath.h"
#include "platform/PdfKit.h"

void Trace_Points(Objet_Dessin& object, vk::Graphics& g, const vk::Array<double>& X,
    const vk::Array<double>& Y, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    if (X.LastIndex() < 0)
        return;
    vk::GraphicsPath path;
    // The shift is added before the zoom, so dx and dy are in drawing units: x = 10, dx = 5, zoom
    // = 2 gives 30.
    path.MoveToPoint((X(0) + dx) * zoom, (Y(0) + dy) * zoom);
    for (int64_t i = 1; i <= X.LastIndex(); ++i)
        path.AddLineToPoint((X(i) + dx) * zoom, (Y(i) + dy) * zoom);
    // Filling first keeps the fill from covering the inner half of the stroke.
    if (object.isRempli) {
        g.SetDrawingColor(Couleur_Fond(object));
        g.FillPath(path);
    }
    Prepare_Trait_Ecran(object, g, zoom, zoomLineWidth);
    g.DrawPath(path);
    Termine_Trait_Ecran(g);
}

void Trace_Points_PDF(Objet_Dessin& object, vk::PdfKit& pdf, const vk::Array<double>& X,
    const vk::Array<double>& Y, int64_t dx, int64_t dy, double zoom)
{
    if (X.LastIndex() < 0)
        return;
    // Called ahead of the path because PDF allows no graphics state change between starting a path
    // and painting it.
    object.Dessine_PDF_File(pdf, dx, dy);
    pdf.MoveTo((X(0) + dx) * zoom, (Y(0) + dy) * zoom);
    for (int64_t i = 1; i <= X.LastIndex(); ++i)
        pdf.LineTo((X(i) + dx) * zoom, (Y(i) + dy) * zoom);
    // One call does both, since painting a PDF path also discards it.
    if (object.isRempli)
        pdf.FillStrokePath();
    else
        pdf.StrokePath();
}

void Objet_Polygon::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    VK_TRY
    {
        Trace_Points(*this, g, LPointsX, LPointsY, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_Polygon:Dessine")
}

void Objet_Polygon::Dessine_inPDF(vk::Graphics&, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool) {
    VK_TRY { Trace_Points_PDF(*this, pdf, LPointsX, LPointsY, dx, dy, zoom);
}
VK_CATCH("Objet_Polygon:Dessine_inPDF")
}

int64_t Objet_Polygon::Return_type()
{
    return Code_Objet::Polygon;
}
