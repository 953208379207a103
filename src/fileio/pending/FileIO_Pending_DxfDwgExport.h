#pragma once

// PENDING (DXF and DWG export): a stand-in for the DXF writer, until the DXF export is built. It
// keeps the layer scope of the next export; writing tells the stand-ins' witness
// (common/StandIns.h) and, without one, the export refuses as not available yet, before it asks
// for anything (DXF_Disponible). The DXF and DWG export replace this header.

#include "common/StandIns.h"
#include "platform/files/FileRef.h"

class WDessin;

namespace DXF_Module {

// True writes the objects of every layer, false only those of the visible layers.
inline bool DXF_AllLayers = true;

// Refuses the export being chosen while there is no writer.
inline void DXF_Disponible()
{
    StandIns::required();
}

inline void DXF_Write_File(WDessin&, const vk::FileRef& file)
{
    StandIns::commandRan(
        QStringLiteral("DXF_Write_File(%1,%2)")
            .arg(file.NativePath(), DXF_AllLayers ? QStringLiteral("all") : QStringLiteral("visible")));
}

} // namespace DXF_Module
