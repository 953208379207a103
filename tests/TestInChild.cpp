/*
 * Runs the current test a second time in a child process and takes the child's outcome as its own.
 * The functions that choose between parent and child look at an environment variable: when it is
 * set, this is the child and the body may run; otherwise they add it to a child's environment,
 * start the test program filtered to this one test and check the result. All waits are cut from
 * one clock, which restarts with each test once countTestTimes has installed its listener.
 */
#include "TestInChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace vktest {

namespace {

// Any non-empty value marks the child; the value itself is not read.
const char* const kOwnProcessVariable = "VK_TEST_IN_CHILD";
const char* const kDiskVariable = "VK_SMALL_DISK";
const char* const kNamespaceVariable = "VK_SMALL_DISK_PARENT_NS";
// Printed by the child once its mount succeeds and searched for by onSmallDisk, which thereby
// tells a child that reached the body from one that could not mount.
const char* const kMounted = "VK_SMALL_DISK mounted";
// The milliseconds a child's test may take, as its parent gave them.
const char* const kTimeVariable = "VK_TEST_TIME_MS";
// What a test keeps of its limit to report a child that did not end, and for its program to end.
constexpr qint64 kReportMs = 5000;

// The static starts on first use, so elapsed() has a valid start even before a test has begun.
QElapsedTimer& testClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

class TestTimes : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testClock().restart(); }
};

// Runs the current test alone in a child: `program` is the test program itself, or a command
// that runs the test program given after `prefix`.
ChildRun runThisTest(const QString& program, const QStringList& prefix, const QProcessEnvironment& added)
{
    // Null when no test is running, so this can only be called from within a test.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The names include the instance and index of a parameterized test, so one case is picked:
    // Arguments/CommandLineCases.AnswerAsALinuxProgramDoes/0 runs case 0 alone.
    const QString filter
        = QStringLiteral("--gtest_filter=%1.%2")
              .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
    QStringList arguments = prefix;
    // With a prefix, `program` is a wrapper that needs the test program's path after its own
    // options: unshare --mount -- <test program> --gtest_filter=...
    if (!prefix.isEmpty())
        arguments << QCoreApplication::applicationFilePath();
    return runChild(program, arguments << filter, added);
}

void expectPassed(const ChildRun& child)
{
    const std::string output = child.output.toStdString();
    // Ends this function at once: the exit status of a child stopped for lack of time says nothing
    // about its test.
    ASSERT_TRUE(child.finished) << "the test did not end in its child process within "
                                << child.allowedMs / 1000 << " s\n"
                                << output;
    EXPECT_EQ(child.status, QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode, 0) << output;
    // Exit code 0 is not enough: a child that skipped its test, or whose filter matched none,
    // exits with 0 too. This line demands one test that passed.
    EXPECT_TRUE(child.output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output;
}

QByteArray mountNamespace()
{
    // The link's target names the namespace by its number, so the child can compare its own with
    // the one the parent recorded.
    return QFile::symLinkTarget(QStringLiteral("/proc/self/ns/mnt")).toUtf8();
}

// In the child: the file system on the folder the parent made. It is never mounted in the
// parent's own namespace, where it would outlive the test.
void mountSmallDisk(int kilobytes, QString& folder)
{
    if (mountNamespace() == qgetenv(kNamespaceVariable)) {
        std::cout << "VK_SMALL_DISK: not in a mount namespace of its own" << std::endl;
        // Returns from this function alone. `folder` stays empty, which is how the calling test
        // knows to leave its body.
        GTEST_SKIP() << "not in a mount namespace of its own";
    }
    const QByteArray target = qgetenv(kDiskVariable);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) != 0) {
        // Kept at once, since the output below may overwrite errno.
        const int error = errno;
        std::cout << "VK_SMALL_DISK: mount: " << std::strerror(error) << std::endl;
        GTEST_SKIP() << "mount: " << std::strerror(error);
    }
    std::cout << kMounted << std::endl;
    folder = QFile::decodeName(target);
}

} // namespace

void countTestTimes()
{
    // Starts the clock now rather than at the first question about time. The listener list takes
    // ownership of the listener.
    testClock();
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestTimes);
}

qint64 timeLeftMs()
{
    bool given = false;
    // In a child the parent's figure replaces the built-in limit; `given` stays false when the
    // variable is missing or no number.
    const qint64 fromParent = qEnvironmentVariableIntValue(kTimeVariable, &given);
    const qint64 limit = given ? fromParent : qint64(VK_TEST_LIMIT_S) * 1000;
    // With a limit of 60 s and 12 s gone: 60000 - 5000 - 12000 = 43000 ms. A child told 43000
    // keeps its own 5000 back in turn and starts with 38000.
    return std::max<qint64>(0, limit - kReportMs - testClock().elapsed());
}

qint64 testElapsedMs()
{
    return testClock().elapsed();
}

