// SOLID entities, in the ENTITIES section and in block definitions: a filled triangle or
// quadrilateral, line and fill in the entity's colour. A TRACE (a wide line segment of older
// files) holds the same groups in the same order and is read as a SOLID. The file lists a quadrilateral's corners
// in the order 1, 2, 4, 3 around it (the zigzag of its two triangles), so the outline is corners
// 1, 2, 4, 3. A SOLID that gives no fourth corner (neither group 13 nor 23) is the triangle of
// its first three, closed on corner 1; a fourth corner that lies at the origin is a corner like
// any other.
//
// The drawing keeps the four points as they are; a block removes consecutive repeated points.
// An extrusion of -1 mirrors the corners about the y axis; in a tilted plane they are the points
// it shows from above (DXF_Plane.h).
// A block's SOLID is left out when invisible (group 60), as in the drawing.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_PolylinePieces.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"

#include <array>
#include <vector>

namespace DXF_Module {

namespace {

void readSolid(DXF_Stream& stream, const DXF_Target& target)
{
    const unsigned own = target.block ? Group_Visibility | Group_Extrusion : Group_LineType | Group_Extrusion;
    DXF_Entity e(target, DXF_Groups(target, own));
    std::array<double, 4> x {}, y {};
    bool fourthGiven = false;
    DXF_Read_Groups(stream, e, [&](int64_t code) {
        switch (code) {
        case 10:
        case 11:
        case 12:
        case 13:
            x[code - 10] = e.x();
            fourthGiven |= code == 13;
            return true;
        case 20:
        case 21:
        case 22:
        case 23:
            y[code - 20] = e.y();
            fourthGiven |= code == 23;
            return true;
        case 30:
            e.elevation = e.x();
            return true;
        default:
            return false;
        }
    });
    if (!e.accept() || (e.target.block && !Fl_DXF_Visible))
        return;
    // In a tilted plane the corners are the points seen from above.
    if (e.tilted) {
        for (size_t i = 0; i < 4; ++i) {
            const QPointF p = e.onPlane(x[i], y[i], e.elevation);
            x[i] = p.x();
            y[i] = p.y();
        }
    }
    // The outline's points, by corner number.
    const std::array<int, 4> order
        = fourthGiven ? std::array<int, 4> { 0, 1, 3, 2 } : std::array<int, 4> { 0, 1, 2, 0 };
    std::vector<QPointF> outline(4);
    for (size_t i = 0; i < 4; ++i)
        outline[i] = QPointF(x[order[i]] * e.extrusion, y[order[i]]);
    DXF_Make_Filled(e, outline);
}

} // namespace

void DXF_Make_Filled(DXF_Entity& e, const std::vector<QPointF>& points)
{
    if (points.empty())
        return;
    std::shared_ptr<Objet_Dessin> polygon;
    if (!e.target.block) {
        Module1::Dernier_Dessin->Add_Polygon(points[0].x(), points[0].y(), e.width, e.colour, e.hexColour, e.colour,
            e.hexColour, true, false, false, false, 100, 100);
        polygon = DXF_Last_Object();
    } else {
        polygon = DXF_New_Object<Objet_Polygon>(e);
        polygon->CFond = e.colour;
        if (!e.hexColour.isEmpty())
            polygon->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorBack, e.hexColour);
        polygon->isRempli = true;
    }
    const auto last = static_cast<int64_t>(points.size()) - 1;
    polygon->LPointsX.ResizeTo(last);
    polygon->LPointsY.ResizeTo(last);
    for (int64_t i = 0; i <= last; ++i) {
        polygon->LPointsX(i) = points[size_t(i)].x();
        polygon->LPointsY(i) = points[size_t(i)].y();
    }
    if (!e.target.block) {
        polygon->Min_Max();
        DXF_Finish_Object(*polygon, e.layer, e.lineType, false, e.lineTypeScale);
        return;
    }
    std::static_pointer_cast<Objet_Polygon>(polygon)->Test_Points();
    QString solid;
    DXF_Finish_Object(*polygon, e.layer, solid, false, e.lineTypeScale);
    DXF_Store(e, polygon);
}

QString Read_DXF_Solide(DXF_Stream& stream)
{
    readSolid(stream, DXF_Target::drawing());
    return DXF_Value.entityName();
}

void Read_DXF_Block_Solide(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin(
        "DXF_Module:Read_DXF_Block_Solide", [&] { readSolid(stream, DXF_Target::inBlock(blockIndex)); });
}

} // namespace DXF_Module
