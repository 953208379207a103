#include "geometry/core/Geometrie_Cercle.h"

#include "geometry/core/Geometrie_Core.h"

#include <cmath>

namespace Geometrie {

std::optional<QPointF> Centre_Trois_Points(const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
    // Each chord's bisector: level (a vertical chord), vertical (a level chord) or
    // y = -x / slope + b through the chord's middle.
    const QPointF m1 = (p1 + p2) * 0.5;
    const bool vertical1 = std::abs(p1.x() - p2.x()) <= Tolerance;
    const double s1 = vertical1 ? 0.0 : (p1.y() - p2.y()) / (p1.x() - p2.x());
    const bool level1 = !vertical1 && std::abs(s1) <= Tolerance;
    const double b1 = vertical1 || level1 ? 0.0 : m1.y() + m1.x() / s1;

    const QPointF m2 = (p2 + p3) * 0.5;
    const bool vertical2 = std::abs(p2.x() - p3.x()) <= Tolerance;
    const double s2 = vertical2 ? 0.0 : (p2.y() - p3.y()) / (p2.x() - p3.x());
    const bool level2 = !vertical2 && std::abs(s2) <= Tolerance;
    const double b2 = vertical2 || level2 ? 0.0 : m2.y() + m2.x() / s2;

    if (vertical1 && vertical2)
        return std::nullopt;
    if (vertical1)
        return QPointF(level2 ? m2.x() : -(m1.y() - b2) * s2, m1.y());
    if (vertical2)
        return QPointF(level1 ? m1.x() : -(m2.y() - b1) * s1, m2.y());
    // Two chords both nearly level have near-parallel bisectors, whatever their slopes.
    if (std::abs(s2 - s1) <= Tolerance || (level1 && level2))
        return std::nullopt;
    if (!level1 && !level2) {
        const double cx = (b2 - b1) / (1.0 / s2 - 1.0 / s1);
        return QPointF(cx, -cx / s1 + b1);
    }
    if (level1)
        return QPointF(m1.x(), -m1.x() / s2 + b2);
    return QPointF(m2.x(), -m2.x() / s1 + b1);
}

} // namespace Geometrie