std::string ChildRun::verdict() const
{
    // The order matters: status and exitCode hold their defaults until a program has started, and
    // mean little for one that was stopped. An allowance of 0 tells a program never tried from one
    // that failed to start.
    if (!started)
        return allowedMs > 0 ? "did not start" : "not started: the test's time was up";
    if (!finished)
        return "did not end within " + std::to_string(allowedMs / 1000) + " s";
    if (status != QProcess::NormalExit)
        return "crashed";
    return exitCode == 0 ? std::string() : "exit code " + std::to_string(exitCode);
}

namespace {

// Runs the program for at most what is left of the current test's time; its error output goes
// into `errors` when `apart`, else with its output.
ChildRun runWithin(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
    bool apart, const QString& folder)
{
    ChildRun child;
    child.allowedMs = timeLeftMs();
    // This return and the one after a failed start leave the defaults, CrashExit and -1, so
    // passed() is false.
    if (child.allowedMs == 0) {
        child.output = QStringLiteral("%1 was not started: the test's time was up").arg(program);
        return child;
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(apart ? QProcess::SeparateChannels : QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForStarted(int(child.allowedMs))) {
        child.output = QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
        return child;
    }
    child.started = true;
    child.finished = process.waitForFinished(int(child.allowedMs));
    if (!child.finished) {
        // The short second wait lets the killed process be reaped, so that the output it wrote so
        // far can still be collected below. `finished` stays false, which is how callers recognise
        // a timeout.
        process.kill();
        process.waitForFinished(1000);
    }
    child.status = process.exitStatus();
    child.exitCode = process.exitCode();
    // With merged channels this holds the error output too, in the order it came.
    child.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (apart)
        child.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return child;
}

} // namespace

ChildRun runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& added)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(added);
    // Inserted last, so it replaces both the figure this process got from its own parent and one
    // in `added`.
    environment.insert(QString::fromLatin1(kTimeVariable), QString::number(std::max<qint64>(timeLeftMs(), 1)));
    return runWithin(program, arguments, environment, false, QString());
}

ChildRun runTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    // The channels are kept apart so that a tool's warnings do not mix with the output a test
    // reads.
    return runWithin(program, arguments, QProcessEnvironment::systemEnvironment(), true, folder);
}

bool inOwnProcess()
{
    if (!qEnvironmentVariableIsEmpty(kOwnProcessVariable))
        return true;
    QProcessEnvironment added;
    added.insert(QString::fromLatin1(kOwnProcessVariable), QStringLiteral("1"));
    // Failures are recorded on the current test in this process; the false returned below only
    // tells the caller to leave its body.
    expectPassed(runThisTest(QCoreApplication::applicationFilePath(), {}, added));
    return false;
}

QString offscreenWithScreen(const QString& folder, QSize size, int dpi)
{
    // Size and dpi are part of the name, so different screens can share a folder: 1280 by 720 at
    // 96 gives screen-1280x720-96.json.
    const QString path
        = QStringLiteral("%1/screen-%2x%3-%4.json").arg(folder).arg(size.width()).arg(size.height()).arg(dpi);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(
            R"({ "windowFrameMargins": true, "screens": [ { "name": "screen", "x": 0, "y": 0,)"
            R"( "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1 } ] })")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(dpi)
                       .toUtf8());
    return QStringLiteral("offscreen:configfile=") + path;
}

bool inOwnProcessOnScreen(QSize screen)
{
    return inOwnProcessOnScreen(screen, QProcessEnvironment());
}

bool inOwnProcessOnScreen(QSize screen, const QProcessEnvironment& more)
{
    if (!qEnvironmentVariableIsEmpty(kOwnProcessVariable))
        return true;
    // Holds the screen's configuration file and is removed on return, which is after the child has
    // ended, since runThisTest waits for it.
    QTemporaryDir folder;
    QProcessEnvironment added = more;
    // Inserted after the caller's variables, so the marker and the platform win over entries of
    // the same name.
    added.insert(QString::fromLatin1(kOwnProcessVariable), QStringLiteral("1"));
    added.insert(QStringLiteral("QT_QPA_PLATFORM"), offscreenWithScreen(folder.path(), screen));
    expectPassed(runThisTest(QCoreApplication::applicationFilePath(), {}, added));
    return false;
}

