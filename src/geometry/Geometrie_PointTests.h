#pragma once

// Point tests of module Geometrie: whether a point lies on a segment, in an ellipse, or in the
// sector of an arc. Plain arithmetic on drawing units; nothing is changed.

#include "platform/Ref.h"

class Objet_Arc;

namespace Geometrie {

// Whether (x, y) lies on the segment (x1, y1)-(x2, y2) within the tolerance: inside the
// segment's box widened by the tolerance on every side (bounds included) and, unless the
// segment is vertical (its ends differ in x by 0.00001 or less), strictly closer than the
// tolerance to the line through its ends. The accepted zone has square corners beyond the ends.
// An error is logged with "Geometrie:Point_In_Line" and gives false.
bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tolerance);

// Whether (x, y) lies inside the ellipse of centre (cx, cy) and radii rx, ry, turned by `angle`
// degrees about its centre: ((x - cx) / rx)² + ((y - cy) / ry)² < 1.000001 in the ellipse's own
// axes, so the outline itself counts as inside. A zero radius contains no point. An error is
// logged with "Geometrie:Point_In_Oval" and gives false.
bool Point_In_Oval(double x, double y, double cx, double cy, double rx, double ry, double angle);

// Whether (x, y) lies in the closed sector of the arc: its direction from the centre lies between
// the start angle and start + sweep (either order, bounds included, widened by 1e-12 radian so
// that a point on a vertical radius is in the sector) and it lies
// inside the ellipse (Point_In_Oval). The direction compared is the polar one, also on an ellipse;
// the centre itself has direction 0. An error is logged with "Geometrie:Point_In_Arc" and gives
// false.
bool Point_In_Arc(double x, double y, const vk::Ref<Objet_Arc>& arc);

// Whether (x, y) lies on the arc's curve: within 1e-4 (strictly) of a circle's radius in drawing
// units, or with ((x - cx) / rx)² + ((y - cy) / ry)² within 1e-4 of 1 on an ellipse (radii that
// differ by 1e-5 or more), and with its polar direction from the centre inside the sweep (bounds
// included). A zero radius keeps every point off the curve. An error is logged with
// "Geometrie:Point_On_Arc" and gives false.
bool Point_On_Arc(double x, double y, const vk::Ref<Objet_Arc>& arc);

} // namespace Geometrie
