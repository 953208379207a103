// Extending and cutting a line at another object: the work of the cut-and-extend tool, which
// user scripts can call too. Of the two objects given, each with a point marked on or near it,
// one must be a line (the first one when both are). The crossing point P of the line's straight
// line with the other object is found by the other's kind:
// - another line: the crossing of the two straight lines, wherever it lies;
// - a rectangle or rounded rectangle (taken as its box), an oval, an arc: of the crossings with
//   the outline, the one nearer to the other point (the second on a tie); for an arc only the
//   crossings on the arc itself count, so the line never runs to where no arc is drawn;
// - a polygon or Bezier curve: the first edge, in point order, under the other point (within
//   half a handle on screen) decides, and P is its straight line's crossing with the line's.
// Texts, splines, pictures and texture areas, parallel lines and a point on no edge give no P:
// nothing changes and no undo state is taken.
//
// The line then reaches P by its nearer end when P lies beyond it; when P lies on it, the
// cut-lines mode splits it there into two lines (2) or keeps the part on the side of the line's
// point (3), and mode 1 leaves it. With "second line also", another line gets the same treatment
// first, with the other point. The copies that a split appends are filed into their layers and
// the call takes one undo state, also when nothing moved. Neither the selection nor the screen
// is touched: the caller redraws.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_ArcCrossings.h"
#include "geometry/intersections/Geometrie_BoxCrossings.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_4Poignees.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <optional>

namespace {

// The crossing of two registers' worth of points nearer to `ref`, the second on a tie.
QPointF plusProche(QPointF ref, QPointF c1, QPointF c2)
{
    Geometrie::PointPlusProche(ref.x(), ref.y(), c1.x(), c1.y(), c2.x(), c2.y());
    return { Geometrie::X_Inter1, Geometrie::Y_Inter1 };
}

QPointF registre1()
{
    return { Geometrie::X_Inter1, Geometrie::Y_Inter1 };
}
QPointF registre2()
{
    return { Geometrie::X_Inter2, Geometrie::Y_Inter2 };
}

} // namespace

void WDessin::ProlongAndCutLines(double x1, double y1, double x2, double y2, int64_t n, int64_t m)
{
    try {
        const double tolerance = static_cast<double>(Module1::Demi_Poignee) / Coef_Zoom;
        if (n < 1 || m < 1 || n > Liste_Objet.LastIndex() || m > Liste_Objet.LastIndex())
            return;
        const bool firstIsLine = static_cast<bool>(std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(n)));
        const int64_t lineIndex = firstIsLine ? n : m, otherIndex = firstIsLine ? m : n;
        const QPointF linePoint = firstIsLine ? QPointF(x1, y1) : QPointF(x2, y2);
        const QPointF otherPoint = firstIsLine ? QPointF(x2, y2) : QPointF(x1, y1);
        const std::shared_ptr<Objet_Dessin> line = Liste_Objet(lineIndex);
        const std::shared_ptr<Objet_Dessin> other = Liste_Objet(otherIndex);
        if (!std::dynamic_pointer_cast<Objet_Line>(line))
            return;

        Geometrie::X_Inter1 = line->LPointsX(0);
        Geometrie::Y_Inter1 = line->LPointsY(0);
        Geometrie::X_Inter2 = line->LPointsX(1);
        Geometrie::Y_Inter2 = line->LPointsY(1);
        const QString kind = Return_Type_Objet(other);
        std::optional<QPointF> p;
        if (kind == QStringLiteral("O_Line")) {
            if (Geometrie::Intersection_Ligne_Ligne(line, other))
                p = registre1();
        } else if (kind == QStringLiteral("O_Rect") || kind == QStringLiteral("O_RRect")) {
            if (Geometrie::Intersection_Ligne_Rect(std::dynamic_pointer_cast<Objet_4Poignees>(other)))
                p = plusProche(otherPoint, registre1(), registre2());
        } else if (kind == QStringLiteral("O_Oval")) {
            if (Geometrie::Intersection_Ligne_Oval(std::dynamic_pointer_cast<Objet_4Poignees>(other)))
                p = plusProche(otherPoint, registre1(), registre2());
        } else if (kind == QStringLiteral("O_Arc")) {
            const int64_t last
                = Geometrie::Intersection_Ligne_Arc(std::dynamic_pointer_cast<Objet_Arc>(other), false);
            const auto& X = Geometrie::Tab_X_Inter;
            const auto& Y = Geometrie::Tab_Y_Inter;
            if (last == 0)
                p = QPointF(X(0), Y(0));
            else if (last >= 1)
                p = plusProche(otherPoint, QPointF(X(0), Y(0)), QPointF(X(1), Y(1)));
        } else if (kind == QStringLiteral("O_Polygon")) {
            const vk::Array<double>& X = other->LPointsX;
            const vk::Array<double>& Y = other->LPointsY;
            const QPointF a = registre1(), b = registre2();
            for (int64_t i = 1; i <= X.LastIndex(); ++i) {
                if (!Geometrie::Point_In_Line(
                        otherPoint.x(), otherPoint.y(), X(i - 1), Y(i - 1), X(i), Y(i), tolerance))
                    continue;
                // The first edge under the point decides, parallel or not.
                if (Geometrie::Intersection_Ligne_Ligne(
                        a.x(), a.y(), b.x(), b.y(), X(i - 1), Y(i - 1), X(i), Y(i)))
                    p = registre1();
                break;
            }
        }
        if (!p)
            return;

        // The line's end meets the crossing, or the line is split or cut there (the other line
        // first), by the cut-lines mode; a split's copy is the last object.
        const auto treat = [this, &p](int64_t index, QPointF reference) {
            const Objet_Dessin& s = *Liste_Objet(index);
            const QPointF first(s.LPointsX(0), s.LPointsY(0));
            Ajuste_Segment_Au_Point(
                index, *p, Geometrie::Distance(reference, first) < Geometrie::Distance(*p, first));
        };
        if (kind == QStringLiteral("O_Line") && Module1::Fl_CutLines_Second)
            treat(otherIndex, otherPoint);
        treat(lineIndex, linePoint);
        Geometrie::X_Inter1 = p->x();
        Geometrie::Y_Inter1 = p->y();

        Range_Objets_Ajoutes();
        Empile_Undo();
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, QStringLiteral("WDessin:ProlongAndCutLines"));
        // A copy already appended still goes into its layer.
        try {
            Range_Objets_Ajoutes();
        } catch (const vk::RuntimeException& again) {
            vk::reportError(&again, QStringLiteral("WDessin:ProlongAndCutLines"));
        }
    }
}
