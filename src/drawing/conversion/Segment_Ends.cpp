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

bool before(int64_t row, int64_t column, int64_t otherRow, int64_t otherColumn)
{
    return std::tie(row, column) < std::tie(otherRow, otherColumn);
}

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
    meetings_[0].assign(n, 0);
    meetings_[1].assign(n, 0);
    remaining_ = static_cast<int64_t>(n);
    last_ = remaining_ - 1;
    if (!(tolerance_ > 0))
        return; // nothing meets
    filed_.reserve(2 * n);
    for (size_t r = 0; r < n; ++r)
        for (int32_t e = 0; e < 2; ++e) {
            const double x = segments_[r].x[e];
            const double y = segments_[r].y[e];
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            Filed f { 0, 0, x, y, static_cast<int32_t>(r), e };
            if (squareOf(x, y, f.row, f.column))
                filed_.push_back(f);
            else
                apart_.push_back(f);
        }
    std::sort(filed_.begin(), filed_.end(),
        [](const Filed& a, const Filed& b) { return before(a.row, a.column, b.row, b.column); });
    size_t room = 16;
    while (room < 2 * filed_.size())
        room *= 2;
    squares_.assign(room, Square { 0, 0, 0, 0 });
    mask_ = room - 1;
    for (size_t i = 0; i < filed_.size();) {
        size_t j = i + 1;
        while (j < filed_.size() && filed_[j].row == filed_[i].row && filed_[j].column == filed_[i].column)
            ++j;
        size_t slot = hashOf(filed_[i].row, filed_[i].column) & mask_;
        while (squares_[slot].count != 0)
            slot = (slot + 1) & mask_;
        squares_[slot]
            = { filed_[i].row, filed_[i].column, static_cast<uint32_t>(i), static_cast<uint32_t>(j - i) };
        i = j;
    }
    seen_.assign(filed_.size() + apart_.size(), 0);

    // Each end counts the other segments with an end that meets it: a segment meeting it by both
    // of its ends counts once.
    std::vector<int32_t> others;
    auto count = [&](const Filed& f) {
        others.clear();
        near(f.x, f.y, [&](size_t, const Filed& g) {
            if (g.rank != f.rank && Meet(f.x, f.y, g.x, g.y)
                && std::find(others.begin(), others.end(), g.rank) == others.end())
                others.push_back(g.rank);
        });
        meetings_[f.end][static_cast<size_t>(f.rank)] = static_cast<int32_t>(others.size());
    };
    for (const Filed& f : filed_)
        count(f);
    for (const Filed& f : apart_)
        count(f);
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
    auto visit = [&](size_t id, const Filed& f) {
        if (stays_[static_cast<size_t>(f.rank)])
            each(id, f);
    };
    int64_t row = 0;
    int64_t column = 0;
    if (squareOf(x, y, row, column)) {
        // An end meeting the point lies less than half a side from it on each axis: in the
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
                        visit(i, filed_[i]);
    } else {
        for (size_t i = 0; i < filed_.size(); ++i)
            visit(i, filed_[i]);
    }
    for (size_t j = 0; j < apart_.size(); ++j)
        visit(filed_.size() + j, apart_[j]);
}

int64_t Segment_Ends::Code(int64_t rank) const
{
    const int32_t first = meetings_[0][static_cast<size_t>(rank)];
    const int32_t second = meetings_[1][static_cast<size_t>(rank)];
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
    near(x, y, [&](size_t, const Filed& f) {
        if ((first < 0 || f.rank < first) && Meet(f.x, f.y, x, y))
            first = f.rank;
    });
    return first;
}

void Segment_Ends::Remove(int64_t rank)
{
    if (!Stays(rank))
        return;
    stays_[static_cast<size_t>(rank)] = 0;
    remaining_ -= 1;
    // Each end of another segment that meets either end of this one counts one meeting less.
    const Segment& gone = segments_[static_cast<size_t>(rank)];
    const uint32_t visit = ++visit_;
    for (int e = 0; e < 2; ++e)
        near(gone.x[e], gone.y[e], [&](size_t id, const Filed& f) {
            if (seen_[id] == visit)
                return;
            seen_[id] = visit;
            if (!Meet(f.x, f.y, gone.x[0], gone.y[0]) && !Meet(f.x, f.y, gone.x[1], gone.y[1]))
                return;
            const bool tight = Code(f.rank) == 2;
            meetings_[f.end][static_cast<size_t>(f.rank)] -= 1;
            if (tight && Code(f.rank) != 2)
                loose_.push(f.rank);
        });
}

} // namespace Conversion
