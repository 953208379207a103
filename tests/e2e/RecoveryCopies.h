#pragma once

// The recovery copies as a test sees them: the folders they lie in, the user's work that makes
// them, a session ended by SIGTERM, and a start that answers the question about them.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "support/ManualClock.h"

#include "TestInChild.h"
#include "TestSupport.h"

#include "app/Vorkanda.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <csignal>
#include <cstdint>
#include <functional>

#include <unistd.h>

namespace recovery {

inline QByteArray bytesOfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

inline QString recoveryFolder()
{
    return Vorkanda::Dossier_Recuperation().NativePath();
}

inline QStringList copiesKept()
{
    return filesIn(recoveryFolder());
}

// A rectangle drawn on the front drawing, as a user drags one.
inline void drawARectangle(road::User& user, int at = 0)
{
    user.chooseTool(Tools_Palette::Outil_Rect);
    user.drag(QPoint(100 + at, 100 + at), QPoint(220 + at, 180 + at));
}

// A session on the test's clock in which the user does `work`, ended by SIGTERM; whether it ran.
inline bool sessionEndedBySigterm(const std::function<void(road::User&)>& work)
{
    return road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        work(user);
        ::kill(::getpid(), SIGTERM);
    });
}

// The work of the copies' thread done, as the next input finds it.
inline void copiesSettled()
{
    // A window deleted in the first turn is looked at in the second.
    vktest::ProgramInProcess::settle();
    vktest::ProgramInProcess::settle();
    App().WaitForRecoveryCopies();
}

// The test that runs now, run again alone in a child process with `added` in its environment.
inline vktest::ChildRun thisTestInAChild(const QProcessEnvironment& added)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return vktest::runChild(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=%1.%2")
                .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name())) },
        added);
}

// For the test's life, a temporary folder of its own, where the copies go that the recovery
// folder does not take.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder()
        : mSaved(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(mFolder.path()));
    }
    ~OwnTemporaryFolder() { qputenv("TMPDIR", mSaved); }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

private:
    QTemporaryDir mFolder;
    QByteArray mSaved;
};

// A user of their own for a test's life: a per-user folder, a temporary folder and the answers the
// test gives.
struct OwnUser {
    vktest::OwnUserFolder home;
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
};

// What a start showed of the recovery question, answered with `answer`, and what it opened.
struct Offer {
    bool asked = false;
    QString question; // the question's words and explanation
    QStringList drawings; // the names of the drawings open after the start
    QList<int64_t> objects; // the number of objects of each
    QList<bool> modified;
    QList<bool> bound; // whether each is bound to a file
    QString script; // the source in a script editor on screen, with its changes unsaved
    QStringList copiesAfter; // the recovery folder's files after the answer
};

// Starts the program with `files`, answers the recovery question, looks, then runs `then` (the
// user's work after it) and quits throwing everything away (unless `then` ends the session).
inline Offer startAndAnswer(vk::ScopedUi& ui, vk::MessageButton answer,
    const std::function<void(Offer&)>& then = {}, const QStringList& files = {})
{
    Offer offer;
    const qsizetype before = ui->requests().size();
    ui->answerMessage(answer);
    const bool ended = road::runSession([&] {
        // No quiet spell passes unless the test says so.
        vktest::ManualClock clock;
        for (qsizetype i = before; i < ui->requests().size(); ++i) {
            const vk::MessageDialog& box = ui->requests()[i].message;
            if (box.Message.contains(QLatin1String("without a chance to save"))) {
                offer.asked = true;
                offer.question = box.Message + u' ' + box.Explanation;
            }
        }
        for (WDessin* w : App().Service.Fenetres_Dessin()) {
            offer.drawings << w->WName;
            offer.objects << w->Dim_Liste;
            offer.modified << w->Fl_Fichiermodifie;
            offer.bound << w->MyFile.isValid();
        }
        if (::ScriptEdit::Existe() && ::ScriptEdit::Instance().isVisible()
            && ::ScriptEdit::Instance().Modifie())
            offer.script = ::ScriptEdit::Instance().EditField1().toPlainText();
        copiesSettled();
        offer.copiesAfter = copiesKept();
        if (then)
            then(offer);
        // The user quits and throws the drawings and the script away.
        for (int i = 0; i < 8; ++i)
            ui->answerMessage(vk::MessageButton::Alternate);
        road::User().menu("FileQuit");
    }, files);
    EXPECT_TRUE(ended);
    return offer;
}

} // namespace recovery
