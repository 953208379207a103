/*
 * Throws real exceptions, hands them to the logger and compares what reaches the log file with
 * what reaches the message box. Most cases go through reportCaught, while two install the logger
 * as the process's reporter and let VK_CATCH call it. Each vk::ScopedUi records the boxes as
 * requests, so their number and text can be checked. The log is a file on disk that outlives a
 * test: those that compare it whole or count in it remove it first, the others look for a passage.
 * A test that calls Installe takes the reporter off again with an empty one.
 */
#include "common/ErrorLog.h"

#include "platform/graphics/Canvas.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/ScriptedUi.h"

#include "TestInChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A log that cannot be opened reads as empty, so a missing file and an empty one look alike here.
// Where the difference matters, the test asks for the file's existence itself.
QByteArray readLog()
{
    QFile file(ErrorLog::Chemin_Fichier());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reports `thrown` the way a handler does: caught, then handed to the logger.
template <class Exception>
void reportCaught(const Exception& thrown, const QString& tag)
{
    try {
        // The template keeps the exception's own class: a throw copies the static type, so a
        // parameter of type std::exception would be cut down to its base and the logger could no
        // longer tell the kinds apart.
        throw thrown;
    } catch (const std::exception& e) {
        ErrorLog::Signale_Erreur(&e, tag);
    }
}

// The exceptions have different types, so each case hides its own inside a callable that takes
// just the tag. This also lets the null pointer case call the logger without throwing.
struct KindCase {
    std::function<void(const QString&)> report;
    const char* kind;
};

} // namespace

// The kind is a fixed text and not always the class name: vk::IOException and vk::XMLException
// both come out as RuntimeException, while a standard exception and a null pointer give
// UnknownException. Two of the kinds begin with a small letter, and the match is exact.
TEST(ErrorLog, NamesTheKindByTheFirstClassThatHolds)
{
    const std::vector<KindCase> cases = {
        { [](const QString& t) { reportCaught(vk::NilObjectException(), t); }, "NilObjectException" },
        { [](const QString& t) { reportCaught(vk::IllegalCastException(), t); }, "IllegalCastException" },
        { [](const QString& t) { reportCaught(vk::StackOverflowException(), t); }, "stackOverflowException" },
        { [](const QString& t) { reportCaught(vk::TypeMismatchException(), t); }, "typeMismatchException" },
        { [](const QString& t) { reportCaught(vk::OutOfBoundsException(), t); }, "OutOfBoundsException" },
        { [](const QString& t) { reportCaught(vk::IOException(), t); }, "RuntimeException" },
        { [](const QString& t) { reportCaught(vk::XMLException(), t); }, "RuntimeException" },
        { [](const QString& t) { reportCaught(std::logic_error("x"), t); }, "UnknownException" },
        { [](const QString& t) { ErrorLog::Signale_Erreur(nullptr, t); }, "UnknownException" },
    };
    for (const KindCase& c : cases) {
        // A new scripted interface for each case starts the list of requests afresh, so the size
        // of 1 below counts the box of this case alone.
        vk::ScopedUi ui;
        c.report(QStringLiteral("Module1:Calcul"));
        SCOPED_TRACE(c.kind);
        const QByteArray errorLine = QByteArray("Error Type '").append(c.kind).append("' inMethod/Class 'Module1:Calcul'");
        EXPECT_TRUE(readLog().contains(errorLine));
        ASSERT_EQ(ui->requests().size(), 1);
        EXPECT_TRUE(ui->requests()[0].message.Message.contains(QString::fromLatin1(c.kind)));
    }
}

TEST(ErrorLog, FileAndMessageDifferOnlyInTheirSeparatorsAndLineEnds)
{
    vk::ScopedUi ui;
    // Reports are appended, so the file must go first if its whole content is to equal a single
    // report.
    QFile::remove(ErrorLog::Chemin_Fichier());
    reportCaught(vk::NilObjectException(), QStringLiteral("Geometrie:Distance"));

    const QString address = ErrorLog::Adresse_Support;
    // The file has CRLF line ends, a blank line after the heading and another at the end, and
    // writes "inMethod/Class '". The box has plain line feeds and writes "in Method/Class'". Both
    // are compared to the last character, spaces included.
    EXPECT_EQ(QString::fromUtf8(readLog()),
        "Crash!\r\n\r\nError Type 'NilObjectException' inMethod/Class 'Geometrie:Distance'\r\n"
        "Report this to " + address + "!\r\n\r\n");
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests()[0].message.Message,
        "Crash!\nError Type 'NilObjectException' in Method/Class'Geometrie:Distance'\n"
        "Report this to " + address + "!\n");
}

