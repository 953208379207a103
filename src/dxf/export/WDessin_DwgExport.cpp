// The DWG export of the drawing window: the drawing goes to a DXF file in the converter's private
// folder, the converter program turns it into a DWG file there, and only a DWG file that the
// converter wrote and that begins as one replaces the destination, in one piece. Whatever fails
// (no converter, a converter that refuses or cannot write DWG, a DXF export that failed) is told
// in one message, and an existing destination stays as it was.

#include "drawing/WDessin.h"

#include "common/AppServices.h"
#include "common/Module1_FileDialogs.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dxf/export/DXF_ExportCommands.h"
#include "dxf/export/DXF_Writer.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/FileRef.h"
#include "platform/files/WholeFiles.h"
#include "platform/process/FileConverter.h"
#include "platform/process/ProcessRunner.h"
#include "platform/ui/Ui.h"

#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

namespace {

// The DWG file the converter wrote, copied over the destination through QSaveFile, so that the
// destination is either the old file or the whole new one.
void replaceWith(const vk::FileRef& converted, const QString& destination)
{
    QFile source(converted.NativePath());
    if (!source.open(QIODevice::ReadOnly))
        throw vk::IOException(
            QStringLiteral("Cannot read %1: %2").arg(source.fileName(), source.errorString()));
    QSaveFile target(destination);
    vk::OpenWhole(target);
    for (QByteArray chunk = source.read(1 << 20); !chunk.isEmpty(); chunk = source.read(1 << 20))
        if (target.write(chunk) != chunk.size())
            break;
    if (source.error() != QFileDevice::NoError || !target.flush() || target.error() != QFileDevice::NoError
        || !target.commit() || target.error() != QFileDevice::NoError)
        throw vk::IOException(QStringLiteral("Cannot write %1: %2").arg(destination, target.errorString()));
}

} // namespace

bool WDessin::DoSaveasDWGfile(bool askUser)
{
    try {
        const QList<vk::FileFilter> filter { { Translation::dc_DwgFileType(),
            { QStringLiteral("dwg"), QStringLiteral("DWG") } } };
        QString destination;
        {
            Module1::Fl_PaletteFocus = false;
            const auto focus = qScopeGuard([] { Module1::Fl_PaletteFocus = true; });
            const QString name = Module1::ExportName(MyFile, QStringLiteral(".dwg"));
            if (!MyFile.isValid() || askUser)
                destination = Module1::ChooseExportDestination(QString(), name, filter);
            else
                destination = MyFile.Parent().Child(name).NativePath();
        }
        if (destination.isEmpty()) {
            Update_Mouse_Cursor();
            return false;
        }
        DXF_Module::Ask_Export_Scope(*this, askUser);

        const vk::FileRef converter = application::ConverterProgram();
        if (!converter.isValid()) {
            vk::ui().beep();
            vk::ui().beep();
            vk::ui().msgBox(Translation::dc_DWGNotFound(), vk::MessageIcon::Caution);
            Update_Mouse_Cursor();
            return false;
        }
        vk::ProcessRunner runner(converter);
        const vk::FileRef dxf = runner.WorkFile(QStringLiteral("TempDXFtoDWG.dxf"));
        if (!dxf.isValid())
            throw vk::IOException(QStringLiteral("The converter's working folder could not be made"));
        // The driver has told the user of its own failure.
        if (!DXF_Module::DXF_Write_File(*this, dxf)) {
            Update_Mouse_Cursor();
            return false;
        }
        const vk::ProgramRun run = vk::Convert(
            runner, dxf, QStringLiteral("TempDWG.dwg"), QStringLiteral("ACAD2000"), vk::DrawingFormat::DWG);
        if (!run.ok()) {
            Update_Mouse_Cursor();
            vk::ui().msgBox(Translation::dc_DwgNotSaved().arg(run.message), vk::MessageIcon::Caution);
            return false;
        }
        replaceWith(runner.WorkFile(QStringLiteral("TempDWG.dwg")), destination);
        Update_Mouse_Cursor();
        // A folder conversion asks nothing and tells nothing.
        if (askUser)
            DXF_Module::Tell_What_Was_Left_Out();
        return true;
    }
    VK_CATCH("WDessin:DoSaveasDWGFile", false)
}
