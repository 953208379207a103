#include "common/ErrorLog.h"

#include "platform/ErrorGuard.h"
#include "platform/ScriptedUi.h"

#include <QFile>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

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
        throw thrown;
    } catch (const std::exception& e) {
        ErrorLog::Signale_Erreur(&e, tag);
    }
}

struct KindCase {
    std::function<void(const QString&)> report;
    const char* kind;
};

} // namespace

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
    reportCaught(vk::NilObjectException(), QStringLiteral("Geometrie:Distance"));

    const QString address = ErrorLog::Adresse_Support;
    EXPECT_EQ(QString::fromUtf8(readLog()),
        "Crash!\r\n\r\nError Type 'NilObjectException' inMethod/Class 'Geometrie:Distance'\r\n"
        "Report this to " + address + "!\r\n\r\n");
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests()[0].message.Message,
        "Crash!\nError Type 'NilObjectException' in Method/Class'Geometrie:Distance'\n"
        "Report this to " + address + "!\n");
}

TEST(ErrorLog, KeepsOnlyTheLatestReport)
{
    vk::ScopedUi ui;
    reportCaught(vk::OutOfBoundsException(), QStringLiteral("First:One"));
    reportCaught(vk::TypeMismatchException(), QStringLiteral("Second:Two"));
    const QByteArray log = readLog();
    EXPECT_FALSE(log.contains("First:One"));
    EXPECT_TRUE(log.contains("Second:Two"));
    EXPECT_EQ(ui->requests().size(), 2);
}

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
    EXPECT_EQ(caughtFirst, caughtAfter);
    EXPECT_TRUE(readLog().contains("'EndException' inMethod/Class 'App:Quit'"));
    EXPECT_EQ(ui->requests().size(), 1);
}

TEST(ErrorLog, AnUnwritableLogStillShowsTheReport)
{
    vk::ScopedUi ui;
    // A folder where the log file should be: the file cannot be created.
    QFile::remove(ErrorLog::Chemin_Fichier());
    ASSERT_TRUE(QDir().mkpath(ErrorLog::Chemin_Fichier()));
    EXPECT_NO_THROW(reportCaught(vk::IOException(), QStringLiteral("WDessin:Save")));
    EXPECT_EQ(ui->requests().size(), 1);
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
        VK_CATCH("Geometrie:Point_In_Rect", false)
    };
    EXPECT_FALSE(routine());
    EXPECT_TRUE(readLog().contains("'OutOfBoundsException' inMethod/Class 'Geometrie:Point_In_Rect'"));
    vk::setErrorReporter({});
}
