#pragma once

// What the program writes into its DXF files about its own objects beyond what the entities carry:
// extended data of the application "VORKANDA" (registered in the APPID table), attached to the
// entity written for the object. First, on any entity, layer or fill hatch, what its lineweight
// and colour number cannot give back:
//
//   1001 VORKANDA
//   1000 WIDTH     1040 the line width in points
//   1000 COLOUR    1071 the custom colour, red, green and blue
//   1000 PALETTE   1070 the palette colour whose number reads back as another
//   1000 SIZE      1040 a text's size that is not whole (its reader makes 1.39 times its height
//                  a whole size)
//   1000 BOX       1040 the width of a text's box where its lines would not give it back, 1040
//                  the reference width (group 41) it went out with, which must still be the
//                  MTEXT's for the width to be taken
//   1000 FONTPITCH 1040 the line-spacing factor (group 44) of a text whose lines follow its
//                  font's pitch, not the format's: while group 44 still holds it, the text comes
//                  back in its font's pitch
//   1000 WRAPS     1071 the check of the MTEXT's content, 1071 the order of each of its paragraph
//                  ends that is a soft wrap of the text's box (dxf/DXF_SoftWraps.h); the last
//                  of these values
//
// then, on the outline entity of a kind of the program's own (its LWPOLYLINE, CIRCLE or ELLIPSE),
// the kind and the values the entity lacks, in the file's coordinates:
//
//   1000 RECT      1010 corner 0, 1010 corner 1, 1040 angle (degrees)
//   1000 RRECT     1010 corner 0, 1010 corner 1, 1040 angle, 1040 diameter 1, 1040 diameter 2
//   1000 BEZIER    1010 each control entry
//   1000 SPLINE    1010 each defining point
//   1000 POLYGON   (nothing: a polygon that holds a hatch or texture)
//   1000 OVAL      1040 the angle (degrees) of an oval turned more than 45 degrees either way, which
//                  its ELLIPSE gives back as a turn within them (an oval that holds a hatch or
//                  texture names its kind without it when it is not turned so)
//   1000 ARC       1010 centre, 1040 radius x, radius y, start angle, sweep (degrees, the drawing's
//                  own): an elliptic arc, on its ELLIPSE, which readers take for a polygon
//
// and, for a shape holding a hatch or a texture, after its kind's values:
//
//   1000 HATCH     1040 angle 1, space 1, space 2, angle 2, space 3, space 4, hatch line width, scale
//   1000 TEXTURE   1040 scale, hatch line width, step x, step y, 1070 line count, 1040 x1 y1 x2 y2 each
//   1000 Texture<n>: the name of the block whose INSERT follows the entity and draws it.
//
// An object with arrows (a line, a point list, an arc) ends its data, on its LINE, LWPOLYLINE,
// ARC or ELLIPSE (after the application's name when it has no other data), with
//
//   1000 ARROWS    for the start, then the end: 1070 1 and the arrow (1070 type, 1040 length 1,
//                  length 2, angle, 1070 filled, 1070 count, 1040 step), or 1070 0 for none
//
// and every entity of the heads that follow it, which other readers draw, holds only
//
//   1000 HEAD
//
// The import gives the object its arrows and passes over the heads that follow it, which the
// arrows draw again; heads that follow no such object are read as what they are.
//
// The drawing itself has its data on the VPORT table's "*Active" entry, which comes right after the
// HEADER, where the import's pre-scan reads it before the options window opens:
//
//   1000 SCALE     1040 the drawing's scale N of 1 : N, which the coordinates went out at
//
// Every point is a 1010 group followed by its 1020 and 1030; the pattern's values are the
// object's own, in drawing units. The import rebuilds the object
// from these values only when the entity's geometry is still the one they give, and takes a
// width or colour only while the lineweight or colour number is still the one written with it.

#include <QByteArrayView>

namespace DXF_Module {

inline constexpr QByteArrayView DXF_Own_Application = "VORKANDA";

// The colour number of a text's white background: a near white, which no reader draws as the
// foreground colour 7 (black on a white page) over the text; its PALETTE 0 gives the program its
// white back.
inline constexpr int DXF_White_Background = 254;

} // namespace DXF_Module
