// Arcs as ARC entities when their two radii agree within 1e-5, else as elliptic arcs (ELLIPSE with
// start and end parameters, DXF_EllipticArc.h, and the arc in the program's extended data); a
// filled arc writes the solid HATCH of its sector first, and the arrow heads come last. The hatch
// is associated with the ARC or ELLIPSE, whose curve and two radii bound the sector: a reader
// folds the pair into one filled arc.
//
// The file's y axis points up, which turns a drawing angle t into 360 - t and reverses the arc's
// sense: the file's arc, which runs counter-clockwise, starts at the drawing arc's end when the
// sweep is positive.

#include "dxf/DXF_EllipticArc.h"
#include "dxf/DXF_OwnData.h"
#include "dxf/export/DXF_Entities.h"

#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_EndDirections.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TTexture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace DXF_Module {

void DXF_Write_Objet_Arc(DXF_OutStream& stream, const vk::Ref<Objet_Dessin>& object, WDessin& window)
{
    const auto arc = vk::cast<Objet_Arc>(object);
    const double rx = arc->LPointsX(1);
    const double ry = arc->LPointsY(2);
    const double s = arc->LPointsY(1);
    const double w = arc->LPointsX(2);
    const Outline_Texts texts = Outline_Of(window, *arc);
    const bool circular = std::abs(rx - ry) < 1e-5;
    const std::optional<Hatch_Link> link = Fill_Link(*arc);
    if (arc->isRempli) {
        const vk::Ref<Objet_Polygon> sector = Geometrie::DoConvertArcToPolygon(arc);
        if (!sector)
            throw vk::NilObjectException(QStringLiteral("The arc could not be turned into a polygon"));
        Points_To_File(sector->LPointsX, sector->LPointsY);
        DXF_Write_Hatch(stream, texts.layer, Fill_Colour(*arc), link ? &*link : nullptr);
    }
    stream.Group(0, circular ? "ARC" : "ELLIPSE");
    stream.GroupHandle(5, link ? link->outline : ++DXF_Handle);
    Write_Outline_Reactor(stream, link ? &*link : nullptr);
    stream.Group(330, "1F");
    stream.Group(100, "AcDbEntity");
    stream.Group(100, circular ? "AcDbCircle" : "AcDbEllipse");
    stream.Group(8, texts.layer);
    stream.Group(6, texts.lineType);
    stream.Group(62, texts.colour.number);
    Write_True_Colour(stream, texts.colour);
    stream.Group(370, texts.weight.code);
    stream.GroupNumber(10, File_X(arc->LPointsX(0)));
    stream.GroupNumber(20, File_Y(arc->LPointsY(0)));
    arc->Min_Max();
    DXF_Extend(File_X(arc->Min_x), File_Y(arc->Min_y), texts.weight);
    DXF_Extend(File_X(arc->Max_x), File_Y(arc->Max_y), texts.weight);
    if (circular) {
        stream.Group(30, "0.0");
        stream.GroupNumber(40, rx * DXF_Scale);
        stream.Group(100, "AcDbArc");
        stream.GroupNumber(50, w > 0 ? 360.0 - (s + w) : 360.0 - s);
        stream.GroupNumber(51, w > 0 ? 360.0 - s : 360.0 - (s + w));
    } else {
        const DXF_Ellipse_Form form = DXF_Ellipse_Of_Arc(rx, ry, s, w);
        if (form.alongX) {
            stream.GroupNumber(11, form.major);
            stream.Group(21, "0");
        } else {
            stream.Group(11, "0");
            stream.GroupNumber(21, form.major);
        }
        stream.Group(31, "0");
        stream.GroupNumber(40, form.ratio);
        stream.GroupNumber(41, form.start);
        stream.GroupNumber(42, form.end);
        // The arc itself, which readers take for the points of its curve.
        const double cx = File_X(arc->LPointsX(0));
        const double cy = File_Y(arc->LPointsY(0));
        DXF_Own_Next.lead = [=](DXF_OutStream& data) {
            data.Group(1000, "ARC");
            data.GroupNumber(1010, cx);
            data.GroupNumber(1020, cy);
            data.Group(1030, "0");
            for (const double v : { rx * DXF_Scale, ry * DXF_Scale, s, w })
                data.GroupNumber(1040, v);
        };
    }
    DXF_Own_Next.start = arc->FlecheD().get();
    DXF_Own_Next.end = arc->FlecheF().get();
    Write_Own_Data(stream, texts.weight, texts.colour);
    if (!arc->FlecheD() && !arc->FlecheF())
        return;
    const vk::Ref<TLine> ends = arc->Extremite_Arc(0, 0, 1.0);
    Write_Arrow_Heads(
        stream, window, *arc, arc->FlecheD(), ends->Pt1X, ends->Pt1Y, Geometrie::Angle_Tangente(arc, true));
    Write_Arrow_Heads(
        stream, window, *arc, arc->FlecheF(), ends->Pt2X, ends->Pt2Y, Geometrie::Angle_Tangente(arc, false));
}

} // namespace DXF_Module
