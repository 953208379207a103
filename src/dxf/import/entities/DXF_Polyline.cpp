// POLYLINE entities, in the ENTITIES section and in block definitions: a header record, one
// VERTEX record per vertex and a closing SEQEND. The header gives the layer, line type, colour,
// lineweight, closed flag (70, odd) and extrusion; each VERTEX its point (10, 20), the bulge of
// the segment that starts there (42), its start and end widths (40, 41: the header's are the
// defaults; DXF_Polyline_Widths) and, for the face records of a polyface mesh (70 exactly
// 128), the numbers of the face's corners (71 to 74). A polyline fitted to a spline holds the
// spline's frame as control points (vertex flag 16) beside the vertices of the curve: the curve is
// drawn, not its frame, which only a polyline of nothing else shows.
//
// A plain polyline is cut into pieces: the arc of each bulged segment, stored before the straight
// run that leads to it; a run of two points is a line, of more a polygon. A closed polyline gets
// a copy of its first vertex carrying the last vertex's bulge, so that its closing segment is cut
// like the others (a closed polyline of two vertices without that bulge stays one line). A
// polyface mesh becomes its faces and edges instead (DXF_PolyfaceMesh.cpp).
//
// The records end at the first code-0 pair that is not a VERTEX: normally the SEQEND, which the
// entity reader returns and the section goes on from; a polyline whose SEQEND is missing leaves
// the next entity to the section.

#include "dxf/import/entities/DXF_Polyline.h"

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_PolylinePieces.h"
#include "geometry/core/Geometrie_Points.h"
#include "platform/base/ErrorGuard.h"

#include <QLatin1StringView>

#include <cmath>

namespace DXF_Module {

namespace {

bool isVertex()
{
    return DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("VERTEX"));
}

struct VertexReading {
    DXF_Entity& e;
    DXF_PolylineRecords& records;
    bool tooMany = false;

    // Reads one VERTEX record (its "0"/"VERTEX" pair current) up to the next code-0 pair. The
    // point keeps the coordinates of the vertex before it for a group it does not give.
    void read(DXF_Stream& stream, double& x, double& y)
    {
        records.widths.nextVertex();
        double bulge = 0;
        bool finite = true;
        bool frame = false;
        do {
            Read_DXF_Pair(stream);
            switch (const int64_t code = DXF_Code.toInt()) {
            case 10:
                x = e.xOf(DXF_Value.toDouble());
                break;
            case 20:
                y = e.yOf(DXF_Value.toDouble());
                break;
            case 42:
                bulge = DXF_Value.toDouble();
                break;
            case 40:
            case 41:
                records.widths.vertex(DXF_Value.toDouble());
                break;
            case 70:
                frame = (DXF_Value.toInt() & 16) != 0;
                if (DXF_Value.toInt() == 128) {
                    if (DXF_Count_Too_Large(int64_t(records.faces.size()) + 1))
                        tooMany = true;
                    else
                        records.faces.push_back({ 0, 0, 0, 0 });
                }
                break;
            case 71:
            case 72:
            case 73:
            case 74:
                // Corner numbers before the first face record belong to no face.
                if (!records.faces.empty())
                    records.faces.back()[code - 71] = DXF_Value.toInt();
                break;
            case 230:
                e.readCommon(code);
                break;
            case 370:
                e.readCommon(code);
                break;
            default:
                break;
            }
        } while (DXF_Code.toInt() != 0 && !stream.EndOfFile());
        records.vertexRecords += 1;
        finite = std::isfinite(x) && std::isfinite(y);
        if (!finite) {
            DXF_Note_Not_Finite();
            return;
        }
        std::vector<DXF_Vertex>& list = frame ? records.frame : records.points;
        if (tooMany || DXF_Count_Too_Large(int64_t(list.size()) + 1)) {
            tooMany = true;
            return;
        }
        list.push_back({ x, y, std::isfinite(bulge) ? bulge : 0 });
    }
};

} // namespace

