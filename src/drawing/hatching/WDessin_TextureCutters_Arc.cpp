// Cutting the drawing window's pattern segment lists against the closed sector of an arc (the
// elliptic arc and its two radii). For a segment, H is its end at the higher entry n and L its end
// at n - 1; C0 .. C3 are the crossings of its straight line with the sector's outline as
// Intersection_Ligne_Arc lists them: those with the ellipse inside the sector first, then those
// with the start radius and with the end radius.
//
// The rules name crossings that a line through an end of the arc, through its centre or touching
// the ellipse may not have (C3 when only three are listed, a second on-segment crossing where only
// one lies on the segment). Such a segment is left as it was, whole, and the walk goes on: a
// missing crossing is never read, and the rest of the pattern is still cut.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "drawing/hatching/Hachures_PassePaires.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_ArcCrossings.h"
#include "model/arcs/Objet_Arc.h"
#include "platform/base/ErrorGuard.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

struct CroisementManquant { };

// One segment's handling, worked on copies and written back only when it completes.
class SegmentArc {
public:
    SegmentArc(const QPointF& h, const QPointF& l, int64_t count)
        : H(h)
        , L(l)
        , mH0(h)
        , mL0(l)
    {
        for (int64_t j = 0; j < count; ++j)
            mC.emplace_back(Geometrie::Tab_X_Inter(j), Geometrie::Tab_Y_Inter(j));
    }

    int64_t N() const { return static_cast<int64_t>(mC.size()); }
    const QPointF& C(int64_t j) const
    {
        if (j < 0 || j >= N())
            throw CroisementManquant {};
        return mC[static_cast<size_t>(j)];
    }
    // Cj lies on the segment as it was when its handling began, within t.
    bool Sur(int64_t j, double t) const { return j < N() && Entre(mC[static_cast<size_t>(j)], mH0, mL0, t); }
    static bool Entre(const QPointF& p, const QPointF& a, const QPointF& b, double t)
    {
        return Geometrie::Point_In_Line(p.x(), p.y(), a.x(), a.y(), b.x(), b.y(), t);
    }
    const QPointF& H0() const { return mH0; }

    QPointF H;
    QPointF L;
    bool retire = false;
    std::vector<std::pair<QPointF, QPointF>> ajouts;

private:
    QPointF mH0;
    QPointF mL0;
    std::vector<QPointF> mC;
};

void troue(SegmentArc& s, bool inH, bool inL, double tol)
{
    const int64_t N = s.N();
    if (inH && inL) {
        if (N >= 3 && s.Sur(3, tol)) {
            s.H = s.C(2);
            s.L = s.C(3);
        } else {
            s.retire = true;
        }
        return;
    }
    std::vector<int64_t> sur;
    for (int64_t j = 0; j < N; ++j) {
        if (s.Sur(j, tol))
            sur.push_back(j);
    }
    const size_t m = sur.size();
    if (inH || inL) {
        QPointF& dedans = inH ? s.H : s.L;
        if (m < 2) {
            if (m == 0)
                throw CroisementManquant {};
            dedans = s.C(sur[0]);
            return;
        }
        if (m == 4)
            s.ajouts.emplace_back(s.C(2), s.C(3));
        // C1 is tested against the segment already shortened to C0.
        for (int64_t j = 0; j <= 1; ++j) {
            if (SegmentArc::Entre(s.C(j), s.H, s.L, tol))
                dedans = s.C(j);
        }
        return;
    }
    if (m == 0)
        return;
    if (m == 1)
        throw CroisementManquant {};
    const QPointF& ca = s.C(sur[0]);
    const QPointF& cb = s.C(sur[1]);
    const QPointF l = s.L;
    if (SegmentArc::Entre(ca, s.H, cb, tol)) {
        s.ajouts.emplace_back(cb, l);
        s.L = ca;
    } else {
        s.ajouts.emplace_back(ca, l);
        s.L = cb;
    }
    if (N == 4 && m == 4)
        s.ajouts.emplace_back(s.C(2), s.C(3));
}

