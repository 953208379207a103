#pragma once

// Hatch and texture lines, module Module1: the pattern segments that fill a hatched or textured
// shape. A shape lays its pattern over its axis-parallel bounding box with one of the two
// generators (a hatch when it has one, otherwise its texture), then cuts the list down to its
// outline with the clipping routine of its kind, and draws or keeps what remains.
//
// The segments are TLine values in drawing units. The generators build a fresh list at each call
// and read nothing but their arguments; the clipping routines change the list they are given.

#include "model/styles/TTexture.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QPointF>

class Objet_Arc;
class Objet_Oval;
class Objet_Rect;
class THachure;

namespace Module1 {

// The hatch's two line families over the box (xmin, ymin)-(xmax, ymax), its four spacings
// multiplied by the scale (never its angles): all of family 1 (Angle1, Space1, Space2), then
// family 2 (Angle2, Space3, Space4). A family whose first spacing is not above 0 adds nothing;
// a second spacing above 0 pairs the lines. Each line is a chord of the box at a perpendicular
// distance a, a + b, 2a + b ... from the start corner; a family whose folded angle rounds to 0
// or 90 degrees is drawn exactly horizontal or vertical. An error is logged with
// "Module1:do_HachureRect" and gives an empty list.
vk::Array<TLine> do_HachureRect(
    double xmin, double ymin, double xmax, double ymax, const vk::Ref<THachure>& hatch, double scale);

// The texture's tile repeated over the box: its steps and pattern lines multiplied by the scale,
// column by column from xmin, row by row from ymin within a column, one column and one row past
// the box. Empty when a step or an extent of the box is not above 0. An error is logged with
// "Module1:do_TextureRect" and gives an empty list.
vk::Array<TLine> do_TextureRect(
    double xmin, double ymin, double xmax, double ymax, const vk::Ref<TTexture>& texture, double scale);

// Cuts the segments to the arc's closed sector, in place: with dropInside false it keeps the
// pieces inside the sector, with true the pieces outside. A segment is cut at the crossings of
// its line with the sector's outline (the curve and both radii) that lie on it within the
// tolerance and not within the tolerance of either of its ends; a segment without such a
// crossing stays or goes whole, by the test of its first end. Shortened segments keep their
// place; further pieces are appended, those of later segments first. `unused` is not consulted.
// An error is logged with "Module1:do_CutTextureWithArc"; the changes made until then stay.
void do_CutTextureWithArc(
    vk::Array<TLine>& lines, const vk::Ref<Objet_Arc>& arc, bool dropInside, bool unused, double tolerance);

// Cuts the segments to the outline `points`, in place; an open outline is closed by an edge from
// its last point to its first. A segment that crosses no edge stays (the same element, in its
// place) or goes whole by the inside test of its middle: it goes when its middle is inside and
// dropInside is set, or outside and dropInside is not. A crossing segment is replaced by its
// pieces between successive crossings, appended at the end of the list, each judged by its
// middle: an inside piece is kept unless dropInside, an outside one unless dropOutside. Flat
// edges (ends closer than 0.001 in y) are first tilted slightly on a copy of the outline, so
// that horizontal hatch lines never run along an edge. `unused` is not consulted. An error is
// logged with "Module1:do_CutTextureWithPolygon"; the changes made until then stay.
void do_CutTextureWithPolygon(vk::Array<TLine>& lines, const vk::Array<QPointF>& points, bool dropInside,
    bool dropOutside, double unused);

// Cuts the segments to the rectangle turned by its angle, in place, through the crossings of each
// segment's whole line with the outline (C1, C2 as Intersection_Ligne_Rect reports them) and the
// inclusive point test. A segment with both ends inside stays (dropInside false) or goes
// (dropInside true) without any crossing computed; one whose line misses goes when dropOutside is
// set. Keeping the inside: a segment whose crossings lie within the tolerance of its two ends
// stays as it is; one with both ends outside becomes C1 to C2 when both crossings lie on it and
// goes otherwise; an outside end moves to C1 when C1 lies on the segment, else to C2. Dropping
// the inside: the inside end moves to that crossing instead, and a segment with both ends outside
// and both crossings on it keeps the piece from P1 to the nearer crossing while the piece from the
// farther crossing to P2 is appended. An error is logged with "Module1:do_CutTextureWithRect";
// the changes made until then stay.
void do_CutTextureWithRect(vk::Array<TLine>& lines, const vk::Ref<Objet_Rect>& rect, bool dropInside,
    bool dropOutside, double tolerance);

// The same for the ellipse inscribed in the oval's box, turned by its angle; the crossing comes
// first, so a line that misses or only touches the ellipse (a tangent vertical in its axes counts
// as crossing twice at the touching point) goes when dropOutside is set. Keeping the inside: both
// ends inside stays; both crossings on the segment make it C1 to C2; none goes; a single one
// replaces P2 when P1 is inside and P1 otherwise. Dropping the inside: both ends inside goes; one
// end inside moves to the crossing nearer the outside end; both outside with both crossings on
// the segment splits as for the rectangle. Logged with "Module1:do_CutTextureWithOval".
void do_CutTextureWithOval(vk::Array<TLine>& lines, const vk::Ref<Objet_Oval>& oval, bool dropInside,
    bool dropOutside, double tolerance);

// More lines than this in one pattern would freeze the program for a near-invisible result
// (a spacing or a step far below a drawing unit over a large box): the generators then give an
// empty list, and the shape shows no pattern.
inline constexpr double Nb_Max_Lignes_Motif = 2'000'000;

} // namespace Module1
