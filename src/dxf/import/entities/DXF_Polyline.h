#pragma once

// The POLYLINE records and what they become, shared by the POLYLINE readers, the polyface mesh
// and the splines of block definitions (read as the polylines the converter makes of them).

#include "dxf/import/entities/DXF_PolylinePieces.h"

#include <array>
#include <vector>

namespace DXF_Module {

struct DXF_PolylineRecords {
    // Every VERTEX read, face records of a mesh included, but the control points of a spline's
    // frame (flag 16), which are kept apart: only the fitted curve's vertices are drawn.
    std::vector<DXF_Vertex> points;
    std::vector<DXF_Vertex> frame;
    std::vector<std::array<int64_t, 4>> faces; // groups 71 to 74 of each face record
    bool closed = false;
    DXF_Polyline_Widths widths;
    size_t vertexRecords = 0; // the VERTEX records read
};

// Reads the header and vertex records of a POLYLINE up to the code-0 pair that ends them, which
// stays current. True when the polyline becomes objects (in the drawing: imported space,
// visible, on a known layer).
bool DXF_Read_Polyline_Records(
    DXF_Stream& stream, DXF_Entity& entity, DXF_PolylineRecords& records, const QString& layerOverride);

// Makes the objects of the polyline read: its pieces, or the faces and edges of a mesh.
void DXF_Make_Polyline(DXF_Entity& entity, DXF_PolylineRecords& records);

// A polyface mesh: each face of four corners a closed polygon, and the visible edges of the
// other faces joined end to end into polygons.
void DXF_Make_Polyface_Mesh(DXF_Entity& entity, const DXF_PolylineRecords& records);

} // namespace DXF_Module
