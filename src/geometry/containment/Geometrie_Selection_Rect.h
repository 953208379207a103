#pragma once

// Crossing tests of rectangle selection, module Geometrie: does the outline of a drawing object
// cross the outline of the selection rectangle? The drawing window asks this only of objects
// that do not lie wholly inside the rectangle (their own is_In_Rect), in the mode that also
// takes the objects the rectangle cuts. Enclosure is therefore no concern here: an outline that
// lies wholly inside the rectangle, or wholly around it, does not cross it.
//
// Every test ends in Select_Rect_Line, one segment at a time: the segment crosses when one of
// the (at most two) points where its infinite line meets the rectangle's outline
// (Intersection_Ligne_Rect, in the rectangle's own axes when it is turned) lies on the segment
// by Point_In_Line with the tolerance 0.0001. So a segment lying along a side of the rectangle
// strictly between its corners does not cross it, while one that runs past a corner does.
//
// The list and box tests load each segment into one scratch line made for the call (never part
// of a drawing) and stop at the first segment that crosses. No segment joins a list's last
// point back to its first: an outline closed by a last point repeating its first is tested
// whole, any other list as an open chain.
//
// State: the module points 1 and 2 (Geometrie_State.h) carry each segment into the crossing
// routine and its crossings out; after a test they hold whatever the last segment tested left
// there (nothing is changed when no segment was tested). Not reentrant.
//
// Failure: none of these functions has a handler. A nil object, or a point list too short for
// what it is read for, raises to the caller (the rectangle selection logs it); the scratch
// objects are released on the way out. Errors inside Intersection_Ligne_Rect and Point_In_Line
// are logged there and make that segment count as not crossing.

#include "platform/base/Ref.h"

class Objet_4Poignees;
class Objet_Arc;
class Objet_Dessin;
class Objet_Line;
class Objet_Oval;
class Objet_RRect;
class Objet_Rect;
class Objet_Spline;
class Objet_String;
class Objet_Texture;

namespace Geometrie {

// On-segment tolerance of the crossing points, drawing units.
inline constexpr double Tolerance_Selection_Rect = 0.0001;

// ---- Segments, point lists and boxes.

// The segment between the line's defining points 0 and 1 (a composed line by its two ends).
bool Select_Rect_Line(const vk::Ref<Objet_Line>& line, const vk::Ref<Objet_Rect>& rect);

// The sides between consecutive defining points of any object whose LPointsX / LPointsY hold
// an outline: a polygon, a Bezier curve's samples, a flattened arc, oval or rounded rectangle.
bool Select_Rect_Polygon(const vk::Ref<Objet_Dessin>& object, const vk::Ref<Objet_Rect>& rect);

// The spline's computed curve (LocalPointsX / LocalPointsY), not the straight lines between
// its defining points.
bool Select_Rect_Spline(const vk::Ref<Objet_Spline>& spline, const vk::Ref<Objet_Rect>& rect);

// The texture's stored segments, point 2k to point 2k + 1, each once: never the gap from one
// segment's end to the next one's start. A last point without a partner is no segment.
bool Select_Rect_Texture(const vk::Ref<Objet_Texture>& texture, const vk::Ref<Objet_Rect>& rect);

// The four sides of the box spanned by the two defining corners of a rectangle or a picture,
// unturned whatever its angle: (X0, Y0)-(X1, Y0), (X1, Y0)-(X1, Y1), (X1, Y1)-(X0, Y1),
// (X0, Y1)-(X0, Y0).
bool Select_Rect_Rect(const vk::Ref<Objet_4Poignees>& box, const vk::Ref<Objet_Rect>& rect);

// ---- Texts.

// The four sides of the text's box, turned by its angle about the midpoint of its two defining
// corners (any angle but exactly 0 counts as turned, 180 and 360 too). Characters, font and
// layout play no part.
bool Select_Rect_String(const vk::Ref<Objet_String>& text, const vk::Ref<Objet_Rect>& rect);

// ---- Flattened shapes and the test by kind.

// The arc's curve as DoConvertArcToPolygon flattens it: open from its start to its end, so a
// rectangle that cuts only its chord does not cross it; the converter closes a filled or
// patterned arc through its centre, whose radii then count as outline.
bool Select_Rect_Arc(const vk::Ref<Objet_Arc>& arc, const vk::Ref<Objet_Rect>& rect);

// The ellipse inscribed in the oval's box, flattened afresh from angle 0 over a full turn with
// a step of at most 0.06 radian.
bool Select_Rect_Oval(const vk::Ref<Objet_Oval>& oval, const vk::Ref<Objet_Rect>& rect);

// The rounded rectangle's outline, flattened afresh (straight sides and corner arcs).
bool Select_Rect_RRect(const vk::Ref<Objet_RRect>& rrect, const vk::Ref<Objet_Rect>& rect);

// Whether the object's outline crosses the selection rectangle, by the test of its kind:
//   line (composed line too)      Select_Rect_Line
//   rectangle                     Select_Rect_Rect unturned; turned, its five-point outline
//   rounded rectangle, oval       flattened afresh unturned; turned, the outline the shape
//                                 keeps as its outline (false when it has none)
//   arc                           Select_Rect_Arc
//   polygon, Bezier curve         Select_Rect_Polygon
//   spline                        Select_Rect_Spline
//   picture                       Select_Rect_Rect: the box of its corners, unturned
//   texture area                  Select_Rect_Texture
//   text                          Select_Rect_String, turned
// False for nil, for any other kind, and when `rect` is not an Objet_Rect.
bool Objet_Coupe_Rect(const vk::Ref<Objet_Dessin>& object, const vk::Ref<Objet_Dessin>& rect);

} // namespace Geometrie
