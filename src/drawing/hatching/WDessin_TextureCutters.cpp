// Cutting the drawing window's pattern segment lists (Module1::Tab_Texture_X / Tab_Texture_Y)
// against one closed shape: a turned box (rectangle, rounded rectangle), an oval's exact ellipse,
// a straight-edged outline (polygon, Bezier curve, an oval's outline polygon) or a spline's curve
// points. dropInside true cuts a hole (the parts inside go), false clips (the parts inside stay).
//
// For a segment, P (also B) is its end at the higher entry n and Q (also A) its end at n - 1.
// The cutters use the geometry module's shared state (the current line in X_Inter1 .. Y_Inter2,
// TabEquaDroite), so they are not reentrant.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "drawing/hatching/Hachures_PassePaires.h"
#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "geometry/patterns/Module1_Motifs_Aretes.h"
#include "model/object/Objet_4Poignees.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Hachures::PassePaires;

void ligneCourante(const QPointF& a, const QPointF& b)
{
    Geometrie::X_Inter1 = a.x();
    Geometrie::Y_Inter1 = a.y();
    Geometrie::X_Inter2 = b.x();
    Geometrie::Y_Inter2 = b.y();
}

bool surSegment(const QPointF& c, const QPointF& a, const QPointF& b, double tolerance)
{
    return Geometrie::Point_In_Line(c.x(), c.y(), a.x(), a.y(), b.x(), b.y(), tolerance);
}

// The two crossings of the current line with a box or an ellipse, as the crossing routine left them.
struct DeuxCroisements {
    QPointF c1, c2;
    static DeuxCroisements Lus()
    {
        return { QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1),
            QPointF(Geometrie::X_Inter2, Geometrie::Y_Inter2) };
    }
};

// Both ends outside, both crossings on the segment, cutting a hole: P keeps the piece to the nearer
// crossing and the piece from the farther one to the old Q is appended.
void percePassage(PassePaires& passe, int64_t n, const DeuxCroisements& c, double tolerance)
{
    const QPointF p = passe.Point(n);
    const QPointF q = passe.Point(n - 1);
    const bool c1Pres = surSegment(c.c1, p, c.c2, tolerance);
    const QPointF& pres = c1Pres ? c.c1 : c.c2;
    const QPointF& loin = c1Pres ? c.c2 : c.c1;
    passe.Ajoute(loin, q);
    passe.Ecrit(n - 1, pres);
}

// Clip mode of the box and the ellipse, once the crossings are known.
void garde(PassePaires& passe, int64_t n, const DeuxCroisements& c, bool inP, bool inQ, double tolerance)
{
    const QPointF p = passe.Point(n);
    const QPointF q = passe.Point(n - 1);
    const bool on1 = surSegment(c.c1, p, q, tolerance);
    const bool on2 = surSegment(c.c2, p, q, tolerance);
    if (on1 && on2) {
        passe.Ecrit(n, c.c1);
        passe.Ecrit(n - 1, c.c2);
    } else if (on1 || on2) {
        passe.Ecrit(inP ? n - 1 : n, on1 ? c.c1 : c.c2);
    } else if (!(inP && inQ)) {
        passe.Retire(n);
    }
}

// The walk of the box and the ellipse: each segment becomes the current line, then `coupe`
// handles it with its ends P (entry n) and Q (entry n - 1).
template <class Coupe> void parSegment(Coupe&& coupe)
{
    PassePaires passe(Module1::Tab_Texture_X, Module1::Tab_Texture_Y);
    for (int64_t n = passe.Dernier(); n >= 1; n -= 2) {
        const QPointF p = passe.Point(n);
        const QPointF q = passe.Point(n - 1);
        ligneCourante(p, q);
        coupe(passe, n, p, q);
    }
}

// ---- Straight-edged outlines and splines

struct Contour {
    const vk::Array<double>& X;
    const vk::Array<double>& Y;
    std::function<bool(const QPointF&)> dedans;
    // A segment that crosses nothing is judged by its middle (polygons) or by its two ends (splines).
    bool parLeMilieu;
};

