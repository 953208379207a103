#include "platform/graphics/StrokeColumns.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace vk {

namespace {

// The segments that must meet in a column for it to be drawn by its spans, and how far (in
// pixels) the stroke may reach past a span's ends there.
constexpr qsizetype MinColumnSegments = 4;
constexpr double Fringe = 1;
// The reaches (a segment in a column) the columns may take for each segment and each column,
// beyond which the exact stroke, which costs what the pixels do, is as quick.
constexpr qsizetype MaxReachesPerItem = 16;

struct Heights {
    double top = INFINITY;
    double bottom = -INFINITY;
    bool empty() const { return !(top <= bottom); }
    void take(double y0, double y1)
    {
        top = std::min(top, y0);
        bottom = std::max(bottom, y1);
    }
};

// The heights at which the upright line x = `x` meets the capsule of the segment p-q: the
// discs of its ends and the band between them.
Heights lineReach(QPointF p, QPointF q, double r, double x)
{
    Heights h;
    const auto disc = [&](QPointF c) {
        const double dx = x - c.x();
        const double h2 = r * r - dx * dx;
        if (h2 >= 0) {
            const double half = std::sqrt(h2);
            h.take(c.y() - half, c.y() + half);
        }
    };
    disc(p);
    disc(q);
    const QPointF d = q - p;
    const double length = std::hypot(d.x(), d.y());
    if (length > 0) {
        const double ux = d.x() / length;
        const double uy = d.y() / length;
        // Along the segment (x - p.x) ux + y' uy in [0, length], across it y' ux - (x - p.x) uy
        // in [-r, r], for y' = y - p.y.
        double lo = -INFINITY;
        double hi = INFINITY;
        const auto bound = [&](double a, double b, double least, double most) {
            if (b == 0) {
                if (a < least || a > most)
                    lo = INFINITY;
                return;
            }
            double y0 = (least - a) / b;
            double y1 = (most - a) / b;
            if (y0 > y1)
                std::swap(y0, y1);
            lo = std::max(lo, y0);
            hi = std::min(hi, y1);
        };
        bound((x - p.x()) * ux, uy, 0, length);
        bound(-(x - p.x()) * uy, ux, -r, r);
        if (lo <= hi)
            h.take(p.y() + lo, p.y() + hi);
    }
    return h;
}

// The reaches of every segment in the columns its capsule spans, within the columns asked, in
// scratch.sorted by column from scratch.columnStarts; false where they would be too many.
bool sortedReaches(const QPointF* points, qsizetype count, bool closed, double radius, int firstColumn,
    int lastColumn, StrokeColumnsScratch& scratch)
{
    const qsizetype segments = closed ? count : count - 1;
    const auto columnsOf = [&](qsizetype s) {
        const QPointF& p = points[s];
        const QPointF& q = points[(s + 1) % count];
        const double left = std::floor(std::min(p.x(), q.x()) - radius);
        const double right = std::floor(std::max(p.x(), q.x()) + radius);
        return std::pair(static_cast<int>(std::clamp<double>(left, firstColumn, lastColumn)),
            static_cast<int>(std::clamp<double>(right, firstColumn - 1, lastColumn - 1)));
    };
    qsizetype total = 0;
    for (qsizetype s = 0; s < segments; ++s) {
        const auto [from, to] = columnsOf(s);
        total += std::max(0, to - from + 1);
    }
    if (total > MaxReachesPerItem * (segments + (lastColumn - firstColumn)))
        return false;
    auto& reaches = scratch.reaches;
    reaches.clear();
    reaches.reserve(static_cast<size_t>(total));
    for (qsizetype s = 0; s < segments; ++s) {
        const auto [from, to] = columnsOf(s);
        if (from > to)
            continue;
        const QPointF& p = points[s];
        const QPointF& q = points[(s + 1) % count];
        Heights before = lineReach(p, q, radius, from);
        for (int c = from; c <= to; ++c) {
            const Heights after = lineReach(p, q, radius, c + 1.0);
            Heights whole;
            if (!before.empty() && !after.empty())
                whole = { std::max(before.top, after.top), std::min(before.bottom, after.bottom) };
            Heights reach = before;
            if (!after.empty())
                reach.take(after.top, after.bottom);
            for (const QPointF& end : { p, q })
                if (end.x() >= c && end.x() <= c + 1)
                    reach.take(end.y() - radius, end.y() + radius);
            if (!reach.empty())
                reaches.push_back(
                    { c, static_cast<int>(s), whole.top, whole.bottom, reach.top, reach.bottom });
            before = after;
        }
    }
    // By column.
    const int columns = lastColumn - firstColumn;
    auto& starts = scratch.columnStarts;
    starts.assign(static_cast<size_t>(columns) + 1, 0);
    for (const auto& r : reaches)
        ++starts[static_cast<size_t>(r.column - firstColumn) + 1];
    for (int c = 0; c < columns; ++c)
        starts[c + 1] += starts[c];
    auto& sorted = scratch.sorted;
    sorted.resize(reaches.size());
    {
        std::vector<int> next(starts.begin(), starts.end() - 1);
        for (const auto& r : reaches)
            sorted[static_cast<size_t>(next[r.column - firstColumn]++)] = r;
    }
    return true;
}

// The union of the heights the reaches cover from edge to edge, in order.
void wholeSpans(std::vector<StrokeColumnsScratch::Reach>::iterator begin,
    std::vector<StrokeColumnsScratch::Reach>::iterator end, std::vector<StrokeColumnsScratch::Span>& spans)
{
    std::sort(begin, end, [](const auto& a, const auto& b) { return a.wholeTop < b.wholeTop; });
    spans.clear();
    for (auto r = begin; r != end; ++r) {
        if (!(r->wholeTop <= r->wholeBottom))
            continue;
        if (!spans.empty() && r->wholeTop <= spans.back().bottom)
            spans.back().bottom = std::max(spans.back().bottom, r->wholeBottom);
        else
            spans.push_back({ r->wholeTop, r->wholeBottom, r->wholeTop, r->wholeBottom });
    }
}

} // namespace