void onSmallDisk(int kilobytes, QString& folder)
{
    // Cleared first, so that every early return leaves it empty.
    folder.clear();
    if (!qEnvironmentVariableIsEmpty(kDiskVariable)) {
        mountSmallDisk(kilobytes, folder);
        return;
    }

    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        GTEST_SKIP() << "No small file system here: unshare(1) is not installed";
    // Only a mount point: the tmpfs exists in the child's namespace and goes with it, while the
    // folder is removed here after the child has ended.
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    QProcessEnvironment added;
    added.insert(QString::fromLatin1(kDiskVariable), mountPoint.path());
    added.insert(QString::fromLatin1(kNamespaceVariable), QString::fromUtf8(mountNamespace()));

    QList<QStringList> ways;
    // Root tries the plain mount namespace first and falls back on the user namespace below.
    if (::geteuid() == 0)
        ways << QStringList { QStringLiteral("--mount") };
    // Mapping the user to root inside the new user namespace is what grants the right to mount
    // there.
    ways << QStringList { QStringLiteral("--user"), QStringLiteral("--map-root-user"),
        QStringLiteral("--mount") };
    QStringList failures;
    for (const QStringList& way : ways) {
        const ChildRun child = runThisTest(unshare, way + QStringList { QStringLiteral("--") }, added);
        // Without the marker the body never ran, so the next way is tried. With it the verdict is
        // final: a failing body fails the test rather than being retried.
        if (child.output.contains(QLatin1String(kMounted))) {
            expectPassed(child);
            return;
        }
        failures << QStringLiteral("unshare %1: %2")
                        .arg(way.join(u' '), child.output.trimmed().section(u'\n', -1));
    }
    GTEST_SKIP() << "No small file system can be made here: "
                 << failures.join(QStringLiteral("; ")).toStdString();
}

void onVirtualDisplay(bool& here)
{
    here = !qEnvironmentVariableIsEmpty(kOwnProcessVariable);
    if (here)
        return;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty())
        GTEST_SKIP() << "No X display can be made here: Xvfb is not installed (tools/install-deps.sh test "
                        "installs it)";
    // The server takes the first display free on the machine and writes its number once it
    // accepts clients; it listens on its local socket alone. Its messages go to a file, which
    // no full pipe can stop it on while the test runs.
    QTemporaryDir folder;
    const QString messages = folder.filePath(QStringLiteral("xvfb.log"));
    QProcess server;
    server.setStandardErrorFile(messages);
    server.start(program,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1280x1024x24") });
    // Declared after `folder` and `server`, so on every return, skips included, it stops the
    // server before the log's folder is removed and the process object destroyed.
    const auto stop = qScopeGuard([&server] {
        server.terminate();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished(5000);
        }
    });
    QByteArray number;
    if (server.waitForStarted(int(std::max<qint64>(timeLeftMs(), 1)))) {
        // The number may come in pieces, such as "9" and then "9\n" for display 99; only the
        // newline shows it is complete. The loop also ends when the server exits or the time is
        // up.
        while (!number.endsWith('\n') && server.state() == QProcess::Running
            && server.waitForReadyRead(int(std::max<qint64>(timeLeftMs(), 1))))
            number += server.readAllStandardOutput();
    }
    bool numbered = false;
    number.trimmed().toInt(&numbered);
    if (!numbered) {
        // Stopped before its log is read, so that the log is complete. The last 400 characters
        // serve as the reason, or the process's own error when the log is empty.
        server.kill();
        server.waitForFinished(5000);
        QFile log(messages);
        QString why = log.open(QIODevice::ReadOnly)
            ? QString::fromLocal8Bit(log.readAll()).trimmed().right(400)
            : QString();
        if (why.isEmpty())
            why = server.errorString();
        GTEST_SKIP() << "No X display can be made here: Xvfb gave no display (" << why.toStdString() << ")";
    }
    QProcessEnvironment added;
    added.insert(QString::fromLatin1(kOwnProcessVariable), QStringLiteral("1"));
    added.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    added.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
    expectPassed(runThisTest(QCoreApplication::applicationFilePath(), {}, added));
}

QString homeOnSmallDisk(int kilobytes, QString& disk)
{
    // A skip or failed assertion inside returns only from there, so the empty `disk` is what must
    // be tested.
    onSmallDisk(kilobytes, disk);
    if (disk.isEmpty())
        return QString();
    const QString home = disk + QStringLiteral("/home");
    if (!QDir().mkpath(home)) {
        ADD_FAILURE() << "No home folder can be made on the small disk";
        return QString();
    }
    // Changes this process alone, the child, which runs no other test; nothing needs to put it
    // back.
    qputenv("HOME", QFile::encodeName(home));
    return home;
}

void fillDisk(const QString& folder, qint64 keepFree)
{
    struct statvfs disk { };
    ASSERT_EQ(::statvfs(QFile::encodeName(folder).constData(), &disk), 0);
    // f_bavail counts units of f_frsize: 2048 units of 4096 bytes are 8388608 bytes free.
    const qint64 free = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
    ASSERT_GE(free, keepFree);
    QFile filler(folder + QStringLiteral("/filler"));
    // Append lets a later call extend the same file. Unbuffered makes a full disk show at the
    // write that meets it, not at a later flush.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    const QByteArray block(4096, '\0');
    // With 20480 bytes free and 8192 to keep, 12288 are left to write: three blocks. A remainder
    // under 4096 is written as a shorter last block.
    for (qint64 left = free - keepFree; left > 0; left -= block.size()) {
        const qint64 size = std::min<qint64>(left, block.size());
        ASSERT_EQ(filler.write(block.constData(), size), size);
    }
}

} // namespace vktest
