#pragma once

// Tests that run their body in a child process of the test program: the test runs again there,
// alone, and the test in the test program's own process takes the child's verdict for its own.
//
// - inOwnProcess: for a test that needs a process of its own, such as one that starts the
//   program (the start-up runs once a process); inOwnProcessOnScreen for one that needs a screen
//   of a given size.
// - onSmallDisk: for the tests of a full disk. The child runs inside a mount namespace of its
//   own made by unshare(1) (as root the mount namespace alone, otherwise inside a user
//   namespace, which any user may make), where a tmpfs of the size asked is mounted on a fresh
//   folder that the child alone sees. Where no such namespace can be made, the test is skipped
//   and says why.
//
//     QString disk;
//     vktest::onSmallDisk(8, disk);
//     if (disk.isEmpty())
//         return; // the child has run the body, or the test is skipped
//     ... the body, writing into disk ...
//
// - onVirtualDisplay: for the tests of what the offscreen platform has not, such as the
//   system's selection (the middle button's paste): the child runs on Qt's X11 platform, on a
//   virtual X server (Xvfb, which tools/install-deps.sh test installs) that the test program
//   starts for it on a display of its own and stops after. Where none can be started, the test is
//   skipped and says why.
//
//     bool here = false;
//     vktest::onVirtualDisplay(here);
//     if (!here)
//         return; // the child has run the body, or the test is skipped
//     ... the body ...
//
// Every child runs within the time of the test that starts it: runChild waits for it no longer
// than what is left of that test's time, and tells it that time, so that the waits of a test's
// children (and of theirs) never add up to more than the test's own limit.

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

namespace vktest {

// Starts counting each test's time as it starts; called once by the test programs' main.
void countTestTimes();

// The milliseconds the current test has left: its limit (the one CTest gives every test, or in a
// child the time its parent gave it), counted from its start, less a few seconds for the test to
// report and its program to end; 0 once it is up.
qint64 timeLeftMs();

// The milliseconds since the current test started.
qint64 testElapsedMs();

// What a child program did within the time it was given.
struct ChildRun {
    bool started = false;
    bool finished = false; // false: still running when its time was up, and stopped
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString output; // its output and errors, as they came (runTool: its output alone)
    QString errors; // runTool: its error output
    qint64 allowedMs = 0;
    // Whether it ended of itself with exit code 0.
    bool passed() const { return finished && status == QProcess::NormalExit && exitCode == 0; }
    // "did not end within N s", "exit code N" and the like (empty when it passed), for a test's
    // messages.
    std::string verdict() const;
};

// Runs the program with the arguments, in this process's environment with `added` on top, for
// at most what is left of the current test's time (the child's own share, which it is told); it
// is not started once that time is up.
ChildRun runChild(
    const QString& program, const QStringList& arguments, const QProcessEnvironment& added = {});

// Runs an outside tool (ezdxf's Python, pdftotext) as runChild runs a child, within what is left
// of the current test's time, in `folder` when one is given: a tool that hangs fails its test in
// time, named by the caller, rather than the whole test program being stopped.
ChildRun runTool(const QString& program, const QStringList& arguments, const QString& folder = QString());

// True in the child, where the body runs; false in the test program's own process.
bool inOwnProcess();
// The offscreen platform, as QT_QPA_PLATFORM names it, with one screen of `size` at `dpi` (120 is
// what a Linux desktop set to 125 % gives its programs) and scale 1 that frames its windows; its
// configuration file is written into `folder`.
QString offscreenWithScreen(const QString& folder, QSize size, int dpi = 96);

// The same as inOwnProcess for a test that needs the screen to have a given size: the child's offscreen
// platform has one screen of that size (96 dpi, scale 1) and frames its windows.
bool inOwnProcessOnScreen(QSize screen);
// The same with more variables in the child's environment (QT_SCALE_FACTOR, a folder for the
// child to leave its results in).
bool inOwnProcessOnScreen(QSize screen, const QProcessEnvironment& added);

// Leaves `folder` empty in the test program's own process; in the child, the folder where the
// file system of `kilobytes` is mounted.
void onSmallDisk(int kilobytes, QString& folder);

// Leaves `here` false in the test program's own process; true in the child, which runs on a
// virtual X server.
void onVirtualDisplay(bool& here);

// onSmallDisk with the user's home (HOME) in the folder "home" of the small disk, so that the
// per-user folder, the settings and the logs lie there: in the child, that home; empty in the
// test program's own process (`disk` as onSmallDisk leaves it).
QString homeOnSmallDisk(int kilobytes, QString& disk);

// Fills the file system of the folder until `keepFree` bytes are left free (a multiple of the
// page size, as a tmpfs counts), with a file "filler" in the folder; called again, fills further.
void fillDisk(const QString& folder, qint64 keepFree);

} // namespace vktest