// The exception's message gets a line of its own right after the kind, for an unknown kind too.
// The second report must not displace the first.
TEST(ErrorLog, KeepsEveryReportWithTheExceptionsMessage)
{
    vk::ScopedUi ui;
    QFile::remove(ErrorLog::Chemin_Fichier());
    reportCaught(vk::OutOfBoundsException(QStringLiteral("Index 7 beyond 3")), QStringLiteral("First:One"));
    reportCaught(std::logic_error("bad state"), QStringLiteral("Second:Two"));
    const QString log = QString::fromUtf8(readLog());
    EXPECT_TRUE(log.contains("'OutOfBoundsException' inMethod/Class 'First:One'\r\nIndex 7 beyond 3\r\n"));
    EXPECT_TRUE(log.contains("'UnknownException' inMethod/Class 'Second:Two'\r\nbad state\r\n"));
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_TRUE(ui->requests()[0].message.Message.contains("\nIndex 7 beyond 3\n"));
}

TEST(ErrorLog, ALargeLogIsKeptAsideAndANewOneBegins)
{
    vk::ScopedUi ui;
    const QString path = ErrorLog::Chemin_Fichier();
    const QString kept = path + QStringLiteral(".old");
    // A copy kept by an earlier run would otherwise be there already, and the size check could be
    // met by the wrong file.
    QFile::remove(kept);
    {
        // The block closes the file before the report is made, so the logger meets it at its full
        // size, one byte over the limit.
        QFile big(path);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
        big.write(QByteArray(ErrorLog::Taille_Max_Log + 1, 'x'));
    }
    reportCaught(vk::IOException(QStringLiteral("Disk full")), QStringLiteral("WDessin:Save"));
    EXPECT_EQ(QFileInfo(kept).size(), ErrorLog::Taille_Max_Log + 1);
    const QString log = QString::fromUtf8(readLog());
    EXPECT_TRUE(log.startsWith("Crash!"));
    EXPECT_TRUE(log.contains("Disk full"));
    QFile::remove(kept);
}

// Each failure is written to the log, but the boxes wait for the end of the paint event and become
// one, which gives the count and the first message. "Object 1 has" cannot be mistaken for "Object
// 10 has".
TEST(ErrorLog, FiftyErrorsInOnePaintGiveOneBox)
{
    vk::ScopedUi ui;
    ErrorLog::Installe();
    QFile::remove(ErrorLog::Chemin_Fichier());
    // A damaged drawing: every object fails while it draws.
    auto drawObject = [](int index) {
        try {
            throw vk::NilObjectException(QStringLiteral("Object %1 has no outline").arg(index));
        }
        // The macro supplies the handlers of the try block above. It reports and swallows the
        // exception, so the loop in Paint goes on to the next object instead of stopping at the
        // first.
        VK_CATCH("Objet_Dessin:Dessine")
    };
    vk::Canvas canvas(nullptr, QStringLiteral("WDessin:Canvas1"));
    canvas.Paint = [&](vk::Graphics&, const vk::Array<QRect>&) {
        for (int i = 1; i <= 50; ++i)
            drawObject(i);
    };
    canvas.resize(40, 30);
    canvas.grab(); // one paint event
    // The reporter holds for the whole process. It is taken off before the ASSERT below, which
    // would leave the test at once on failure.
    vk::setErrorReporter({});

    ASSERT_EQ(ui->requests().size(), 1);
    const QString box = ui->requests()[0].message.Message;
    EXPECT_TRUE(box.startsWith("50 errors")) << box.toStdString();
    EXPECT_TRUE(box.contains("Object 1 has no outline"));
    EXPECT_EQ(QString::fromUtf8(readLog()).count("Objet_Dessin:Dessine"), 50);
}

// Inside the block the box is held back; it opens when the batch is destroyed. A lone report keeps
// its own text, beginning with "Crash!", and gets no heading with a count.
TEST(ErrorLog, ABatchWithOneReportShowsItAsItIs)
{
    vk::ScopedUi ui;
    {
        vk::ReportBatch batch;
        reportCaught(vk::IOException(QStringLiteral("Disk full")), QStringLiteral("WDessin:Save"));
        EXPECT_TRUE(ui->requests().isEmpty());
    }
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_TRUE(ui->requests()[0].message.Message.startsWith("Crash!"));
    EXPECT_TRUE(ui->requests()[0].message.Message.contains("Disk full"));
}

