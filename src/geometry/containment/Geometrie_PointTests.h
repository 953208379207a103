#pragma once

// Point tests of module Geometrie: whether a point lies on a segment or in its box, in an
// ellipse, or in the sector or on the curve of an arc; which of two points is nearer to a third;
// where the perpendicular from a point meets a line. Plain arithmetic on drawing units; no object
// is changed.

#include "platform/base/Ref.h"

#include <QPointF>

class Objet_Arc;
class Objet_Dessin;
class Objet_Line;

namespace Geometrie {

// Whether (x, y) lies in the closed box spanned by the segment (x1, y1)-(x2, y2): the ends in
// either order, no tolerance, edges and corners included. For a segment of no length only its
// end point is inside. No handler: an error reaches the caller.
bool PointInSegmentBox(double x, double y, double x1, double y1, double x2, double y2);

// Whether two points are one for a cut or an end: they differ by no more than the rounding of
// their coordinates (a billionth of their size, or of a unit near the origin). A piece between
// two such points has no length.
bool Meme_Point(QPointF a, QPointF b);

// Leaves in X_Inter1, Y_Inter1 whichever of (x1, y1) and (x2, y2) is nearer to (x, y); the
// second on a tie. An error is logged with "Geometrie:PointPlusProche" and leaves both as they
// were.
void PointPlusProche(double x, double y, double x1, double y1, double x2, double y2);

// Whether (x, y) is exactly one of the line's two ends (defining points 0 and 1), compared
// without tolerance. An error (a nil line, fewer than two points) is logged with
// "Geometrie:Point_Extremite_Ligne" and gives false.
bool Point_Extremite_Ligne(double x, double y, const vk::Ref<Objet_Line>& line);

// Whether (x, y) lies on the segment (x1, y1)-(x2, y2) within the tolerance: inside the
// segment's box widened by the tolerance on every side (bounds included) and, unless the
// segment is vertical (its ends differ in x by 0.00001 or less), strictly closer than the
// tolerance to the line through its ends. The accepted zone has square corners beyond the ends.
// An error is logged with "Geometrie:Point_In_Line" and gives false.
bool Point_In_Line(double x, double y, double x1, double y1, double x2, double y2, double tolerance);

// The same for the segment of the line's defining points 0 and 1. A nil line or one with fewer
// than two points is logged with "Geometrie:Point_In_Line" and gives false.
bool Point_In_Line(double x, double y, const vk::Ref<Objet_Line>& line, double tolerance);

// Whether (x, y) lies inside the ellipse of centre (cx, cy) and radii rx, ry, turned by `angle`
// degrees about its centre: ((x - cx) / rx)² + ((y - cy) / ry)² < 1.000001 in the ellipse's own
// axes, so the outline itself counts as inside. A zero radius contains no point. An error is
// logged with "Geometrie:Point_In_Oval" and gives false.
bool Point_In_Oval(double x, double y, double cx, double cy, double rx, double ry, double angle);

// The same for the ellipse inscribed in a four-handle box (an oval), turned by the box's angle:
// centre the middle of its defining points 0 and 1, radii half the box's width and height. An
// object that is no four-handle box, a nil one or one with fewer than two points is logged with
// "Geometrie:Point_In_Oval" and gives false.
bool Point_In_Oval(double x, double y, const vk::Ref<Objet_Dessin>& oval);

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

// The foot of the perpendicular from (x, y) on the unbounded line through (x1, y1) and (x2, y2).
// A line whose ends differ in x by at most 0.0001 counts as vertical and gives (x1, y), also for
// two coincident ends; one whose slope is at most 0.00001 in size counts as level and gives
// (x, y1). No handler: an error reaches the caller.
QPointF Projection_Point(double x, double y, double x1, double y1, double x2, double y2);

} // namespace Geometrie
