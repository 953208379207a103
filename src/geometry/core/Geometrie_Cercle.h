#pragma once

// The circle through three points, module Geometrie: what the arc and circle tools that take
// three clicks build their shape from.

#include <QPointF>

#include <optional>

namespace Geometrie {

// The centre of the circle through p1, p2 and p3, where the perpendicular bisectors of the
// chords p1p2 and p2p3 cross. A chord within Tolerance of vertical has a level bisector, one
// whose slope is within Tolerance of 0 a vertical bisector. Nothing when the points lie on one
// line: both chords vertical, slopes within Tolerance of each other, or both chords level
// (their bisectors are then too close to parallel to meet anywhere meaningful).
std::optional<QPointF> Centre_Trois_Points(const QPointF& p1, const QPointF& p2, const QPointF& p3);

} // namespace Geometrie