// Unlike the other kinds, an EndException leaves the logger again once it is logged and shown, so
// the outer handler receives it.
TEST(ErrorLog, RaisesTheSameEndExceptionAgainAfterReportingIt)
{
    vk::ScopedUi ui;
    const vk::EndException* caughtFirst = nullptr;
    const vk::EndException* caughtAfter = nullptr;
    try {
        try {
            throw vk::EndException();
        } catch (const vk::EndException& e) {
            caughtFirst = &e;
            ErrorLog::Signale_Erreur(&e, QStringLiteral("App:Quit"));
        }
    } catch (const vk::EndException& again) {
        caughtAfter = &again;
    }
    // Equal addresses mean the very same exception object came out, not a copy. Had nothing been
    // thrown again, caughtAfter would still be null and differ. The pointers are only compared, as
    // the object is gone by now.
    EXPECT_EQ(caughtFirst, caughtAfter);
    EXPECT_TRUE(readLog().contains("'EndException' inMethod/Class 'App:Quit'"));
    EXPECT_EQ(ui->requests().size(), 1);
}

TEST(ErrorLog, AnUnwritableLogStillShowsTheReport)
{
    vk::ScopedUi ui;
    // A folder where the log file should be: the file cannot be created.
    QFile::remove(ErrorLog::Chemin_Fichier());
    // mkpath cannot make a folder where a file of that name stands, hence the removal before it.
    ASSERT_TRUE(QDir().mkpath(ErrorLog::Chemin_Fichier()));
    EXPECT_NO_THROW(reportCaught(vk::IOException(), QStringLiteral("WDessin:Save")));
    EXPECT_EQ(ui->requests().size(), 1);
    // Left in place, the folder would keep later tests from writing their log.
    QDir(ErrorLog::Chemin_Fichier()).removeRecursively();
}

TEST(ErrorLog, InstalledAsTheReporterOfHandlers)
{
    vk::ScopedUi ui;
    ErrorLog::Installe();
    auto routine = []() -> bool {
        try {
            throw vk::OutOfBoundsException();
        }
        // The second argument is what the routine returns after a caught exception. The lambda has
        // no other return, so the false checked below comes from here.
        VK_CATCH("Geometrie:Point_In_Rect", false)
    };
    EXPECT_FALSE(routine());
    EXPECT_TRUE(readLog().contains("'OutOfBoundsException' inMethod/Class 'Geometrie:Point_In_Rect'"));
    vk::setErrorReporter({});
}

// On a full disk the report is still shown, and the log holds whole reports or none: a log begun
// there is not left behind empty, and a report the disk takes in part leaves the earlier log as
// it was.
TEST(ErrorLog, AFullDiskLeavesNoPartOfAReport)
{
    QString disk;
    const QString home = vktest::homeOnSmallDisk(256, disk);
    // An empty answer ends the test here, with nothing below checked.
    if (home.isEmpty())
        return;
    const QString path = ErrorLog::Chemin_Fichier();
    // The steps below remove the log and fill a disk, so they go on only if the log lies inside
    // this home. The slash keeps a neighbouring folder whose name merely begins the same from
    // passing.
    ASSERT_TRUE(path.startsWith(home + u'/')) << path.toStdString();
    vk::ScopedUi ui;

    // A report of some 20 KB where 8 KB are free: the log written before it stays as it was.
    reportCaught(vk::IOException(QStringLiteral("First")), QStringLiteral("WDessin:Save"));
    const QByteArray earlier = readLog();
    ASSERT_TRUE(earlier.contains("First"));
    vktest::fillDisk(disk, 8192);
    reportCaught(vk::IOException(QString(20000, u'x')), QStringLiteral("WDessin:Save"));
    EXPECT_EQ(readLog(), earlier);

    // No room at all, and no log yet: none is made.
    QFile::remove(path);
    // Removing the log gives its room back, so the disk is filled after that and not before.
    vktest::fillDisk(disk, 0);
    reportCaught(vk::IOException(QStringLiteral("Second")), QStringLiteral("WDessin:Save"));
    EXPECT_FALSE(QFileInfo::exists(path));
    // All three reports opened a box, though only the first was written to the log.
    ASSERT_EQ(ui->requests().size(), 3);
    EXPECT_TRUE(ui->requests().last().message.Message.contains(QStringLiteral("Second")));
}
