// The segment on screen and in PDF: its stroke (width, colour, opacity, dash), its arrow heads,
// its end handles, its highlight band, and its path written with the PDF document's own verbs.
//
// Screen and PDF page share one stroke routine; they differ in the pen width (the screen never
// draws thinner than one pixel, a PDF page keeps the width it is given) and in the heads'
// drawing call. Handles are a screen matter only: they never go into a PDF.

#include "model/segments/Objet_Line.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Poignees.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin_Highlight.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"

#include <QLineF>
#include <QPointF>

#include <algorithm>

namespace {

using Geometrie::Pi;

// End `end` of the segment under the view: ((x + dx) * zoom, (y + dy) * zoom).
QPointF Ecran(const Objet_Line& line, int64_t end, int64_t dx, int64_t dy, double zoom)
{
    return Point_Ecran(QPointF(line.LPointsX(end), line.LPointsY(end)), dx, dy, zoom);
}

// The stroke from end 0 to end 1 under the view. A segment shorter than a pixel (a point of
// another program's file, a line drawn without length) is a square dot of the pen's width around
// its middle: butt ends would leave no ink of it, and a stroke without length draws nothing.
void Trace_Ecran(const Objet_Line& line, vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    const QPointF ends[] = { Ecran(line, 0, dx, dy, zoom), Ecran(line, 1, dx, dy, zoom) };
    if (QLineF(ends[0], ends[1]).length() >= 1.0) {
        g.DrawPolyline(ends, 2);
        return;
    }
    const double pen = std::max(g.PenSize(), 1.0);
    const QPointF middle = (ends[0] + ends[1]) / 2;
    g.FillRectangle(middle.x() - pen / 2, middle.y() - pen / 2, pen, pen);
}

// The segment's stroke on g with the pen width w already worked out (a screen holds it to one
// pixel at least, a PDF page does not); a dashed segment starts at the beginning of its pattern.
// Then the line, and the dash cleared for whatever follows.
void Trace_Ligne(Objet_Line& line, vk::Graphics& g, double w, int64_t dx, int64_t dy, double zoom)
{
    Prepare_Trait(line, g, w, zoom);
    if (line.isPointille)
        g.SetLineDashOffset(0.0);
    Trace_Ecran(line, g, dx, dy, zoom);
    Termine_Trait_Ecran(g);
}

// The heads at the two ends, each pointing from its end into the segment, drawn by
// draw(head, screen point, direction). A segment without length has no direction: no heads.
template <class DrawHead>
void Pose_Fleches(Objet_Line& line, int64_t dx, int64_t dy, double zoom, DrawHead&& draw)
{
    const bool start = line.FlecheD && line.FlecheD->Type > 0;
    const bool end = line.FlecheF && line.FlecheF->Type > 0;
    if (!(start || end) || !(line.Longueur_Objet(1.0) > 0.0))
        return;
    const double a
        = Geometrie::Angle2Pt(line.LPointsX(0), line.LPointsY(0), line.LPointsX(1), line.LPointsY(1));
    if (start)
        draw(*line.FlecheD, Ecran(line, 0, dx, dy, zoom), a);
    if (end)
        draw(*line.FlecheF, Ecran(line, 1, dx, dy, zoom), a + Pi);
}

} // namespace

void Objet_Line::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        const double w = Largeur_Trait_Ecran(*this, zoom, zoomLineWidth);
        Trace_Ligne(*this, g, w, dx, dy, zoom);
        // Solid, in the segment's colour, opacity and pen; the line runs on under them.
        Pose_Fleches(*this, dx, dy, zoom, [&](TArrow& head, const QPointF& p, double direction) {
            head.Draw_Arrow(g, p.x(), p.y(), w, direction, zoom, CLine, Rares().hexColorLine, TrLine);
        });
        if (isSelected)
            Dessine_Poignees(g, dx, dy, zoom);
    }
    VK_CATCH("Objet_Line:Dessine")
}

void Objet_Line::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    try {
        if (!Poignees_Visibles())
            return;
        const vk::Color colour = Couleur_Poignees(*this);
        const QPointF start = Ecran(*this, 0, dx, dy, zoom);
        Module1::Draw_Poignee(g, start.x(), start.y(), 0.0, zoom, colour);
        if (Toutes_Poignees(*this, zoom)) {
            const QPointF end = Ecran(*this, 1, dx, dy, zoom);
            Module1::Draw_Poignee(g, end.x(), end.y(), 0.0, zoom, colour);
        }
        isSelected = true;
    }
    VK_CATCH("Objet_Line:Dessine_Poignees")
}

// The band is solid and has no heads; the graphics state comes back as it was, also after an
// error.
void Objet_Line::Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        const double w = Largeur_Bande_Highlight(Ep_Trait, zoom, zoomLineWidth);
        const Etat_Graphique_Sauve saved(g);
        Prepare_Bande_Highlight(g, w);
        Trace_Ecran(*this, g, dx, dy, zoom);
    }
    VK_CATCH("Objet_Line:Highlight")
}

// The page's graphics context draws the line and the heads; the document gets the opacity as
// its extended graphics state (fill alpha too from the line opacity: the heads are filled in
// the line colour). The width has no minimum: a width of 0 is the thinnest line a reader shows.
void Objet_Line::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        const double w = Largeur_Trait(*this, zoom, zoomLineWidth);
        Pose_Opacite_PDF(pdf, TrLine);
        Trace_Ligne(*this, g, w, dx, dy, zoom);
        Pose_Fleches(*this, dx, dy, zoom, [&](TArrow& head, const QPointF& p, double direction) {
            head.Draw_Arrow_inPDF(
                g, pdf, p.x(), p.y(), w, direction, zoom, CLine, Rares().hexColorLine, TrLine);
        });
    }
    VK_CATCH("Objet_Line:Dessine_inPDF")
}

// Drawing units as they are, shifted by (dx, dy); no heads. The dash is cleared afterwards so
// that the next object starts solid. Errors reach the caller.
void Objet_Line::Dessine_PDF_File(vk::PdfKit& pdf, int64_t dx, int64_t dy)
{
    Objet_Dessin::Dessine_PDF_File(pdf, dx, dy);
    pdf.MoveTo(LPointsX(0) + static_cast<double>(dx), LPointsY(0) + static_cast<double>(dy));
    pdf.LineTo(LPointsX(1) + static_cast<double>(dx), LPointsY(1) + static_cast<double>(dy));
    pdf.StrokePath();
    pdf.SetLineDashPattern(QString(), 0.0);
}
