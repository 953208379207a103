// SPLINE entities inside block definitions: the converter turns the SPLINE into a POLYLINE (with
// the other splines and pattern hatches of the section, in one run: DXF_Conversion.h), which is
// read into the block as a polyline; its objects take the spline's lineweight. A SPLINE that
// cannot be converted is passed over and counted among the entities not read, as one in the
// ENTITIES section is, and the block goes on from the entity after it.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/entities/DXF_Conversion.h"
#include "dxf/import/entities/DXF_EntityGroups.h"
#include "dxf/import/entities/DXF_Polyline.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <QLatin1StringView>

namespace DXF_Module {

namespace {

// Reads the converted part's POLYLINE into the block; every piece of it takes the spline's
// lineweight (without one they keep the polyline's own width).
void readConverted(DXF_Stream& converted, int64_t blockIndex, double width)
{
    try {
        do
            Read_DXF_Pair(converted);
        while (!(DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("POLYLINE")))
            && !converted.EndOfFile());
        if (!DXF_Value.is(QLatin1StringView("POLYLINE")))
            return;
        const auto& objects = DXF_Blocks(blockIndex)->LObjet;
        const int64_t before = objects.Count();
        Read_DXF_Block_Polyline(converted, blockIndex);
        if (width > 0)
            for (int64_t i = before; i < objects.Count(); ++i)
                objects(i)->Ep_Trait = width;
    }
    VK_CATCH("DXF_Module:Read_DXF_Block_Spline")
}

} // namespace

void Read_DXF_Block_Spline(DXF_Stream& stream, int64_t blockIndex)
{
    try {
        DXF_Gather_For_Converter(stream, QStringLiteral("SPLINE"), QString(), DXF_Conversion_Kind::Spline,
            blockIndex, 0, [blockIndex](DXF_Stream& converted, double width, const QString&) {
                readConverted(converted, blockIndex, width);
            });
    } catch (const vk::RuntimeException& caught) {
        vk::reportError(&caught, QStringLiteral("DXF_Module:Read_DXF_Block_Spline"));
        DXF_Skip_To_Next_Entity(stream);
    }
}

} // namespace DXF_Module
