#pragma once

// Crossings of the current line with an arc, module Geometrie.
//
// The current line is the infinite line through the two module points X_Inter1, Y_Inter1 and
// X_Inter2, Y_Inter2 (Geometrie_State.h); the caller stores it there, calls the routine and reads
// the crossings from Tab_X_Inter, Tab_Y_Inter at once. Nothing limits a crossing to the segment
// between the two points: callers that need that test it themselves (Point_In_Line).

#include "platform/base/Ref.h"

#include <cstdint>

class Objet_Arc;

namespace Geometrie {

// Fills Tab_X_Inter, Tab_Y_Inter with the crossings of the current line with the arc, in this
// order and each only when accepted: the ellipse's first and second crossing when they lie in
// the arc's sector (Point_In_Arc); with `pie`, then the crossing with the start radius and the
// one with the end radius when they lie on that radius (within 0.0001). Of two ellipse crossings
// the first has the greater x, or, for a vertical line (its points within 0.00001 in x), the
// smaller y. A vertical line meets the ellipse only within the arc's box (Min_x .. Max_x, which
// must be current); a horizontal or sloped line that misses the ellipse, or only touches it, has
// no crossing with it. Coincident points are all kept. Returns the last index of the lists, -1
// when there is none. The module points are overwritten: they hold the ellipse's two crossings
// (whether or not on the arc) when the line meets it, otherwise the current line, then, with
// `pie`, whatever the radius crossings left there. An error is logged with
// "WDessin:Intersection_Ligne_Arc" and answers -1 with both lists empty.
int64_t Intersection_Ligne_Arc(const vk::Ref<Objet_Arc>& arc, bool pie);

} // namespace Geometrie
