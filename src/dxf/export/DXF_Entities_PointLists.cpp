// Point lists as LWPOLYLINE entities: polygons and Bezier curves by their points, splines by their
// computed curve, and the polygons that rotated boxes and rounded rectangles become. A filled one
// writes its solid HATCH first, associated with the outline; the hatch's path closes on the first
// point while the outline keeps the points as they are, open where the object is. The arrow heads
// come last, since their writers refill the point list.

#include "dxf/export/DXF_Entities.h"

#include "geometry/core/Geometrie_Core.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/pointlists/Objet_Spline.h"

#include <optional>

namespace DXF_Module {

namespace {

// The outline through the points of DXF_Points, its fill and the heads at both ends. The heads
// need two points at their end; an end with fewer has none.
void writePointList(DXF_OutStream& stream, WDessin& window, const Objet_BasePolygon& object,
    const vk::Array<double>& X, const vk::Array<double>& Y, double startX, double startY)
{
    Points_To_File(X, Y);
    const Outline_Texts texts = Outline_Of(window, object);
    const std::optional<Hatch_Link> link = Fill_Link(object);
    if (link)
        DXF_Write_Hatch(stream, texts.layer, Fill_Colour(object), &*link);
    DXF_Write_LWPolyline(
        stream, texts.layer, texts.lineType, texts.colour, texts.weight, link ? &*link : nullptr);
    const int64_t n = X.LastIndex();
    if (n < 1)
        return;
    Write_Arrow_Heads(
        stream, window, object, object.FlecheD, startX, startY, Geometrie::Angle2Pt(X(0), Y(0), X(1), Y(1)));
    Write_Arrow_Heads(stream, window, object, object.FlecheF, X(n), Y(n),
        Geometrie::Angle2Pt(X(n), Y(n), X(n - 1), Y(n - 1)));
}

} // namespace

void DXF_Write_Objet_Polygon(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& object, WDessin& window)
{
    const auto polygon = vk::cast<Objet_BasePolygon>(object);
    const vk::Array<double>& X = polygon->LPointsX;
    const vk::Array<double>& Y = polygon->LPointsY;
    writePointList(stream, window, *polygon, X, Y, X.Count() > 0 ? X(0) : 0.0, Y.Count() > 0 ? Y(0) : 0.0);
}

void DXF_Write_Objet_Spline(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& object, WDessin& window)
{
    const auto spline = vk::cast<Objet_Spline>(object);
    // A spline read from a file and never drawn has no curve yet.
    if (spline->LocalPointsX.Count() == 0 && spline->LPointsX.Count() > 1)
        spline->CalculSpline();
    writePointList(stream, window, *spline, spline->LocalPointsX, spline->LocalPointsY, spline->LPointsX(0),
        spline->LPointsY(0));
}

} // namespace DXF_Module
