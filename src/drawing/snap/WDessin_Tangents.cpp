// The line kept tangent to a circle, an ellipse or an arc while its free end is dragged, or
// made a common tangent of two circles when the cursor rests on a second circle.

#include "drawing/WDessin.h"

#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Ellipse_Solvers.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "geometry/intersections/Geometrie_Intersections_Ellipses.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <QPointF>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Geometrie::Degres_Par_Radian;

struct Cercle {
    QPointF centre;
    double rayon = 0;
};

// An arc counts as its whole circle; any other object (an oval) by its box.
Cercle Cercle_De(const Objet_Dessin& object)
{
    if (dynamic_cast<const Objet_Arc*>(&object))
        return { QPointF(object.LPointsX(0), object.LPointsY(0)), object.LPointsX(1) };
    return { QPointF((object.LPointsX(0) + object.LPointsX(1)) / 2,
                 (object.LPointsY(0) + object.LPointsY(1)) / 2),
        (object.Max_x - object.Min_x) * 0.5 };
}

// A common tangent: its point on the larger circle, then on the smaller one.
struct Candidat {
    QPointF grand;
    QPointF petit;
};

// The point of the circle (c, r) on the ray from c through p; `between` takes instead the one
// of the two crossings of the line c-p that lies between p and c. None when the line does not
// cross the circle.
std::optional<QPointF> Point_Sur_Rayon(const QPointF& c, double r, const QPointF& p, bool between)
{
    if (!Geometrie::Intersection_Ligne_Oval(c.x(), c.y(), p.x(), p.y(), c.x(), c.y(), r, r, 0))
        return std::nullopt;
    const QPointF i1(Geometrie::X_Inter1, Geometrie::Y_Inter1);
    const QPointF i2(Geometrie::X_Inter2, Geometrie::Y_Inter2);
    const bool first = between ? Geometrie::Point_In_Line(i1.x(), i1.y(), p.x(), p.y(), c.x(), c.y(), 0.0001)
                               : Geometrie::Point_In_Line(p.x(), p.y(), i1.x(), i1.y(), c.x(), c.y(), 0.0001);
    return first ? i1 : i2;
}

// The two tangents through the touching points found from the crossings of the circle (C1, rho)
// with the circle on C1C2; appended in the order of the crossings. False when any step fails.
bool Tangentes(const Cercle& grand, const Cercle& petit, double rho, bool inner, std::vector<Candidat>& out)
{
    const QPointF m = (grand.centre + petit.centre) / 2;
    const double d = Geometrie::Distance(grand.centre, petit.centre);
    if (!Geometrie::Intersection_Cercle_Cercle(grand.centre.x(), grand.centre.y(), rho, m.x(), m.y(), d / 2))
        return false;
    const QPointF p[2] = { QPointF(Geometrie::Tab_X_Inter(0), Geometrie::Tab_Y_Inter(0)),
        QPointF(Geometrie::Tab_X_Inter(1), Geometrie::Tab_Y_Inter(1)) };
    std::optional<QPointF> t[2];
    for (int k = 0; k < 2; ++k) {
        t[k] = Point_Sur_Rayon(grand.centre, grand.rayon, p[k], inner);
        if (!t[k])
            return false;
    }
    for (int k = 0; k < 2; ++k)
        out.push_back({ *t[k], petit.centre + (*t[k] - p[k]) });
    return true;
}

} // namespace

bool WDessin::Test_tangente_2_cercles()
{
    if (Last_Attirant <= 0 || Last_Attirant > Dim_Liste)
        return false;
    const auto& snapped = Liste_Objet(Last_Attirant);
    if (!std::dynamic_pointer_cast<Objet_Arc>(snapped) && !std::dynamic_pointer_cast<Objet_Oval>(snapped))
        return false;
    return snapped->is_Circle() && Liste_Objet(Ref_Perp)->is_Circle();
}

