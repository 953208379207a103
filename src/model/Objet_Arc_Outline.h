#pragma once

// The arc flattened into what draws it, on screen and into a PDF page alike: the points of its
// curve, the sector polygon in the fill colour, the open curve polygon in the line style, the
// arrow heads laid at the curve's ends, and the path of its hatch or texture segments.
//
// The polygons are temporary: they belong to no drawing and are never selected, so drawing them
// never shows handles. They take the arc's colour indices together with its custom colour
// texts, so that an arc in a custom colour keeps it wherever it is drawn.

#include "geometry/Geometrie_EndDirections.h"
#include "model/Objet_Arc.h"
#include "model/TArrow.h"
#include "platform/Array.h"
#include "platform/Ref.h"

#include <cstdint>

class Objet_Polygon;
class Objet_Texture;

namespace vk {
class GraphicsPath;
}

// The points of the arc's curve from its start to its end, in drawing units.
void Points_Courbe_Arc(const Objet_Arc& arc, vk::Array<double>& X, vk::Array<double>& Y);

// The sector through the curve's points X, Y, the centre and back to the first point: a filled
// polygon in the fill colour and opacity whose rim is stroked at width 0 in that colour too, so
// that the radii show only as the edge of the fill. No dash, no heads, no pattern.
vk::Ref<Objet_Polygon> Secteur_Arc(
    const Objet_Arc& arc, const vk::Array<double>& X, const vk::Array<double>& Y);

// The open curve through X, Y in the arc's line colour, opacity, width and dash (and its fill
// colour, unused: the curve is not filled). It carries no heads: Pose_Fleches_Arc lays them.
vk::Ref<Objet_Polygon> Contour_Arc(
    const Objet_Arc& arc, const vk::Array<double>& X, const vk::Array<double>& Y);

// The segments of a hatch or texture area under the view, one subpath each.
vk::GraphicsPath Chemin_Segments(const Objet_Texture& motif, int64_t dx, int64_t dy, double zoom);

// Lays the arc's heads at the two ends of its flattened curve X, Y: draw(head, x, y, direction)
// with the end under the view and the direction pointing from that end into the curve along the
// first or last flattened segment; the curve runs on under the heads. A curve of a single point
// (a sweep of 0) has no direction and gets no head.
//
// PENDING: the polygon lays its own heads once the polygon objects are built; the curve polygon
// could then carry the arc's heads instead of the arc laying them here.
template <class DrawHead>
void Pose_Fleches_Arc(const Objet_Arc& arc, const vk::Array<double>& X, const vk::Array<double>& Y,
    int64_t dx, int64_t dy, double zoom, DrawHead&& draw)
{
    const int64_t n = X.LastIndex();
    if (n < 1)
        return;
    const auto ecranX = [&](int64_t i) { return (X(i) + static_cast<double>(dx)) * zoom; };
    const auto ecranY = [&](int64_t i) { return (Y(i) + static_cast<double>(dy)) * zoom; };
    if (arc.FlecheD)
        draw(*arc.FlecheD, ecranX(0), ecranY(0), Geometrie::Angle_Tangente_Points(X, Y, true));
    if (arc.FlecheF)
        draw(*arc.FlecheF, ecranX(n), ecranY(n), Geometrie::Angle_Tangente_Points(X, Y, false));
}
