#pragma once

// The state of a DXF export, set by the export driver and read and advanced by the section and
// entity writers while one file is written. The scale, the line-type scale and the handle
// counter are shared with the import (dxf/DXF_SharedState.h); everything here belongs to the
// export alone, except the extents, which the import's one-entity files for the converter copy
// their own "$LIMMAX" corner into before they write a HEADER.

#include "dxf/DXF_SharedState.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QByteArrayView>
#include <QPointF>

#include <cstdint>

class TPointille;

namespace DXF_Module {

// Right edge of the extents in file units. The top edge too while the HEADER is written; while
// blocks and entities are written, the origin of the vertical flip: y_file = DXF_MaxY - y * scale.
extern double DXF_MaxX;
extern double DXF_MaxY;
// What every x of the file adds to the drawing's x times the scale: 0 but for a drawing read from
// a DXF file, whose coordinates go out where the file had them.
extern double DXF_OriginX;

// True: the objects of every layer are exported; false: only those of the visible layers.
extern bool DXF_AllLayers;

// The distinct dash patterns of the exported drawing in order of first appearance; entry k is
// the line type "DASH" followed by k. DXF_NbLineTypes is the last index in use, -1 for none.
extern vk::Array<vk::Ref<TPointille>> DXF_LineTypes;
extern int64_t DXF_NbLineTypes;

// 1-based number of the next "Texture" block, restarted by each pass that numbers them.
extern int64_t DXF_NumTexture;
// The handle counter just before the BLOCK_RECORD entries of the texture blocks: record n has the
// handle DXF_TextureRecordBase + n.
extern int64_t DXF_TextureRecordBase;

// The pictures of the exported layers, which the file cannot hold: counted by the entity pass of
// the last export, for the message that tells the user they were left out.
extern int64_t DXF_PicturesLeftOut;

// What the entities written so far draw, in file units: every point an outline passes through,
// grown by half the lineweight that a reader draws it with, every corner of a text's box and of
// a hatch's path. The HEADER's extents take it in, so that they cover every object of the file.
struct DXF_Drawn_Extents {
    double minX, minY, maxX, maxY;
    bool empty() const { return !(minX <= maxX); }
};
extern DXF_Drawn_Extents DXF_Drawn;
// File units per millimetre of a lineweight: the unit of the file's lengths is the millimetre
// or the metre.
extern double DXF_Lineweight_Unit;
void DXF_Reset_Drawn();
// The point, and the square of half the lineweight about it (group 370's text, in hundredths
// of a millimetre; none, or a weight "by layer", adds the point only).
void DXF_Extend(double x, double y, QByteArrayView lineweight = {});

// The point work list of the LWPOLYLINE and HATCH emitters, in file units. Every writer that
// uses it empties and refills it first.
extern vk::Array<QPointF> DXF_Points;

} // namespace DXF_Module
