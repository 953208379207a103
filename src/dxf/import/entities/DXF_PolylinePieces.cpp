// The pieces of a polyline: straight runs and the arcs of bulged segments.

#include "dxf/import/entities/DXF_PolylinePieces.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"

#include <algorithm>
#include <cmath>

namespace DXF_Module {

void DXF_Polyline_Widths::take(double width, Range& range)
{
    if (!std::isfinite(width))
        return;
    range.least = std::min(range.least, width);
    range.greatest = std::max(range.greatest, width);
}

bool DXF_Polyline_Widths::apply(DXF_Entity& entity, size_t vertices, bool closed) const
{
    Range all = mVertices;
    size_t given = mGiven;
    if (closed || vertices < 2) {
        take(mLast.least, all);
        take(mLast.greatest, all);
        given += mLastGiven;
    } else {
        vertices -= 1;
    }
    if (given < 2 * vertices) {
        // The polyline's width, 0 when it gives none.
        take(mPolyline.least <= mPolyline.greatest ? mPolyline.least : 0.0, all);
        take(mPolyline.least <= mPolyline.greatest ? mPolyline.greatest : 0.0, all);
    }
    if (all.least == all.greatest && all.least > 0) {
        entity.polylineWidth = all.least / DXF_Scale;
        entity.lineweightWidth = entity.width;
        entity.width = std::max(entity.width, entity.polylineWidth);
    }
    return all.least < all.greatest && all.greatest > 0;
}

namespace {

using Geometrie::Degres_Par_Radian;
using Geometrie::Tour;
constexpr double QuarterTurn = 1.5707963267949;

struct BulgeArc {
    double cx, cy, r;
    double a0, a1; // directions of the segment's ends seen from the centre, radians
    double sweep; // signed included angle, radians, in the drawing's orientation
};

// The arc of a bulged segment, the points in the drawing's orientation (y down from the file).
// `signedDistance` keeps the sign of the centre's distance from the chord (negative beyond a
// half circle, which puts the first guess on the far side); the check of the measured sweep
// then moves a guess on the wrong side of the chord across it.
BulgeArc bulgeArc(double x0, double y0, double x1, double y1, double b, bool signedDistance)
{
    const double q = std::atan(std::abs(b));
    const double h = Geometrie::Distance(x0, y0, x1, y1) * 0.5;
    double d = h / std::tan(2 * q);
    if (!signedDistance)
        d = std::abs(d);
    BulgeArc arc {};
    arc.sweep = b < 0 ? 4 * q : -4 * q;
    const double A = Geometrie::Angle2Pt(x0, y0, x1, y1) - QuarterTurn;
    const double mx = (x0 + x1) * 0.5, my = (y0 + y1) * 0.5;
    arc.cx = mx + d * std::cos(A);
    arc.cy = my + d * std::sin(A);
    arc.a0 = Geometrie::Angle2Pt(arc.cx, arc.cy, x0, y0);
    arc.a1 = Geometrie::Angle2Pt(arc.cx, arc.cy, x1, y1);
    double D;
    if (arc.sweep > 0)
        D = arc.a1 > arc.a0 ? arc.a1 - arc.a0 : Tour + arc.a1 - arc.a0;
    else
        D = arc.a0 > arc.a1 ? arc.a1 - arc.a0 : arc.a1 - arc.a0 - Tour;
    if (std::round(10 * D) != std::round(10 * arc.sweep)) {
        arc.cx = mx - d * std::cos(A);
        arc.cy = my - d * std::sin(A);
        arc.a0 = Geometrie::Angle2Pt(arc.cx, arc.cy, x0, y0);
        arc.a1 = Geometrie::Angle2Pt(arc.cx, arc.cy, x1, y1);
    }
    arc.r = std::abs(h / std::sin(arc.sweep / 2));
    return arc;
}

// A polygon of the entity for `count` points, its point arrays in its own block with room for
// them when they are few (the usual closed rectangle has five, the closing point counted): no
// block of their own for the two arrays.
std::shared_ptr<Objet_Dessin> newPolygon(const DXF_Entity& e, size_t count)
{
    if (count <= Objet_Polygon::Points_Prevus)
        return DXF_New_Object<Objet_Polygon>(e);
    if (count <= 5)
        return DXF_New_Object<Objet_Polygon, 5>(e);
    if (count <= 8)
        return DXF_New_Object<Objet_Polygon, 8>(e);
    if (count <= 16)
        return DXF_New_Object<Objet_Polygon, 16>(e);
    return DXF_New_Object<Objet_Polygon>(e);
}

} // namespace

std::shared_ptr<Objet_Dessin> DXF_New_Polygon(DXF_Entity& e, size_t count, double x0, double y0)
{
    std::shared_ptr<Objet_Dessin> polygon;
    if (!e.target.block) {
        Module1::Dernier_Dessin->Add_Polygon(x0 * e.extrusion, y0, e.width, e.colour, e.hexColour, 0, QString(),
            false, false, false, false, 100, 100);
        polygon = DXF_Last_Object();
    } else {
        polygon = newPolygon(e, count);
        polygon->CFond = 0;
        polygon->isRempli = false;
    }
    polygon->LPointsX.ResizeTo(static_cast<int64_t>(count) - 1);
    polygon->LPointsY.ResizeTo(static_cast<int64_t>(count) - 1);
    polygon->LPointsX(0) = x0 * e.extrusion;
    polygon->LPointsY(0) = y0;
    return polygon;
}

void DXF_Make_Run(DXF_Entity& e, const std::vector<DXF_Vertex>& v, size_t first, size_t last, bool lineForTwo)
{
    const bool inDrawing = !e.target.block;
    const double s = e.extrusion;
    if (lineForTwo && last == first + 1) {
        if (inDrawing) {
            Module1::Dernier_Dessin->Add_Line(v[first].x * s, v[first].y, v[last].x * s, v[last].y, e.width,
                e.colour, e.hexColour, false, false, false, 100);
            DXF_Finish_Object(*DXF_Last_Object(), e.layer, e.lineType, true, e.lineTypeScale);
            return;
        }
        auto line = DXF_New_Object<Objet_Line>(e);
        line->LPointsX(0) = v[first].x * s;
        line->LPointsY(0) = v[first].y;
        line->LPointsX(1) = v[last].x * s;
        line->LPointsY(1) = v[last].y;
        DXF_Finish_Object(*line, e.layer, e.lineType, false, e.lineTypeScale);
        DXF_Store(e, line);
        return;
    }
    const size_t count = last - first + 1;
    std::shared_ptr<Objet_Dessin> polygon;
    if (inDrawing && !lineForTwo) {
        // The lightweight polyline's runs are built like a block's and appended to the drawing.
        polygon = newPolygon(e, count);
        polygon->CFond = 0;
        polygon->isRempli = false;
        polygon->LPointsX.ResizeTo(static_cast<int64_t>(count) - 1);
        polygon->LPointsY.ResizeTo(static_cast<int64_t>(count) - 1);
    } else {
        polygon = DXF_New_Polygon(e, count, v[first].x, v[first].y);
    }
    double* X = polygon->LPointsX.data();
    double* Y = polygon->LPointsY.data();
    for (size_t i = 0; i < count; ++i) {
        X[i] = v[first + i].x * s;
        Y[i] = v[first + i].y;
    }
    DXF_Finish_Object(*polygon, e.layer, e.lineType, inDrawing, e.lineTypeScale);
    if (inDrawing && lineForTwo)
        polygon->Min_Max();
    else
        DXF_Store(e, polygon);
}

void DXF_Make_Bulge_Arc(DXF_Entity& e, const DXF_Vertex& p0, const DXF_Vertex& p1)
{
    // A block computes in the drawing's orientation too, then turns the result back.
    const double flip = e.target.block ? -1.0 : 1.0;
    const BulgeArc arc = bulgeArc(p0.x, p0.y * flip, p1.x, p1.y * flip, p0.bulge, !e.target.block);
    // A bulge too small for its arc to be worked out (a radius beyond the range of numbers).
    if (!std::isfinite(arc.cx) || !std::isfinite(arc.cy) || !std::isfinite(arc.r)) {
        DXF_Note_Not_Finite();
        return;
    }
    const bool mirrored = e.extrusion == -1;
    if (!e.target.block) {
        const double start = arc.a0 * Degres_Par_Radian;
        const double sweep = arc.sweep * Degres_Par_Radian;
        Module1::Dernier_Dessin->Add_Arc(mirrored ? -arc.cx : arc.cx, arc.cy, arc.r, arc.r,
            mirrored ? 180.0 - start : start, mirrored ? -sweep : sweep, e.width, e.colour, e.hexColour, 0,
            QString(), false, false, false, false, 100, 100);
        DXF_Finish_Object(*DXF_Last_Object(), e.layer, e.lineType, true, e.lineTypeScale);
        return;
    }
    // In the file's frame the arc runs counter-clockwise from LPointsY(1) to LPointsX(2).
    const double alpha0 = 360.0 - Degres_Par_Radian * arc.a0;
    const double alpha1 = 360.0 - Degres_Par_Radian * arc.a1;
    double start = p0.bulge > 0 ? alpha0 : alpha1;
    double end = p0.bulge > 0 ? alpha1 : alpha0;
    if (mirrored) {
        const double mirroredStart = 180.0 - end;
        end = 180.0 - start;
        start = mirroredStart;
    }
    const auto object = DXF_New_Block_Arc(e, mirrored ? -arc.cx : arc.cx, -arc.cy, arc.r, start, end);
    DXF_Finish_Object(*object, e.layer, e.lineType, false, e.lineTypeScale);
    DXF_Store(e, object);
}

namespace {

// The bulged segment from p0 to p1 of a polyline in a tilted plane: its arc, seen from above, is a
// part of an ellipse.
void makeSeenBulge(DXF_Entity& e, const DXF_Vertex& p0, const DXF_Vertex& p1)
{
    // The arc in the plane, y the file's way up.
    const double f = e.target.block ? 1 : -1;
    const QPointF q0(p0.x, f * p0.y), q1(p1.x, f * p1.y);
    const QPointF d = q1 - q0;
    const double chord = std::hypot(d.x(), d.y());
    if (!(chord > 0))
        return;
    const double sweep = 4 * std::atan(p0.bulge); // counter-clockwise when positive
    const QPointF left(-d.y() / chord, d.x() / chord);
    const QPointF centre = (q0 + q1) / 2 + left * (chord / 2 / std::tan(sweep / 2));
    const double r = chord / 2 / std::abs(std::sin(sweep / 2));
    const double a0 = std::atan2(q0.y() - centre.y(), q0.x() - centre.x());
    if (!std::isfinite(r) || !std::isfinite(centre.x()) || !std::isfinite(centre.y())) {
        DXF_Note_Not_Finite();
        return;
    }
    const QPointF seen = e.onPlane(centre.x(), f * centre.y(), e.elevation);
    DXF_Make_Seen_Ellipse(e, seen.x(), seen.y(), DXF_Plane::seen(e.plane.xAxis()) * r,
        DXF_Plane::seen(e.plane.yAxis()) * r, sweep > 0 ? a0 : a0 + sweep, sweep > 0 ? a0 + sweep : a0, false);
}

} // namespace

void DXF_Make_Pieces(DXF_Entity& e, const std::vector<DXF_Vertex>& vertices, const DXF_PieceStyle& style)
{
    if (vertices.size() < 2)
        return;
    // In a tilted plane the straight runs go through the vertices seen from above.
    std::vector<DXF_Vertex> seen;
    if (e.tilted) {
        seen.reserve(vertices.size());
        for (const DXF_Vertex& p : vertices) {
            const QPointF q = e.onPlane(p.x, p.y, e.elevation);
            seen.push_back({ q.x(), q.y(), p.bulge });
        }
    }
    const std::vector<DXF_Vertex>& v = e.tilted ? seen : vertices;
    const bool lineForTwo = style.polylineRecords;
    constexpr size_t none = SIZE_MAX;
    size_t runStart = none;
    for (size_t m = 0; m + 1 < v.size(); ++m) {
        if (v[m].bulge == 0) {
            if (runStart == none)
                runStart = m;
            continue;
        }
        if (!style.polylineRecords && runStart != none)
            DXF_Make_Run(e, v, runStart, m, lineForTwo);
        if (e.tilted)
            makeSeenBulge(e, vertices[m], vertices[m + 1]);
        else
            DXF_Make_Bulge_Arc(e, v[m], v[m + 1]);
        if (style.polylineRecords && runStart != none)
            DXF_Make_Run(e, v, runStart, m, lineForTwo);
        runStart = none;
    }
    if (runStart != none)
        DXF_Make_Run(e, v, runStart, v.size() - 1, lineForTwo);
}

} // namespace DXF_Module
