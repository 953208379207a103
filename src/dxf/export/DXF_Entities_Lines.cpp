// Lines as LINE entities (a point read from a DXF file as a POINT again), and the arrow heads of
// every object that has ends: the style builds the head as a small drawing object at the tip,
// which the line, oval or polygon writer writes Nombre times, each copy Delta further into the
// object.

#include "dxf/export/DXF_Entities.h"

#include "dxf/DXF_SharedState.h"

#include "geometry/core/Geometrie_Core.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"

#include <QScopeGuard>

#include <cmath>

namespace DXF_Module {

void Write_Arrow_Heads(DXF_OutStream& stream, WDessin& window, const Objet_Dessin& object,
    const vk::Ref<TArrow>& arrow, double tipX, double tipY, double direction)
{
    if (!arrow)
        return;
    // The head in the object's colour, its own custom colour too, as the screen draws it.
    vk::Ref<Objet_Dessin> head = arrow->create_oArrow(
        tipX, tipY, object.Ep_Trait, direction, 1.0, object.CLine, object.Rares().hexColorLine, 0);
    if (!head)
        return;
    head->Num_Layer = object.Num_Layer;
    DXF_Writing_Head = true;
    const auto done = qScopeGuard([] { DXF_Writing_Head = false; });
    for (int64_t j = 1; j <= arrow->Nombre; ++j) {
        if (vk::isa<Objet_Line>(head))
            DXF_Write_Objet_Line(stream, head, window);
        else if (vk::isa<Objet_Oval>(head))
            DXF_Write_Objet_Oval(stream, head, window);
        else if (vk::isa<Objet_Polygon>(head))
            DXF_Write_Objet_Polygon(stream, head, window);
        head->Deplace(arrow->Delta * std::cos(direction), arrow->Delta * std::sin(direction));
    }
}

namespace {

// Whether a line is what a point read from a DXF file became, with no arrow head: a step of
// DXF_Point_Step in x and in y from its start in drawing units, or in file units (a point of a
// block as imports before this one placed it with the block's other points, turned by quarters
// or not, which drawings saved since still hold), to within the roundings of a move.
bool IsReadPoint(const Objet_Line& line, double x1, double y1, double x2, double y2)
{
    if (line.FlecheD || line.FlecheF)
        return false;
    if (DXF_Point_Stepped(x1, x2) && DXF_Point_Stepped(y1, y2))
        return true;
    // In file units y points the other way, and a mirrored block's x too.
    const auto stepped = [](double a, double b) { return DXF_Point_Stepped(a, b) || DXF_Point_Stepped(b, a); };
    return stepped(File_X(x1), File_X(x2)) && stepped(File_Y(y1), File_Y(y2));
}

} // namespace

void DXF_Write_Objet_Line(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& object, WDessin& window)
{
    const auto line = vk::cast<Objet_Line>(object);
    const QByteArray handle = Handle_Text(++DXF_Handle);
    const Outline_Texts texts = Outline_Of(window, *line);
    const double x1 = line->LPointsX(0);
    const double y1 = line->LPointsY(0);
    const double x2 = line->LPointsX(1);
    const double y2 = line->LPointsY(1);
    if (IsReadPoint(*line, x1, y1, x2, y2)) {
        // A point goes back out as one, which readers draw, leave off paper on Defpoints and
        // snap to as a point, and which reads back as the same line.
        DXF_Write_Point(stream, handle, texts.layer, texts.weight, texts.lineType, texts.colour, File_X(x1),
            File_Y(y1), "1F");
        return;
    }
    DXF_Own_Next.start = line->FlecheD.get();
    DXF_Own_Next.end = line->FlecheF.get();
    DXF_Write_Line(stream, handle, texts.layer, texts.weight, texts.lineType, texts.colour, File_X(x1),
        File_Y(y1), File_X(x2), File_Y(y2), "1F");
    const double along = Geometrie::Angle2Pt(x1, y1, x2, y2);
    Write_Arrow_Heads(stream, window, *line, line->FlecheD, x1, y1, along);
    Write_Arrow_Heads(stream, window, *line, line->FlecheF, x2, y2, along + Geometrie::Pi);
}

} // namespace DXF_Module