bool StrokeColumns(const QPointF* points, qsizetype count, bool closed, double radius, int firstColumn,
    int lastColumn, StrokeColumnsScratch& scratch, std::vector<QRectF>& spans, std::vector<char>& exact)
{
    spans.clear();
    const qsizetype segments = closed ? count : count - 1;
    if (segments < 1 || !(radius > 0) || firstColumn >= lastColumn
        || !sortedReaches(points, count, closed, radius, firstColumn, lastColumn, scratch))
        return false;
    exact.assign(static_cast<size_t>(segments), 0);
    const int columns = lastColumn - firstColumn;
    const auto& reaches = scratch.reaches;
    const auto& starts = scratch.columnStarts;
    auto& sorted = scratch.sorted;
    bool anyColumn = false;
    auto& columnSpans = scratch.spans;
    // The segments that end an open polyline, whose caps the pen draws as it will: they go to
    // the exact stroke, and the spans hold none of their capsules, which would draw their caps
    // round.
    const auto endsLine = [&](int segment) { return !closed && (segment == 0 || segment == segments - 1); };
    for (int c = 0; c < columns; ++c) {
        const auto begin = sorted.begin() + starts[c];
        const auto end = sorted.begin() + starts[c + 1];
        if (begin == end)
            continue;
        // The reaches the spans take, before those of the ends.
        const auto spanned = std::partition(
            begin, end, [&](const StrokeColumnsScratch::Reach& r) { return !endsLine(r.segment); });
        bool drawn = spanned - begin >= MinColumnSegments;
        if (drawn) {
            wholeSpans(begin, spanned, columnSpans);
            // Every reach within a pixel of one span.
            for (auto r = begin; r != spanned && drawn; ++r) {
                const auto span = std::upper_bound(columnSpans.begin(), columnSpans.end(), r->top,
                    [](double y, const auto& s) { return y < s.top - Fringe; });
                drawn = span != columnSpans.begin() && r->bottom <= std::prev(span)->bottom + Fringe;
                if (drawn) {
                    auto& s = *std::prev(span);
                    s.reachTop = std::min(s.reachTop, r->top);
                    s.reachBottom = std::max(s.reachBottom, r->bottom);
                }
            }
        }
        if (!drawn) {
            for (auto r = begin; r != end; ++r)
                exact[static_cast<size_t>(r->segment)] = 1;
            continue;
        }
        anyColumn = true;
        // The fringe past a span's ends, which the stroke covers in part, half taken.
        const double x = firstColumn + c;
        for (const auto& s : columnSpans) {
            const double top = (s.top + s.reachTop) / 2;
            const double bottom = (s.bottom + s.reachBottom) / 2;
            spans.emplace_back(x, top, 1.0, bottom - top);
        }
    }
    if (!closed) {
        exact.front() = 1;
        exact.back() = 1;
    }
    // Worth it only where a segment that shows is left to the columns.
    bool spared = false;
    if (anyColumn)
        for (const auto& r : reaches)
            spared = spared || !exact[static_cast<size_t>(r.segment)];
    if (!spared)
        spans.clear();
    return spared;
}

bool WholeRows(const QPointF* points, qsizetype count, double radius, int firstColumn, int lastColumn,
    StrokeColumnsScratch& scratch, std::vector<std::pair<int, int>>& rows)
{
    rows.clear();
    if (count < 2 || !(radius > 0) || firstColumn >= lastColumn
        || !sortedReaches(points, count, true, radius, firstColumn, lastColumn, scratch))
        return false;
    const int columns = lastColumn - firstColumn;
    rows.assign(static_cast<size_t>(columns), { 0, 0 });
    for (int c = 0; c < columns; ++c) {
        wholeSpans(scratch.sorted.begin() + scratch.columnStarts[c],
            scratch.sorted.begin() + scratch.columnStarts[c + 1], scratch.spans);
        double longest = 0;
        for (const auto& s : scratch.spans) {
            const double top = std::ceil(s.top);
            const double bottom = std::floor(s.bottom);
            if (bottom - top > longest && std::abs(top) < 1e9 && std::abs(bottom) < 1e9) {
                longest = bottom - top;
                rows[static_cast<size_t>(c)] = { static_cast<int>(top), static_cast<int>(bottom) };
            }
        }
    }
    return true;
}

} // namespace vk
