// The translucent highlight band along an outline.

#include "model/object/Objet_Dessin_Highlight.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/object/Objet_Dessin.h"
#include "platform/graphics/Graphics.h"

#include <cmath>

namespace {

constexpr int64_t Couleur_Highlight = 3;
constexpr int Alpha_Highlight = 127;

// One side of the band along one segment, in screen units.
struct Ligne_Decalee {
    QPointF debut;
    QPointF fin;
};

// The band along one list of points under one view.
class Bande {
public:
    Bande(const vk::Array<QPointF>& points, int64_t dx, int64_t dy, double zoom, double halfWidth)
        : mPoints(points)
        , mDx(static_cast<double>(dx))
        , mDy(static_cast<double>(dy))
        , mZoom(zoom)
        , mDemi(halfWidth)
    {
    }

    QPointF Ecran(int64_t i) const
    {
        const QPointF& p = mPoints(i);
        return QPointF((p.x() + mDx) * mZoom, (p.y() + mDy) * mZoom);
    }

    // The offset line of the segment from point i to point i + 1 on one side (+1 or -1). A
    // segment that is vertical in drawing units is shifted horizontally only.
    Ligne_Decalee Decalee(int64_t i, double side) const
    {
        const QPointF& p = mPoints(i);
        const QPointF& q = mPoints(i + 1);
        const double a = Geometrie::Angle2Pt(p, q);
        const QPointF shift = std::fabs(p.x() - q.x()) < 0.0001
            ? QPointF(side * mDemi * std::sin(a), 0.0)
            : QPointF(side * mDemi * std::sin(a), -side * mDemi * std::cos(a));
        return { Ecran(i) + shift, Ecran(i + 1) + shift };
    }

    // Where an incoming and an outgoing offset line meet as infinite lines, however far away:
    // there is no mitre limit. Parallel lines meet only at a shared end; apart, they do not.
    static bool Jonction(const Ligne_Decalee& in, const Ligne_Decalee& out, QPointF& corner)
    {
        if (!Geometrie::Intersection_Ligne_Ligne(in.debut.x(), in.debut.y(), in.fin.x(), in.fin.y(),
                out.debut.x(), out.debut.y(), out.fin.x(), out.fin.y()))
            return false;
        corner = QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1);
        return true;
    }

    // A square cap corner at the end point `end` of the segment from point `from` to `end`:
    // half a band beyond the end along the segment (outwards), and half a band to one side.
    QPointF Coin_Bout(int64_t from, int64_t end, double outwards, double side) const
    {
        const QPointF& p = mPoints(from);
        const QPointF& q = mPoints(end);
        const double a = from < end ? Geometrie::Angle2Pt(p, q) : Geometrie::Angle2Pt(q, p);
        const double length = Geometrie::Distance(p, q) * mZoom;
        // A segment without length has no direction to extend: no projection then.
        const QPointF along = length > 0.0 ? (Ecran(end) - Ecran(from)) / length : QPointF();
        const QPointF normal(std::sin(a), -std::cos(a));
        return Ecran(end) + outwards * mDemi * along + side * mDemi * normal;
    }

private:
    const vk::Array<QPointF>& mPoints;
    double mDx;
    double mDy;
    double mZoom;
    double mDemi;
};

// The quad start-plus, end-plus, end-minus, start-minus into the four-corner buffer (element 0
// unused, as the polygon calls take it).
void Remplit_Quad(vk::Graphics& g, vk::Array<double>& quad, const QPointF& startPlus, const QPointF& endPlus,
    const QPointF& endMinus, const QPointF& startMinus)
{
    const QPointF corners[] = { startPlus, endPlus, endMinus, startMinus };
    for (int k = 0; k < 4; ++k) {
        quad(1 + 2 * k) = corners[k].x();
        quad(2 + 2 * k) = corners[k].y();
    }
    g.FillPolygon(quad);
}

} // namespace

Etat_Graphique_Sauve::Etat_Graphique_Sauve(vk::Graphics& g)
    : mG(g)
{
    g.SaveState();
}

Etat_Graphique_Sauve::~Etat_Graphique_Sauve()
{
    mG.RestoreState();
}

