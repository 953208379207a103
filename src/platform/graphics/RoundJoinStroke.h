#pragma once

// The outline that the raster engine fills when it strokes a polyline with a solid pen of round
// joins and butt caps wider than a pixel, made with less work and filled to the same pixels.
//
// Qt's stroker offsets each segment by half the pen to either side and joins the offset segments
// at each corner: on the inner side through the corner itself, on the outer side by an arc whose
// Bezier pieces the fill then flattens into lines. Every join of it asks for several arc tangents,
// sines and cosines. The outline here takes the same steps in the same order with the same sums
// wherever a value reaches the fill, and skips the angles where it can tell their outcome from
// the segments' directions alone:
// - the test that sends a join through the corner is decided by the signs of a cross and a dot
//   product, and by Qt's own angles only where they lie too near its thresholds to tell;
// - a small arc within one quarter of the circle flattens into its end point alone; that point
//   lies within a thousandth of the half pen of the ideal one (the Bezier quarter circle's
//   error), and where the ideal point's 26.6 fixed-point place (the fill's grid) cannot round
//   otherwise within that distance, the ideal point goes in its place; elsewhere the end point
//   comes from a fit of Qt's arc ends over the directions (taken within 4e-6 of the half pen),
//   or, where that too lies near a change of place, is worked out as below, or is Qt's own;
// - any other arc whose directions lie away from the axes is worked out from them: its pieces'
//   points, which Qt makes from the angles through its quarter-circle cubic, come within about
//   1e-12 of Qt's, and go in where each lies safely in its 26.6 place;
// - the rest are Qt's own, taken from QPainterPath::arcTo, which makes its pieces with the sums
//   of the stroker; the two caps of an open subpath take Qt's angles too.
// The outline's elements are made first and then written into a path that polylines of as many
// points used before, in place where it holds the same kinds of elements. An outline on the
// surface skips the path: the fill turns a path into the corners of a polygon, its curves
// flattened into lines, before it scans it, and the outline hands it those corners straight,
// flattened by the fill's own halving of the curves. The two rings of a closed outline go as one
// polygon, joined by a bridge there and back, which leaves every cell of the fill as it was.
// The fill's grid is that of an anti-aliased picture whose transformation only moves: another
// surface, transformation or pen takes the painter's own stroke.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <span>
#include <vector>

namespace vk {

// How the subpath's points end.
enum class SubpathEnd {
    ClosedOntoStart, // then through the first point again, joined there (a polygon)
    AsGiven, // joined at the start where the last point comes back to it (a path)
    Open, // butt caps at both ends, even where they meet (a polyline)
};

// Makes in `outline` the stroke of the subpath through points[0 .. count - 1] with a pen `width`
// wide, round joins and butt caps, for an anti-aliased fill on a surface that moves it by `shift`.
// False where the outline cannot promise the pixels of Qt's own stroke (near repeats that a path
// would leave out): the caller strokes through the painter then.
bool RoundJoinOutline(const QPointF* points, qsizetype count, SubpathEnd end, double width, QPointF shift,
    QPainterPath& outline);
// The same in the one of `outlines` that polylines of `count` points take, reused: an outline of
// the same kinds of elements as the one that path holds takes the new places in its elements.
// The path made, or null where the outline cannot promise Qt's pixels.
QPainterPath* RoundJoinOutline(const QPointF* points, qsizetype count, SubpathEnd end, double width,
    QPointF shift, std::span<QPainterPath> outlines);

// What an outline is made in, kept by the caller for the next one so that outlines of many
// points (an oval's) allocate nothing: its elements, and the corners of the polygon it fills.
struct RoundJoinScratch {
    std::vector<QPainterPath::Element> elements;
    std::vector<QPointF> polygon;
    std::vector<std::size_t> ringStarts; // where each ring of the polygon starts
};

// What the fill of the outline takes: a path, or the corners of a polygon to fill with the
// winding rule; neither where the outline cannot promise Qt's pixels.
struct RoundJoinFill {
    const QPainterPath* path = nullptr;
    std::span<const QPointF> polygon;
};
// The same as the fill receives it: where the outline is one subpath (the stroke of an open
// polyline, or of one that does not come back to its start) whose curves all end inside
// `flatBox` (the surface, in the outline's coordinates), or two rings (a closed polyline's) that
// lie inside it, the corners the raster engine's fill makes of it, in the scratch's polygon: its
// points, and its curves flattened as the fill flattens them on a surface that only moves them
// (the fill takes a curve that ends outside the surface for a line), the rings one after the
// other, each back at its start, from the start of the first to that of the second and, by the
// polygon's own closing side, back. Filled as a polygon, they make the path's pixels without the path. Any
// other outline is a path of `outlines`, as above.
RoundJoinFill RoundJoinOutline(const QPointF* points, qsizetype count, SubpathEnd end, double width,
    QPointF shift, std::span<QPainterPath> outlines, const QRectF& flatBox, RoundJoinScratch& scratch);

// The outlines of several open subpaths, the points of each running from the end of the one
// before (or 0) to its entry in `ends`, one after the other, as the fill receives the stroke of a
// dashed pen's dashes (DashWalk.h) and fills them at once: the corners of one polygon where every
// ring lies inside `flatBox`, as above, else the path `outline`. Neither where an outline cannot
// promise Qt's pixels or a subpath comes back to its start.
RoundJoinFill RoundJoinOutlines(const QPointF* points, std::span<const qsizetype> ends, double width,
    QPointF shift, QPainterPath& outline, const QRectF& flatBox, RoundJoinScratch& scratch);

} // namespace vk
