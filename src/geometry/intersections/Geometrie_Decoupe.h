#pragma once

// Cut points of the cut-line tool, module Geometrie.
//
// The tool removes from a clicked line (the cut line) the piece that holds the click, bounded by
// the nearest places where other objects cross the line. Its click step clears the two cut
// points (Efface_Points_Coupe), then hands the cut line with each candidate object to the
// routine of the object's class below. Each routine finds where the cut line meets the object,
// through the crossing routines and the module points (Geometrie_State.h), and offers every
// meeting point that lies on the cut line (and on the other object's segment, where the meeting
// comes from two segments) to Sauve_Points_Coupe, which keeps on each side of the click the
// offered point nearest to it. The tool then counts the cut points (Nombre_Points_Coupe) and
// deletes, shortens or splits the line.
//
// The click point is Module1::X_Precedent, Y_Precedent, where the object picking leaves the
// clicked point. The routines draw nothing, change no object and catch nothing: a failure ends
// the pass in the tool's own handler, the points offered so far staying kept. They overwrite
// the module points and the crossing lists.

#include "platform/base/Ref.h"

#include <cstdint>

class Objet_Arc;
class Objet_Line;
class Objet_Oval;
class Objet_Polygon;
class Objet_RRect;
class Objet_Rect;
class Objet_Spline;

namespace Geometrie {

// The values of the cut points while they are unset. The first counts as unset while X_Coupe1
// is below -499999999, the second while X_Coupe2 is below -999999999.
inline constexpr double Coupe1_Non_Definie = -500000000.0;
inline constexpr double Coupe2_Non_Definie = -1000000000.0;

// The first cut point: the nearest offered point on the side of the click where the first
// accepted point lay.
extern double X_Coupe1;
extern double Y_Coupe1;
// The second cut point: the nearest offered point on the other side of the click. Never set
// while the first is unset.
extern double X_Coupe2;
extern double Y_Coupe2;

// Gives both cut points their unset values: the start of one pass of the tool.
void Efface_Points_Coupe();

// How many cut points the pass found, as the tool counts them: 2 when X_Coupe2 is above
// -1000000000, else 1 when X_Coupe1 is above -500000000, else 0.
int64_t Nombre_Points_Coupe();

// Offers module point 1 (count 1), or module points 1 and 2 in this order (count 2; module
// point 2 is then copied into module point 1); count 0 offers nothing. An offered point P is
// judged by its direction from the click C:
// - the first accepted point becomes the first cut point;
// - with only the first set, P becomes the second cut point when its direction differs from
//   the first's by more than 0.1 radian (the other side of the click); otherwise it replaces
//   the first when strictly nearer to C;
// - with both set, P replaces the first when its direction is within 0.1 radian of the first's
//   and it is strictly nearer, else the second on the same terms; otherwise it is dropped.
// Directions are compared around the circle: two directions on either side of +x (just above 0
// and just below a full turn) are close, so that a (near-)horizontal line keeps its crossings
// on the side where they lie. Of two points at the same distance the one offered first stays.
void Sauve_Points_Coupe(int64_t count);

// The seven cut routines: the cut line first, the other object second. A point is on a segment
// when Point_In_Line accepts it with the tolerance 0.0001.

// Another line, or a composed line along its two defining points: their crossing, when it lies
// on both segments.
void DoDecoupe_Line(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Line>& other);

// A rectangle or an oval, turned by its angle: the (up to two) crossings of the cut line with
// its outline that lie on the cut line, the first then the second.
void DoDecoupe_Rect(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Rect>& rect);
void DoDecoupe_Oval(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Oval>& oval);

// An arc: the crossings with its curve, and with its two radii when it is filled, that lie on
// the cut line, in the order the arc crossing lists them.
void DoDecoupe_Arc(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Arc>& arc);

// A rounded rectangle: the crossings with its straight sides (those along x, then those along
// y, each where longer than 0.001) and with its four corner quarter-ellipses (when both corner
// diameters exceed 0.001), in that order. The pieces are those of the drawn outline: the
// diameters limited to the sides, and the whole built in the shape's own axes, so a turned
// rounded rectangle is cut where it is drawn.
void DoDecoupe_RRect(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_RRect>& rrect);

// A polygon (a Bezier curve along its sampled points) or a spline (along its computed curve,
// LocalPointsX / LocalPointsY): the crossings with each edge from point i to point i + 1, in
// order; no edge joins the last point to the first.
void DoDecoupe_Polygon(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Polygon>& polygon);
void DoDecoupe_Spline(const vk::Ref<Objet_Line>& cut, const vk::Ref<Objet_Spline>& spline);

} // namespace Geometrie
