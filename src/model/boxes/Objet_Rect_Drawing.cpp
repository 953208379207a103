// The rectangle on screen and on a PDF page: the fill, the hatch or texture cut to the turned
// box, the outline with its width, colour and dash, and the handles of a selected rectangle
// (on screen only). And the outline alone written with the PDF document's own path verbs.

#include "model/boxes/Objet_Rect.h"

#include "geometry/patterns/Module1_Motifs.h"
#include "model/boxes/Objet_Boites_Drawing.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Objet_Dessin_Style.h"
#include "model/styles/Objet_Motif.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"

namespace {

// The four corners under the view.
struct Coins_Ecran {
    QPointF points[4];
};

Coins_Ecran Coins(const Objet_Rect& rect, const Boites::Surface& s)
{
    QPointF corners[5];
    rect.Contour(corners);
    Coins_Ecran screen;
    for (int64_t i = 0; i <= 3; ++i)
        screen.points[i] = Point_Ecran(corners[i], s.dx, s.dy, s.zoom);
    return screen;
}

// The fill under the pattern, the pattern under the outline. The outline takes the rectangle's
// own line colour and opacity again after the pattern, which leaves its own set.
void Trace_Rectangle(Objet_Rect& rect, const Boites::Surface& s)
{
    vk::Graphics& g = s.g;
    const double pen = s.Plume(rect);
    const Coins_Ecran corners = Coins(rect, s);
    if (rect.isRempli) {
        s.Pose_Opacite(rect.TrFond);
        g.SetDrawingColor(Couleur_Fond(rect));
        g.FillPolyline(corners.points, 4);
    }
    s.Pose_Opacite(rect.TrLine);
    g.SetDrawingColor(Couleur_Trait(rect));
    if (rect.Rares().mType_Hatch || rect.Rares().mType_Texture) {
        const vk::Ref<Objet_Rect> self = Reference_Lue(rect);
        const vk::Ref<Objet_Texture> motif = Motif_A_Jour(rect, [&](vk::Array<TLine>& lines) {
            Module1::do_CutTextureWithRect(lines, self, false, true, Boites::Tolerance_Coupe);
        });
        if (motif) {
            s.Trace(*motif);
            s.Pose_Opacite(rect.TrLine);
        }
    }
    Prepare_Trait(rect, g, pen, s.zoom);
    g.DrawPolyline(corners.points, 4, true);
    Termine_Trait_Ecran(g);
    if (rect.isSelected && !s.Est_Page())
        rect.Dessine_Poignees(g, s.dx, s.dy, s.zoom);
}

} // namespace

void Objet_Rect::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Rectangle(*this, { g, nullptr, dx, dy, zoom, zoomLineWidth });
    }
    VK_CATCH("Objet_Rect:Dessine")
}

// A page never shows handles, selected or not.
void Objet_Rect::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Rectangle(*this, { g, &pdf, dx, dy, zoom, zoomLineWidth });
    }
    VK_CATCH("Objet_Rect:Dessine_inPDF")
}

// The closed outline stroked in the state that the base sets (dash, colours, opacities, width);
// no zoom, no fill, no pattern, no handles. No handler: an error reaches the caller.
void Objet_Rect::Dessine_PDF_File(vk::PdfKit& pdf, int64_t dx, int64_t dy)
{
    Objet_Dessin::Dessine_PDF_File(pdf, dx, dy);
    const vk::Array<QPointF> corners = Contour();
    const auto x = [&](int64_t i) { return corners(i).x() + static_cast<double>(dx); };
    const auto y = [&](int64_t i) { return corners(i).y() + static_cast<double>(dy); };
    pdf.MoveTo(x(0), y(0));
    for (int64_t i = 1; i <= 3; ++i)
        pdf.LineTo(x(i), y(i));
    pdf.LineTo(x(0), y(0));
    pdf.StrokePath();
}
