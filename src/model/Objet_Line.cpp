#include "model/Objet_Line.h"

#include "geometry/Geometrie_Points.h"
#include "model/Objet_Polygon.h"
#include "platform/ErrorGuard.h"

// PENDING: the edit palette and the handles of segments come with the line objects.
double Objet_Line::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    return Objet_Dessin::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
}

void Objet_Line::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    Objet_Dessin::Dessine_Poignees(g, dx, dy, zoom);
}

void Objet_Line::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    Objet_Dessin::Lit_Data_EditPalet(lengthFactor, unitFactor, originX, originY, invertedY, unit);
}

// PENDING: the segment's own drawing (dash offset, round pen, its arrow heads) comes with the
// line objects; this draws the bare segment.
void Objet_Line::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    VK_TRY
    {
        Trace_Points(*this, g, LPointsX, LPointsY, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_Line:Dessine")
}

void Objet_Line::Dessine_inPDF(vk::Graphics&, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool) {
    VK_TRY { Trace_Points_PDF(*this, pdf, LPointsX, LPointsY, dx, dy, zoom);
}
VK_CATCH("Objet_Line:Dessine_inPDF")
}

int64_t Objet_Line::Return_type()
{
    return Code_Objet::Line;
}

void Objet_Line::Rotate(double cx, double cy, double angle)
{
    if (Refuse_Si_Verrouille())
        return;
    Geometrie::Tourne_Points(LPointsX, LPointsY, cx, cy, angle);
    Min_Max();
}
