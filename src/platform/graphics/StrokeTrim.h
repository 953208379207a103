#pragma once

// A path of straight segments cut down to what a solid stroke of it can show in an area: a
// stroke that a clip confines to a strip of a picture then builds no joins and rasterises no
// outline beyond the strip.
//
// The area is in the path's coordinates, already widened by how far the stroke stands out of
// its segments (a join or cap, and the anti-aliased fringe). A segment is kept when its box meets
// the area, and so is each neighbour of a kept segment; the others are left out. Every join and
// cap that can reach into the area then lies between the same two segments as before, and the
// new ends that the cuts make lie at points of left-out segments, beyond the area's reach: within
// the area the stroke covers the very same pixels. A subpath closed onto its start stays joined
// there. Dashes count their length from the start of the path: a dashed stroke cannot be cut.

#include <QPainterPath>
#include <QRectF>

namespace vk {

enum class StrokeTrim {
    Whole, // every segment may show: draw the path as it is
    Nothing, // no segment can show: nothing to draw
    Part, // `part` holds the segments that may show
};

// Cuts `path` down to `area`. A path holding curves is left whole.
StrokeTrim TrimStroke(const QPainterPath& path, const QRectF& area, QPainterPath& part);

} // namespace vk
