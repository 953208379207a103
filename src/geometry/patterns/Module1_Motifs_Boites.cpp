// Cutting pattern lines to a turned rectangle or to an oval, through the crossings of each
// segment's whole line with the outline (Intersection_Ligne_Rect, Intersection_Ligne_Oval) and
// the shape's point test.

#include "geometry/patterns/Module1_Motifs.h"

#include "geometry/containment/Geometrie_Containment.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "geometry/patterns/Module1_Motifs_Passe.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "platform/base/ErrorGuard.h"

namespace Module1 {

namespace {

// The segment becomes the current line of the crossing routines.
void Ligne_Courante(const TLine& l)
{
    Geometrie::X_Inter1 = l.Pt1X;
    Geometrie::Y_Inter1 = l.Pt1Y;
    Geometrie::X_Inter2 = l.Pt2X;
    Geometrie::Y_Inter2 = l.Pt2Y;
}

struct Croisements {
    double x1, y1, x2, y2;

    static Croisements Lus()
    {
        return { Geometrie::X_Inter1, Geometrie::Y_Inter1, Geometrie::X_Inter2, Geometrie::Y_Inter2 };
    }
};

// Moves the segment's first end (P1) or its second end (P2) to the first crossing or the second.
void Deplace_Bout(TLine& l, bool p1, const Croisements& c, bool premier)
{
    double& x = p1 ? l.Pt1X : l.Pt2X;
    double& y = p1 ? l.Pt1Y : l.Pt2Y;
    x = premier ? c.x1 : c.x2;
    y = premier ? c.y1 : c.y2;
}

bool Sur_Segment(double x, double y, const TLine& l, double tolerance)
{
    return Geometrie::Point_In_Line(x, y, l.Pt1X, l.Pt1Y, l.Pt2X, l.Pt2Y, tolerance);
}

// Both ends outside and both crossings on the segment, keeping the outside: the segment keeps the
// piece from P1 to the nearer crossing and the piece from the farther one to P2 is appended.
void Coupe_En_Deux(PasseSegments& passe, int64_t i, const Croisements& c, double tolerance)
{
    TLine& l = passe(i);
    const bool c1Avant = Geometrie::Point_In_Line(c.x1, c.y1, l.Pt1X, l.Pt1Y, c.x2, c.y2, tolerance);
    if (c1Avant) {
        passe.Ajoute(TLine(c.x2, c.y2, l.Pt2X, l.Pt2Y));
        l.Pt2X = c.x1;
        l.Pt2Y = c.y1;
    } else {
        passe.Ajoute(TLine(c.x1, c.y1, l.Pt2X, l.Pt2Y));
        l.Pt2X = c.x2;
        l.Pt2Y = c.y2;
    }
}

void Coupe_Rect(PasseSegments& passe, int64_t i, const vk::Ref<Objet_Rect>& rect,
    const Geometrie::Boite_Point_In_Rect& boite, bool dropInside, bool dropOutside, double tolerance)
{
    TLine& l = passe(i);
    Ligne_Courante(l);
    const bool in1 = boite.Contient(l.Pt1X, l.Pt1Y);
    const bool in2 = boite.Contient(l.Pt2X, l.Pt2Y);
    if (in1 && in2) {
        if (dropInside)
            passe.Retire(i);
        return;
    }
    if (!Geometrie::Intersection_Ligne_Rect(rect)) {
        if (dropOutside)
            passe.Retire(i);
        return;
    }
    const Croisements c = Croisements::Lus();
    const bool on1 = Sur_Segment(c.x1, c.y1, l, tolerance);
    const bool on2 = Sur_Segment(c.x2, c.y2, l, tolerance);
    const auto pres = [tolerance](double xa, double ya, double xb, double yb) {
        return Geometrie::Distance(xa, ya, xb, yb) < tolerance;
    };
    bool endsMatch = false;
    if (pres(c.x1, c.y1, l.Pt1X, l.Pt1Y))
        endsMatch = pres(c.x2, c.y2, l.Pt2X, l.Pt2Y);
    else if (pres(c.x1, c.y1, l.Pt2X, l.Pt2Y))
        endsMatch = pres(c.x2, c.y2, l.Pt1X, l.Pt1Y);
    // An end moves to the first crossing when it lies on the segment, else to the second.
    if (!dropInside) {
        if (endsMatch)
            return;
        if (!in1 && !in2) {
            if (on1 && on2)
                l.Affecte(c.x1, c.y1, c.x2, c.y2);
            else
                passe.Retire(i);
        } else {
            Deplace_Bout(l, !in1, c, on1);
        }
        return;
    }
    if (in1 || in2)
        Deplace_Bout(l, in1, c, on1);
    else if (on1 && on2) {
        Coupe_En_Deux(passe, i, c, tolerance);
    }
}

void Coupe_Oval(PasseSegments& passe, int64_t i, const vk::Ref<Objet_Oval>& oval, bool dropInside,
    bool dropOutside, double tolerance)
{
    TLine& l = passe(i);
    Ligne_Courante(l);
    if (!Geometrie::Intersection_Ligne_Oval(oval)) {
        if (dropOutside)
            passe.Retire(i);
        return;
    }
    const Croisements c = Croisements::Lus();
    const bool in1 = Geometrie::Point_In_Oval(l.Pt1X, l.Pt1Y, oval);
    const bool in2 = Geometrie::Point_In_Oval(l.Pt2X, l.Pt2Y, oval);
    // The segment as it was when the crossings were computed: it changes only after the tests.
    const auto surCourante = [&](double x, double y) { return Sur_Segment(x, y, l, tolerance); };

    if (!dropInside) {
        if (in1 && in2)
            return;
        const bool on1 = surCourante(c.x1, c.y1);
        const bool on2 = surCourante(c.x2, c.y2);
        if (on1 && on2) {
            l.Affecte(c.x1, c.y1, c.x2, c.y2);
        } else if (!on1 && !on2) {
            passe.Retire(i);
        } else {
            Deplace_Bout(l, !in1, c, on1);
        }
        return;
    }
    if (in1 && in2) {
        passe.Retire(i);
        return;
    }
    if (in1 || in2) {
        // The inside end moves to the crossing nearer to the outside end.
        const double ox = in1 ? l.Pt2X : l.Pt1X;
        const double oy = in1 ? l.Pt2Y : l.Pt1Y;
        Deplace_Bout(
            l, in1, c, Geometrie::Distance(ox, oy, c.x1, c.y1) < Geometrie::Distance(ox, oy, c.x2, c.y2));
        return;
    }
    if (surCourante(c.x1, c.y1) && surCourante(c.x2, c.y2))
        Coupe_En_Deux(passe, i, c, tolerance);
}

} // namespace

void do_CutTextureWithRect(vk::Array<TLine>& lines, const vk::Ref<Objet_Rect>& rect, bool dropInside,
    bool dropOutside, double tolerance)
{
    try {
        PasseSegments passe(lines);
        // The rectangle's box is read once for the ends of every segment.
        const Geometrie::Boite_Point_In_Rect boite(*rect);
        for (int64_t i = passe.Dernier(); i >= 0; --i)
            Coupe_Rect(passe, i, rect, boite, dropInside, dropOutside, tolerance);
    }
    VK_CATCH("Module1:do_CutTextureWithRect")
}

void do_CutTextureWithOval(vk::Array<TLine>& lines, const vk::Ref<Objet_Oval>& oval, bool dropInside,
    bool dropOutside, double tolerance)
{
    try {
        PasseSegments passe(lines);
        for (int64_t i = passe.Dernier(); i >= 0; --i)
            Coupe_Oval(passe, i, oval, dropInside, dropOutside, tolerance);
    }
    VK_CATCH("Module1:do_CutTextureWithOval")
}

} // namespace Module1
