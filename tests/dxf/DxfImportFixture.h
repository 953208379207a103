#pragma once

// The fixture of the DXF import's tests: a scripted user interface, the scale of a drawing unit
// the program runs with, the import's shared state as a first import of a run finds it, and a
// hidden target drawing made as the import makes its own. Everything goes back at the end, so the
// tests run in any order.

#include "ApplicationAsFound.h"
#include "dxf/DxfOptionsKept.h"
#include "support/TestDrawing.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "dxf/import/DXFReading.h"
#include "dxf/import/DXF_ConverterTime.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/DialogDXF.h"
#include "dxf/import/sections/DXF_Lookups.h"
#include "dxf/import/sections/DXF_TextStyles.h"
#include "model/layers/Layer.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/ScriptedUi.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace vktest {

class DxfImportTest : public ApplicationTest {
protected:
    DxfImportTest()
    {
        Module1::Points_Par_Metre = 2834.6456692913384;
        DrawingGlobals::ensureApplication();
        // The program's colours, which the objects' colour numbers index, as at its start.
        Module1::SetPalStandart();
        // The settings records a new drawing copies, as newDrawing makes them.
        if (!Module1::Gbl_Data_Prefs)
            Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        if (!Module1::Gbl_Data_Cote)
            Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        endOperation();
        resetDxfState();
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported.append(tag); });
    }
    ~DxfImportTest() override
    {
        if (DXFReading::Existe())
            DXFReading::Instance().Close();
        if (DialogDXF::Existe())
            DialogDXF::Instance().Close();
        resetDxfState();
        vk::setErrorReporter({});
        endOperation();
    }

    // Lets the event loop wait once, as it does between two commands of the user: an Escape
    // that stopped an import is forgotten then.
    static void endOperation()
    {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The state of the import at the start of a run, with scales of 1.
    static void resetDxfState()
    {
        using namespace DXF_Module;
        DXF_File = vk::FileRef();
        DXF_Converter = vk::FileRef();
        Fl_DXF_FromDWG = false;
        DXF_Scale = DXF_LTScale = DXF_LayerScale = 1;
        DXF_RecordedScale = 0;
        Fl_DXF_ModelSpace = true;
        Fl_DXF_PaperSpace = Fl_DXF_Hatches = Fl_DXF_ReadXRefs = false;
        Fl_DXF_InsideExtents = Fl_DXF_DelEmptyLayers = false;
        DXF_ExtMinX = DXF_ExtMinY = DXF_ExtMaxX = DXF_ExtMaxY = 0;
        DXF_LTypes.ResizeTo(-1);
        DXF_LTypeNames.ResizeTo(-1);
        DXF_NbLTypes = 0;
        DXF_Blocks.ResizeTo(-1);
        DXF_DimStyles.ResizeTo(-1);
        DXF_NbLayers = 0;
        DXF_LayerLTypeNames.ResizeTo(-1);
        DXF_XRefs.ResizeTo(-1);
        DXF_Forget_Text_Styles();
        Fl_DXF_InXRef = false;
        DXF_XRefName.clear();
        DXF_CurrentLayer.clear();
        DXF_LimMaxX = DXF_LimMaxY = DXF_MinX = DXF_MinY = DXF_UCSAngle = 0;
        Fl_DXF_Cancelled = false;
        DXF_Converter_Limit_Ms = vk::ProcessRunner::DefaultTimeoutMs;
        DXF_Start_Converter_Time();
        Forget_DXF_Indexes();
        DXF_Take_Problems();
    }

    // A hidden drawing that receives what the readers make.
    WDessin& target()
    {
        if (!mTarget) {
            mTarget = newDrawing();
            Module1::Dernier_Dessin = mTarget;
        }
        return *mTarget;
    }

    // Reads the file into a drawing of its own, as a first import finds the state, with hatches
    // read as `hatches` says; the drawing is not the target's.
    vk::Ref<WDessin> readIntoOwnDrawing(const QString& path, bool hatches = false)
    {
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
        resetDxfState();
        DXF_Module::Fl_DXF_Hatches = hatches;
        const vk::Ref<WDessin> drawing = newDrawing();
        Module1::Dernier_Dessin = drawing;
        DXF_Module::DXF_File = vk::FileRef(path);
        DXF_Module::Read_DXF_File();
        Module1::Dernier_Dessin = vk::Ref<WDessin>();
        return drawing;
    }

    // The names of the target's layers, in their order.
    QStringList layerNames()
    {
        QStringList names;
        for (int64_t i = 0; i <= target().Tab_Layers.LastIndex(); ++i)
            names.append(target().Tab_Layers(i)->NameLayer);
        return names;
    }

    // A file of the test's own folder holding `contents`.
    QString write(const QString& name, const QByteArray& contents)
    {
        const QString path = mFolder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }

    // Reads `contents` as a DXF file into the target drawing.
    void readFile(const QByteArray& contents)
    {
        target();
        DXF_Module::DXF_File = vk::FileRef(write(QStringLiteral("read.dxf"), contents));
        DXF_Module::Read_DXF_File();
    }

    // The messages the user was shown.
    QStringList messages() const
    {
        QStringList shown;
        for (const auto& request : ui->requests())
            if (request.kind == vk::ScriptedUi::Kind::Message)
                shown.append(request.message.Message);
        return shown;
    }

    vk::ScopedUi ui;
    QTemporaryDir mFolder;
    QStringList reported; // the tags of the errors reported

private:
    DxfOptionsKept mOptions;
    DrawingGlobals mGlobals;
    vk::Ref<WDessin> mTarget;
};

// Joins the pairs of a DXF text: each element is one line.
inline QByteArray dxf(std::initializer_list<const char*> lines)
{
    QByteArray text;
    for (const char* line : lines)
        text += QByteArray(line) + "\r\n";
    return text;
}

} // namespace vktest
