#pragma once

// Both crossing points of two circles, module Geometrie: what the construction of the lines
// tangent to two circles builds on. It is no object-pair routine (those are in
// Geometrie_Intersections.h): it neither reads nor moves the cursor point.

namespace Geometrie {

// The crossings of the circle of centre (x1, y1) and radius r1 with the circle of centre
// (x2, y2) and radius r2, through the radical line. Empties Tab_X_Inter and Tab_Y_Inter first.
// True: both lists hold exactly two entries, the first crossing at index 0. Centres whose y
// differ by less than 0.001 count as level: the radical line is then taken as vertical, the two
// crossings are ordered by y and share the x recomputed on the first circle; otherwise they are
// ordered by x. Circles that touch give the touching point twice. False, both lists empty: the
// circles do not meet, their centres coincide (within 1e-9), or a value is not a number. No
// handler: an error of the lists goes on to the caller.
bool Intersection_Cercle_Cercle(double x1, double y1, double r1, double x2, double y2, double r2);

} // namespace Geometrie