void Pose_Couleur_Highlight(vk::Graphics& g)
{
    g.SetDrawingColor(Module1::Tab_Couleurs(Couleur_Highlight));
    const vk::Color base = g.DrawingColor();
    g.SetDrawingColor(vk::Color(base.Red, base.Green, base.Blue, Alpha_Highlight));
}

double Largeur_Bande_Highlight(double width, double zoom, bool zoomLineWidth)
{
    double w = zoomLineWidth ? width * zoom : width;
    if (w < 1.0)
        w = 1.0;
    if (w < 4.0)
        return w + 4.0;
    if (w < 30.0)
        return 2.0 * w;
    return 1.5 * w;
}

void Prepare_Bande_Highlight(vk::Graphics& g, double w, bool styloRond)
{
    Pose_Couleur_Highlight(g);
    g.SetPenSize(w);
    g.SetLineCap(styloRond ? vk::Graphics::LineCapTypes::Round : vk::Graphics::LineCapTypes::Butt);
    g.SetLineDash(vk::Array<double>());
}

// The band is filled segment by segment, each quad sharing with the next the edge between their
// junctions, so the pieces meet in mitred corners. A closed list (last point exactly the first)
// mitres its closing corner too; an open one ends in square caps. The drawing colour stays the
// highlight colour afterwards. The object itself is not read: everything comes from the arguments.
void Objet_Dessin::Highlight_Polygon(vk::Graphics& g, const vk::Array<QPointF>& points, int64_t dx,
    int64_t dy, double zoom, bool zoomLineWidth, double width)
{
    Pose_Couleur_Highlight(g);
    const int64_t n = points.LastIndex(); // segments
    if (n < 1)
        return; // no outline to follow
    const Bande band(points, dx, dy, zoom, 0.5 * Largeur_Bande_Highlight(width, zoom, zoomLineWidth));

    QPointF startPlus;
    QPointF startMinus;
    QPointF endPlusLast;
    QPointF endMinusLast;
    // Exactly equal, no tolerance (QPointF's own comparison is fuzzy).
    const bool closed = points(0).x() == points(n).x() && points(0).y() == points(n).y();
    if (closed) {
        const Ligne_Decalee firstPlus = band.Decalee(0, 1.0);
        const Ligne_Decalee firstMinus = band.Decalee(0, -1.0);
        const Ligne_Decalee lastPlus = band.Decalee(n - 1, 1.0);
        const Ligne_Decalee lastMinus = band.Decalee(n - 1, -1.0);
        QPointF corner;
        if (Bande::Jonction(lastPlus, firstPlus, corner)) {
            startPlus = endPlusLast = corner;
        } else {
            startPlus = firstPlus.debut;
            endPlusLast = lastPlus.fin;
        }
        if (Bande::Jonction(lastMinus, firstMinus, corner)) {
            startMinus = endMinusLast = corner;
        } else {
            startMinus = firstMinus.debut;
            endMinusLast = lastMinus.fin;
        }
    } else {
        startPlus = band.Coin_Bout(1, 0, 1.0, 1.0);
        startMinus = band.Coin_Bout(1, 0, 1.0, -1.0);
        endPlusLast = band.Coin_Bout(n - 1, n, 1.0, 1.0);
        endMinusLast = band.Coin_Bout(n - 1, n, 1.0, -1.0);
    }

    vk::Array<double> quad(8);
    for (int64_t i = 1; i < n; ++i) {
        const Ligne_Decalee inPlus = band.Decalee(i - 1, 1.0);
        const Ligne_Decalee inMinus = band.Decalee(i - 1, -1.0);
        QPointF endPlus = inPlus.fin;
        QPointF endMinus = inMinus.fin;
        Bande::Jonction(inPlus, band.Decalee(i, 1.0), endPlus);
        Bande::Jonction(inMinus, band.Decalee(i, -1.0), endMinus);
        Remplit_Quad(g, quad, startPlus, endPlus, endMinus, startMinus);
        startPlus = endPlus;
        startMinus = endMinus;
    }
    Remplit_Quad(g, quad, startPlus, endPlusLast, endMinusLast, startMinus);
}
