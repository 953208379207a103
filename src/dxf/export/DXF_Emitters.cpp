// The entity emitters: LINE, POINT, LWPOLYLINE, CIRCLE and the solid HATCH, from values already made.
// They fix the order of the groups only; a colour of "256" (by layer) leaves group 62 out of the
// LINE, CIRCLE and LWPOLYLINE, never out of the HATCH. A filled shape's hatch and outline are
// written as an associative pair (Hatch_Link).

#include "dxf/export/DXF_Entities.h"

#include "model/object/Objet_Dessin.h"

namespace DXF_Module {

namespace {

// The groups that open a LINE, a POINT and a CIRCLE, up to their lineweight and colour.
void outlineStart(DXF_OutStream& stream, const char* type, QByteArrayView handle, QByteArrayView owner,
    QByteArrayView layer, QByteArrayView linetype, const DXF_Weight& lineweight, const DXF_Colour& colour,
    const Hatch_Link* link = nullptr)
{
    stream.Group(0, type);
    stream.Group(5, handle);
    // The reactor block goes between the entity's handle and its owner; without a link nothing is
    // written here.
    Write_Outline_Reactor(stream, link);
    stream.Group(330, owner);
    stream.Group(100, "AcDbEntity");
    stream.Group(8, layer);
    stream.Group(6, linetype);
    stream.Group(370, lineweight.code);
    if (!colour.byLayer()) {
        stream.Group(62, colour.number);
        Write_True_Colour(stream, colour);
    }
}

} // namespace

// Takes both handles before either entity is written, because each names the other: the outline
// its hatch as a reactor, the hatch its outline as a boundary source. With the counter at 40 the
// hatch gets 41, the outline 42, and the counter stays at 42.
Hatch_Link Reserve_Hatch_Link()
{
    Hatch_Link link;
    link.hatch = ++DXF_Handle;
    link.outline = ++DXF_Handle;
    return link;
}

// Each call for a filled object uses up two new handles, so one result has to serve both the hatch
// and the outline of a shape; a second call would give a pair that does not match. An unfilled
// object leaves the counter alone.
std::optional<Hatch_Link> Fill_Link(const Objet_Dessin& object)
{
    if (!object.isRempli)
        return std::nullopt;
    return Reserve_Hatch_Link();
}

void Write_Outline_Reactor(DXF_OutStream& stream, const Hatch_Link* link)
{
    if (!link)
        return;
    stream.Group(102, "{ACAD_REACTORS");
    // Inside the braces, group 330 names the hatch that depends on this outline; the 330 that
    // follows the block is the owner.
    stream.GroupHandle(330, link->hatch);
    stream.Group(102, "}");
}

void DXF_Write_Line(DXF_OutStream& stream, QByteArrayView handle, QByteArrayView layer,
    const DXF_Weight& lineweight, QByteArrayView linetype, const DXF_Colour& colour, double x1, double y1,
    double x2, double y2, QByteArrayView owner)
{
    outlineStart(stream, "LINE", handle, owner, layer, linetype, lineweight, colour);
    DXF_Extend(x1, y1, lineweight);
    DXF_Extend(x2, y2, lineweight);
    stream.Group(100, "AcDbLine");
    stream.GroupNumber(10, x1);
    stream.GroupNumber(20, y1);
    stream.Group(30, "0.0");
    stream.GroupNumber(11, x2);
    stream.GroupNumber(21, y2);
    stream.Group(31, "0.0");
    // Extended data closes an entity in DXF, so this comes after the last group of the LINE
    // itself.
    Write_Own_Data(stream, lineweight, colour);
}

void DXF_Write_Point(DXF_OutStream& stream, QByteArrayView handle, QByteArrayView layer,
    const DXF_Weight& lineweight, QByteArrayView linetype, const DXF_Colour& colour, double x, double y,
    QByteArrayView owner)
{
    outlineStart(stream, "POINT", handle, owner, layer, linetype, lineweight, colour);
    DXF_Extend(x, y, lineweight);
    stream.Group(100, "AcDbPoint");
    stream.GroupNumber(10, x);
    stream.GroupNumber(20, y);
    stream.Group(30, "0.0");
    Write_Own_Data(stream, lineweight, colour);
}

// Takes its vertices from the shared list DXF_Points, which the caller fills beforehand and which
// stays unchanged here, so a hatch can be written from the same points.
void DXF_Write_LWPolyline(DXF_OutStream& stream, QByteArrayView layer, QByteArrayView linetype,
    const DXF_Colour& colour, const DXF_Weight& lineweight, const Hatch_Link* link)
{
    stream.Group(0, "LWPOLYLINE");
    // With a link the handle was already reserved and the counter does not move; without one the
    // next handle is taken here.
    stream.GroupHandle(5, link ? link->outline : ++DXF_Handle);
    Write_Outline_Reactor(stream, link);
    stream.Group(330, "1F");
    stream.Group(100, "AcDbEntity");
    stream.Group(8, layer);
    stream.Group(6, linetype);
    if (!colour.byLayer()) {
        stream.Group(62, colour.number);
        Write_True_Colour(stream, colour);
    }
    stream.Group(370, lineweight.code);
    stream.Group(100, "AcDbPolyline");
    stream.GroupInt(90, DXF_Points.Count());
    // Flag 0 leaves the polyline open: no edge joins the last vertex to the first, so a closed
    // outline has to repeat its first point in the list.
    stream.Group(70, "0");
    stream.Group(43, "0");
    for (int64_t i = 0; i < DXF_Points.Count(); ++i) {
        stream.GroupNumber(10, DXF_Points(i).x());
        stream.GroupNumber(20, DXF_Points(i).y());
        DXF_Extend(DXF_Points(i).x(), DXF_Points(i).y(), lineweight);
    }
    Write_Own_Data(stream, lineweight, colour);
}

// The handle is the caller's even when a link is given: it must then be the link's outline handle,
// as the hatch names that one as its boundary.
void DXF_Write_Circle(DXF_OutStream& stream, QByteArrayView handle, QByteArrayView layer,
    const DXF_Weight& lineweight, QByteArrayView linetype, const DXF_Colour& colour, double cx, double cy,
    double radius, const Hatch_Link* link)
{
    outlineStart(stream, "CIRCLE", handle, "1F", layer, linetype, lineweight, colour, link);
    // Two opposite corners of the circle's box are enough for the extents: centre 10, 5 and radius
    // 3 give 7, 2 and 13, 8.
    DXF_Extend(cx - radius, cy - radius, lineweight);
    DXF_Extend(cx + radius, cy + radius, lineweight);
    stream.Group(100, "AcDbCircle");
    stream.GroupNumber(10, cx);
    stream.GroupNumber(20, cy);
    stream.Group(30, "0.0");
    stream.GroupNumber(40, radius);
    Write_Own_Data(stream, lineweight, colour);
}

void DXF_Write_Hatch(
    DXF_OutStream& stream, QByteArrayView layer, const DXF_Colour& colour, const Hatch_Link* link)
{
    // Raises for an empty list before anything is written. The path closes on the first point;
    // the list stays as it is, for an outline that follows and is left open.
    const QPointF first = DXF_Points(0);
    const QPointF last = DXF_Points(DXF_Points.LastIndex());
    const bool closed = first.x() == last.x() && first.y() == last.y();
    // The number of edges. A, B, C, A is closed and has LastIndex 3, so 3 edges; A, B, C is open
    // and has Count 3, so also 3, the last one from C back to A. The comparison is exact: ends
    // that differ by a rounding get one more, tiny edge. A single point counts as closed and gives
    // no edge.
    const int64_t n = closed ? DXF_Points.LastIndex() : DXF_Points.Count();
    // Only the end of an open list's last edge asks for the index Count, which gives the first
    // point.
    const auto point = [&](int64_t i) { return i < DXF_Points.Count() ? DXF_Points(i) : first; };
    stream.Group(0, "HATCH");
    stream.GroupHandle(5, link ? link->hatch : ++DXF_Handle);
    stream.Group(330, "1F");
    stream.Group(100, "AcDbEntity");
    stream.Group(8, layer);
    stream.Group(62, colour.number);
    Write_True_Colour(stream, colour);
    stream.Group(100, "AcDbHatch");
    stream.Group(10, "0.0");
    stream.Group(20, "0.0");
    stream.Group(30, "0.0");
    stream.Group(210, "0.0");
    stream.Group(220, "0.0");
    stream.Group(230, "1.0");
    stream.Group(2, "SOLID");
    stream.Group(70, "1");
    // The associative flag has to agree with group 97 below: 1 with one source handle, 0 with
    // none.
    stream.Group(71, link ? "1" : "0");
    stream.Group(91, "1");
    stream.Group(92, "1");
    stream.GroupInt(93, n);
    for (int64_t i = 0; i < n; ++i) {
        stream.Group(72, "1");
        stream.GroupNumber(10, point(i).x());
        stream.GroupNumber(20, point(i).y());
        stream.GroupNumber(11, point(i + 1).x());
        stream.GroupNumber(21, point(i + 1).y());
        // The start of each edge is enough, since its end is the start of the next one or the
        // first point. No lineweight is passed, as the fill has no stroke.
        DXF_Extend(point(i).x(), point(i).y());
    }
    if (link) {
        stream.Group(97, "1");
        stream.GroupHandle(330, link->outline);
    } else {
        stream.Group(97, "0");
    }
    stream.Group(75, "0");
    stream.Group(76, "1");
    stream.Group(98, "1");
    stream.Group(10, "0.0");
    stream.Group(20, "0.0");
    // The hatch writes no group 370, so an empty weight goes in and only the colour is real.
    Write_Own_Values(stream, {}, colour);
}

} // namespace DXF_Module
