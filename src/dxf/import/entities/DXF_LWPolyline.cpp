// LWPOLYLINE entities, in the ENTITIES section and in block definitions: a list of vertices
// (group 10 then 20 each; a group 42 after them gives the bulge of the segment that starts
// there) and a closed flag (group 70, odd). A closed polyline gets a copy of its first vertex at
// the end, so that its closing segment, with the bulge of the last vertex, is cut like the
// others. A polyline of one width all along (group 43, or 40 and 41 the same at every vertex) is
// drawn that wide where its lineweight is thinner (DXF_Polyline_Widths).
//
// A bulge before the first vertex has no vertex to belong to and is passed over; a closed
// polyline without vertices makes nothing; a vertex whose coordinates are not numbers is left
// out. None of these ends the section. The program's own objects come back as their kind from the
// extended data on their outline (DXF_OwnKinds.h).

#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_OwnKinds.h"
#include "dxf/import/entities/DXF_PolylinePieces.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <utility>
#include <vector>

namespace DXF_Module {

namespace {

// The vertices of the polyline being read, in the storage the polyline before used: a file's
// polylines take no allocation each. The storage goes back when the reading ends, however it
// ends, unless it grew large; a reading within another takes storage of its own.
class Kept_Vertices {
public:
    Kept_Vertices()
        : mVertices(std::move(spare()))
    {
        mVertices.clear();
        // Room for the few vertices most polylines have (and the closing copy).
        mVertices.reserve(8);
    }
    Kept_Vertices(const Kept_Vertices&) = delete;
    Kept_Vertices& operator=(const Kept_Vertices&) = delete;
    ~Kept_Vertices()
    {
        if (mVertices.capacity() <= 1024)
            spare() = std::move(mVertices);
    }
    std::vector<DXF_Vertex>& vertices() { return mVertices; }

private:
    static std::vector<DXF_Vertex>& spare()
    {
        static std::vector<DXF_Vertex> kept;
        return kept;
    }
    std::vector<DXF_Vertex> mVertices;
};

void readLWPolyline(DXF_Stream& stream, const DXF_Target& target)
{
    DXF_Entity e(target, DXF_Groups(target, Group_LineType | Group_Extrusion));
    Kept_Vertices kept;
    std::vector<DXF_Vertex>& vertices = kept.vertices();
    double currentX = 0;
    bool closed = false;
    bool lastLeftOut = false; // the last vertex read was left out: its bulge goes with it
    bool tooMany = false;
    DXF_Polyline_Widths widths;
    DXF_Read_Groups(stream, e, [&](int64_t code) {
        switch (code) {
        case 40:
        case 41:
            widths.vertex(DXF_Value.toDouble());
            return true;
        case 43:
            // No width, as most writers give it, adds nothing to the polyline's: none is 0.
            if (!DXF_Value.is(QLatin1StringView("0")) && !DXF_Value.is(QLatin1StringView("0.0")))
                widths.polyline(DXF_Value.toDouble());
            return true;
        case 10:
            currentX = e.xOf(DXF_Value.toDouble());
            widths.nextVertex();
            return true;
        case 20: {
            const double y = e.yOf(DXF_Value.toDouble());
            tooMany = tooMany || DXF_Count_Too_Large(int64_t(vertices.size()) + 1);
            lastLeftOut = tooMany || !std::isfinite(currentX) || !std::isfinite(y);
            if (!lastLeftOut)
                vertices.push_back({ currentX, y, 0 });
            else if (!tooMany)
                DXF_Note_Not_Finite();
            return true;
        }
        case 42:
            if (!vertices.empty() && !lastLeftOut) {
                const double b = DXF_Value.toDouble();
                vertices.back().bulge = std::isfinite(b) ? b : 0;
            }
            return true;
        case 70:
            closed = DXF_Value.toInt() % 2 != 0;
            return true;
        case 38:
            e.elevation = e.xOf(DXF_Value.toDouble());
            return true;
        default:
            return false;
        }
    });
    // More vertices than one entity may have: the polyline is left out whole, not cut short.
    if (tooMany) {
        DXF_Note_Too_Large(QStringLiteral("LWPOLYLINE"));
        return;
    }
    const size_t read = vertices.size();
    if (closed && !vertices.empty())
        vertices.push_back({ vertices.front().x, vertices.front().y, 0 });
    if (!e.accept())
        return;
    const bool tapered = widths.apply(e, read, closed);
    if (const std::shared_ptr<Objet_Dessin> object = DXF_Own_Object(e, e.own, vertices)) {
        DXF_Finish_Object(*object, e.layer, e.lineType, false, e.lineTypeScale);
        DXF_Store(e, object);
        return;
    }
    if (tapered)
        DXF_Make_Tapered(e, vertices, widths, DXF_PieceStyle {});
    else
        DXF_Make_Pieces(e, vertices, DXF_PieceStyle {});
}

} // namespace

QString Read_DXF_LWPolyline(DXF_Stream& stream)
{
    readLWPolyline(stream, DXF_Target::drawing());
    return DXF_Value.entityName();
}

void Read_DXF_Block_LWPolyline(DXF_Stream& stream, int64_t blockIndex)
{
    DXF_Guard_Block_Twin("DXF_Module:Read_DXF_Block_LWPolyline",
        [&] { readLWPolyline(stream, DXF_Target::inBlock(blockIndex)); });
}

} // namespace DXF_Module
