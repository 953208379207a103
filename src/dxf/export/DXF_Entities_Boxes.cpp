// Unrotated rectangles as closed LWPOLYLINE entities of five vertices (rotated ones reach the
// polygon writer instead); ovals as a CIRCLE when the box is square within 0.01 and unturned,
// else a full ELLIPSE whose major axis is the longer side of the box (a square's x side), turned
// with it, so that a turned circle comes back turned. A filled shape writes its solid HATCH
// first, associated with the outline.

#include "dxf/export/DXF_Entities.h"

#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/boxes/Objet_Oval.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace DXF_Module {

void DXF_Write_Objet_Rect(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& rect, WDessin& window)
{
    const double x0 = rect->LPointsX(0);
    const double y0 = rect->LPointsY(0);
    const double x1 = rect->LPointsX(1);
    const double y1 = rect->LPointsY(1);
    DXF_Points.RemoveAll();
    for (const auto& [x, y] : { std::pair { x0, y0 }, { x0, y1 }, { x1, y1 }, { x1, y0 }, { x0, y0 } })
        DXF_Points.Append(QPointF(File_X(x), File_Y(y)));
    const Outline_Texts texts = Outline_Of(window, *rect);
    const std::optional<Hatch_Link> link = Fill_Link(*rect);
    if (link)
        DXF_Write_Hatch(stream, texts.layer, Fill_Colour(*rect), &*link);
    DXF_Write_LWPolyline(
        stream, texts.layer, texts.lineType, texts.colour, texts.weight, link ? &*link : nullptr);
}

void DXF_Write_Objet_Oval(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& oval, WDessin& window)
{
    const double w = std::abs(oval->LPointsX(0) - oval->LPointsX(1));
    const double h = std::abs(oval->LPointsY(0) - oval->LPointsY(1));
    const double cx = (oval->LPointsX(0) + oval->LPointsX(1)) * 0.5;
    const double cy = (oval->LPointsY(0) + oval->LPointsY(1)) * 0.5;
    const double a = w * 0.5 * DXF_Scale;
    const double b = h * 0.5 * DXF_Scale;
    const Outline_Texts texts = Outline_Of(window, *oval);
    const std::optional<Hatch_Link> link = Fill_Link(*oval);
    if (link) {
        const vk::Ref<Objet_Polygon> outline
            = Geometrie::DoConvertOvalToPolygon(oval, 0.0, 6.2831853071796, 0.06);
        if (!outline)
            throw vk::NilObjectException(QStringLiteral("The oval could not be turned into a polygon"));
        Points_To_File(outline->LPointsX, outline->LPointsY);
        DXF_Write_Hatch(stream, texts.layer, Fill_Colour(*oval), &*link);
    }
    const int64_t handle = link ? link->outline : ++DXF_Handle;
    const double angle = static_cast<const Objet_Oval&>(*oval).angle;
    if (std::abs(w - h) < 0.01 && (angle == 0 || !std::isfinite(angle))) {
        DXF_Write_Circle(stream, Handle_Text(handle), texts.layer, texts.weight, texts.lineType, texts.colour,
            File_X(cx), File_Y(cy), a, link ? &*link : nullptr);
        return;
    }
    stream.Group(0, "ELLIPSE");
    stream.GroupHandle(5, handle);
    Write_Outline_Reactor(stream, link ? &*link : nullptr);
    stream.Group(330, "1F");
    stream.Group(100, "AcDbEntity");
    stream.Group(100, "AcDbEllipse");
    stream.Group(8, texts.layer);
    stream.Group(6, texts.lineType);
    stream.Group(62, texts.colour.number);
    Write_True_Colour(stream, texts.colour);
    stream.Group(370, texts.weight.code);
    stream.GroupNumber(10, File_X(cx));
    stream.GroupNumber(20, File_Y(cy));
    // The major axis along the box's longer side, turned by the oval's angle: the drawing's
    // turn of (dx, dy) by phi, its y then turned up as the file's. The ratio of a flat oval is kept
    // at the least value the format allows: it looks the same.
    const double phi = std::isfinite(angle) ? angle / Geometrie::Degres_Par_Radian : 0.0;
    const double c = std::cos(phi);
    const double sn = std::sin(phi);
    // The box of the turned ellipse: its half sides along x and y.
    const double halfX = std::hypot(a * c, b * sn);
    const double halfY = std::hypot(a * sn, b * c);
    DXF_Extend(File_X(cx) - halfX, File_Y(cy) - halfY, texts.weight);
    DXF_Extend(File_X(cx) + halfX, File_Y(cy) + halfY, texts.weight);
    if (a >= b) {
        stream.GroupNumber(11, a * c);
        stream.GroupNumber(21, 0.0 - a * sn); // never "-0"
        stream.Group(31, "0");
        stream.GroupNumber(40, std::max(b / a, 1e-6));
    } else {
        stream.GroupNumber(11, b * sn);
        stream.GroupNumber(21, b * c);
        stream.Group(31, "0");
        stream.GroupNumber(40, std::max(b > 0.0 ? a / b : 0.0, 1e-6));
    }
    stream.Group(41, "0");
    // A full turn as readers take it for a whole ellipse: written to the last digit, it would
    // read as a range of one turn.
    stream.Group(42, "6.2831853071796");
    Write_Own_Data(stream, texts.weight, texts.colour);
}

} // namespace DXF_Module
