#pragma once

// The arc flattened into what draws it, on screen and into a PDF page alike: the sector polygon
// in the fill colour and the open curve polygon in the line style with the arc's arrow heads.
//
// Each is the converter's polygon (Geometrie::DoConvertArcToPolygon) of a copy of the arc made
// by its copy constructor and stripped of what that polygon must not carry, so that an arc looks
// exactly like the point list it turns into when converted or exported. The polygons are
// temporary: they belong to no drawing and are never selected (a copy never is), so drawing them
// never shows handles. They take the arc's colour indices together with its custom colour
// texts, and dash patterns and arrow heads of their own.
//
// A damaged arc (no sweep or no vertical radius) raises OutOfBoundsException before anything is
// copied, so that the drawing reports it once under its own tag. An arc whose curve cannot be
// sampled (a value that is no number) gives no polygon: there is nothing to draw.

#include "platform/base/Ref.h"

#include <cstdint>

class Objet_Arc;
class Objet_Polygon;

namespace vk {
class Graphics;
class PdfKit;
} // namespace vk

// The sector: the curve from start to end, the centre and the first point again, filled in the
// fill colour and opacity and stroked at width 0 in that colour too, so that the radii show only
// as the edge of the fill. No dash, no heads, no pattern.
// With a zoom above 0, the curve is flattened only as finely as a drawing at that zoom can show
// (a quarter of a pixel from the true curve); with Aplatissement_Grossier as coarsely as the
// converter's largest step goes, for a polygon that draws along the exact curve and shows none
// of its points; without, as the converter flattens it.
inline constexpr double Aplatissement_Grossier = -1;
vk::Ref<Objet_Polygon> Secteur_Arc(const Objet_Arc& arc, double zoom = 0);

// The open curve from start to end (no radii, even for a filled arc) in the arc's line colour,
// opacity, width and dash, carrying copies of the arc's heads: the polygon lays them at the
// curve's ends, along the first and last flattened segments, with the curve's pen. No pattern.
vk::Ref<Objet_Polygon> Contour_Arc(const Objet_Arc& arc, double zoom = 0);

// The open curve on screen (zoom above 0) of an arc without heads, hatch or texture, drawn
// straight from its flattened points: the pixels of Contour_Arc's polygon, without the copy and
// the polygon. False, drawing nothing, for any other arc, which Contour_Arc's polygon draws. A
// damaged arc raises OutOfBoundsException as Contour_Arc does; other errors reach the caller.
bool Trace_Courbe_Directe(
    Objet_Arc& arc, vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth);

// The arc on a PDF page (pdf given) or on paper (pdf nullptr): the sector, its hatch or texture
// and the open curve with its heads, the sector and the curve along the exact curve of the
// ellipse (Objet_Polygon::Courbe_PDF), so that the page holds curves. No handles. Errors reach
// the caller.
void Trace_Arc_Courbe(Objet_Arc& arc, vk::Graphics& g, vk::PdfKit* pdf, int64_t dx, int64_t dy, double zoom,
    bool zoomLineWidth);
