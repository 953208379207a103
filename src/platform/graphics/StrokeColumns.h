#pragma once

// The stroke of a long polyline of round joins, on the screen, by the columns of pixels where
// its segments crowd: where many segments fall in each pixel column (a zig-zag of teeth finer
// than a pixel), the stroke covers each such column in a few spans, whole but within a pixel of
// their ends, and a span drawn as a rectangle a pixel wide shows what the stroke does there, up
// to the anti-aliasing of the pixel at each end.
//
// A solid pen of round joins strokes the union of its segments each with round caps (a capsule:
// the points within half the pen of the segment). A capsule meets a column's left and right
// edges in two intervals; the heights at which it covers the column from edge to edge are their
// common part, and the heights it reaches in the column lie within the hull of both and of its
// tops and bottoms that stand in the column. The column's whole spans are the union of the first;
// the column is drawn so only when every capsule's reach in it lies within a pixel of one of
// those spans, and when enough segments meet in it. Every segment that reaches a column not
// drawn so, or that ends the polyline (whose cap the pen may draw otherwise: the spans leave its
// capsule out), is left to the exact stroke: it takes its round joins with the segments that stay
// with it, and where one ends beside a segment drawn by the columns the join lies within that
// segment's capsule.
//
// The work is a few sums for each column each segment reaches: linear in the segments and in
// the pixels they span.

#include <QPointF>
#include <QRectF>

#include <utility>
#include <vector>

namespace vk {

// What the columns are worked out in, kept by the caller for the next outline.
struct StrokeColumnsScratch {
    struct Reach {
        int column;
        int segment;
        double wholeTop; // the heights covered from edge to edge; none where top > bottom
        double wholeBottom;
        double top; // the heights reached in the column
        double bottom;
    };
    std::vector<Reach> reaches;
    std::vector<Reach> sorted;
    std::vector<int> columnStarts;
    struct Span {
        double top;
        double bottom;
        double reachTop;
        double reachBottom;
    };
    std::vector<Span> spans;
};

// The stroke, with a pen of round joins `radius` (half its width) in device pixels, of the
// polyline through the device points (back to the first where `closed`, else with the pen's own
// caps at its ends), within the columns firstColumn <= x < lastColumn: into `spans`, the
// rectangles (a pixel wide) that draw it in the columns where its segments crowd; into `exact`,
// one flag for each segment (count for a closed polyline, else count - 1), set where the segment
// must be stroked exactly. A segment wholly outside the columns is neither. False, filling
// nothing, where no column is drawn so.
bool StrokeColumns(const QPointF* points, qsizetype count, bool closed, double radius, int firstColumn,
    int lastColumn, StrokeColumnsScratch& scratch, std::vector<QRectF>& spans, std::vector<char>& exact);

// The rows of pixels that the stroke of the closed polyline through the device points (with a pen
// of round joins `radius` in device pixels, as above) covers whole in each column firstColumn <=
// x < lastColumn: in `rows`, for each, the longest such run of rows, from its first to one past
// its last (none: equal). False, filling nothing, where the work would be too much.
bool WholeRows(const QPointF* points, qsizetype count, double radius, int firstColumn, int lastColumn,
    StrokeColumnsScratch& scratch, std::vector<std::pair<int, int>>& rows);

} // namespace vk
