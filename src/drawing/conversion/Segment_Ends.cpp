#include "drawing/conversion/Segment_Ends.h"

#include "geometry/core/Geometrie_Points.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Conversion {

namespace {

// Beyond this many squares from the origin the division no longer places an end in its square
// to within a fraction of one.
constexpr double Carres_Exacts = 1099511627776.0; // 2^40
// Half a square's side, and a little more: the reach of the tolerance in squares.
constexpr double Demi_Cote = 0.501;

size_t hashOf(int64_t row, int64_t column)
{
    uint64_t h = static_cast<uint64_t>(row) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(column);
    h *= 0xBF58476D1CE4E5B9ULL;
    return static_cast<size_t>(h ^ (h >> 31));
}

} // namespace

Segment_Ends::Segment_Ends(std::vector<Segment> segments, double tolerance)
    : segments_(std::move(segments))
    , tolerance_(tolerance)
    , side_(2 * tolerance)
{
    const size_t n = segments_.size();
    stays_.assign(n, 1);
    nodeOf_[0].assign(n, -1);
    nodeOf_[1].assign(n, -1);
    remaining_ = static_cast<int64_t>(n);
    last_ = remaining_ - 1;
    if (!(tolerance_ > 0))
        return; // nothing meets

    // The finite ends by their square (those too far out for one last), then by their place, and
    // at one place by their segment's rank: each run of one place is a node.
    struct End {
        bool apart;
        int64_t row;
        int64_t column;
        double x;
        double y;
        int32_t rank;
        int32_t end;
    };
    std::vector<End> ends;
    ends.reserve(2 * n);
    for (size_t r = 0; r < n; ++r)
        for (int32_t e = 0; e < 2; ++e) {
            End f { false, 0, 0, segments_[r].x[e], segments_[r].y[e], static_cast<int32_t>(r), e };
            if (!std::isfinite(f.x) || !std::isfinite(f.y))
                continue;
            f.apart = !squareOf(f.x, f.y, f.row, f.column);
            if (f.apart)
                f.row = f.column = 0;
            ends.push_back(f);
        }
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) {
        return std::tie(a.apart, a.row, a.column, a.x, a.y, a.rank)
            < std::tie(b.apart, b.row, b.column, b.x, b.y, b.rank);
    });
    ranks_.resize(ends.size());
    for (size_t i = 0; i < ends.size();) {
        size_t j = i;
        const auto index = static_cast<int32_t>(nodes_.size());
        for (; j < ends.size() && ends[j].x == ends[i].x && ends[j].y == ends[i].y; ++j) {
            ranks_[j] = ends[j].rank;
            nodeOf_[ends[j].end][static_cast<size_t>(ends[j].rank)] = index;
        }
        nodes_.push_back({ ends[i].x, ends[i].y, ends[i].row, ends[i].column, static_cast<uint32_t>(i),
            static_cast<uint32_t>(j - i), 0, 0 });
        filed_ += ends[i].apart ? 0 : 1;
        i = j;
    }

    size_t room = 16;
    while (room < 2 * filed_)
        room *= 2;
    squares_.assign(room, Square { 0, 0, 0, 0 });
    mask_ = room - 1;
    for (size_t i = 0; i < filed_;) {
        size_t j = i + 1;
        while (j < filed_ && nodes_[j].row == nodes_[i].row && nodes_[j].column == nodes_[i].column)
            ++j;
        size_t slot = hashOf(nodes_[i].row, nodes_[i].column) & mask_;
        while (squares_[slot].count != 0)
            slot = (slot + 1) & mask_;
        squares_[slot]
            = { nodes_[i].row, nodes_[i].column, static_cast<uint32_t>(i), static_cast<uint32_t>(j - i) };
        i = j;
    }
    seen_.assign(nodes_.size(), 0);

    // Each node counts the segments with an end that meets it, once each, however many of their
    // ends meet it.
    std::vector<uint32_t> counted(n, 0);
    for (size_t p = 0; p < nodes_.size(); ++p) {
        Node& node = nodes_[p];
        const auto visit = static_cast<uint32_t>(p + 1);
        near(node.x, node.y, [&](size_t q) {
            const Node& other = nodes_[q];
            if (!Meet(node.x, node.y, other.x, other.y))
                return;
            for (uint32_t i = other.first; i < other.first + other.count; ++i) {
                uint32_t& mark = counted[static_cast<size_t>(ranks_[i])];
                if (mark != visit) {
                    mark = visit;
                    node.meeting += 1;
                }
            }
        });
    }
    for (size_t r = 0; r < n; ++r)
        if (Code(static_cast<int64_t>(r)) != 2)
            loose_.push(static_cast<int64_t>(r));
}

