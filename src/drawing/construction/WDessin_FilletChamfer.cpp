// The fillet and chamfer tools: the corner between two segments, picked by a press on the first
// and a release on the second, is rounded by an arc tangent to both (fillet) or cut by a straight
// segment (chamfer). The two segments are then lengthened, split or trimmed at the new ends as
// the cut-lines mode says: 1 lengthens only, 2 also splits a segment in two where the point lies
// on it, 3 trims the arm beyond the point on the clicked side.
//
// The click points tell, for each segment, which side of the corner receives the fillet: the
// end of the segment whose direction from the corner is nearest to the click's. Directions are
// compared around the circle, so a click just below the +x direction of an arm counts for that
// arm.
//
// Everything is computed before anything changes: a corner that gives no finite fillet (two
// overlapping collinear segments, a segment of no length at the corner) leaves the drawing as it
// was. The objects appended (the arc or chamfer, the copies of split segments) are filed into
// their layers however the step ends, an error included, so that none stays outside the layers.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double FullTurn = Geometrie::Tour;
constexpr double DegreesPerRadian = Geometrie::Degres_Par_Radian;

QPointF end(const Objet_Dessin& s, int64_t i)
{
    return { s.LPointsX(i), s.LPointsY(i) };
}

// The angular distance between two directions, folded into [0, pi].
double angularGap(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 2 * std::numbers::pi);
    return std::min(d, 2 * std::numbers::pi - d);
}

// The direction from the corner of the segment's arm on the side of the click; a tie gives end 1.
double armDirection(const Objet_Dessin& s, QPointF corner, QPointF click)
{
    const double a0 = Geometrie::Angle2Pt(corner, end(s, 0));
    const double a1 = Geometrie::Angle2Pt(corner, end(s, 1));
    const double aClick = Geometrie::Angle2Pt(corner, click);
    return angularGap(a1, aClick) > angularGap(a0, aClick) ? a0 : a1;
}

// A new end of a segment: the point at distance `size` from the corner along the segment's line,
// toward end 0 when the click lies nearer to end 0 than the corner does (the flag), else toward
// end 1; toward the other end when the chosen one is the corner itself. None when both ends are
// the corner.
struct Point_Segment {
    QPointF p;
    bool towardEnd0 = false;
};
std::optional<Point_Segment> pointOnArm(const Objet_Dessin& s, QPointF corner, QPointF click, double size)
{
    const QPointF e0 = end(s, 0), e1 = end(s, 1);
    const bool towardEnd0 = Geometrie::Distance(e0, corner) > Geometrie::Distance(e0, click);
    QPointF e = towardEnd0 ? e0 : e1;
    if (Geometrie::Distance(e, corner) <= 0)
        e = towardEnd0 ? e1 : e0;
    const double d = Geometrie::Distance(e, corner);
    if (d <= 0)
        return std::nullopt;
    return Point_Segment { corner - (corner - e) * size / d, towardEnd0 };
}

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The centre of the arc of radius r tangent at t1 and t2, on the perpendicular to the first
// segment through t1 (the corner at c). The roots are clamped at 0 so that rounding cannot make
// the centre not a number.
QPointF filletCentre(QPointF t1, QPointF t2, QPointF c, double r)
{
    QPointF first, second;
    if (t1.x() != t2.x()) {
        const double q = (t2.x() * t2.x() + t2.y() * t2.y() - t1.x() * t1.x() - t1.y() * t1.y()) * 0.5
            / (t2.x() - t1.x());
        const double k = (t1.y() - t2.y()) / (t2.x() - t1.x());
        const double a = k * k + 1;
        const double b = 2 * q * k - 2 * k * t1.x() - 2 * t1.y();
        const double cc = q * q - 2 * q * t1.x() + t1.x() * t1.x() + t1.y() * t1.y() - r * r;
        const double root = std::sqrt(std::max(0.0, b * b - 4 * a * cc));
        const double y1 = (-b + root) * 0.5 / a, y2 = (-b - root) * 0.5 / a;
        first = { q + k * y1, y1 };
        second = { k * y2 + q, y2 };
    } else {
        const double y = (t1.y() + t2.y()) * 0.5;
        const double h = std::sqrt(std::max(0.0, r * r - (y - t1.y()) * (y - t1.y())));
        first = { t1.x() + h, y };
        second = { t1.x() - h, y };
    }
    const auto halfTurn = [](double a) { return a > std::numbers::pi ? a - std::numbers::pi : a; };
    const double phi = halfTurn(Geometrie::Angle2Pt(t1, c));
    const double psi = halfTurn(Geometrie::Angle2Pt(t1, first));
    return std::abs(std::abs(psi - phi) - std::numbers::pi / 2) > 0.01 ? second : first;
}

} // namespace

void WDessin::DoToolConge()
{
    Raccorde_Coin(false);
}

void WDessin::DoToolChanfrein()
{
    Raccorde_Coin(true);
}

