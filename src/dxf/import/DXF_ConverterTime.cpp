/*
 * Charges each converter run to one running total, which DXF_Start_Converter_Time must zero before
 * an import's first run, or the time used by the previous import would count against it.
 */
#include "dxf/import/DXF_ConverterTime.h"

#include "common/translation/Translation.h"
#include "dxf/import/DXF_Import.h"
#include "platform/process/FileConverter.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>

namespace DXF_Module {

int DXF_Converter_Limit_Ms = vk::ProcessRunner::DefaultTimeoutMs;

namespace {

qint64& timeUsedMs()
{
    static qint64 used = 0;
    return used;
}

QString outOfTime()
{
    return Translation::dc_ConverterOutOfTime().arg(
        QLocale().toString(DXF_Converter_Limit_Ms / 1000.0, 'g', 3));
}

} // namespace

void DXF_Start_Converter_Time()
{
    timeUsedMs() = 0;
}

vk::ProgramRun DXF_Run_Converter(
    vk::ProcessRunner& runner, const vk::FileRef& input, const QString& outputName, const QString& version)
{
    // With a limit of 120000 and 45000 used, this run may take 75000.
    const qint64 left = DXF_Converter_Limit_Ms - timeUsedMs();
    if (left <= 0) {
        vk::ProgramRun none;
        none.outcome = vk::ProgramRun::Outcome::TimedOut;
        none.message = outOfTime();
        return none;
    }
    runner.SetTimeoutMs(static_cast<int>(left));
    QElapsedTimer clock;
    clock.start();
    vk::ProgramRun run = vk::Convert(runner, input, outputName, version, vk::DrawingFormat::DXF);
    // At least 1 ms is charged, even when the clock reads 0.
    timeUsedMs() += std::max<qint64>(clock.elapsed(), 1);
    if (run.outcome == vk::ProgramRun::Outcome::TimedOut) {
        // The clock may read just under the limit; charging it whole keeps a later run from
        // starting on the remainder.
        timeUsedMs() = DXF_Converter_Limit_Ms;
        // The runner's first line names the time this run had left; the program's words follow.
        const qsizetype ownText = run.message.indexOf(u'\n');
        // The line break is kept with the text after it; without one, only the new sentence
        // remains.
        run.message = outOfTime() + (ownText < 0 ? QString() : run.message.mid(ownText));
    } else if (run.outcome == vk::ProgramRun::Outcome::Stopped) {
        Fl_DXF_Cancelled = true;
    }
    return run;
}

} // namespace DXF_Module
