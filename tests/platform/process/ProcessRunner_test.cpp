#include "platform/base/Exceptions.h"
#include "platform/process/FileConverter.h"
#include "platform/process/ProcessRunner.h"

#include "platform/EventWait.h"
#include "TestInChild.h"
#include "support/LineEndVariants.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using vk::DrawingFormat;
using vk::FileRef;
using vk::ProcessRunner;
using vk::ProgramRun;

namespace {

constexpr auto Drawing = "0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";

// A drawing to convert whose first line tells the fake converter what to do.
class ConverterRun : public ::testing::Test {
protected:
    // An Escape of an earlier test's operation is forgotten.
    ConverterRun() { vktest::runEventLoopFor(5); }

    FileRef input(const QByteArray& contents)
    {
        const QString path = folder.filePath(QStringLiteral("drawing in.dxf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        return FileRef(path);
    }

    // Asks the converter for an R12 DXF file "out.dxf".
    static ProgramRun toDxf(ProcessRunner& converter, const FileRef& source)
    {
        return vk::Convert(
            converter, source, QStringLiteral("out.dxf"), QStringLiteral("ACAD12"), DrawingFormat::DXF);
    }

    QTemporaryDir folder;
    // The converter may take what is left of the test's time: on a loaded machine even the fake
    // one can take seconds to start. The tests of the time-out set their own.
    ProcessRunner converter { FileRef(QString::fromUtf8(VK_FAKE_CONVERTER)),
        int(std::max<qint64>(2000, vktest::timeLeftMs())) };
};

struct OutcomeCase {
    const char* name;
    QByteArray input;
    DrawingFormat format;
    ProgramRun::Outcome outcome;
    const char* messageHas; // the program's own text, or what the sentence names
};

void PrintTo(const OutcomeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ConverterOutcome : public ConverterRun, public ::testing::WithParamInterface<OutcomeCase> { };

TEST_P(ConverterOutcome, IsReportedAsItHappened)
{
    const OutcomeCase& c = GetParam();
    const ProgramRun run = vk::Convert(
        converter, input(c.input), QStringLiteral("out.dxf"), QStringLiteral("ACAD12"), c.format);
    EXPECT_EQ(run.outcome, c.outcome) << run.message.toStdString();
    EXPECT_FALSE(run.ok());
    EXPECT_TRUE(run.message.contains(QLatin1String(c.messageHas))) << run.message.toStdString();
    EXPECT_TRUE(run.message.contains(QStringLiteral("fake_converter"))) << run.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Failures, ConverterOutcome,
    ::testing::Values(
        OutcomeCase { "fails", "fail cannot read entity 42: bad group code\n", DrawingFormat::DXF,
            ProgramRun::Outcome::Failed, "cannot read entity 42: bad group code" },
        OutcomeCase {
            "crashes", "crash\n", DrawingFormat::DXF, ProgramRun::Outcome::Crashed, "stopped unexpectedly" },
        OutcomeCase {
            "writes garbage", "garbage\n", DrawingFormat::DXF, ProgramRun::Outcome::BadOutput, "a DXF file" },
        OutcomeCase {
            "writes nothing", "nothing\n", DrawingFormat::DXF, ProgramRun::Outcome::BadOutput, "out.dxf" },
        OutcomeCase { "writes DXF where DWG was asked", Drawing, DrawingFormat::DWG,
            ProgramRun::Outcome::BadOutput, "a DWG file" }),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

TEST_F(ConverterRun, CopiesTheDrawingIntoItsPrivateFolder)
{
    const FileRef source = input(Drawing);
    const ProgramRun run = toDxf(converter, source);
    ASSERT_TRUE(run.ok()) << run.message.toStdString();
    EXPECT_TRUE(run.message.isEmpty());
    const FileRef output = converter.WorkFile(QStringLiteral("out.dxf"));
    EXPECT_NE(output.Parent().NativePath(), source.Parent().NativePath());
    QFile converted(output.NativePath());
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
    EXPECT_EQ(converted.readAll(), QByteArray(Drawing));

    // A second run that writes nothing does not pass off the first one's file as its own.
    input("nothing\n");
    EXPECT_EQ(toDxf(converter, source).outcome, ProgramRun::Outcome::BadOutput);

    // An output expected outside the private folder is refused before anything is removed.
    EXPECT_THROW(
        converter.Run({}, { { source, QStringLiteral("a DXF file"), {} } }), vk::InvalidArgumentException);
    EXPECT_TRUE(source.Exists());
}

// The memory bound counts what the program holds, not what it has only mapped: one that maps a
// gigabyte it never touches runs to its end under a bound of 256 MB; one that writes into 300 MB
// is stopped and said to be.
TEST_F(ConverterRun, ThatHoldsMoreMemoryThanItsBoundIsStoppedNotOneThatOnlyMapsIt)
{
    ProcessRunner runner { FileRef(QString::fromUtf8(VK_FAKE_CONVERTER)), 60000 };
    runner.SetMemoryLimit(256LL << 20);
    const ProgramRun mapped = toDxf(runner, input("memory 1024 0\n" + QByteArray(Drawing)));
    EXPECT_TRUE(mapped.ok()) << mapped.message.toStdString();
    const ProgramRun touched = toDxf(runner, input("memory 0 300\n" + QByteArray(Drawing)));
    EXPECT_EQ(touched.outcome, ProgramRun::Outcome::OutOfMemory) << touched.message.toStdString();
    EXPECT_TRUE(touched.message.contains(QStringLiteral("256 MB"))) << touched.message.toStdString();
}

// Whether the process is gone: no longer there, or ended and waiting only to be reaped.
bool gone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end < 0 || line.mid(end + 2, 1) == "Z";
}

// A converter that starts a script of its own and never ends, stopped at the time-out or by
// Escape: it and its child are gone afterwards, and the program answered all along.
TEST_F(ConverterRun, ThatNeverEndsIsStoppedWithWhatItStarted)
{
    const struct {
        const char* what;
        int timeoutMs;
        bool escape;
        ProgramRun::Outcome outcome;
        const char* message;
    } cases[] = {
        { "at the time-out", 4500, false, ProgramRun::Outcome::TimedOut,
            "did not finish within 4.5 seconds" },
        { "on Escape", 600'000, true, ProgramRun::Outcome::Stopped, "was stopped" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vktest::runEventLoopFor(5); // the previous operation ends
        const QString pids = folder.filePath(QStringLiteral("pids"));
        QFile::remove(pids);
        converter.SetTimeoutMs(c.timeoutMs);
        // Ticks while the run waits; once the converter has started its child, Escape.
        QWidget window;
        int ticks = 0;
        bool pressed = false;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            if (c.escape && !pressed && QFileInfo(pids).size() > 0) {
                pressed = true;
                QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
            }
        });
        tick.start();
        const ProgramRun run = toDxf(converter, input("spawn " + pids.toUtf8() + "\n"));
        tick.stop();
        const int ticksDuringRun = ticks;
        EXPECT_EQ(run.outcome, c.outcome) << run.message.toStdString();
        EXPECT_TRUE(run.message.contains(QLatin1String(c.message))) << run.message.toStdString();
        EXPECT_GT(ticksDuringRun, 0) << "the program answered while the converter ran";
        EXPECT_EQ(pressed, c.escape);

        QFile file(pids);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the converter started its child";
        const QList<QByteArray> ids = file.readAll().trimmed().split(' ');
        ASSERT_EQ(ids.size(), 2);
        for (const QByteArray& id : ids)
            EXPECT_TRUE(vktest::waitUntil([&] { return gone(id.toLongLong()); })) << "process " << id.data();
    }
    vktest::runEventLoopFor(5); // the Escape is forgotten with the operation
}

TEST_F(ConverterRun, ThatIsMissingOrNoProgramIsNeverStarted)
{
    const FileRef source = input(Drawing);
    ProcessRunner missing(FileRef(folder.filePath(QStringLiteral("VRKDtoDWG"))));
    ProgramRun run = toDxf(missing, source);
    EXPECT_EQ(run.outcome, ProgramRun::Outcome::Missing);
    EXPECT_TRUE(run.message.contains(folder.filePath(QStringLiteral("VRKDtoDWG"))))
        << run.message.toStdString();

    // A plain file of that name is there but cannot run.
    QFile plain(folder.filePath(QStringLiteral("VRKDtoDWG")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a program");
    plain.close();
    run = toDxf(missing, source);
    EXPECT_EQ(run.outcome, ProgramRun::Outcome::NotStarted);
    EXPECT_TRUE(run.message.contains(QStringLiteral("could not be started"))) << run.message.toStdString();

    ProcessRunner none { FileRef() };
    EXPECT_EQ(none.Run({}).outcome, ProgramRun::Outcome::Missing);
}

// File names reach the program as they are, never read by a shell.
TEST_F(ConverterRun, PassesNamesWithBlanksAndShellSignsAsTheyAre)
{
    const QString odd = folder.filePath(QStringLiteral("it's a \"drawing\"; $(touch x) & more.dxf"));
    QFile file(odd);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Drawing);
    file.close();
    const ProgramRun run = vk::Convert(converter, FileRef(odd), QStringLiteral("out put; rm -rf x.dxf"),
        QStringLiteral("ACAD12"), DrawingFormat::DXF);
    EXPECT_TRUE(run.ok()) << run.message.toStdString();
    EXPECT_FALSE(QFile::exists(converter.WorkFile(QStringLiteral("x")).NativePath()));
}

TEST(DrawingFormatTest, TellsDxfAndDwgFilesByHowTheyBegin)
{
    EXPECT_TRUE(vk::BeginsAsDxf(Drawing));
    EXPECT_TRUE(vk::BeginsAsDxf("\n  0\nSECTION\n"));
    EXPECT_TRUE(vk::BeginsAsDxf("999\nmade by us\n0\nSECTION\n"));
    EXPECT_TRUE(vk::BeginsAsDxf("AutoCAD Binary DXF\r\n\x1a"));
    EXPECT_FALSE(vk::BeginsAsDxf("Vorkanda\n"));
    EXPECT_FALSE(vk::BeginsAsDxf("0\n"));
    EXPECT_FALSE(vk::BeginsAsDxf(""));
    EXPECT_FALSE(vk::BeginsAsDxf("\r\n \r\n"));
    EXPECT_FALSE(vk::BeginsAsDxf("0\r\rSECTION\r"));
    EXPECT_FALSE(vk::BeginsAsDxf("0\nSECTIONS\n"));
    EXPECT_TRUE(vk::BeginsAsDwg("AC1015\0\0\0"));
    EXPECT_FALSE(vk::BeginsAsDwg("AC10"));
    EXPECT_FALSE(vk::BeginsAsDwg(Drawing));
}

// The check takes every line end the DXF reader takes, and the blank lines it skips, over all the
// head it is given.
TEST(DrawingFormatTest, TellsADxfFileByItsFirstGroupWhateverItsLineEndsAndBlankLines)
{
    const QByteArray lf = "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
    auto heads = vktest::LineEndVariants(lf);
    heads.insert(heads.end(),
        { { "blank lines of CRs", "\r\r\r" + QByteArray(lf).replace("\n", "\r") },
            { "blanks and tabs", " \t\n\t\n" + lf },
            { "byte-order mark and lone CR", "\xEF\xBB\xBF" + QByteArray(lf).replace("\n", "\r") },
            { "comment in lone CRs", "999\rmade by us\r0\rSECTION\r" } });
    for (const auto& [what, head] : heads)
        EXPECT_TRUE(vk::BeginsAsDxf(head)) << what;
}

} // namespace
