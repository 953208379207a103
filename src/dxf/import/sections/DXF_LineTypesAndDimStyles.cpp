// The LTYPE and DIMSTYLE tables, each walked entry by entry (DXF_TableWalk.h).

#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "dxf/import/sections/DXF_TableWalk.h"

#include "model/styles/TPointille.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <memory>

namespace DXF_Module {

namespace {

// A line type of other programs holds at most twelve dash, gap and dot lengths. Each object
// drawn in it hands the whole pattern to the painter for every stroke: the lengths a damaged or
// hostile table adds beyond these (a million of them) would make every repaint of its lines take
// seconds.
constexpr int64_t Longueurs_Max_LType = 12;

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
                    int64_t lengths = 0;
                    Read_DXF_Pair(stream);
                    while (DXF_Code.toInt() != 0) {
                        // Only the lengths count, not their signs (dash, gap, dot).
                        const double length = std::fabs(DXF_Value.toDouble()) / DXF_LTScale;
                        if (DXF_Code.toInt() == 49 && ++lengths == Longueurs_Max_LType + 1)
                            DXF_Note_Too_Large(kind);
                        if (DXF_Code.toInt() == 49 && std::isfinite(length)
                            && lengths <= Longueurs_Max_LType) {
                            elements.Append(length);
                            sum += length;
                        }
                        Read_DXF_Pair(stream);
                    }
                    if (sum > 0) {
                        // The lengths as the file gives them, in points: each object makes its
                        // whole-point dash from them at its own scale (DXF_Dash_In_Points), where
                        // lengths made whole here could already have come to nothing.
                        auto pattern = vk::Ref<TPointille>(std::make_shared<TPointille>());
                        pattern->valeurs = elements.Clone();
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

namespace {

// The text entries of a style: the arrow blocks by name (before R2000) and by handle.
void Lit_Texte_Style(DIMSTYLE& style, int64_t code)
{
    if (code >= 5 && code <= 7)
        style.ArrowBlocks[size_t(code - 5)] = DXF_Name(DXF_Value).trimmed();
    else if (code >= 342 && code <= 344)
        style.ArrowHandles[size_t(code - 342)] = DXF_Value.text().trimmed();
    else if (code == 271)
        style.Dimdec = DXF_Value.toInt();
    else if (code == 179)
        style.Dimadec = DXF_Value.toInt();
}

} // namespace

void Read_DXF_DimStyle(DXF_Stream& stream)
{
    const QLatin1StringView kind("DIMSTYLE");
    try {
        Parcourt_Table(stream, kind, [&] {
            auto style = std::make_shared<DIMSTYLE>();
            Lit_Entree(stream, kind, [&] {
                const int64_t code = DXF_Code.toInt();
                if (code == 2) {
                    style->Name = DXF_Name(DXF_Value);
                    return;
                }
                if (DXF_Value.is(kind) || DXF_Value.is(QLatin1StringView("ENDTAB")))
                    return;
                Lit_Texte_Style(*style, code);
                if (code >= 0 && code < DIMSTYLE::Entries) {
                    style->Table[size_t(code)] = DXF_Value.toDouble();
                    style->Given.set(size_t(code));
                }
            });
            DXF_DimStyles.Append(style);
        });
    }
    VK_CATCH("DXF_Module:Read_DXF_DimStyle")
}

} // namespace DXF_Module
