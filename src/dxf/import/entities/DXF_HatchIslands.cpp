#include "dxf/import/entities/DXF_HatchIslands.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DXF_Module {

namespace {

bool same(const QPointF& a, const QPointF& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// (b - a) × (p - a): above 0 when p lies on the left of the way from a to b.
double cross(const QPointF& a, const QPointF& b, const QPointF& p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

// Twice the signed area of the closed ring: above 0 when its inside lies on the left of its way.
double signedArea(const DXF_Outline& ring)
{
    double sum = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        const QPointF& a = ring[i];
        const QPointF& b = ring[(i + 1) % n];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

// The outline as a ring: no point twice in a row, and no closing point (the ring closes itself).
DXF_Outline ringOf(const DXF_Outline& outline)
{
    DXF_Outline ring;
    ring.reserve(outline.size());
    for (const QPointF& p : outline)
        if (ring.empty() || !same(p, ring.back()))
            ring.push_back(p);
    while (ring.size() > 1 && same(ring.back(), ring.front()))
        ring.pop_back();
    return ring;
}

void orient(DXF_Outline& ring, bool insideOnTheLeft)
{
    if ((signedArea(ring) > 0) != insideOnTheLeft)
        std::reverse(ring.begin(), ring.end());
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

struct Path {
    DXF_Outline ring;
    QPolygonF polygon;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    int64_t depth = 0; // how many paths it lies inside
    int64_t parent = -1; // the innermost of them
};

Path pathOf(const DXF_Outline& outline)
{
    Path path;
    path.ring = ringOf(outline);
    path.polygon = QPolygonF(QList<QPointF>(path.ring.begin(), path.ring.end()));
    const QRectF box = path.polygon.boundingRect();
    path.minX = box.left();
    path.maxX = box.right();
    path.minY = box.top();
    path.maxY = box.bottom();
    return path;
}

bool nearOutline(const QPointF& p, const DXF_Outline& ring, double tolerance)
{
    for (size_t i = 0, n = ring.size(); i < n; ++i)
        if (distanceToSegment(p, ring[i], ring[(i + 1) % n]) <= tolerance)
            return true;
    return false;
}

// Whether path a lies inside path b, as its first point off b's outline tells. Paths that share
// every point (the same path twice) lie inside neither.
bool liesInside(const Path& a, const Path& b)
{
    if (b.ring.size() < 3 || a.minX < b.minX || a.maxX > b.maxX || a.minY < b.minY || a.maxY > b.maxY)
        return false;
    const double tolerance = 1e-9 * std::max({ b.maxX - b.minX, b.maxY - b.minY, 1.0 });
    for (const QPointF& p : a.ring)
        if (!nearOutline(p, b.ring, tolerance))
            return b.polygon.containsPoint(p, Qt::OddEvenFill);
    return false;
}

void nest(std::vector<Path>& paths)
{
    std::vector<std::vector<size_t>> around(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].ring.size() < 3)
            continue;
        for (size_t j = 0; j < paths.size(); ++j)
            if (j != i && liesInside(paths[i], paths[j]))
                around[i].push_back(j);
        paths[i].depth = static_cast<int64_t>(around[i].size());
    }
    for (size_t i = 0; i < paths.size(); ++i)
        for (size_t j : around[i])
            if (paths[i].parent < 0 || paths[j].depth > paths[static_cast<size_t>(paths[i].parent)].depth)
                paths[i].parent = static_cast<int64_t>(j);
}

// Whether p lies in the triangle abc or on its sides, whichever way the triangle turns.
bool inTriangle(const QPointF& p, const QPointF& a, const QPointF& b, const QPointF& c)
{
    const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool below = d1 < 0 || d2 < 0 || d3 < 0;
    const bool above = d1 > 0 || d2 > 0 || d3 > 0;
    return !(below && above);
}

// Whether, seen from vertex j of the ring (inside on the left), p lies on the ring's inside side.
bool locallyInside(const DXF_Outline& ring, size_t j, const QPointF& p)
{
    const size_t n = ring.size();
    const QPointF& before = ring[(j + n - 1) % n];
    const QPointF& v = ring[j];
    const QPointF& after = ring[(j + 1) % n];
    const bool in = cross(before, v, p) >= 0;
    const bool out = cross(v, after, p) >= 0;
    return cross(before, v, after) >= 0 ? in && out : in || out;
}

// The vertex of the ring (inside on the left) that m, a point inside it, sees in plain sight: the
// ray from m to the left meets the ring first at a point i of an edge; the edge's left end p is
// in sight unless vertices of the ring lie in the triangle m, i, p, in which case the one of them
// nearest in angle to the ray is.
size_t bridgeEnd(const DXF_Outline& ring, const QPointF& m)
{
    const size_t n = ring.size();
    double reach = -std::numeric_limits<double>::infinity();
    size_t end = n;
    for (size_t i = 0; i < n; ++i) {
        const QPointF& a = ring[i];
        const QPointF& b = ring[(i + 1) % n];
        // A level edge: its ends are met on the edges beside it.
        if (a.y() == b.y() || m.y() < std::min(a.y(), b.y()) || m.y() > std::max(a.y(), b.y()))
            continue;
        const double x = a.x() + (m.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
        if (x <= m.x() && x > reach) {
            reach = x;
            end = a.x() < b.x() ? i : (i + 1) % n;
        }
    }
    if (end == n) {
        // m is not inside after all (a path that only touches its outer one): the nearest vertex.
        double nearest = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < n; ++i) {
            const double d = std::hypot(ring[i].x() - m.x(), ring[i].y() - m.y());
            if (d < nearest) {
                nearest = d;
                end = i;
            }
        }
        return end;
    }
    const QPointF hit(reach, m.y());
    const QPointF p = ring[end];
    double steepest = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < n; ++j) {
        const QPointF& v = ring[j];
        if (v.x() >= m.x() || v.x() < p.x() || !inTriangle(v, m, hit, p))
            continue;
        const double slope = std::abs(m.y() - v.y()) / (m.x() - v.x());
        if (locallyInside(ring, j, m) && (slope < steepest || (slope == steepest && v.x() > ring[end].x()))) {
            end = j;
            steepest = slope;
        }
    }
    return end;
}

// The outer ring with its holes joined in, closed by its first point: each hole, turned the other
// way round, from its leftmost point, bridged to the outline as it stands (the holes further
// left already in), so that no bridge crosses another hole.
DXF_Outline joined(DXF_Outline outer, std::vector<DXF_Outline> holes)
{
    const auto leftmost = [](const DXF_Outline& ring) {
        return static_cast<size_t>(std::min_element(ring.begin(), ring.end(),
                                       [](const QPointF& a, const QPointF& b) {
                                           return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
                                       })
            - ring.begin());
    };
    orient(outer, true);
    for (DXF_Outline& hole : holes)
        orient(hole, false);
    std::sort(holes.begin(), holes.end(),
        [&](const DXF_Outline& a, const DXF_Outline& b) { return a[leftmost(a)].x() < b[leftmost(b)].x(); });
    for (const DXF_Outline& hole : holes) {
        const size_t m = leftmost(hole);
        const size_t k = bridgeEnd(outer, hole[m]);
        DXF_Outline way;
        way.reserve(hole.size() + 2);
        for (size_t i = 0; i <= hole.size(); ++i)
            way.push_back(hole[(m + i) % hole.size()]);
        way.push_back(outer[k]);
        outer.insert(outer.begin() + static_cast<std::ptrdiff_t>(k) + 1, way.begin(), way.end());
    }
    outer.push_back(outer.front());
    return outer;
}

} // namespace

std::vector<DXF_Hatch_Fill> DXF_Hatch_Fills(
    const std::vector<DXF_Outline>& outlines, int64_t style, const std::vector<bool>& textBoxes)
{
    std::vector<Path> paths;
    paths.reserve(outlines.size());
    for (const DXF_Outline& outline : outlines)
        paths.push_back(pathOf(outline));
    nest(paths);
    const auto filled = [&](const Path& path) {
        switch (style) {
        case 1: // outer: the outermost level and its islands, nothing inside them
            return path.depth <= 1;
        case 2: // ignore: the outermost paths, whole
            return path.depth == 0;
        default:
            return true;
        }
    };
    std::vector<DXF_Hatch_Fill> fills;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!filled(paths[i]) || paths[i].depth % 2 != 0 || (i < textBoxes.size() && textBoxes[i]))
            continue;
        std::vector<DXF_Outline> holes;
        for (const Path& hole : paths)
            if (hole.parent == static_cast<int64_t>(i) && hole.depth == paths[i].depth + 1 && filled(hole))
                holes.push_back(hole.ring);
        if (holes.empty())
            fills.push_back({ outlines[i], false });
        else
            fills.push_back({ joined(paths[i].ring, std::move(holes)), true });
    }
    return fills;
}

} // namespace DXF_Module
