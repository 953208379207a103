#pragma once

// Runs another program, such as the DXF/DWG converter, and tells plainly how it went.
//
// The promise of a run
// - The program is started directly with its argument list, never through a shell, so no file
//   name is ever read as a command. It reads nothing from us: its input is the null device.
// - The files it exchanges with us live in a private folder made for this runner alone
//   (WorkFile), never under fixed names in the shared temporary folder, and go with the runner.
//   The program runs in that folder.
// - A run ends as Succeeded only when the program exited by itself within the time-out with
//   exit code 0 and every expected output file is there, not empty, and accepted by its check.
//   Anything else is a failure whose message says what went wrong in a sentence a user can
//   read, followed by the program's own error text when it gave one (its error output, else
//   its standard output).
// - The program runs in a process group of its own, with whatever it starts in turn (a script
//   it hands the work to). A program still running at the time-out, or when the user presses
//   Escape, is ended with its whole group before Run returns, and so is anything of the group
//   still running once the program has ended: no process of the run outlives it.
// - Run waits for the program, since the caller cannot go on without its result, but the
//   program keeps answering meanwhile: the events run as in the user-cancel test
//   (KeyboardState.h), windows repaint and Escape stops the run (Outcome::Stopped).
// - A program given a memory limit is ended with its group once its resident memory passes it
//   (Outcome::OutOfMemory): a program of ours inherits no bound but the system's, and would
//   otherwise take all the memory there is before the system stopped it or this program.

#include "platform/files/FileRef.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace vk {

// How one run of an external program ended.
struct ProgramRun {
    enum class Outcome {
        Succeeded,
        Missing, // no program file at the path
        NotStarted, // there, but it could not be started (not executable ...)
        TimedOut, // still running at the time-out; it was killed
        Stopped, // the user pressed Escape while it ran; it was killed
        OutOfMemory, // its resident memory passed the limit given (SetMemoryLimit); it was killed
        Crashed, // ended by a signal
        Failed, // ended with an exit code other than 0
        BadOutput, // ended well, but an expected file is missing, empty or not what it should be
    };

    Outcome outcome = Outcome::NotStarted;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    // Empty on success; otherwise what went wrong, with the program's own words when it gave any.
    QString message;

    bool ok() const { return outcome == Outcome::Succeeded; }
};

// A file the program must leave behind. `what` names its kind in the message ("a DXF file");
// `accepts` looks at its first bytes (64 KiB at most) and answers whether they are of that kind
// (none: any bytes will do).
struct ExpectedOutput {
    FileRef file;
    QString what;
    std::function<bool(const QByteArray& contents)> accepts;
};

class ProcessRunner {
public:
    static constexpr int DefaultTimeoutMs = 120'000;

    explicit ProcessRunner(FileRef program, int timeoutMs = DefaultTimeoutMs);
    ~ProcessRunner();
    ProcessRunner(const ProcessRunner&) = delete;
    ProcessRunner& operator=(const ProcessRunner&) = delete;

    const FileRef& Program() const { return mProgram; }
    int TimeoutMs() const { return mTimeoutMs; }
    void SetTimeoutMs(int timeoutMs) { mTimeoutMs = timeoutMs; }
    // The resident memory the program may take, in bytes; 0 (the default) for no limit.
    long long MemoryLimit() const { return mMemoryLimit; }
    void SetMemoryLimit(long long bytes) { mMemoryLimit = bytes; }

    // The item of that name in the private folder, existing or not; nil when the folder could
    // not be made or the name cannot be formed.
    FileRef WorkFile(const QString& name) const;

    // Runs the program with these arguments and waits for it, then checks the expected files.
    // Expected files lie in the private folder (WorkFile; InvalidArgumentException otherwise), and
    // are removed before the run, so that one left by an earlier run never passes for the
    // program's output.
    ProgramRun Run(const QStringList& arguments, const std::vector<ExpectedOutput>& outputs = {});

private:
    FileRef mProgram;
    int mTimeoutMs;
    long long mMemoryLimit = 0;
    std::unique_ptr<QTemporaryDir> mWork;
};

} // namespace vk
