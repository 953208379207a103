#pragma once

// Crossings of the current line with an oval and with a rectangle, module Geometrie.
//
// The current line is the infinite line through the module points X_Inter1, Y_Inter1 and
// X_Inter2, Y_Inter2 (Geometrie_State.h). When a routine answers true, the first crossing is in
// module point 1 and the second in module point 2; false leaves nothing usable there, and the
// caller stores its line again before the next call. Nothing limits a crossing to the segment
// between the two points: callers test that themselves (Point_In_Line).

#include "platform/Ref.h"

class Objet_4Poignees;

namespace Geometrie {

// The ellipse inscribed in the shape's box, turned by its angle about the box's centre. A
// sloped line (its points differ in x by more than 0.00001) crosses only when it is not a
// tangent; the first crossing is then the one with the greater x in the shape's own axes. A
// vertical one crosses when its x lies within the ellipse's width, bounds included, the upper
// crossing first. Logged with "WDessin:Intersection_Ligne_Oval", then false.
bool Intersection_Ligne_Oval(const vk::Ref<Objet_4Poignees>& shape);

// The sides of the shape's box, turned by its angle about the box's centre, tried in the order
// left, right, top, bottom of the shape's own axes: the first side hit gives the first crossing,
// the last one that differs from it (by more than 0.0001 in x or y) the second; a single crossing
// is repeated in module point 2. A vertical line crosses the top and the bottom. False when no
// side is hit. Logged with "WDessin:Intersection_Ligne_Rect", then false.
bool Intersection_Ligne_Rect(const vk::Ref<Objet_4Poignees>& shape);

} // namespace Geometrie