void WDessin::Raccorde_Coin(bool chamfer)
{
    const QString tag
        = chamfer ? QStringLiteral("WDessin:DoToolChanfrein") : QStringLiteral("WDessin:DoToolConge");
    try {
        // The pick line gives the two click points and goes.
        const Objet_Dessin& pick = *Liste_Objet(Dim_Liste);
        const QPointF a = end(pick, 0), b = end(pick, 1);
        Retire_Dernier_Objet();
        Vide_Liste_Selection();
        Efface_EditPalette(true);

        const int64_t i1 = First_Attirant, i2 = Last_Attirant;
        const bool picked = i2 > 0 && i2 != i1 && i1 >= 1 && i1 <= Dim_Liste && i2 <= Dim_Liste
            && std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(i1))
            && std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(i2));
        if (picked && Geometrie::Intersection_Ligne_Ligne(Liste_Objet(i1), Liste_Objet(i2))) {
            const QPointF c(Geometrie::X_Inter1, Geometrie::Y_Inter1);
            const Objet_Dessin& s1 = *Liste_Objet(i1);
            const Objet_Dessin& s2 = *Liste_Objet(i2);
            const int64_t option = chamfer ? Module1::Chanfrein_Type : Module1::Conge_Type;
            const double value = chamfer ? Module1::Valeur_Chanfrein : Module1::Valeur_Conge;
            const double alpha = std::abs(armDirection(s1, c, a) - armDirection(s2, c, b));
            // The distance from the corner to the new ends, and the radius of a fillet. Arms
            // along one direction leave the length unbounded: none then.
            double size = value, radius = 0;
            const double divisor = chamfer ? std::sin(alpha * 0.5) : std::tan(alpha * 0.5);
            const bool bounded = option == 1 || divisor != 0;
            if (chamfer) {
                if (option != 1 && bounded)
                    size = 0.5 * value / divisor;
            } else if (option == 1) {
                radius = std::abs(divisor * value);
            } else if (bounded) {
                size = std::abs(value / divisor);
                radius = value;
            }
            const std::optional<Point_Segment> t1 = pointOnArm(s1, c, a, size);
            const std::optional<Point_Segment> t2 = pointOnArm(s2, c, b, size);
            QPointF centre;
            if (bounded && t1 && t2 && !chamfer)
                centre = filletCentre(t1->p, t2->p, c, radius);
            if (bounded && t1 && t2 && finite(t1->p) && finite(t2->p) && finite(centre)
                && std::isfinite(radius)) {
                if (chamfer) {
                    Add_Line(t1->p.x(), t1->p.y(), t2->p.x(), t2->p.y(), s1.Ep_Trait, s1.CLine,
                        s1.Rares().hexColorLine, false, false, false, 100);
                } else {
                    const double s = Geometrie::Angle2Pt(centre, t1->p);
                    const double e = Geometrie::Angle2Pt(centre, t2->p);
                    double sweep = e > s ? e - s : FullTurn + e - s;
                    if (sweep > std::numbers::pi)
                        sweep -= FullTurn;
                    Add_Arc(centre.x(), centre.y(), radius, radius, DegreesPerRadian * s,
                        DegreesPerRadian * sweep, s1.Ep_Trait, s1.CLine, s1.Rares().hexColorLine, 7,
                        QString(), false, false, false, false, 100, 100);
                }
                Ajuste_Segment_Au_Point(i1, t1->p, t1->towardEnd0);
                Ajuste_Segment_Au_Point(i2, t2->p, t2->towardEnd0);
            }
        }
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, tag);
    }
    // Whatever happened above, the new objects go into their layers and the tool comes back.
    try {
        for (int64_t k = 1; k <= Dim_Liste; ++k)
            Liste_Objet(k)->isSelected = false;
        if (Range_Objets_Ajoutes())
            Empile_Undo();
        Vide_Liste_Selection();
        Efface_EditPalette(true);
        UpdateWPictAndRedraw();
        if (Module1::Fl_BackToArrow)
            Choisit_Outil_Fleche();
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, tag);
    }
}

bool WDessin::Range_Objets_Ajoutes()
{
    const int64_t n = ObjetsHierarchises();
    if (n >= Dim_Liste)
        return false;
    Hierarchise_Objets(n + 1);
    return true;
}

void WDessin::Ajuste_Segment_Au_Point(int64_t index, QPointF p, bool towardEnd0)
{
    const std::shared_ptr<Objet_Dessin> s = Liste_Objet(index);
    const auto moveEnd = [&p](Objet_Dessin& o, int64_t i) {
        o.LPointsX(i) = p.x();
        o.LPointsY(i) = p.y();
    };
    if (Geometrie::Point_In_Line(
            p.x(), p.y(), s->LPointsX(0), s->LPointsY(0), s->LPointsX(1), s->LPointsY(1), 0.0001)) {
        if (Module1::Mode_Coupe == 2) {
            Clone_Objet(index, -1);
            moveEnd(*s, 1);
            moveEnd(*Liste_Objet(Dim_Liste), 0);
        } else if (Module1::Mode_Coupe == 3) {
            moveEnd(*s, towardEnd0 ? 1 : 0);
        }
    } else {
        // A segment that stops short of the point reaches it by its nearer end, in every mode.
        const bool end1Nearer = Geometrie::Distance(p, end(*s, 0)) > Geometrie::Distance(p, end(*s, 1));
        moveEnd(*s, end1Nearer ? 1 : 0);
    }
    s->Min_Max();
    Liste_Objet(Dim_Liste)->Min_Max();
}
