#pragma once

// Crossings of the current line with an ellipse and with a rectangle, module Geometrie.
//
// The current line is the infinite line through the module points X_Inter1, Y_Inter1 and
// X_Inter2, Y_Inter2 (Geometrie_State.h), which the caller stores before the call (one form of
// the ellipse crossing takes it as arguments and stores it itself). When a routine answers true,
// the first crossing is in module point 1 and the second in module point 2, and the caller reads
// them at once. Nothing limits a crossing to the segment between the line's two points: callers
// test that themselves (Point_In_Line).
//
// A shape may be turned by an angle in degrees, in the sense of Rotation_Point: each routine
// turns the line (and the shape's centre) by minus the angle about the drawing origin, works in
// the shape's own axes there, and turns its crossings back.

#include "platform/base/Ref.h"

class Objet_4Poignees;

namespace Geometrie {

// The ellipse of centre (cx, cy), radius rx along its own x axis and ry along its own y axis,
// those axes turned by `angle` degrees about the centre.
//
// In the ellipse's own axes a line whose two points differ by more than 0.00001 in x is sloped:
// it crosses only when the discriminant of its equation is above 0, so a line that touches the
// ellipse (a horizontal tangent among them) gives false; the first crossing is the one with the
// greater x in those axes. Otherwise the line is vertical at the x of its first point and crosses
// when that x lies within cx - rx .. cx + rx, bounds included, the first crossing then having
// the smaller y in those axes (a vertical tangent gives the point of contact twice).
//
// False leaves nothing usable in the module points: the caller stores its line again before the
// next call. A computation that gives no number (a zero radius) answers false. An error is
// logged with "WDessin:Intersection_Ligne_Oval" and answers false.
bool Intersection_Ligne_Oval(double cx, double cy, double rx, double ry, double angle);

// The same for the line through (x1, y1) and (x2, y2), which first becomes the current line.
bool Intersection_Ligne_Oval(
    double x1, double y1, double x2, double y2, double cx, double cy, double rx, double ry, double angle);

// The same for the ellipse inscribed in the box of a four-handle shape (an oval): centre the
// midpoint of its two defining points, rx and ry half their differences in x and in y (point 1
// minus point 0), turned by the shape's angle.
bool Intersection_Ligne_Oval(const vk::Ref<Objet_4Poignees>& shape);

// The outline of the box of a four-handle shape (a rectangle): x from LPointsX(0) to LPointsX(1)
// and y from LPointsY(0) to LPointsY(1) as stored; a turned shape's box is its turned centre
// plus and minus half its absolute width and height, in its own axes.
//
// A sloped line (its points differ by more than 0.00001 in x in those axes) is tried against the
// sides in the order left, right, top (the smaller y), bottom, each hit when it meets the line
// within the side's extent, bounds included. The first hit is the first crossing; a later one
// that differs from it by more than 0.0001 in x or in y is the second, a still later such one
// replacing it. A vertical line within the box's x range, bounds included, crosses at the
// smaller y (module point 1, its x kept) and at the greater y (module point 2, its x kept).
// With a single crossing module point 2 repeats it. Without any the answer is false and both
// module points hold the line's first point (turned into the shape's axes and back).
//
// An error is logged with "WDessin:Intersection_Ligne_Rect" and answers false.
bool Intersection_Ligne_Rect(const vk::Ref<Objet_4Poignees>& shape);

} // namespace Geometrie