bool DXF_Read_Polyline_Records(
    DXF_Stream& stream, DXF_Entity& e, DXF_PolylineRecords& records, const QString& layerOverride)
{
    // The entity reader starts on the "0"/"POLYLINE" pair, or, from a converted spline, on the
    // header's first group.
    bool first = !(DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("POLYLINE")));
    VertexReading vertices { e, records };
    bool tooLarge = false;
    while (true) {
        if (first)
            first = false;
        else
            Read_DXF_Pair(stream);
        const int64_t code = DXF_Code.toInt();
        if (code == 0) {
            if (isVertex()) {
                double x = 0, y = 0;
                do
                    vertices.read(stream, x, y);
                while (isVertex() && !stream.EndOfFile());
            }
            break;
        }
        switch (code) {
        case 8:
            e.layer = Find_DXF_Layer(layerOverride.isEmpty() ? DXF_Name(DXF_Value) : layerOverride);
            e.layerZero = (layerOverride.isEmpty() ? DXF_Value.text() : layerOverride) == QLatin1String("0");
            break;
        case 62:
            e.readCommon(code);
            break;
        case 70:
            records.closed = DXF_Value.toInt() % 2 != 0;
            break;
        case 30: // the elevation
            e.elevation = e.xOf(DXF_Value.toDouble());
            break;
        case 40: // the default start and end widths of the vertices
        case 41:
            records.widths.polyline(DXF_Value.toDouble());
            break;
        case 71: // a mesh's counts of vertices (and faces, or M by N)
        case 72:
            tooLarge = tooLarge || DXF_Count_Too_Large(DXF_Value.toInt());
            break;
        default:
            e.readCommon(code);
            break;
        }
        if (stream.EndOfFile())
            break;
    }
    // A mesh claiming more vertices than one entity may have, or more vertex records than that:
    // the polyline is left out whole.
    if (tooLarge || vertices.tooMany) {
        DXF_Note_Too_Large(QStringLiteral("POLYLINE"));
        return false;
    }
    if (records.points.empty())
        records.points = std::move(records.frame);
    return e.accept();
}

void DXF_Make_Polyline(DXF_Entity& e, DXF_PolylineRecords& records)
{
    std::vector<DXF_Vertex>& points = records.points;
    if (!records.faces.empty() && points.size() >= 3) {
        DXF_Make_Polyface_Mesh(e, records);
        return;
    }
    if (records.closed && points.size() >= 2) {
        const DXF_Vertex& firstPoint = points.front();
        const DXF_Vertex& lastPoint = points.back();
        if ((points.size() >= 3 || lastPoint.bulge != 0)
            && !Geometrie::Points_egal(firstPoint.x, firstPoint.y, lastPoint.x, lastPoint.y))
            points.push_back({ firstPoint.x, firstPoint.y, 0 });
    }
    const bool tapered = records.widths.apply(e, records.vertexRecords, records.closed);
    DXF_PieceStyle style;
    style.polylineRecords = true;
    if (tapered)
        DXF_Make_Tapered(e, points, records.widths, style);
    else
        DXF_Make_Pieces(e, points, style);
}

namespace {

void readPolyline(DXF_Stream& stream, const DXF_Target& target, const QString& layerOverride)
{
    DXF_Entity e(
        target, Group_LineType | Group_Visibility | Group_Extrusion | (target.block ? 0u : Group_Space));
    DXF_PolylineRecords records;
    if (DXF_Read_Polyline_Records(stream, e, records, layerOverride))
        DXF_Make_Polyline(e, records);
}

} // namespace

QString Read_DXF_Polyline(DXF_Stream& stream, const QString& layerName)
{
    readPolyline(stream, DXF_Target::drawing(), layerName);
    return DXF_Value.entityName();
}

void Read_DXF_Block_Polyline(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin("DXF_Module:Read_DXF_Block_Polyline",
        [&] { readPolyline(stream, DXF_Target::inBlock(blockIndex), QString()); });
}

} // namespace DXF_Module