// Cuts out the stretch between the radius crossings: the piece beyond it is appended and L
// ends the piece before it.
void sansLesRayons(SegmentArc& s, const QPointF& depuis, const QPointF& finAjout, double t)
{
    if (SegmentArc::Entre(s.C(3), depuis, s.C(2), t)) {
        s.ajouts.emplace_back(s.C(2), finAjout);
        s.L = s.C(3);
    } else {
        s.ajouts.emplace_back(s.C(3), finAjout);
        s.L = s.C(2);
    }
}

void garde(SegmentArc& s, bool inH, bool inL, double tol, double ecran)
{
    const int64_t N = s.N();
    constexpr double fin = 0.0001;
    if (inH && inL) {
        if (N >= 3 && s.Sur(3, tol))
            sansLesRayons(s, s.H, s.L, tol);
        return;
    }
    if (inH || inL) {
        QPointF& dehors = inH ? s.L : s.H;
        if (N <= 2) {
            for (int64_t j = 0; j <= 1; ++j) {
                if (s.Sur(j, tol)) {
                    dehors = s.C(j);
                    return;
                }
            }
            return;
        }
        if (s.Sur(0, ecran) || s.Sur(1, ecran)) {
            const int64_t e = s.Sur(0, ecran) ? 0 : 1;
            const bool rayons = s.Sur(2, ecran);
            dehors = s.C(e);
            if (rayons)
                sansLesRayons(s, s.H0(), s.L, fin);
        } else {
            dehors = s.Sur(2, ecran) ? s.C(2) : s.C(3);
        }
        return;
    }
    bool touche = false;
    for (int64_t j = 0; j < N; ++j)
        touche = touche || s.Sur(j, tol);
    if (!touche) {
        s.retire = true;
    } else if (s.Sur(0, fin) && s.Sur(1, fin)) {
        s.H = s.C(0);
        s.L = s.C(1);
        if (N == 4)
            sansLesRayons(s, s.C(0), s.C(1), fin);
    } else {
        s.H = s.Sur(0, fin) ? s.C(0) : s.C(1);
        s.L = s.Sur(3, fin) ? s.C(3) : s.C(2);
    }
}

} // namespace

void WDessin::CutTextureWithArc(
    const std::shared_ptr<Objet_Dessin>& arc, bool removeInside, bool removeOutside, double tolerance)
{
    try {
        const vk::Ref<Objet_Arc> secteur = std::dynamic_pointer_cast<Objet_Arc>(arc);
        // Three screen points at the current zoom.
        const double ecran = 3.0 / Coef_Zoom;
        Hachures::PassePaires passe(Module1::Tab_Texture_X, Module1::Tab_Texture_Y);
        for (int64_t n = passe.Dernier(); n >= 1; n -= 2) {
            const QPointF h = passe.Point(n);
            const QPointF l = passe.Point(n - 1);
            Geometrie::X_Inter1 = h.x();
            Geometrie::Y_Inter1 = h.y();
            Geometrie::X_Inter2 = l.x();
            Geometrie::Y_Inter2 = l.y();
            SegmentArc s(h, l, Geometrie::Intersection_Ligne_Arc(secteur, true) + 1);
            if (s.N() == 0) {
                if (removeOutside)
                    passe.Retire(n);
                continue;
            }
            const bool inH = Geometrie::Point_In_Arc(h.x(), h.y(), secteur);
            const bool inL = Geometrie::Point_In_Arc(l.x(), l.y(), secteur);
            try {
                if (removeInside)
                    troue(s, inH, inL, tolerance);
                else
                    garde(s, inH, inL, tolerance, ecran);
            } catch (const CroisementManquant&) {
                continue;
            }
            if (s.retire) {
                passe.Retire(n);
                continue;
            }
            passe.Ecrit(n, s.H);
            passe.Ecrit(n - 1, s.L);
            for (const auto& [a, b] : s.ajouts)
                passe.Ajoute(a, b);
        }
    }
    VK_CATCH("WDessin:CutTextureWithArc")
}
