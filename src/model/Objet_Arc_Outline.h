#pragma once

// The arc flattened into what draws it, on screen and into a PDF page alike: the points of its
// curve, the sector polygon in the fill colour, the open curve polygon in the line style with
// the arc's arrow heads.
//
// The polygons are temporary: they belong to no drawing and are never selected, so drawing them
// never shows handles. They take the arc's colour indices together with its custom colour
// texts, so that an arc in a custom colour keeps it wherever it is drawn.

#include "model/Objet_Arc.h"
#include "platform/Array.h"
#include "platform/Ref.h"

#include <cstdint>

class Objet_Polygon;

// The points of the arc's curve from its start to its end, in drawing units.
void Points_Courbe_Arc(const Objet_Arc& arc, vk::Array<double>& X, vk::Array<double>& Y);

// The sector through the curve's points X, Y, the centre and back to the first point: a filled
// polygon in the fill colour and opacity whose rim is stroked at width 0 in that colour too, so
// that the radii show only as the edge of the fill. No dash, no heads, no pattern.
vk::Ref<Objet_Polygon> Secteur_Arc(
    const Objet_Arc& arc, const vk::Array<double>& X, const vk::Array<double>& Y);

// The open curve through X, Y in the arc's line colour, opacity, width and dash (and its fill
// colour, unused: the curve is not filled), carrying the arc's heads: the polygon lays them at
// the curve's ends, along the first and last flattened segments, with the curve's pen.
vk::Ref<Objet_Polygon> Contour_Arc(
    const Objet_Arc& arc, const vk::Array<double>& X, const vk::Array<double>& Y);
