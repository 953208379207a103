// Exporting a drawing of 100,000 objects of the full mix (segments, arcs, rectangles and polygons
// with widths, colours, dashes and arrow heads, texts, filled and hatched rectangles) as a DXF
// file: the whole export (extents, line types, the tables, the texture blocks, the entities, the
// second pass with the header and the file put in place).

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "dxf/export/DXF_Writer.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "platform/files/FileRef.h"

#include <QFile>
#include <QTemporaryDir>

#include "BenchDrawing.h"
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

namespace {

const int objectCount = vkbench::generatedCount(100000);
constexpr double drawingSize = 4000;

vk::Ref<WDessin> fullDrawing()
{
    vkbench::ensureProgram();
    static const bool ready = [] {
        Module1::SetPalStandart();
        if (Module1::Points_Par_Metre == 0.0)
            Module1::Points_Par_Metre = 2834.6456692913384;
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        return true;
    }();
    (void)ready;
    return vkbench::fullMixWindow(objectCount, drawingSize, 20261219);
}

void BM_ExportDxf(benchmark::State& state)
{
    const vk::Ref<WDessin> w = fullDrawing();
    QTemporaryDir folder;
    const vk::FileRef file(folder.filePath(QStringLiteral("big.dxf")));
    DXF_Module::DXF_AllLayers = true;
    for (auto _ : state)
        if (!DXF_Module::DXF_Write_File(*w, file))
            state.SkipWithError("the export failed");
    state.SetItemsProcessed(state.iterations() * objectCount);
    state.counters["MB"] = double(QFile(file.NativePath()).size()) / 1e6;
    w->close();
}
BENCHMARK(BM_ExportDxf)->Unit(benchmark::kMillisecond);

} // namespace
