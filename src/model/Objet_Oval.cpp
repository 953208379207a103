/*
 * Draws the ellipse by recomputing its outline from points 0 and 1 at each draw and passing the
 * flattened points to the tracing routines shared with the polygon, one for the screen and one for
 * PDF. No outline is stored, so moving either corner point is enough to change the next drawing.
 * Palette display, handles and rotation forward to Objet_Dessin unchanged.
 */
#include "model/Objet_Oval.h"

#include "geometry/Geometrie_Flattening.h"
#include "model/Objet_Polygon.h"
#include "platform/ErrorGuard.h"

namespace {

// The step with which the oval's outline is flattened for drawing.
constexpr double Pas_Dessin_Ovale = 0.06;

// The closed outline of the unturned ellipse.
void Contour(Objet_Dessin& oval, vk::Array<double>& X, vk::Array<double>& Y)
{
    // The sweep from 0 to 2π is one full turn and brings the outline back to its start, which
    // matters because the tracing routines add no closing segment.
    Geometrie::Points_Ellipse(oval.LPointsX(0), oval.LPointsY(0), oval.LPointsX(1), oval.LPointsY(1), 0.0,
        6.2831853071796, Pas_Dessin_Ovale, X, Y);
}

} // namespace

// PENDING: the edit palette, handles and rotation of ovals come with the oval objects.
double Objet_Oval::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    return Objet_Dessin::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
}

void Objet_Oval::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    Objet_Dessin::Dessine_Poignees(g, dx, dy, zoom);
}

void Objet_Oval::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    Objet_Dessin::Lit_Data_EditPalet(lengthFactor, unitFactor, originX, originY, invertedY, unit);
}

void Objet_Oval::Rotate(double cx, double cy, double angle)
{
    Objet_Dessin::Rotate(cx, cy, angle);
}

void Objet_Oval::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    VK_TRY
    {
        vk::Array<double> X, Y;
        Contour(*this, X, Y);
        Trace_Points(*this, g, X, Y, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_Oval:Dessine")
}

// The graphics context and the line-width flag go unused, as the PDF tracing takes neither.
void Objet_Oval::Dessine_inPDF(vk::Graphics&, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool) {
    VK_TRY { vk::Array<double> X, Y;
Contour(*this, X, Y);
Trace_Points_PDF(*this, pdf, X, Y, dx, dy, zoom);
}
VK_CATCH("Objet_Oval:Dessine_inPDF")
}

int64_t Objet_Oval::Return_type()
{
    return Code_Objet::Oval;
}
