#include "platform/process/ProcessRunner.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/KeyboardState.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include <utility>

namespace vk {

namespace {

// The most of a program's own text a message carries: enough for its reason, not a log.
constexpr qsizetype MaxOwnText = 1000;
// How much of an output file its check sees: the head tells its kind.
constexpr qint64 OutputHeadBytes = 64 * 1024;

// What the program said about its failure: its error output, else its standard output, trimmed
// and cut to a readable length.
QString ownText(const ProgramRun& run)
{
    QString text = QString::fromLocal8Bit(run.standardError).trimmed();
    if (text.isEmpty())
        text = QString::fromLocal8Bit(run.standardOutput).trimmed();
    if (text.size() > MaxOwnText)
        text = text.left(MaxOwnText) + QStringLiteral(" …");
    return text;
}

void fail(ProgramRun& run, ProgramRun::Outcome outcome, const QString& sentence)
{
    run.outcome = outcome;
    const QString own = ownText(run);
    run.message = own.isEmpty() ? sentence : sentence + QLatin1Char('\n') + own;
}

QString seconds(int ms)
{
    return QString::number(ms / 1000.0, 'g', 3);
}

// The resident memory of a process in bytes; 0 when it cannot be read (it has ended).
long long residentBytes(pid_t process)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(process));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? 0 : fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// Ends every process of the group; a group that has no process left is no error.
void endGroup(pid_t group)
{
    if (group > 1)
        ::kill(-group, SIGKILL);
}

} // namespace

ProcessRunner::ProcessRunner(FileRef program, int timeoutMs)
    : mProgram(std::move(program))
    , mTimeoutMs(timeoutMs)
    , mWork(std::make_unique<QTemporaryDir>())
{
}

ProcessRunner::~ProcessRunner() = default;

FileRef ProcessRunner::WorkFile(const QString& name) const
{
    if (!mWork->isValid())
        return FileRef();
    return FileRef(mWork->path()).Child(name);
}

ProgramRun ProcessRunner::Run(const QStringList& arguments, const std::vector<ExpectedOutput>& outputs)
{
    ProgramRun run;
    const QString name = mProgram.Name();
    if (!mProgram.isValid()) {
        fail(run, ProgramRun::Outcome::Missing, QStringLiteral("No program was given to run."));
        return run;
    }
    if (!mProgram.Exists() || mProgram.IsFolder()) {
        fail(run, ProgramRun::Outcome::Missing,
            QStringLiteral("The program \"%1\" was not found at %2.").arg(name, mProgram.NativePath()));
        return run;
    }
    if (!mWork->isValid()) {
        fail(run, ProgramRun::Outcome::NotStarted,
            QStringLiteral("The program \"%1\" could not be started: no private temporary folder "
                           "could be made (%2).")
                .arg(name, mWork->errorString()));
        return run;
    }
    for (const ExpectedOutput& output : outputs) {
        // Only our own folder is cleared: a path elsewhere may be a file of the user's.
        if (output.file.Parent().NativePath() != QFileInfo(mWork->path()).absoluteFilePath())
            throw InvalidArgumentException(
                QStringLiteral("An external program's output must lie in its private folder: %1")
                    .arg(output.file.NativePath()));
        QFile::remove(output.file.NativePath());
    }

    QProcess process;
    process.setProgram(mProgram.NativePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(mWork->path());
    process.setStandardInputFile(QProcess::nullDevice());
    // A group of its own, so that the program and all it starts can be ended together.
    process.setChildProcessModifier([] { ::setsid(); });
    const QDeadlineTimer deadline(mTimeoutMs);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(mTimeoutMs)) {
        fail(run, ProgramRun::Outcome::NotStarted,
            QStringLiteral("The program \"%1\" could not be started: %2.").arg(name, process.errorString()));
        return run;
    }
    const auto group = static_cast<pid_t>(process.processId());
    bool overMemory = false;
    const bool cancelled = vk::KeyboardState::WaitCancellable(
        [&] {
            if (process.state() == QProcess::NotRunning || process.waitForFinished(0))
                return true;
            overMemory = mMemoryLimit > 0 && residentBytes(group) > mMemoryLimit;
            return overMemory;
        },
        deadline);
    const bool finished = process.state() == QProcess::NotRunning;
    // The group outlives the program while one of its members runs: its number is not given to
    // another group until then, so the signal reaches only what the program left.
    endGroup(group);
    if (!finished)
        process.waitForFinished(-1);
    run.standardOutput = process.readAllStandardOutput();
    run.standardError = process.readAllStandardError();
    run.exitCode = process.exitCode();

    if (!finished && overMemory) {
        fail(run, ProgramRun::Outcome::OutOfMemory,
            QStringLiteral("The program \"%1\" took more than %2 MB of memory and was stopped.")
                .arg(name)
                .arg(mMemoryLimit >> 20));
        return run;
    }
    if (!finished && cancelled) {
        fail(run, ProgramRun::Outcome::Stopped, QStringLiteral("The program \"%1\" was stopped.").arg(name));
        return run;
    }
    if (!finished) {
        fail(run, ProgramRun::Outcome::TimedOut,
            QStringLiteral("The program \"%1\" did not finish within %2 seconds and was stopped.")
                .arg(name, seconds(mTimeoutMs)));
        return run;
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        fail(run, ProgramRun::Outcome::Crashed,
            QStringLiteral("The program \"%1\" stopped unexpectedly.").arg(name));
        return run;
    }
    if (run.exitCode != 0) {
        fail(run, ProgramRun::Outcome::Failed,
            QStringLiteral("The program \"%1\" failed (exit code %2).").arg(name).arg(run.exitCode));
        return run;
    }
    for (const ExpectedOutput& output : outputs) {
        const QString path = output.file.NativePath();
        QFile file(path);
        const bool readable = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
        const QByteArray contents = readable ? file.read(OutputHeadBytes) : QByteArray();
        if (contents.isEmpty() || (output.accepts && !output.accepts(contents))) {
            fail(run, ProgramRun::Outcome::BadOutput,
                QStringLiteral("The program \"%1\" did not write %2 at %3.").arg(name, output.what, path));
            return run;
        }
    }
    run.outcome = ProgramRun::Outcome::Succeeded;
    return run;
}

} // namespace vk
