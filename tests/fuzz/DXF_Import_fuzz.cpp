// Fuzzing of the whole DXF import: any bytes, read as a DXF file from memory by the section walk
// (header, tables, blocks, entities) into a hidden drawing, then finished as the import driver
// finishes a drawing (turn, objects outside the page, shift, size, layer order, empty layers,
// groups, polygons rid of repeated points), the objects outside the page taken out as the first
// undoable change, and the closing message told to a scripted user. The options window is not
// shown: the options are those a user most often keeps, with every kind of object read and the
// objects outside the extents removed. No converter is set, so a SPLINE is counted as not read
// and no process is started. The sanitizers and libFuzzer catch crashes, memory errors, undefined
// behaviour, hangs and runaway memory; the harness adds that the drawing's object list, layers
// and selection agree and that every object lies within the range of numbers.

#include "FuzzSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/DXF_SharedState.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QEvent>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void options()
{
    using namespace DXF_Module;
    DXF_File = vk::FileRef();
    DXF_Converter = vk::FileRef();
    Fl_DXF_FromDWG = false;
    DXF_Scale = 1;
    DXF_LTScale = 1;
    DXF_LayerScale = 1;
    Fl_DXF_ModelSpace = true;
    Fl_DXF_PaperSpace = true;
    Fl_DXF_Hatches = true;
    Fl_DXF_ReadXRefs = false;
    Fl_DXF_InsideExtents = true;
    Fl_DXF_DelEmptyLayers = true;
    Fl_DXF_InDimension = false;
    Fl_DXF_InXRef = false;
    Fl_DXF_Cancelled = false;
    DXF_ExtMinX = DXF_ExtMinY = 0;
    DXF_ExtMaxX = 1000;
    DXF_ExtMaxY = -1000;
    DXF_Take_Problems();
    DXF_OutsidePage.clear();
    DXF_LayersDeleted = 0;
}

void check(const WDessin& w, const QByteArray& bytes)
{
    if (!vkfuzz::Dessin_Entier(w))
        vkfuzz::Echec("the imported drawing's objects, layers and selection disagree", bytes);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Objet_Dessin& o = *w.Liste_Objet(i);
        if (!std::isfinite(o.Min_x) || !std::isfinite(o.Min_y) || !std::isfinite(o.Max_x)
            || !std::isfinite(o.Max_y))
            vkfuzz::Echec("an imported object lies beyond the range of numbers", bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WDessin& w = vkfuzz::Dessin_Vide();
    vk::ScopedUi ui;
    options();
    {
        DXF_Module::DXF_Stream stream(bytes);
        DXF_Module::Read_DXF_Stream(stream);
    }
    DXF_Module::End_Read_DXF_File();
    for (int64_t i = w.Dim_Liste; i >= 1; --i)
        if (auto* polygon = dynamic_cast<Objet_BasePolygon*>(w.Liste_Objet(i).get()))
            polygon->Test_Points();
    w.NbSelected = 0;
    w.Liste_Selected.ResizeTo(0);
    DXF_Module::DXF_Closing_Message(DXF_Module::DXF_Remove_Outside_Page(w));
    check(w, bytes);
    DXF_Module::Empty_DXF_Lists();
    // The finish closes the reading's window, which goes when the event loop runs its deferred
    // deletions; the harness has no loop, and without this a long run held every input's window
    // (17 KB each) until it passed its memory limit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
