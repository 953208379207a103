// The BLOCK_RECORD table. Files from R2000 on name the arrow blocks of a dimension style by the
// handles of their block records; this reader finds the name (group 2) of each record's handle
// (group 5) and writes it into the styles that give that handle. Writers put the DIMSTYLE table
// before this one; a style read later keeps its handles unnamed, which means the closed filled
// arrow.

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_DimStyle.h"
#include "dxf/import/sections/DXF_TableWalk.h"

#include "platform/base/ErrorGuard.h"

#include <QHash>

namespace DXF_Module {

void Read_DXF_BlockRecords(DXF_Stream& stream)
{
    const QLatin1StringView kind("BLOCK_RECORD");
    try {
        QHash<QString, QString> names; // by handle, in upper case as handles compare
        Parcourt_Table(stream, kind, [&] {
            QString handle;
            QString name;
            Lit_Entree(stream, kind, [&] {
                if (DXF_Code.toInt() == 5)
                    handle = DXF_Value.text().trimmed().toUpper();
                else if (DXF_Code.toInt() == 2)
                    name = DXF_Name(DXF_Value);
            });
            if (!handle.isEmpty())
                names.insert(handle, name);
        });
        for (int64_t i = 0; i <= DXF_DimStyles.LastIndex(); ++i) {
            DIMSTYLE* style = DXF_DimStyles(i).get();
            for (size_t k = 0; style && k < style->ArrowHandles.size(); ++k) {
                const auto found = names.constFind(style->ArrowHandles[k].toUpper());
                if (!style->ArrowHandles[k].isEmpty() && found != names.constEnd())
                    style->ArrowBlocks[k] = *found;
            }
        }
    }
    VK_CATCH("DXF_Module:Read_DXF_BlockRecords")
}

} // namespace DXF_Module
