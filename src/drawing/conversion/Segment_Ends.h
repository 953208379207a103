#pragma once

// The ends of the segments that Convert to polygon joins, found by their place instead of by a
// walk over the whole selection, so that joining a selection costs about as much as reading it.
//
// Segments are known by their rank, their position in the selection when the index is made. Two
// ends meet as Geometrie::Points_egal_A says with the tolerance given. The ends are gathered by
// their place: all the ends at one point make one node, whatever their number (copies stacked in
// place share two nodes), and each node is filed in a square of a grid twice the tolerance wide,
// so that every node meeting a point lies in the point's own square or the next ones on its
// nearer sides (two a side, seldom three), whatever the rounding of the division; a node too far
// out for its square to be worked out exactly is kept apart and compared with every point asked,
// and an end that is no finite point meets nothing. Each node keeps the count of the segments
// still in the index with an end meeting it, brought up to date when one leaves: an end meets
// as many others as its node counts, less its own segment. So the work of the index is in the
// nodes that meet, never in the ends stacked on one of them.

#include <cstddef>
#include <cstdint>
#include <queue>
#include <vector>

namespace Conversion {

class Segment_Ends {
public:
    struct Segment {
        double x[2];
        double y[2];
    };

    Segment_Ends(std::vector<Segment> segments, double tolerance);

    int64_t Count() const { return static_cast<int64_t>(segments_.size()); }
    int64_t Remaining() const { return remaining_; }
    bool Stays(int64_t rank) const { return stays_[static_cast<size_t>(rank)] != 0; }
    const Segment& At(int64_t rank) const { return segments_[static_cast<size_t>(rank)]; }

    // Whether two points meet.
    bool Meet(double x1, double y1, double x2, double y2) const;
    // The meetings of the segment with the others still there, told as WDessin::NbSommetsCommuns
    // tells them: 0 none, 10 one at its first end only, 11 one at its second end only, 2 more.
    int64_t Code(int64_t rank) const;
    // The first segment still there whose code is not 2; -1 when every one meets at least two.
    int64_t FirstLoose();
    // The last segment still there; -1 when none is left.
    int64_t LastRemaining();
    // The first segment still there with an end meeting (x, y); -1 when none has one.
    int64_t FirstTouching(double x, double y);
    // Takes the segment out: it meets no other from now on.
    void Remove(int64_t rank);

private:
    // The ends at one point, with its place and the segments still there that meet it.
    struct Node {
        double x;
        double y;
        int64_t row; // its square, when it is filed in one
        int64_t column;
        uint32_t first; // its ends' segments in ranks_, in rank order
        uint32_t count;
        uint32_t cursor; // from first: none of the segments before it is still there
        int32_t meeting; // segments still there with an end meeting the point, its own ones too
    };
    // The run of nodes_ in one square, found through squares_ by its row and column.
    struct Square {
        int64_t row;
        int64_t column;
        uint32_t begin;
        uint32_t count; // 0: an empty slot of the table
    };
    const Square* square(int64_t row, int64_t column) const;
    // Calls `each(node)` for the index in nodes_ of every node that may meet (x, y), none twice.
    template <class Each> void near(double x, double y, Each each) const;
    bool squareOf(double x, double y, int64_t& row, int64_t& column) const;
    // How many other segments still there meet the end at that node (-1: no finite end).
    int32_t others(int32_t node) const;

    std::vector<Segment> segments_;
    double tolerance_;
    double side_;
    std::vector<char> stays_;
    std::vector<int32_t> nodeOf_[2]; // by rank, for each end
    std::vector<Node> nodes_; // the filed ones by row, then column; then those kept apart
    size_t filed_ = 0;
    std::vector<int32_t> ranks_;
    std::vector<Square> squares_; // open addressing, a power of two long
    size_t mask_ = 0;
    std::vector<uint32_t> seen_; // by node: the visit that last met it
    uint32_t visit_ = 0;
    int64_t remaining_ = 0;
    int64_t last_ = -1;
    std::priority_queue<int64_t, std::vector<int64_t>, std::greater<>> loose_;
};

} // namespace Conversion
