#pragma once

// The dashes of a dashed pen along a polyline, as the raster engine's dash stroker lays them
// before it strokes each one: the same walk along the segments with the same sums, so that each
// dash starts and ends at the very points Qt's does, and goes through the corners between.
//
// The stroker counts the pattern (at most its first 32 lengths, an even number of them, none
// below zero) and the offset in pen widths, keeps the offset within one round of the pattern,
// and walks on from segment to segment: a dash that runs past a corner goes on in the next
// segment as the same dash. Qt leaves out the dashes of a segment that lies wholly beyond the
// surface and strokes a pattern that would repeat too often as a solid line; the walk here
// declines such strokes, so that the caller leaves them to the painter.

#include <QPointF>

#include <span>
#include <vector>

namespace vk {

// The dashes one after the other: each the points from the end of the one before (or 0) to its
// entry in `ends`.
struct DashRuns {
    std::vector<QPointF> points;
    std::vector<qsizetype> ends;
};

// Lays into `runs` the dashes of the pattern (lengths in pen widths, dash and gap in turn),
// started `offset` pen widths into it, along points[0 .. count - 1] and, where `closed`, back to
// the first point. False where Qt would not lay them so: a pattern of fewer than two lengths or
// of no length, a segment of no length, or more than `maxRounds` rounds of the pattern along
// the polyline or any of its segments.
bool WalkDashes(const QPointF* points, qsizetype count, bool closed, std::span<const double> pattern,
    double offset, double width, double maxRounds, DashRuns& runs);

} // namespace vk
