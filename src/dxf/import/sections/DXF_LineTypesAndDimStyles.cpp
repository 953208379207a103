// The LTYPE and DIMSTYLE tables. Both walk their entries the same way: an entry starts at a pair
// with code 0 naming the table's kind and ends at the next such pair, at (0, ENDTAB) or at the end
// of the file; the pair that ended an entry is looked at again by the search for the next one.

#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_Lookups.h"

#include "model/styles/TPointille.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <memory>

namespace DXF_Module {

namespace {

bool Fin_De_Table(DXF_Stream& stream)
{
    return (DXF_Code.toInt() == 0 && DXF_Value.is(QLatin1StringView("ENDTAB"))) || stream.EndOfFile();
}

bool Debut_Entree(QLatin1StringView kind)
{
    return DXF_Code.toInt() == 0 && DXF_Value.is(kind);
}

// Walks the table: for each entry, `entry` is called with the entry's first pair current and
// reads up to the pair that ends it.
template <class Entry> void Parcourt_Table(DXF_Stream& stream, QLatin1StringView kind, Entry&& entry)
{
    bool takeNewPair = true;
    for (;;) {
        do {
            if (takeNewPair)
                Read_DXF_Pair(stream);
            takeNewPair = true;
        } while (!Debut_Entree(kind) && !Fin_De_Table(stream));
        if (Debut_Entree(kind)) {
            entry();
            takeNewPair = false;
        }
        if (Fin_De_Table(stream))
            return;
    }
}

} // namespace

void Read_DXF_LType(DXF_Stream& stream)
{
    const QLatin1StringView kind("LTYPE");
    try {
        QString name;
        vk::Array<double> elements;
        Parcourt_Table(stream, kind, [&] {
            do {
                Read_DXF_Pair(stream);
                if (DXF_Code.toInt() == 2)
                    name = DXF_Name(DXF_Value);
                if (DXF_Code.toInt() == 73 && DXF_Value.toInt() >= 2) {
                    elements.ResizeTo(-1);
                    double sum = 0;
                    Read_DXF_Pair(stream);
                    while (DXF_Code.toInt() != 0) {
                        // Only the lengths count, not their signs (dash, gap, dot).
                        const double length = std::fabs(DXF_Value.toDouble()) / DXF_LTScale;
                        if (DXF_Code.toInt() == 49 && std::isfinite(length)) {
                            elements.Append(length);
                            sum += length;
                        }
                        Read_DXF_Pair(stream);
                    }
                    if (sum > 0) {
                        auto pattern = vk::Ref<TPointille>(std::make_shared<TPointille>());
                        pattern->Affecte(elements);
                        DXF_LTypes.Append(pattern);
                        DXF_LTypeNames.Append(name);
                    }
                }
            } while (!Debut_Entree(kind) && !Fin_De_Table(stream));
        });
        Forget_DXF_Indexes();
    }
    VK_CATCH("DXF_Module:Read_DXF_LType")
}

void Read_DXF_DimStyle(DXF_Stream& stream)
{
    const QLatin1StringView kind("DIMSTYLE");
    try {
        Parcourt_Table(stream, kind, [&] {
            auto style = std::make_shared<DIMSTYLE>();
            do {
                Read_DXF_Pair(stream);
                const int64_t code = DXF_Code.toInt();
                if (code == 2)
                    style->Name = DXF_Value.text();
                else if (!DXF_Value.is(kind) && !DXF_Value.is(QLatin1StringView("ENDTAB")) && code >= 0
                    && code < DIMSTYLE::Entries)
                    style->Table[size_t(code)] = DXF_Value.toDouble();
            } while (!Debut_Entree(kind) && !Fin_De_Table(stream));
            DXF_DimStyles.Append(style);
        });
    }
    VK_CATCH("DXF_Module:Read_DXF_DimStyle")
}

} // namespace DXF_Module