void decoupeContour(const Contour& c, bool dropInside, bool dropOutside)
{
    const int64_t m = c.X.LastIndex();
    const bool ferme = c.X(m) == c.X(0) && c.Y(m) == c.Y(0);
    std::vector<QPointF> croisements;
    std::vector<double> distances;
    std::vector<size_t> ordre;
    std::vector<QPointF> tries;
    PassePaires passe(Module1::Tab_Texture_X, Module1::Tab_Texture_Y);
    // The edges filed once by their span across each hatch direction: a line is tried only
    // against those that reach it.
    Module1::Index_Aretes aretes(c.X, c.Y);
    for (int64_t n = passe.Dernier(); n >= 1; n -= 2) {
        const QPointF p = passe.Point(n);
        const QPointF q = passe.Point(n - 1);
        const bool incline = std::abs(p.x() - q.x()) > 1e-5;
        const double pente = incline ? (q.y() - p.y()) / (q.x() - p.x()) : 0.0;
        const double origine = incline ? p.y() - pente * p.x() : p.x();
        croisements.clear();
        distances.clear();
        const auto retient = [&](const QPointF& s, const QPointF& e) {
            const double x = Geometrie::X_Inter1;
            const double y = Geometrie::Y_Inter1;
            if (Geometrie::PointInSegmentBox(x, y, s.x(), s.y(), e.x(), e.y())
                && Geometrie::PointInSegmentBox(x, y, p.x(), p.y(), q.x(), q.y()))
                croisements.emplace_back(x, y);
        };
        aretes.Pour_Candidats(p, q, [&](int64_t l) {
            const QPointF s(c.X(l - 1), c.Y(l - 1));
            const QPointF e(c.X(l), c.Y(l));
            Geometrie::X_Inter1 = s.x();
            Geometrie::Y_Inter1 = s.y();
            const EquationDroite& edge = *Geometrie::TabEquaDroite(l);
            if (Geometrie::IntersectionDroites(
                    p.x(), pente, origine, incline, s.x(), edge.ad, edge.bd, edge.dd))
                retient(s, e);
        });
        if (!ferme) {
            const QPointF a(c.X(m), c.Y(m));
            const QPointF b(c.X(0), c.Y(0));
            if (Geometrie::Intersection2_Ligne_Ligne(
                    p.x(), pente, origine, incline, a.x(), a.y(), b.x(), b.y()))
                retient(a, b);
        }

        if (croisements.empty()) {
            bool retire;
            if (c.parLeMilieu)
                retire = c.dedans((p + q) / 2.0) == dropInside;
            else if (dropInside)
                retire = c.dedans(p) || c.dedans(q);
            else
                retire = !(c.dedans(p) && c.dedans(q));
            if (retire)
                passe.Retire(n);
            continue;
        }
        // From p towards q; equal distances from p are the same point, so their order does not matter.
        for (const QPointF& x : croisements)
            distances.push_back(Geometrie::Distance(p.x(), p.y(), x.x(), x.y()));
        ordre.resize(croisements.size());
        for (size_t j = 0; j < ordre.size(); ++j)
            ordre[j] = j;
        std::stable_sort(
            ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return distances[a] < distances[b]; });
        tries.clear();
        for (const size_t j : ordre)
            tries.push_back(croisements[j]);
        std::swap(tries, croisements);
        QPointF debut = p;
        croisements.push_back(q);
        // A piece between two crossings at the same point (edges that meet there, or lie on one
        // another: copies of one side) has no length and draws nothing: it is neither tested nor
        // kept, so that a line crossing n such edges costs n tests less, each of them reading the
        // n edges that meet at the point.
        for (const QPointF& fin : croisements) {
            if (fin.x() == debut.x() && fin.y() == debut.y())
                continue;
            const QPointF test = debut + (fin - debut) / 3.0;
            if (c.dedans(test) ? !dropInside : !dropOutside)
                passe.Ajoute(debut, fin);
            debut = fin;
        }
        passe.Retire(n);
    }
}

} // namespace

// ---- Boxes