bool Segment_Ends::Meet(double x1, double y1, double x2, double y2) const
{
    return Geometrie::Points_egal_A(x1, y1, x2, y2, tolerance_);
}

bool Segment_Ends::squareOf(double x, double y, int64_t& row, int64_t& column) const
{
    const double u = x / side_;
    const double v = y / side_;
    if (!(std::abs(u) <= Carres_Exacts && std::abs(v) <= Carres_Exacts))
        return false;
    row = static_cast<int64_t>(std::floor(v));
    column = static_cast<int64_t>(std::floor(u));
    return true;
}

const Segment_Ends::Square* Segment_Ends::square(int64_t row, int64_t column) const
{
    for (size_t slot = hashOf(row, column) & mask_;; slot = (slot + 1) & mask_) {
        const Square& found = squares_[slot];
        if (found.count == 0)
            return nullptr;
        if (found.row == row && found.column == column)
            return &found;
    }
}

template <class Each> void Segment_Ends::near(double x, double y, Each each) const
{
    if (!(tolerance_ > 0) || !std::isfinite(x) || !std::isfinite(y))
        return;
    int64_t row = 0;
    int64_t column = 0;
    if (squareOf(x, y, row, column)) {
        // A node meeting the point lies less than half a side from it on each axis: in the
        // square of the point or in the one next to it on the nearer side, with a margin far
        // above the rounding of the division.
        const double u = x / side_;
        const double v = y / side_;
        const auto from = [](double t) { return static_cast<int64_t>(std::floor(t - Demi_Cote)); };
        const auto to = [](double t) { return static_cast<int64_t>(std::floor(t + Demi_Cote)); };
        for (int64_t r = from(v); r <= to(v); ++r)
            for (int64_t c = from(u); c <= to(u); ++c)
                if (const Square* found = square(r, c))
                    for (uint32_t i = found->begin; i < found->begin + found->count; ++i)
                        each(static_cast<size_t>(i));
    } else {
        for (size_t i = 0; i < filed_; ++i)
            each(i);
    }
    for (size_t j = filed_; j < nodes_.size(); ++j)
        each(j);
}

int32_t Segment_Ends::others(int32_t node) const
{
    return node < 0 ? 0 : std::max(0, nodes_[static_cast<size_t>(node)].meeting - 1);
}

int64_t Segment_Ends::Code(int64_t rank) const
{
    const int32_t first = others(nodeOf_[0][static_cast<size_t>(rank)]);
    const int32_t second = others(nodeOf_[1][static_cast<size_t>(rank)]);
    if (first + second >= 2)
        return 2;
    return first == 1 ? 10 : second == 1 ? 11 : 0;
}

int64_t Segment_Ends::FirstLoose()
{
    // A segment's meetings only fall, so one that was loose stays so while it is there.
    while (!loose_.empty() && !Stays(loose_.top()))
        loose_.pop();
    return loose_.empty() ? -1 : loose_.top();
}

int64_t Segment_Ends::LastRemaining()
{
    while (last_ >= 0 && !Stays(last_))
        --last_;
    return last_;
}

int64_t Segment_Ends::FirstTouching(double x, double y)
{
    int64_t first = -1;
    near(x, y, [&](size_t q) {
        Node& node = nodes_[q];
        if (!Meet(node.x, node.y, x, y))
            return;
        while (node.cursor < node.count && !Stays(ranks_[node.first + node.cursor]))
            ++node.cursor;
        if (node.cursor < node.count) {
            const int64_t rank = ranks_[node.first + node.cursor];
            if (first < 0 || rank < first)
                first = rank;
        }
    });
    return first;
}

void Segment_Ends::Remove(int64_t rank)
{
    if (!Stays(rank))
        return;
    stays_[static_cast<size_t>(rank)] = 0;
    remaining_ -= 1;
    // Each node that meets either end of this segment counts one segment less. Only a node left
    // meeting two segments or fewer can leave one of its segments loose: at most three times.
    const uint32_t visit = ++visit_;
    for (int e = 0; e < 2; ++e) {
        const int32_t at = nodeOf_[e][static_cast<size_t>(rank)];
        if (at < 0)
            continue;
        const double x = nodes_[static_cast<size_t>(at)].x;
        const double y = nodes_[static_cast<size_t>(at)].y;
        near(x, y, [&](size_t q) {
            Node& node = nodes_[q];
            if (seen_[q] == visit || !Meet(node.x, node.y, x, y))
                return;
            seen_[q] = visit;
            node.meeting -= 1;
            if (node.meeting > 2)
                return;
            for (uint32_t i = node.first + node.cursor; i < node.first + node.count; ++i)
                if (Stays(ranks_[i]) && Code(ranks_[i]) != 2)
                    loose_.push(ranks_[i]);
        });
    }
}

} // namespace Conversion
