#pragma once

// What the two polyline entities (LWPOLYLINE and POLYLINE) share: a list of vertices, each with
// the bulge of the segment that starts at it, is cut into pieces: every maximal run of straight
// segments becomes one line or polygon, every bulged segment one arc. A bulge is the tangent of a
// quarter of the arc's included angle, positive for an arc that runs counter-clockwise in the
// file; a bulge of 1 or -1 is a half circle, like any other bulge of its size.
//
// The vertices are in the reader's own values: drawing units with y turned over for the drawing,
// the file's values in a block. An extrusion of -1 mirrors every piece about the y axis; in a
// tilted plane (DXF_Plane.h) the runs go through the vertices seen from above and each arc is
// the part of an ellipse it is seen as.

#include "dxf/import/entities/DXF_EntityGroups.h"

#include <QPointF>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace DXF_Module {

struct DXF_Vertex {
    double x = 0;
    double y = 0;
    double bulge = 0; // of the segment from this vertex to the next
};

// The widths a polyline gives its segments, as its groups are read: the polyline's own (an
// LWPOLYLINE's 43; a POLYLINE's default start and end widths, 40 and 41 of its header) and each
// vertex's start and end width (40 and 41), a vertex that gives none taking the polyline's.
class DXF_Polyline_Widths {
public:
    void polyline(double width)
    {
        take(width, mPolyline);
        // A POLYLINE's start width then its end width; an LWPOLYLINE's one width is both.
        mDefault[mDefaultGiven == 0 ? 0 : 1] = std::isfinite(width) ? width : 0;
        if (mDefaultGiven++ == 0)
            mDefault[1] = mDefault[0];
    }
    void vertex(double width)
    {
        mLastGiven += 1;
        take(width, mLast);
        // Each vertex's own widths are kept once one of them is not 0: most polylines have none.
        if (mCount > 0 && (!mEach.empty() || (width != 0 && std::isfinite(width)))) {
            if (mEach.size() < mCount)
                mEach.resize(mCount, { NAN, NAN });
            mEach[mCount - 1][mLastGiven == 1 ? 0 : 1] = width;
        }
    }
    // The widths given next are those of the next vertex.
    void nextVertex()
    {
        mGiven += mLastGiven;
        take(mLast.least, mVertices);
        take(mLast.greatest, mVertices);
        mLastGiven = 0;
        mLast = Range();
        mCount += 1;
    }
    // A polyline of one width all along is drawn that wide where the lineweight is thinner: the
    // width is in the file's units, as its points are. The entity keeps the two apart as well, for
    // an insert of the block that holds the polyline to scale the one and not the other. The last
    // vertex of an open polyline starts no segment: its widths draw nothing. True for a tapered
    // polyline, whose width changes along it (some width above 0): it keeps the lineweight's, and
    // its widths make the filled outline DXF_Make_Tapered draws.
    bool apply(DXF_Entity& entity, size_t vertices, bool closed) const;
    // The start and end widths of the segment that starts at vertex i, in the file's units: the
    // vertex's own, else the polyline's.
    std::array<double, 2> segment(size_t i) const
    {
        std::array<double, 2> w = mDefault;
        if (i < mEach.size()) {
            for (size_t k = 0; k < 2; ++k)
                if (std::isfinite(mEach[i][k]))
                    w[k] = mEach[i][k];
        }
        return w;
    }

private:
    struct Range {
        double least = INFINITY, greatest = -INFINITY;
    };
    static void take(double width, Range& range);
    Range mPolyline, mVertices, mLast; // the vertices before the last one, and the last one
    size_t mGiven = 0, mLastGiven = 0;
    std::array<double, 2> mDefault { 0, 0 };
    size_t mDefaultGiven = 0;
    std::vector<std::array<double, 2>> mEach; // per vertex, NaN for a width not given
    size_t mCount = 0; // the vertices begun
};

// How a polyline's pieces are made.
struct DXF_PieceStyle {
    // LWPOLYLINE: a run of two points is a polygon too, and the run's object comes before the
    // arc that follows it. POLYLINE: a run of two points is a line, and the arc comes first.
    bool polylineRecords = false;
};

// Makes the pieces of the vertex list, in order, for the entity (its width, colour, layer, line
// type, extrusion and target). In the drawing, an entity that names no line type (or by layer)
// gives every piece its layer's.
void DXF_Make_Pieces(
    DXF_Entity& entity, const std::vector<DXF_Vertex>& vertices, const DXF_PieceStyle& style);

// Makes one run of straight segments, vertices first to last, as a line (two points, when
// `lineForTwo`) or a polygon.
void DXF_Make_Run(
    DXF_Entity& entity, const std::vector<DXF_Vertex>& vertices, size_t first, size_t last, bool lineForTwo);

// The arc of the bulged segment from p0 to p1.
void DXF_Make_Bulge_Arc(DXF_Entity& entity, const DXF_Vertex& p0, const DXF_Vertex& p1);

// The filled outline of a tapered polyline (DXF_Polyline_Widths::apply): each segment of some width
// a filled polygon between the edges its widths make, growing or shrinking evenly from its start
// width to its end width (a bulged segment's edges follow its arc, inside and outside), the
// corners of two segments met where their edges meet; the segments of no width the pieces
// DXF_Make_Pieces makes of them. The vertices as DXF_Make_Pieces takes them.
void DXF_Make_Tapered(DXF_Entity& entity, const std::vector<DXF_Vertex>& vertices,
    const DXF_Polyline_Widths& widths, const DXF_PieceStyle& style);

// A filled polygon through the points (the reader's own values, seen from above), line and fill in
// the entity's colour, as a SOLID is made.
void DXF_Make_Filled(DXF_Entity& entity, const std::vector<QPointF>& points);

// A polygon through the given points, x multiplied by the extrusion: through the drawing's
// creation call (then given its other points) or built for the block.
std::shared_ptr<Objet_Dessin> DXF_New_Polygon(DXF_Entity& entity, size_t count, double x0, double y0);

} // namespace DXF_Module
