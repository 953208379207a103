// Polyface meshes: a POLYLINE whose VERTEX records are first the mesh's points, then its face
// records, each naming up to four corners by their 1-based vertex numbers (a negative number:
// the edge that starts at that corner is invisible).
//
// A face with a fourth corner becomes a closed polygon of its own, in face order. The visible
// edges of the other faces are recorded (a->b, b->c, c->a for a triangle, in each face's own
// order, a shared edge once per face) and joined end to end: a chain starts with the first
// edge left, and grows at its end by passes over the remaining edges from the last down, joining
// each edge that touches the end (its first vertex tested first); when a pass joins nothing the
// chain becomes one polygon and the next chain starts, until no edge is left. Indexes of the
// edges that touch each vertex let each join be found without walking the whole list, so a mesh
// of many faces reads in time proportional to its edges (times a logarithm).
//
// A vertex number that names no point is left out of a chain; a face whose first corner names
// no point is left out (in a block, any corner that names none).

#include "dxf/import/entities/DXF_Polyline.h"

#include "dxf/import/entities/DXF_EntityGroups.h"
#include "model/object/Objet_Dessin.h"

#include <cstdlib>
#include <limits>
#include <set>
#include <unordered_map>

namespace DXF_Module {

namespace {

struct Edge {
    int64_t vertex1 = 0;
    int64_t vertex2 = 0;
};

struct Point {
    double x, y;
};

// A polygon through the points, in the drawing (its layer's line type when the polyline names
// none) or in the block.
void makePolygon(DXF_Entity& e, const std::vector<Point>& points)
{
    if (points.size() < 2)
        return;
    const auto polygon = DXF_New_Polygon(e, points.size(), points[0].x, points[0].y);
    double* X = polygon->LPointsX.data();
    double* Y = polygon->LPointsY.data();
    for (size_t i = 1; i < points.size(); ++i) {
        X[i] = points[i].x * e.extrusion;
        Y[i] = points[i].y;
    }
    DXF_Finish_Object(*polygon, e.layer, e.lineType, !e.target.block, e.lineTypeScale);
    if (e.target.block)
        DXF_Store(e, polygon);
    else
        polygon->Min_Max();
}

class Chains {
public:
    explicit Chains(std::vector<Edge> edges)
        : mEdges(std::move(edges))
        , mRemoved(mEdges.size(), false)
        , mLeft(mEdges.size())
    {
        mTouching.reserve(mEdges.size());
        for (size_t i = 0; i < mEdges.size(); ++i) {
            mTouching[mEdges[i].vertex1].insert(static_cast<int64_t>(i));
            mTouching[mEdges[i].vertex2].insert(static_cast<int64_t>(i));
        }
    }

    // The next chain of vertex numbers; empty once every edge is used.
    std::vector<int64_t> next()
    {
        std::vector<int64_t> chain;
        if (mLeft == 0)
            return chain;
        while (mRemoved[mFirst])
            ++mFirst;
        chain.push_back(mEdges[mFirst].vertex1);
        chain.push_back(mEdges[mFirst].vertex2);
        remove(static_cast<int64_t>(mFirst));
        bool joined = true;
        while (mLeft > 0 && joined) {
            joined = false;
            int64_t below = std::numeric_limits<int64_t>::max(); // the pass goes down from here
            while (true) {
                const int64_t end = chain.back();
                const int64_t i = lastTouchingBelow(end, below);
                if (i < 0)
                    break;
                const Edge& edge = mEdges[static_cast<size_t>(i)];
                chain.push_back(edge.vertex1 == end ? edge.vertex2 : edge.vertex1);
                remove(i);
                joined = true;
                below = i;
            }
        }
        return chain;
    }

private:
    int64_t lastTouchingBelow(int64_t vertex, int64_t below) const
    {
        const auto it = mTouching.find(vertex);
        if (it == mTouching.end())
            return -1;
        const auto at = it->second.lower_bound(below);
        return at == it->second.begin() ? -1 : *std::prev(at);
    }

    void remove(int64_t i)
    {
        const Edge& edge = mEdges[static_cast<size_t>(i)];
        mTouching[edge.vertex1].erase(i);
        mTouching[edge.vertex2].erase(i);
        mRemoved[static_cast<size_t>(i)] = true;
        --mLeft;
    }

    std::vector<Edge> mEdges;
    std::vector<bool> mRemoved;
    size_t mLeft;
    size_t mFirst = 0;
    std::unordered_map<int64_t, std::set<int64_t>> mTouching;
};

} // namespace

void DXF_Make_Polyface_Mesh(DXF_Entity& e, const DXF_PolylineRecords& records)
{
    const std::vector<DXF_Vertex>& points = records.points;
    const auto count = static_cast<int64_t>(points.size());
    const auto named = [&](int64_t n) { return n >= 1 && n <= count; };
    const auto at = [&](int64_t n) { return Point { points[n - 1].x, points[n - 1].y }; };

    std::vector<Edge> edges;
    edges.reserve(records.faces.size() * 3);
    std::vector<Point> polygon;
    for (const std::array<int64_t, 4>& f : records.faces) {
        if (f[3] > 0) {
            if (!named(f[0]) || (e.target.block && !(named(f[1]) && named(f[2]) && named(f[3]))))
                continue;
            // A corner that names no point repeats the one before it.
            polygon.assign(1, at(f[0]));
            for (int o = 1; o < 4; ++o)
                polygon.push_back(named(f[o]) ? at(f[o]) : polygon.back());
            polygon.push_back(polygon.front());
            makePolygon(e, polygon);
            continue;
        }
        for (int o = 0; o < 3; ++o) {
            if (f[o] <= 0)
                continue;
            const bool closesFace = o == 2 || f[o + 1] == 0;
            edges.push_back({ f[o], std::abs(closesFace ? f[0] : f[o + 1]) });
        }
    }
    // A single visible edge makes nothing.
    if (edges.size() < 2)
        return;
    Chains chains(std::move(edges));
    for (std::vector<int64_t> chain = chains.next(); !chain.empty(); chain = chains.next()) {
        polygon.clear();
        for (const int64_t n : chain)
            if (named(n))
                polygon.push_back(at(n));
        makePolygon(e, polygon);
    }
}

} // namespace DXF_Module