void WDessin::CutTextureWithRect(
    const std::shared_ptr<Objet_Dessin>& rect, bool removeInside, bool removeOutside, double tolerance)
{
    try {
        const auto box = std::dynamic_pointer_cast<Objet_4Poignees>(rect);
        parSegment([&](PassePaires& passe, int64_t n, const QPointF& p, const QPointF& q) {
            const bool inP = Geometrie::Point_In_Rect(p.x(), p.y(), rect);
            const bool inQ = inP && Geometrie::Point_In_Rect(q.x(), q.y(), rect);
            if (inP && inQ) {
                if (removeInside)
                    passe.Retire(n);
                return;
            }
            if (!Geometrie::Intersection_Ligne_Rect(box)) {
                if (removeOutside)
                    passe.Retire(n);
                return;
            }
            const DeuxCroisements c = DeuxCroisements::Lus();
            const bool inQSeul = !inP && Geometrie::Point_In_Rect(q.x(), q.y(), rect);
            if (!removeInside) {
                garde(passe, n, c, inP, inQSeul, tolerance);
                return;
            }
            const bool on1 = surSegment(c.c1, p, q, tolerance);
            if (inP || inQSeul)
                passe.Ecrit(inP ? n : n - 1, on1 ? c.c1 : c.c2);
            else if (on1 && surSegment(c.c2, p, q, tolerance))
                percePassage(passe, n, c, tolerance);
        });
    }
    VK_CATCH("WDessin:CutTextureWithRect")
}

void WDessin::CutTextureWithOval(
    const std::shared_ptr<Objet_Dessin>& oval, bool removeInside, bool removeOutside, double tolerance)
{
    try {
        const auto box = std::dynamic_pointer_cast<Objet_4Poignees>(oval);
        parSegment([&](PassePaires& passe, int64_t n, const QPointF& p, const QPointF& q) {
            if (!Geometrie::Intersection_Ligne_Oval(box)) {
                if (removeOutside)
                    passe.Retire(n);
                return;
            }
            const DeuxCroisements c = DeuxCroisements::Lus();
            const bool inP = Geometrie::Point_In_Oval(p.x(), p.y(), oval);
            const bool inQ = Geometrie::Point_In_Oval(q.x(), q.y(), oval);
            if (!removeInside) {
                garde(passe, n, c, inP, inQ, tolerance);
            } else if (inP && inQ) {
                passe.Retire(n);
            } else if (inP || inQ) {
                // The inside end moves to the crossing nearer the outside end.
                const QPointF& o = inP ? q : p;
                const double d1 = Geometrie::Distance(o, c.c1);
                const double d2 = Geometrie::Distance(o, c.c2);
                passe.Ecrit(inP ? n : n - 1, d2 > d1 ? c.c1 : c.c2);
            } else if (surSegment(c.c1, p, q, tolerance) && surSegment(c.c2, p, q, tolerance)) {
                percePassage(passe, n, c, tolerance);
            }
        });
    }
    VK_CATCH("WDessin:CutTextureWithOval")
}

// ---- Straight-edged outlines and splines (TabEquaDroite built for the outline by the caller)

void WDessin::CutTextureWithPolygon(
    const std::shared_ptr<Objet_Dessin>& polygon, bool removeInside, bool removeOutside)
{
    try {
        const vk::Ref<Objet_Dessin> outline = polygon;
        const vk::Array<double>& X = outline->LPointsX;
        const vk::Array<double>& Y = outline->LPointsY;
        // The inside test of every piece through the edges sorted once: each answer is the plain
        // test's, which walked every edge four times for each piece of each hatch line.
        const Geometrie::Contour_Indexe contour(X, Y);
        decoupeContour({ X, Y, [&](const QPointF& t) { return contour.Contient(t.x(), t.y()); }, true },
            removeInside, removeOutside);
    }
    VK_CATCH("WDessin:CutTextureWithPolygon")
}

void WDessin::CutTextureWithSpline(
    const std::shared_ptr<Objet_Spline>& spline, bool removeInside, bool removeOutside)
{
    try {
        const vk::Ref<Objet_Spline> courbe = spline;
        decoupeContour(
            { courbe->LocalPointsX, courbe->LocalPointsY,
                [&](const QPointF& t) { return Geometrie::Point_In_Polygon(t.x(), t.y(), courbe); }, false },
            removeInside, removeOutside);
    }
    VK_CATCH("WDessin:CutTextureWithSpline")
}
