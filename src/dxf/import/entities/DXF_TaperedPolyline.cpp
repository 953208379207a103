// The filled outline of a polyline whose width changes along it (DXF_Make_Tapered): an arrow
// drawn as a polyline, a donut of two bulged segments, a closed outline of tapered sides.

#include "dxf/import/entities/DXF_PolylinePieces.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace DXF_Module {

namespace {

// The two edges of one wide segment, from its start to its end, in the file's orientation (y up).
struct Edges {
    std::vector<QPointF> left, right;
    QPointF end; // the segment's end vertex
    double width = 0; // the greater of its two widths
};

Edges straightEdges(QPointF q0, QPointF q1, double w0, double w1)
{
    const QPointF d = q1 - q0;
    const double length = std::hypot(d.x(), d.y());
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    Edges edges;
    edges.left = { q0 + across * (w0 / 2), q1 + across * (w1 / 2) };
    edges.right = { q0 - across * (w0 / 2), q1 - across * (w1 / 2) };
    return edges;
}

// A bulged segment: its edges are arcs about the segment's centre, the width changing evenly
// with the angle, in steps of at most a tenth of a radian.
Edges arcEdges(QPointF q0, QPointF q1, double bulge, double w0, double w1)
{
    const QPointF d = q1 - q0;
    const double chord = std::hypot(d.x(), d.y());
    const double sweep = 4 * std::atan(bulge); // counter-clockwise when positive
    const QPointF left(-d.y() / chord, d.x() / chord);
    const QPointF centre = (q0 + q1) / 2 + left * (chord / 2 / std::tan(sweep / 2));
    const double r = chord / 2 / std::abs(std::sin(sweep / 2));
    const double a0 = std::atan2(q0.y() - centre.y(), q0.x() - centre.x());
    const double turn = sweep > 0 ? 1 : -1; // the left edge lies inside a counter-clockwise arc
    const int steps = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / 0.1)), 2, 64);
    Edges edges;
    for (int j = 0; j <= steps; ++j) {
        const double t = static_cast<double>(j) / steps;
        const double a = a0 + sweep * t;
        const double w = w0 + (w1 - w0) * t;
        const QPointF u(std::cos(a), std::sin(a));
        edges.left.push_back(centre + u * std::max(0.0, r - turn * w / 2));
        edges.right.push_back(centre + u * std::max(0.0, r + turn * w / 2));
    }
    return edges;
}

// Where the line through p along d meets the one through q along e.
std::optional<QPointF> meet(QPointF p, QPointF d, QPointF q, QPointF e)
{
    const double den = d.x() * e.y() - d.y() * e.x();
    if (std::abs(den) < 1e-9)
        return std::nullopt;
    const QPointF w = q - p;
    return p + d * ((w.x() * e.y() - w.y() * e.x()) / den);
}

// Meets the edges of two consecutive wide segments at their common vertex, each side where its
// two edges' last and first pieces, drawn on, cross, unless that lies far beyond the widths (a
// corner folding back on itself).
void join(Edges& a, Edges& b)
{
    const double limit = 2 * std::max(a.width, b.width);
    for (const bool leftSide : { true, false }) {
        std::vector<QPointF>& ending = leftSide ? a.left : a.right;
        std::vector<QPointF>& starting = leftSide ? b.left : b.right;
        QPointF& from = ending.back();
        QPointF& to = starting.front();
        const std::optional<QPointF> at
            = meet(from, from - ending[ending.size() - 2], to, starting[1] - to);
        if (at && std::hypot(at->x() - a.end.x(), at->y() - a.end.y()) <= limit)
            from = to = *at;
    }
}

} // namespace

void DXF_Make_Tapered(DXF_Entity& e, const std::vector<DXF_Vertex>& v, const DXF_Polyline_Widths& widths,
    const DXF_PieceStyle& style)
{
    if (v.size() < 2)
        return;
    const double f = e.target.block ? 1 : -1; // the file's y is the target's times f
    const size_t segments = v.size() - 1;
    std::vector<std::optional<Edges>> wide(segments);
    for (size_t i = 0; i < segments; ++i) {
        const std::array<double, 2> w = widths.segment(i);
        const double w0 = std::max(0.0, e.xOf(w[0])), w1 = std::max(0.0, e.xOf(w[1]));
        const QPointF q0(v[i].x, f * v[i].y), q1(v[i + 1].x, f * v[i + 1].y);
        if (!(w0 > 0 || w1 > 0) || q0 == q1 || !std::isfinite(w0) || !std::isfinite(w1))
            continue;
        wide[i] = v[i].bulge == 0 ? straightEdges(q0, q1, w0, w1) : arcEdges(q0, q1, v[i].bulge, w0, w1);
        wide[i]->end = q1;
        wide[i]->width = std::max(w0, w1);
    }
    // Corners: between consecutive segments, and where the last one ends on the first one's start.
    for (size_t i = 1; i < segments; ++i)
        if (wide[i - 1] && wide[i])
            join(*wide[i - 1], *wide[i]);
    if (segments > 1 && v.front().x == v.back().x && v.front().y == v.back().y && wide.front() && wide.back())
        join(*wide.back(), *wide.front());

    // A point of an outline in the target's values, seen from above.
    const auto seen = [&](QPointF p) {
        if (e.tilted)
            return e.onPlane(p.x(), f * p.y(), e.elevation);
        return QPointF(p.x() * e.extrusion, f * p.y());
    };
    size_t i = 0;
    while (i < segments) {
        if (!wide[i]) {
            // A run of segments of no width: the pieces of its vertices.
            size_t j = i;
            while (j < segments && !wide[j])
                ++j;
            DXF_Make_Pieces(e, std::vector<DXF_Vertex>(v.begin() + i, v.begin() + j + 1), style);
            i = j;
            continue;
        }
        const Edges& edges = *wide[i];
        std::vector<QPointF> outline;
        outline.reserve(edges.left.size() + edges.right.size() + 1);
        for (const QPointF& p : edges.left)
            outline.push_back(seen(p));
        for (auto p = edges.right.rbegin(); p != edges.right.rend(); ++p)
            outline.push_back(seen(*p));
        outline.push_back(outline.front());
        DXF_Make_Filled(e, outline);
        ++i;
    }
}

} // namespace DXF_Module
