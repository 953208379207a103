// ARC and CIRCLE entities, in the ENTITIES section and in block definitions.
//
// An ARC runs counter-clockwise in the file from its start angle (group 50) to its end angle
// (51), in degrees. The drawing's y axis is the file's negated, so in the drawing it starts at
// 360 - end and runs a positive sweep to 360 - start. A block keeps the file's start and end
// angles (LPointsY(1), LPointsX(2)) with the centre and radius as read; the placement converts
// them. An extrusion of -1 mirrors the arc about the y axis: the centre's x changes sign and an
// angle t becomes 180 - t, start and end trading places.
//
// A CIRCLE becomes an oval: in the drawing the corners of its bounding square, in a block the
// centre in point 0 and the radius in both coordinates of point 1.
//
// A circle or arc in a tilted plane (DXF_Plane.h) is seen from above as an ellipse, or part of one,
// whose conjugate half diameters are the radius along the plane's two axes; its centre, with its
// height (group 30), is the plane's point. Seen edge-on it is the line its ellipse flattens to.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_OwnKinds.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "platform/base/ErrorGuard.h"

namespace DXF_Module {

namespace {

// The circle (start 0, end a turn, whole) or arc of a tilted plane, angles in degrees.
void makeSeen(DXF_Entity& e, double cx, double cy, double cz, double r, double start, double end, bool whole)
{
    const QPointF centre = e.onPlane(cx, cy, cz);
    const QPointF a = DXF_Plane::seen(e.plane.xAxis()) * r;
    const QPointF b = DXF_Plane::seen(e.plane.yAxis()) * r;
    constexpr double R = Geometrie::Degres_Par_Radian;
    DXF_Make_Seen_Ellipse(e, centre.x(), centre.y(), a, b, start / R, end / R, whole);
}

void readArc(DXF_Stream& stream, const DXF_Target& target)
{
    DXF_Entity e(target, DXF_Groups(target, Group_LineType | Group_Extrusion));
    double cx = 0, cy = 0, cz = 0, r = 0, start = 0, end = 0;
    using F = DXF_Field;
    DXF_Read_Fields(stream, e,
        { { 10, &cx, F::X }, { 20, &cy, F::Y }, { 30, &cz, F::X }, { 40, &r, F::X }, { 50, &start, F::Number },
            { 51, &end, F::Number } });
    if (!e.accept() || !(r > 0))
        return;
    if (e.tilted) {
        // Equal angles give an arc of no length, as in the world's plane.
        makeSeen(e, cx, cy, cz, r, start, start <= end ? end : end + 360.0, false);
        return;
    }
    if (e.extrusion == -1) {
        const double mirroredStart = 180.0 - end;
        end = 180.0 - start;
        start = mirroredStart;
    }
    cx *= e.extrusion;
    if (!e.target.block) {
        // Equal angles give an arc of no length, not a circle; 360 is added once at most.
        const double sweep = start <= end ? end - start : end + 360.0 - start;
        Module1::Dernier_Dessin->Add_Arc(cx, cy, r, r, 360.0 - end, sweep, e.width, e.colour, e.hexColour, 0,
            QString(), false, false, false, false, 100, 100);
        DXF_Finish_Object(*DXF_Last_Object(), e.layer, e.lineType, true, e.lineTypeScale);
        return;
    }
    const auto arc = DXF_New_Block_Arc(e, cx, cy, r, start, end);
    DXF_Finish_Object(*arc, e.layer, e.lineType, false, e.lineTypeScale);
    DXF_Store(e, arc);
}

void readCircle(DXF_Stream& stream, const DXF_Target& target)
{
    // An extrusion of -1 mirrors the centre as an arc's, in a block as in the drawing.
    DXF_Entity e(target, DXF_Groups(target, Group_LineType | Group_Extrusion));
    double cx = 0, cy = 0, cz = 0, r = 0;
    using F = DXF_Field;
    DXF_Read_Fields(stream, e, { { 10, &cx, F::X }, { 20, &cy, F::Y }, { 30, &cz, F::X }, { 40, &r, F::X } });
    if (!e.accept())
        return;
    if (e.tilted) {
        makeSeen(e, cx, cy, cz, r, 0, 360, true);
        return;
    }
    cx *= e.extrusion;
    if (!e.target.block) {
        Module1::Dernier_Dessin->Add_Oval(
            cx - r, cy - r, cx + r, cy + r, e.width, e.colour, e.hexColour, 0, QString(), false, 100, 100);
        DXF_Finish_Only_Object(*DXF_Last_Object(), e.layer, e.lineType, e.lineTypeScale);
        DXF_Own_Oval(e, DXF_Last_Object());
        return;
    }
    auto oval = DXF_New_Object<Objet_Oval>(e);
    oval->CFond = 0;
    oval->isRempli = false;
    oval->LPointsX(0) = cx;
    oval->LPointsY(0) = cy;
    oval->LPointsX(1) = r;
    oval->LPointsY(1) = r;
    DXF_Finish_Object(*oval, e.layer, e.lineType, false, e.lineTypeScale);
    DXF_Store(e, oval);
}

} // namespace

QString Read_DXF_Arc(DXF_Stream& stream)
{
    readArc(stream, DXF_Target::drawing());
    return DXF_Value.entityName();
}

void Read_DXF_Block_Arc(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin(
        "DXF_Module:Read_DXF_Block_Arc", [&] { readArc(stream, DXF_Target::inBlock(blockIndex)); });
}

QString Read_DXF_Circle(DXF_Stream& stream)
{
    return DXF_Guard_Entity(
        stream, "DXF_Module:Read_DXF_Circle", [&] { readCircle(stream, DXF_Target::drawing()); });
}

void Read_DXF_Block_Circle(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin(
        "DXF_Module:Read_DXF_Block_Circle", [&] { readCircle(stream, DXF_Target::inBlock(blockIndex)); });
}

} // namespace DXF_Module
