#pragma once

// The state of a DXF export, set by the export driver and read and advanced by the section and
// entity writers while one file is written. The scale, the line-type scale and the handle
// counter are shared with the import (dxf/DXF_SharedState.h); everything here belongs to the
// export alone, except the extents, which the import's one-entity files for the converter copy
// their own "$LIMMAX" corner into before they write a HEADER.

#include "dxf/DXF_SharedState.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <QPointF>

#include <cstdint>

class TPointille;

namespace DXF_Module {

// Right edge of the extents in file units. The top edge too while the HEADER is written; while
// blocks and entities are written, the origin of the vertical flip: y_file = DXF_MaxY - y * scale.
extern double DXF_MaxX;
extern double DXF_MaxY;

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

// The point work list of the LWPOLYLINE and HATCH emitters, in file units. Every writer that
// uses it empties and refills it first.
extern vk::Array<QPointF> DXF_Points;

} // namespace DXF_Module
