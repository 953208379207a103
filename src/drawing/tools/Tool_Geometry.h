#pragma once

// Pure geometry of the drawing tools: the constrained displacement of a drag and the thinning of
// a freehand stroke.

#include "platform/base/Array.h"

#include <QPointF>

namespace Outils {

// The displacement (rx, ry) from the press point held to the nearest constraint direction: the
// angles of the table (degrees) and their opposites, the lower index winning a tie and an angle
// winning over its opposite. The component along the larger of |rx|, |ry| is kept and the other
// put on that direction. A direction along which the kept component cannot be carried (a
// horizontal one for a mostly vertical displacement, a vertical one for a mostly horizontal
// one) leaves the displacement as it is, as does an empty table.
QPointF Deplacement_Contraint(double rx, double ry, const vk::Array<double>& anglesDegres);

// The thinning tolerance of a stroke drawn at this zoom: twice the area of a triangle, in square
// drawing units, that looks the same on the screen (10 ÷ zoom²), held to 0.1 .. 20.
double Tolerance_Trait(double zoom);

// Removes, in one pass from the end, each interior point whose triangle with the point before it
// and the nearest kept point after it has twice its area below the tolerance. The first and last
// points always stay. Linear time: the kept points are gathered into new lists.
void Amincit_Trait(vk::Array<double>& X, vk::Array<double>& Y, double tolerance);

// Removes each point equal to the one before it: a run of equal points keeps its first. Equal
// points apart from each other stay, so a closing point equal to the first one stays too. Each
// point is compared with its original predecessor.
void Retire_Points_Repetes(vk::Array<double>& X, vk::Array<double>& Y);

} // namespace Outils
