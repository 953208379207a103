#pragma once

// Clipping hatch and texture lines to a straight-edged outline, module Module1: the pattern of a
// polygon (and of the point-list shapes drawn as polygons) laid over its bounding box is cut
// down to the outline before it is kept and drawn.

#include "model/TTexture.h"
#include "platform/Array.h"

#include <QPointF>

namespace Module1 {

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

} // namespace Module1
