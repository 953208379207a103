#pragma once

// Cutting hatch and texture lines to a turned rectangle and to an oval, module Module1: the
// pattern that a rectangle or an oval lays over its bounding box is cut down to the shape
// before it is kept and drawn.
//
// PENDING: the routines of the hatch and texture line generation, which work through the line
// crossings of the geometry intersections (Geometrie::Intersection_Ligne_Rect and
// Intersection_Ligne_Oval with the crossing registers) and match crossings to the segment ends
// within the tolerance. Until those are built these bodies cut each segment in the shape's own
// axes, exactly, and keep the direction of what they keep; the tolerance is not used.

#include "model/TTexture.h"
#include "platform/Array.h"
#include "platform/Ref.h"

class Objet_Oval;
class Objet_Rect;

namespace Module1 {

// Cuts the segments to the rectangle turned by its angle (the box of its two defining corners),
// in place. dropInside false keeps the piece of each segment inside the rectangle (its outline
// counts as inside) and drops a segment that has none; dropInside true keeps the pieces outside,
// a segment crossing the rectangle becoming the piece before it, in its place, and the piece
// after it, appended at the end of the list (appended pieces are not visited again). A segment
// whose line misses the rectangle goes when dropOutside is set and stays otherwise. An error is
// logged with "Module1:do_CutTextureWithRect"; the changes made until then stay.
void do_CutTextureWithRect(vk::Array<TLine>& lines, const vk::Ref<Objet_Rect>& rect, bool dropInside,
    bool dropOutside, double tolerance);

// The same for the ellipse inscribed in the oval's box, turned by its angle. An oval of no width
// or no height encloses nothing. Logged with "Module1:do_CutTextureWithOval".
void do_CutTextureWithOval(vk::Array<TLine>& lines, const vk::Ref<Objet_Oval>& oval, bool dropInside,
    bool dropOutside, double tolerance);

} // namespace Module1
