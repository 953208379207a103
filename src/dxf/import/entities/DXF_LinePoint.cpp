// LINE and POINT entities, in the ENTITIES section and in block definitions. Both become a line:
// a LINE from its start to its end, a POINT (the program has no point object) as a line from the
// point to DXF_Point_Step further in x and in y, in the units of the twin (drawing units for the
// drawing, file units in a block, where the placement gives the point that step in drawing units
// wherever it lands).

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/DXF_SharedState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace DXF_Module {

namespace {

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Makes the line of an accepted entity in the drawing or in the block. The line type comes
// from group 6, and in the drawing from the layer when the entity has none.
void makeLine(DXF_Entity& e, const Segment& s, bool dashable)
{
    if (!e.target.block) {
        Module1::Dernier_Dessin->Add_Line(
            s.x1, s.y1, s.x2, s.y2, e.width, e.colour, e.hexColour, false, false, false, 100);
        if (dashable)
            DXF_Finish_Only_Object(*DXF_Last_Object(), e.layer, e.lineType, e.lineTypeScale);
        else
            DXF_Last_Object()->Num_Layer = e.layer;
        return;
    }
    auto line = DXF_New_Object<Objet_Line>(e);
    line->LPointsX(0) = s.x1;
    line->LPointsY(0) = s.y1;
    line->LPointsX(1) = s.x2;
    line->LPointsY(1) = s.y2;
    QString lineType = dashable ? e.lineType : QString();
    DXF_Finish_Object(*line, e.layer, lineType, false, e.lineTypeScale);
    DXF_Store(e, line);
}

void readLine(DXF_Stream& stream, const DXF_Target& target)
{
    DXF_Entity e(target, DXF_Groups(target, Group_LineType));
    Segment s;
    using F = DXF_Field;
    DXF_Read_Fields(
        stream, e, { { 10, &s.x1, F::X }, { 20, &s.y1, F::Y }, { 11, &s.x2, F::X }, { 21, &s.y2, F::Y } });
    if (e.accept())
        makeLine(e, s, true);
}

void readPoint(DXF_Stream& stream, const DXF_Target& target)
{
    DXF_Entity e(target, DXF_Groups(target, Groups_None));
    Segment s;
    using F = DXF_Field;
    DXF_Read_Fields(stream, e, { { 10, &s.x1, F::X }, { 20, &s.y1, F::Y } });
    s.x2 = s.x1 + DXF_Point_Step;
    s.y2 = s.y1 + DXF_Point_Step;
    if (e.accept())
        makeLine(e, s, false);
}

} // namespace

QString Read_DXF_Line(DXF_Stream& stream)
{
    readLine(stream, DXF_Target::drawing());
    return DXF_Value.entityName();
}

void Read_DXF_Block_Line(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin(
        "DXF_Module:Read_DXF_Block_Line", [&] { readLine(stream, DXF_Target::inBlock(blockIndex)); });
}

QString Read_DXF_Point(DXF_Stream& stream)
{
    readPoint(stream, DXF_Target::drawing());
    return DXF_Value.entityName();
}

void Read_DXF_Block_Point(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin(
        "DXF_Module:Read_DXF_Block_Point", [&] { readPoint(stream, DXF_Target::inBlock(blockIndex)); });
}

bool DXF_Is_Point_Line(const Objet_Dessin& line)
{
    return dynamic_cast<const Objet_Line*>(&line) != nullptr && line.LPointsX.LastIndex() == 1
        && DXF_Point_Stepped(line.LPointsX(0), line.LPointsX(1))
        && DXF_Point_Stepped(line.LPointsY(0), line.LPointsY(1));
}

} // namespace DXF_Module