void WDessin::Ligne_Tangente(int64_t index, double xd, double yd)
{
    try {
        if (Last_Attirant == Ref_Perp)
            return;
        Objet_Dessin& line = *Liste_Objet(index);
        const Objet_Dessin& reference = *Liste_Objet(Ref_Perp);

        if (Test_tangente_2_cercles() && !FlDes_Ancrage) {
            const Cercle ref = Cercle_De(reference);
            const Cercle snapped = Cercle_De(*Liste_Objet(Last_Attirant));
            const bool referenceIsLarge = ref.rayon > snapped.rayon;
            const Cercle& grand = referenceIsLarge ? ref : snapped;
            const Cercle& petit = referenceIsLarge ? snapped : ref;

            std::vector<Candidat> candidates;
            const double d = Geometrie::Distance(grand.centre, petit.centre);
            if (std::abs(grand.rayon - petit.rayon) < 1e-9 * std::max(1.0, grand.rayon) && d > 1e-9) {
                // Equal circles: the outer tangents are the line of the centres moved by the
                // radius to either side.
                const QPointF normal(
                    -(petit.centre.y() - grand.centre.y()) / d, (petit.centre.x() - grand.centre.x()) / d);
                for (const double side : { 1.0, -1.0 })
                    candidates.push_back({ grand.centre + side * grand.rayon * normal,
                        petit.centre + side * grand.rayon * normal });
            } else if (!Tangentes(grand, petit, grand.rayon - petit.rayon, false, candidates)) {
                vk::ui().beep();
                return;
            }
            std::vector<Candidat> inner;
            if (Tangentes(grand, petit, grand.rayon + petit.rayon, true, inner))
                candidates.insert(candidates.end(), inner.begin(), inner.end());

            // The tangent nearest to where the line's ends are now.
            const QPointF e0(line.LPointsX(0), line.LPointsY(0));
            const QPointF e1(line.LPointsX(1), line.LPointsY(1));
            const Candidat* choice = &candidates.front();
            double best = 1000000;
            for (const Candidat& c : candidates) {
                const QPointF onRef = referenceIsLarge ? c.grand : c.petit;
                const QPointF onSnapped = referenceIsLarge ? c.petit : c.grand;
                const double cost = Geometrie::Distance(e0, onRef) + Geometrie::Distance(e1, onSnapped);
                if (cost < best) {
                    best = cost;
                    choice = &c;
                }
            }
            const QPointF onRef = referenceIsLarge ? choice->grand : choice->petit;
            const QPointF onSnapped = referenceIsLarge ? choice->petit : choice->grand;
            line.LPointsX(0) = onRef.x();
            line.LPointsY(0) = onRef.y();
            line.LPointsX(1) = onSnapped.x();
            line.LPointsY(1) = onSnapped.y();
            line.Min_Max();
            return;
        }

        Tang_Oval::TO_Resolution(xd, yd, Tang_Oval::TO_X, Tang_Oval::TO_Y, 1e-13);
        QPointF touch(Tang_Oval::TO_X, Tang_Oval::TO_Y);
        QPointF free(xd, yd);
        if (dynamic_cast<const Objet_Arc*>(&reference)) {
            const QPointF o(reference.LPointsX(0), reference.LPointsY(0));
            const double rx = reference.LPointsX(1);
            const double ry = reference.LPointsY(2);
            const double a1 = reference.LPointsY(1) / Degres_Par_Radian;
            const double a2 = (reference.LPointsY(1) + reference.LPointsX(2)) / Degres_Par_Radian;
            const double theta = Geometrie::Angle2Pt(o, touch);
            if (!Geometrie::Angle_In_Arc(theta, a1, a2, 0)) {
                // The touching point is off the arc: the line runs along the tangent at the arc
                // end nearer to the cursor.
                const bool circular = std::abs(rx - ry) < 1e-5;
                const double t1 = circular ? a1 : Geometrie::Angle_equi_ellipse(a1, rx, ry);
                const double t2 = circular ? a2 : Geometrie::Angle_equi_ellipse(a2, rx, ry);
                const QPointF s(o.x() + rx * std::cos(t1), o.y() + ry * std::sin(t1));
                const QPointF e(o.x() + rx * std::cos(t2), o.y() + ry * std::sin(t2));
                const QPointF n = Geometrie::Distance(free, s) < Geometrie::Distance(free, e) ? s : e;
                touch = n;
                if (circular) {
                    // F: foot of the perpendicular from the cursor onto the radius line O-N.
                    QPointF f;
                    if (std::abs(n.x() - o.x()) <= 1e-5) {
                        f = QPointF(n.x(), yd);
                    } else {
                        const double m = (o.y() - n.y()) / (o.x() - n.x());
                        const double b = n.y() - m * n.x();
                        if (std::abs(m) <= 1e-5) {
                            f = QPointF(xd, n.y());
                        } else {
                            const double fx = (yd + xd / m - b) / (m + 1 / m);
                            f = QPointF(fx, m * fx + b);
                        }
                    }
                    free = QPointF(xd - (f.x() - n.x()), yd - (f.y() - n.y()));
                } else {
                    const double c = std::sqrt(std::abs(rx * rx - ry * ry));
                    const QPointF f1 = rx > ry ? QPointF(o.x() - c, o.y()) : QPointF(o.x(), o.y() - c);
                    const QPointF f2 = rx > ry ? QPointF(o.x() + c, o.y()) : QPointF(o.x(), o.y() + c);
                    const double phi
                        = (Geometrie::Angle2Pt(n, f1) + Geometrie::Angle2Pt(n, f2)) / 2 + 1.5707963267949;
                    const double r = Geometrie::Distance(n, free);
                    const QPointF step(r * std::cos(phi), r * std::sin(phi));
                    const QPointF plus = n + step;
                    const QPointF minus = n - step;
                    free = Geometrie::Distance(free, plus) < Geometrie::Distance(free, minus) ? plus : minus;
                }
            }
        }
        line.LPointsX(0) = touch.x();
        line.LPointsY(0) = touch.y();
        line.LPointsX(1) = free.x();
        line.LPointsY(1) = free.y();
        line.Min_Max();
    }
    VK_CATCH("WDessin:Ligne_Tangente")
}
