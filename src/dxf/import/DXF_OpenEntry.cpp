// The entry of a DXF or DWG file into the program, and the conversion of a DWG file.
//
// The converter is the program that the converter setting names, else the one beside the
// executable (never one found by a relative name in whatever folder the program started from).
// It runs from where it lies, with an argument list, in a private folder of its own run, within
// a time-out, and its result is taken only when it exited well and left a file that begins as a
// DXF file does; otherwise the user reads what went wrong and no drawing is made. A converter
// without its DWG reading (it exits with 4: Node.js or its package is not installed) is told as
// a missing converter is, with its reason on a line of its own. The converted
// file lives in that private folder until the import has read it: the user's own files are never
// renamed, moved or deleted.
//
// A conversion that ended well may have left entities out. The converter lists them on its error
// output, one line per kind and place:
//     left out: 12 MULTILEADER in model space
// (the count, the kind as DXF names it, and "model space", "paper space" or "blocks"); any other
// line there is not for the user. The list is kept with the converted file, and once the file is
// read the kinds of the spaces being imported go into the import's closing message.

#include "dxf/import/DXF_ConverterTime.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"

#include "common/AppServices.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/file/Module1_FileOpen.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QCursor>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace DXF_Module {

namespace {

// The converter's exit status when it cannot read DWG files for want of its DWG reading.
constexpr int DwgReadingMissing = 4;

// The run of the last conversion, whose private folder holds the converted file.
std::unique_ptr<vk::ProcessRunner>& Conversion()
{
    static std::unique_ptr<vk::ProcessRunner> runner;
    return runner;
}

// What the last conversion left out, from its error output.
struct Omission {
    QString kind;
    DXF_Place place;
    int64_t count;
};

std::vector<Omission>& Omissions()
{
    static std::vector<Omission> left;
    return left;
}

std::vector<Omission> Lit_Omissions(const QByteArray& errorOutput)
{
    static const QRegularExpression line(
        QStringLiteral("^left out: ([0-9]{1,15}) (\\S+) in (model space|paper space|blocks)$"));
    std::vector<Omission> left;
    for (const QByteArray& text : errorOutput.split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(text).trimmed());
        if (!m.hasMatch())
            continue;
        const QString place = m.captured(3);
        left.push_back({ m.captured(2),
            place == QLatin1String("blocks")            ? DXF_Place::Block
                : place == QLatin1String("paper space") ? DXF_Place::PaperSpace
                                                        : DXF_Place::ModelSpace,
            m.captured(1).toLongLong() });
    }
    return left;
}

// Two beeps and the one message that DWG files cannot be read, with the reason when one is known.
void Module_DWG_Absent(const QString& why)
{
    vk::ui().beep();
    vk::ui().beep();
    DXF_Message(why.isEmpty() ? Translation::dc_DWGNotFound()
                              : Translation::dc_DWGNotFound() + QLatin1Char('\n') + why,
        vk::MessageIcon::Caution);
}

} // namespace

vk::FileRef Do_Open_DWg_File(const vk::FileRef& file)
{
    try {
        Forget_Converted_DXF();
        DialogRead& window = DialogRead::Instance();
        window.Label1.setText(Translation::dc_ReadingDXFFile());
        window.Label2.setText(file.Name());
        window.Show();
        const Module1::WaitCursor waiting;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

        // plan.dwg and plan.DWG both give plan.dxf.
        const QString name = file.Name().chopped(3) + QStringLiteral("dxf");
        Conversion() = std::make_unique<vk::ProcessRunner>(DXF_Converter);
        const vk::ProgramRun run = DXF_Run_Converter(*Conversion(), file, name, QStringLiteral("ACAD2000"));
        if (DialogRead::Existe())
            DialogRead::Instance().Close();
        Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
        if (!run.ok()) {
            Forget_Converted_DXF();
            if (run.outcome == vk::ProgramRun::Outcome::Stopped) {
                // The user stopped the import: nothing to tell.
            } else if (run.outcome == vk::ProgramRun::Outcome::Failed && run.exitCode == DwgReadingMissing) {
                Module_DWG_Absent(QString::fromLocal8Bit(run.standardError).trimmed());
            } else {
                DXF_Message(Translation::dc_FileCouldNotBeReadBecause().arg(file.Name(), run.message),
                    vk::MessageIcon::Caution);
            }
            return vk::FileRef();
        }
        Omissions() = Lit_Omissions(run.standardError);
        return Conversion()->WorkFile(name);
    }
    VK_CATCH("DXF_Module:Do_Open_DWg_File", vk::FileRef())
}

void Forget_Converted_DXF()
{
    Conversion().reset();
    Omissions().clear();
}

void DXF_Note_Converter_Omissions()
{
    for (const Omission& left : Omissions())
        DXF_Note_Unread_Entity(left.kind, left.place, left.count);
    Omissions().clear();
}

void Do_Open_DWg_DXF_File(const vk::FileRef& file, const QString& extension)
{
    try {
        DXF_Converter = application::ConverterProgram();
        DXF_Start_Converter_Time();
        Fl_DXF_Cancelled = false;
        const bool dwg = extension.compare(QLatin1String(".dwg"), Qt::CaseInsensitive) == 0;
        if (dwg && !(DXF_Converter.isValid() && DXF_Converter.Exists())) {
            Module_DWG_Absent(QString());
            return;
        }
        Fl_DXF_FromDWG = dwg;
        DXF_File = dwg ? Do_Open_DWg_File(file) : file;
        // A DXF file, or the one a DWG file was converted to, that the memory cannot hold read.
        if (DXF_File.isValid() && Module1::RefusedAsTooLarge(DXF_File, file.Name())) {
            if (dwg)
                Forget_Converted_DXF();
            return;
        }
        if (DXF_File.isValid())
            Do_Open_DXF_File(file);
    }
    VK_CATCH("DXF_Module:Do_Open_DWg_DXF_File")
}

} // namespace DXF_Module
