#pragma once

// Small point helpers shared by the line cutters: the ends of a line as points, moving one end,
// squared distances (the cutters compare them without taking roots).

#include "model/object/Objet_Dessin.h"

#include <QPointF>

namespace Cutting {

inline QPointF End(const Objet_Dessin& line, int end)
{
    return { line.LPointsX(end), line.LPointsY(end) };
}

// Moves one end of the line onto p; the caller brings its box up to date.
inline void SetEnd(Objet_Dessin& line, int end, QPointF p)
{
    line.LPointsX(end) = p.x();
    line.LPointsY(end) = p.y();
}

inline double Squared(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

} // namespace Cutting
