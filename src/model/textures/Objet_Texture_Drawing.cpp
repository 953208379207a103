// The texture area on screen and in PDF: its segments stroked as one path, its handles, its
// highlight band, and its segments on a PDF page.
//
// An area may hold thousands of segments of which a zoomed view shows a few: the three stroking
// operations skip every segment lying wholly beyond one edge of the shown part of the drawing,
// widened by half the pen, before it reaches a path.

#include "model/textures/Objet_Texture.h"

#include "common/Module1_Poignees.h"
#include "model/object/Objet_Dessin_Highlight.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Objet_Dessin_Style.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfKit.h"

#include <QLineF>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The part of the drawing that g can reach under the view (the surface within its clip, as a
// strip of a scrolled picture clips it), in drawing units, widened on every side by what a
// segment's stroke of pen w (screen units) reaches beyond its ends: half the pen across the
// corner of a square cap and the anti-aliased fringe. The margin is at least that many drawing
// units and, below zoom 1, that reach measured in drawing units, so that no segment whose stroke
// reaches into the view is skipped, and a part of the picture shows the same segments whatever
// area was drawn around it.
class Vue_Visible {
public:
    Vue_Visible(const vk::Graphics& g, int64_t dx, int64_t dy, double zoom, double w)
        : mDx(dx)
        , mDy(dy)
        , mZoom(zoom)
    {
        const double portee = w * std::sqrt(0.5) + 2.0;
        const double marge = std::max(portee, portee / zoom);
        const QRectF shown = g.ShownArea();
        mGauche = shown.left() / zoom - static_cast<double>(dx) - marge;
        mHaut = shown.top() / zoom - static_cast<double>(dy) - marge;
        mDroite = shown.right() / zoom - static_cast<double>(dx) + marge;
        mBas = shown.bottom() / zoom - static_cast<double>(dy) + marge;
    }

    // Whether some of the segment may show: its two ends do not both lie beyond the same edge. A
    // segment crossing the view with its ends beyond different edges shows.
    bool Montre(double x1, double y1, double x2, double y2) const
    {
        return !((x1 < mGauche && x2 < mGauche) || (x1 > mDroite && x2 > mDroite)
            || (y1 < mHaut && y2 < mHaut) || (y1 > mBas && y2 > mBas));
    }

    QPointF Ecran(double x, double y) const { return Point_Ecran(QPointF(x, y), mDx, mDy, mZoom); }

private:
    int64_t mDx;
    int64_t mDy;
    double mZoom;
    double mGauche = 0.0;
    double mHaut = 0.0;
    double mDroite = 0.0;
    double mBas = 0.0;
};

// Calls trace(start, end) with the screen ends of each segment that shows, in order.
template <class Trace>
void Segments_Visibles(const Objet_Texture& area, const Vue_Visible& vue, Trace&& trace)
{
    const vk::Array<double>& X = area.Tabx;
    const vk::Array<double>& Y = area.Taby;
    for (int64_t i = 0; i + 1 <= X.LastIndex(); i += 2) {
        if (vue.Montre(X(i), Y(i), X(i + 1), Y(i + 1)))
            trace(vue.Ecran(X(i), Y(i)), vue.Ecran(X(i + 1), Y(i + 1)));
    }
}

// The area's stroke on g with the pen w already worked out (a screen holds it to one pixel at
// least, a page does not): colour, pen and dash, every visible segment stroked at once as one
// path, and the dash cleared for whatever follows, whether anything was drawn or not.
void Trace_Segments(Objet_Texture& area, vk::Graphics& g, double w, int64_t dx, int64_t dy, double zoom)
{
    Prepare_Trait(area, g, w, zoom);
    // A hatch of a long outline shows hundreds of thousands of segments at once: their buffer
    // is kept from one area and one repaint to the next, where one made anew for each area grew
    // step by step and went back to the system, to be faulted in again by the next repaint.
    thread_local std::vector<QLineF> segments;
    segments.clear();
    Segments_Visibles(area, Vue_Visible(g, dx, dy, zoom, w),
        [&](const QPointF& a, const QPointF& b) { segments.emplace_back(a, b); });
    if (!segments.empty())
        g.DrawSegments(segments.data(), static_cast<qsizetype>(segments.size()));
    Termine_Trait_Ecran(g);
}

} // namespace

void Objet_Texture::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        Trace_Segments(*this, g, Largeur_Trait_Ecran(*this, zoom, zoomLineWidth), dx, dy, zoom);
        if (isSelected)
            Dessine_Poignees(g, dx, dy, zoom);
    }
    VK_CATCH("Objet_Texture:Dessine")
}

// The box's minimum corner first; then, for a box wider or taller than 3 pixels, the corners
// (x0, y1), (x1, y1) and (x1, y0).
void Objet_Texture::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    try {
        if (!Poignees_Visibles())
            return;
        const vk::Color colour = Couleur_Poignees(*this);
        const auto poignee = [&](int64_t cx, int64_t cy) {
            const QPointF p = Point_Ecran(QPointF(LPointsX(cx), LPointsY(cy)), dx, dy, zoom);
            Module1::Draw_Poignee(g, p.x(), p.y(), 0.0, zoom, colour);
        };
        poignee(0, 0);
        if (Toutes_Poignees(*this, zoom)) {
            poignee(0, 1);
            poignee(1, 1);
            poignee(1, 0);
        }
        isSelected = true;
    }
    VK_CATCH("Objet_Texture:Dessine_Poignees")
}

// Each visible segment is its own path, so that the translucent bands of crossing segments show
// their crossings; the band is solid and never shows the area's own colour.
void Objet_Texture::Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        const double w = Largeur_Bande_Highlight(Ep_Trait, zoom, zoomLineWidth);
        const Etat_Graphique_Sauve saved(g);
        Prepare_Bande_Highlight(g, w);
        Segments_Visibles(*this, Vue_Visible(g, dx, dy, zoom, w), [&](const QPointF& a, const QPointF& b) {
            vk::GraphicsPath path;
            path.MoveToPoint(a.x(), a.y());
            path.AddLineToPoint(b.x(), b.y());
            g.DrawPath(path, false);
        });
    }
    VK_CATCH("Objet_Texture:Highlight")
}

void Objet_Texture::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        const double w = Largeur_Trait(*this, zoom, zoomLineWidth);
        Pose_Opacite_PDF(pdf, TrLine);
        Trace_Segments(*this, g, w, dx, dy, zoom);
    }
    VK_CATCH("Objet_Texture:Dessine_inPDF")
}
