// Recovery copies: every end of a session keeps the drawings with unsaved changes, front or
// behind, and a script being typed, as copies beside the data folder, never over their files.
// An end that someone asks for (SIGTERM at a logout, SIGHUP as the terminal closes, SIGINT and
// SIGQUIT from its keys) writes them as they are; a kill or a crash finds the copies of the last
// quiet spell or periodic moment. The next start offers the copies, to open (each kept until it
// is saved or closed without saving), to throw away or to keep for later; a copy the recovery
// folder cannot take goes to the temporary folder and the next start says so; a quit the user
// answered leaves none.

#include "e2e/DrawingBytes.h"
#include "e2e/RecoveryCopies.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "support/ManualClock.h"

#include "TestInChild.h"
#include "TestSupport.h"

#include "common/settings/Data_Prefs.h"
#include "dialogs/options/Dialog_Name_View.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/scripts/ScriptTools.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using namespace recovery;

// The script editor opened from the scripts palette's "+", with a script typed in it.
::ScriptEdit& typeAScript(const QString& source)
{
    Module1::Palette_ScriptTools->PushButton1().click();
    vktest::ProgramInProcess::settle();
    ::ScriptEdit& editor = ::ScriptEdit::Instance();
    QTest::keyClicks(&editor.EditField1(), source);
    vktest::ProgramInProcess::settle();
    return editor;
}

// The first session: a drawing saved, then changed; an untitled one drawn on; an empty one in
// front; a script typed. Its file's bytes as saved.
QByteArray workOnThreeDrawingsAndAScript(vk::ScopedUi& ui, const QString& file)
{
    vktest::ManualClock clock;
    road::User user;
    ui->answerFile(file);
    user.menu("SaveasVorkandafile");
    const QByteArray saved = bytesOfFile(file);
    drawARectangle(user);
    user.menu("CNewPlan");
    drawARectangle(user);
    user.menu("CNewPlan");
    typeAScript(QStringLiteral("L.rect(0, 0, 10, 10)"));
    return saved;
}

struct End {
    const char* name;
    int signal;
};

class EndAskedFor : public ::testing::TestWithParam<End> { };

TEST_P(EndAskedFor, KeepsTheDrawingsAndTheScriptUntilTheyAreSavedOrThrownAway)
{
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Kitchen.vrkd"));
    QByteArray saved;
    const bool ended = road::runSession([&] {
        saved = workOnThreeDrawingsAndAScript(ui, file);
        ::kill(::getpid(), GetParam().signal);
    });
    ASSERT_TRUE(ended) << "the event loop ended of itself";
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(bytesOfFile(file), saved) << "the drawing's own file was written over";
    const QStringList copies = copiesKept();
    // The untitled drawing was "Untitled 2": "Untitled 1" became Kitchen.
    EXPECT_EQ(copies.join(u',').toStdString(), "Kitchen.vrkd,Untitled 2.vrkd,untitled script.script");
    const QString untitled = QStringLiteral("Untitled 2");

    // Opened: each an unsaved drawing of a name of its own, the script in its editor, and the
    // copies still there; the one saved and those closed without saving go.
    const Offer offer = startAndAnswer(ui, vk::MessageButton::Action, [&](Offer& seen) {
        // The user brings the recovered kitchen to the front and saves it under a name.
        for (QMdiSubWindow* window : App().MDI_Area->subWindowList()) {
            if (auto* w = qobject_cast<WDessin*>(window->widget());
                w != nullptr && w->WName == u"Kitchen (recovered)")
                App().MDI_Area->setActiveSubWindow(window);
        }
        vktest::ProgramInProcess::settle();
        ASSERT_EQ(Module1::Dessin_Courant->WName.toStdString(), "Kitchen (recovered)");
        ui->answerFile(folder.filePath(QStringLiteral("Kitchen again.vrkd")));
        road::User().menu("SaveasVorkandafile");
        copiesSettled();
        seen.copiesAfter << QStringLiteral("after the save:") << copiesKept();
        // The script saved, its editor still open.
        ui->answerFile(folder.filePath(QStringLiteral("rect.txt")));
        QTest::mouseClick(&::ScriptEdit::Instance().PushButton2(), Qt::LeftButton);
        EXPECT_FALSE(::ScriptEdit::Instance().Modifie());
        copiesSettled();
        seen.copiesAfter << QStringLiteral("after the script went:") << copiesKept();
    });
    EXPECT_TRUE(offer.asked);
    EXPECT_TRUE(offer.question.contains(QStringLiteral("the script \u201Cuntitled script\u201D")))
        << offer.question.toStdString();
    for (const QString& name :
        { QStringLiteral("Kitchen (recovered)"), QString(untitled + QStringLiteral(" (recovered)")) }) {
        const qsizetype at = offer.drawings.indexOf(name);
        ASSERT_GE(at, 0) << name.toStdString() << " in " << offer.drawings.join(u',').toStdString();
        EXPECT_EQ(offer.objects[at], 1) << name.toStdString();
        EXPECT_TRUE(offer.modified[at]) << name.toStdString() << " reads as saved";
        EXPECT_FALSE(offer.bound[at]) << name.toStdString() << " is bound to a file";
    }
    EXPECT_EQ(offer.drawings.count(untitled), 0) << "a recovered drawing has the name of another";
    EXPECT_TRUE(offer.script.startsWith(QLatin1String("L.rect(0, 0, 10, 10)"))) << offer.script.toStdString();
    EXPECT_EQ(offer.copiesAfter.join(u',').toStdString(),
        (copies + QStringList { QStringLiteral("after the save:") } + copies.mid(1)
            + QStringList { QStringLiteral("after the script went:"), copies[1] })
            .join(u',')
            .toStdString())
        << "a copy went before its work was saved, or stayed after";
    EXPECT_EQ(bytesOfFile(file), saved);
    EXPECT_TRUE(copiesKept().isEmpty()) << "the copies stay after their work was thrown away";

    // A quit the user answered leaves no copy, and the next start asks nothing.
    const Offer after = startAndAnswer(ui, vk::MessageButton::Cancel);
    EXPECT_FALSE(after.asked);
    EXPECT_TRUE(copiesKept().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndAskedFor,
    ::testing::Values(End { "SIGTERM", SIGTERM }, End { "SIGHUP", SIGHUP }, End { "SIGINT", SIGINT },
        End { "SIGQUIT", SIGQUIT }),
    [](const auto& info) { return std::string(info.param.name); });

// "Throw Away" takes every copy away and opens nothing; "Later" opens nothing and keeps them, and
// a second end with a drawing of the same name keeps both: the next start offers the two.
TEST(RecoveryCopies, LaterKeepsTheCopiesAndASecondEndOfTheSameNameKeepsBoth)
{
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Kitchen.vrkd"));
    ASSERT_TRUE(sessionEndedBySigterm([&](road::User& user) {
        ui->answerFile(file);
        user.menu("SaveasVorkandafile");
        drawARectangle(user);
    }));
    ASSERT_EQ(copiesKept(), QStringList { QStringLiteral("Kitchen.vrkd") });
    const QByteArray first = bytesOfFile(recoveryFolder() + QStringLiteral("/Kitchen.vrkd"));

    // Later, then the same drawing changed otherwise and a second end.
    ui->answerMessage(vk::MessageButton::Cancel);
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        EXPECT_EQ(App().Service.Fenetres_Dessin().size(), 1) << "Later opened a copy";
        road::User user;
        ui->answerFile(file);
        user.menu("FileOpen");
        drawARectangle(user, 10);
        drawARectangle(user, 20);
        ::kill(::getpid(), SIGTERM);
    }));
    EXPECT_EQ(copiesKept().join(u',').toStdString(), "Kitchen 2.vrkd,Kitchen.vrkd");
    EXPECT_EQ(bytesOfFile(recoveryFolder() + QStringLiteral("/Kitchen.vrkd")), first)
        << "the copy of the earlier end was written over";

    const Offer offer = startAndAnswer(ui, vk::MessageButton::Alternate);
    EXPECT_TRUE(offer.asked);
    EXPECT_TRUE(offer.question.contains(QStringLiteral("\u201CKitchen\u201D"))
        && offer.question.contains(QStringLiteral("\u201CKitchen 2\u201D")))
        << offer.question.toStdString();
    EXPECT_EQ(offer.drawings.size(), 1) << offer.drawings.join(u',').toStdString();
    EXPECT_TRUE(copiesKept().isEmpty()) << "Throw Away kept copies";
}

// The question at the start speaks of one piece of work in the singular and of several in the
// plural, in its words and on its buttons; Later keeps the copies for the next start.
class RecoveryQuestion : public vktest::RunningProgram {
protected:
    OwnTemporaryFolder temporary;
};

TEST_F(RecoveryQuestion, SpeaksOfOneInTheSingularAndOfSeveralInThePlural)
{
    const QString folder = recoveryFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString ended = QStringLiteral("The program was ended without a chance to save ");
    const struct {
        const char* what;
        QStringList copies;
        QString work;
        bool one;
    } cases[] = {
        { "one drawing", { QStringLiteral("Untitled 1.vrkd") },
            QStringLiteral("the drawing \u201CUntitled 1\u201D"), true },
        { "one script", { QStringLiteral("untitled script.script") },
            QStringLiteral("the script \u201Cuntitled script\u201D"), true },
        { "two drawings", { QStringLiteral("Kitchen.vrkd"), QStringLiteral("Untitled 1.vrkd") },
            QStringLiteral("the drawings \u201CKitchen\u201D and \u201CUntitled 1\u201D"), false },
        { "three drawings and a script",
            { QStringLiteral("A.vrkd"), QStringLiteral("B.vrkd"), QStringLiteral("C.vrkd"),
                QStringLiteral("untitled script.script") },
            QStringLiteral("the drawings \u201CA\u201D, \u201CB\u201D and \u201CC\u201D and the script "
                           "\u201Cuntitled script\u201D"),
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& copy : c.copies) {
            QFile file(folder + u'/' + copy);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const qsizetype before = ui->requests().size();
        ui->answerMessage(vk::MessageButton::Cancel);
        App().Propose_Copies_Recuperation();
        ASSERT_EQ(ui->requests().size(), before + 1);
        const vk::MessageDialog& box = ui->requests().last().message;
        EXPECT_EQ(box.Message, ended + c.work + u'.');
        EXPECT_EQ(box.Explanation,
            (c.one ? QStringLiteral("Its last state was kept in %1. Open it to save it, or throw it away.")
                   : QStringLiteral(
                       "Their last state was kept in %1. Open them to save them, or throw them away."))
                .arg(QDir::toNativeSeparators(folder)));
        EXPECT_EQ(box.ActionCaption, c.one ? QStringLiteral("Open It") : QStringLiteral("Open Them"));
        EXPECT_EQ(box.AlternateCaption,
            c.one ? QStringLiteral("Throw It Away") : QStringLiteral("Throw Them Away"));
        EXPECT_EQ(box.CancelCaption, QStringLiteral("Later"));
        QStringList sorted = c.copies;
        sorted.sort();
        EXPECT_EQ(copiesKept(), sorted) << "Later did not keep the copies";
        for (const QString& copy : c.copies)
            QFile::remove(folder + u'/' + copy);
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The last change undone from the Edit menu, with the key a user's hand gives after it (a menu
// chosen without one starts no quiet spell).
void undone(road::User& user)
{
    user.menu("EditUndo");
    user.key(Qt::Key_Shift);
}

// The view on screen stored under the name proposed, as the View menu does it.
void storeAView(road::User& user)
{
    user.menu("MViews_Add");
    QTest::mouseClick(&Dialog_Name_View::Instance().PushButton1, Qt::LeftButton);
    ASSERT_EQ(user.drawing().Views_stored.Count(), 1);
}

// A DXF file opened and left as read has nothing to lose, though it stays to save in the
// program's own format: a quiet spell takes no copy of it. A change takes one, which goes again
// with an undo back to the drawing as read and comes back with the redo; an undo to a later state,
// or to one after a change that took no undo step, keeps it; a file changed or gone since it was
// read leaves the drawing its only holder, which is then kept.
TEST_F(RecoveryQuestion, AnImportItsFileStillHoldsAsReadHasNoCopy)
{
    QTemporaryDir documents;
    struct Case {
        const char* name;
        std::function<void(road::User&, const QString& file)> work;
        bool kept;
        bool undone; // then undone back to the drawing as read
    };
    const Case cases[] = {
        { "untouched", [](road::User&, const QString&) {}, false, false },
        { "changed", [](road::User& user, const QString&) { drawARectangle(user); }, true, false },
        { "undone", [](road::User& user, const QString&) { drawARectangle(user); }, true, true },
        // Undone a step, not back to the drawing as read.
        { "two changes, one undone",
            [](road::User& user, const QString&) {
                drawARectangle(user);
                drawARectangle(user, 20);
                undone(user);
            },
            true, false },
        // A change no undo takes back: the drawing as read is gone, whatever is undone after it.
        { "a view stored", [](road::User& user, const QString&) { storeAView(user); }, true, false },
        { "a view stored, then a change undone",
            [](road::User& user, const QString&) {
                storeAView(user);
                drawARectangle(user);
                undone(user);
            },
            true, false },
        { "removed", [](road::User&, const QString& file) { QFile::remove(file); }, true, false },
        { "rewritten",
            [](road::User&, const QString& file) {
                QFile plan(file);
                ASSERT_TRUE(plan.open(QIODevice::Append));
                plan.write("999\r\nanother program's note\r\n");
            },
            true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString title = QStringLiteral("plan-%1").arg(QLatin1String(c.name));
        const QString copy = title + QStringLiteral(".vrkd");
        const QString file = documents.filePath(title + QStringLiteral(".dxf"));
        {
            QFile plan(file);
            ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
            for (const char* line : { "0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "10", "20",
                     "10", "11", "90", "21", "40", "0", "LINE", "8", "0", "10", "10", "20", "40", "11", "90",
                     "21", "10", "0", "ENDSEC", "0", "EOF" })
                plan.write(QByteArray(line) + "\r\n");
        }
        vktest::ManualClock clock;
        road::User user;
        ui->answerFile(file);
        ui->answerWindow(QStringLiteral("DialogDXF")).key(Qt::Key_Return);
        ASSERT_TRUE(choose("FileOpen"));
        ASSERT_EQ(Module1::Dessin_Courant->WName, title);
        ASSERT_TRUE(Module1::Dessin_Courant->Fl_Fichiermodifie) << "an import reads as saved";
        c.work(user, file);
        clock.advance(Vorkanda::kRecoveryQuietSpellMs);
        copiesSettled();
        EXPECT_EQ(copiesKept().contains(copy), c.kept) << copiesKept().join(u',').toStdString();
        if (c.undone) {
            user.menu("EditUndo");
            clock.advance(Vorkanda::kRecoveryQuietSpellMs);
            copiesSettled();
            EXPECT_FALSE(copiesKept().contains(copy)) << "kept after the undo";
            user.menu("EditRedo");
            // The menu is chosen here without the click a user's hand makes, which starts the
            // quiet spell again.
            user.key(Qt::Key_Shift);
            clock.advance(Vorkanda::kRecoveryQuietSpellMs);
            copiesSettled();
            EXPECT_TRUE(copiesKept().contains(copy)) << "none after the redo";
        }
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The copies of another copy of the program, running now, are its own: a start neither offers
// nor throws them away while that program holds them.
TEST(RecoveryCopies, TheCopiesOfAProgramStillRunningAreNotOffered)
{
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    ASSERT_TRUE(sessionEndedBySigterm([&](road::User& user) { drawARectangle(user); }));
    const QStringList copies = copiesKept();
    ASSERT_EQ(copies.size(), 1);
    {
        // The other program holds the copy as its own (its lock beside it).
        const QByteArray lock = QFile::encodeName(
            recoveryFolder() + QStringLiteral("/.") + copies[0] + QStringLiteral(".lock"));
        const int held = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        EXPECT_FALSE(startAndAnswer(ui, vk::MessageButton::Alternate).asked);
        EXPECT_EQ(copiesKept(), copies);
        ::close(held);
    }
    // Once it has ended, however, the copy is offered.
    EXPECT_TRUE(startAndAnswer(ui, vk::MessageButton::Alternate).asked);
    EXPECT_TRUE(copiesKept().isEmpty());
}

// A copy cut short opens what could be read, as a drawing still to save; its closing asks, and
// the copy goes once the user throws the drawing away.
TEST(RecoveryCopies, ACopyCutShortOpensAsADrawingToSaveAndGoesWhenThrownAway)
{
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    ASSERT_TRUE(sessionEndedBySigterm([&](road::User& user) {
        for (int i = 0; i < 12; ++i)
            drawARectangle(user, 8 * i);
    }));
    const QStringList copies = copiesKept();
    ASSERT_EQ(copies.size(), 1);
    const QString copy = recoveryFolder() + u'/' + copies[0];
    ASSERT_GT(QFileInfo(copy).size(), 900);
    ASSERT_TRUE(QFile::resize(copy, 900));

    qsizetype asked = 0;
    const Offer offer = startAndAnswer(ui, vk::MessageButton::Action, [&](Offer&) {
        asked = ui->requests().size();
        ui->answerMessage(vk::MessageButton::Alternate);
        road::User().menu("FileClose");
        copiesSettled();
        asked = ui->requests().size() - asked;
    });
    const qsizetype at = offer.drawings.indexOf(copies[0].chopped(5) + QStringLiteral(" (recovered)"));
    ASSERT_GE(at, 0) << offer.drawings.join(u',').toStdString();
    EXPECT_TRUE(offer.modified[at]);
    EXPECT_GT(offer.objects[at], 0);
    EXPECT_LT(offer.objects[at], 12);
    EXPECT_EQ(offer.copiesAfter, copies) << "the copy went as it was opened";
    EXPECT_EQ(asked, 1) << "closing the recovered drawing did not ask";
    EXPECT_TRUE(copiesKept().isEmpty()) << "the copy of a drawing thrown away stays";
    EXPECT_FALSE(startAndAnswer(ui, vk::MessageButton::Cancel).asked);
}

// A recovery folder that takes no copy (a file in its place, a read-only disk): the copy goes to the
// temporary folder, nothing is reported as a fault, and the next start offers it and says why it
// is there.
struct Refusal {
    const char* name;
    bool readOnlyDisk; // else a file in the recovery folder's place
    const char* why; // what the next start says of it
};

class RecoveryFolderRefuses : public ::testing::TestWithParam<Refusal> { };

TEST_P(RecoveryFolderRefuses, TheCopyIsKeptInTheTemporaryFolderAndTheNextStartSaysSo)
{
    std::optional<vktest::OwnUserFolder> home;
    QString disk;
    if (GetParam().readOnlyDisk) {
        if (vktest::homeOnSmallDisk(2048, disk).isEmpty())
            return; // the child has run the body, or no small disk can be made here
    } else if (!vktest::inOwnProcess()) {
        return;
    } else {
        home.emplace();
    }
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    QStringList reported;
    vk::setErrorReporter([&](const std::exception*, const QString& tag) { reported << tag; });
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        if (GetParam().readOnlyDisk) {
            // The disk of the home turns read-only under the running program.
            ASSERT_EQ(::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                          nullptr),
                0)
                << std::strerror(errno);
        } else {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(recoveryFolder()).absolutePath()));
            QFile inItsPlace(recoveryFolder());
            ASSERT_TRUE(inItsPlace.open(QIODevice::WriteOnly));
        }
        road::User user;
        user.chooseTool(Tools_Palette::Outil_Texte);
        user.click(QPoint(120, 120));
        QTextEdit& editor = *user.drawing().EditField1;
        ASSERT_TRUE(editor.isVisible());
        QTest::keyClicks(&editor, QStringLiteral("North wall"));
        ::kill(::getpid(), SIGTERM);
    }));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    const QStringList kept = filesIn(Vorkanda::TemporaryRecoveryFolder()).filter(QStringLiteral(".vrkd"));
    ASSERT_EQ(kept.size(), 1) << filesIn(Vorkanda::TemporaryRecoveryFolder()).join(u',').toStdString();
    EXPECT_TRUE(bytesOfFile(Vorkanda::TemporaryRecoveryFolder() + u'/' + kept[0]).contains("North wall"));

    const qsizetype before = ui->requests().size();
    const Offer offer = startAndAnswer(ui, vk::MessageButton::Action);
    EXPECT_TRUE(
        offer.question.contains(QStringLiteral("Its last state was kept in %1.")
                                    .arg(QDir::toNativeSeparators(Vorkanda::TemporaryRecoveryFolder()))))
        << "the question names another place than the copy's: " << offer.question.toStdString();
    EXPECT_TRUE(offer.question.contains(QLatin1String("could not be kept in"))
        && offer.question.contains(QLatin1String(GetParam().why))
        && offer.question.contains(QDir::toNativeSeparators(Vorkanda::TemporaryRecoveryFolder())))
        << offer.question.toStdString();
    ASSERT_EQ(offer.drawings.filter(QStringLiteral("(recovered)")).size(), 1)
        << offer.drawings.join(u',').toStdString();
    // It opens whole: the one text, and no word of damage.
    EXPECT_EQ(
        offer.objects[offer.drawings.indexOf(offer.drawings.filter(QStringLiteral("(recovered)"))[0])], 1);
    for (qsizetype i = before; i < ui->requests().size(); ++i)
        EXPECT_FALSE(ui->requests()[i].message.Message.contains(QLatin1String("cannot be read")))
            << ui->requests()[i].message.Message.toStdString();
    EXPECT_TRUE(filesIn(Vorkanda::TemporaryRecoveryFolder()).filter(QStringLiteral(".vrkd")).isEmpty());
    EXPECT_FALSE(startAndAnswer(ui, vk::MessageButton::Cancel).asked) << "what was told is told again";
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    vk::setErrorReporter({});
}

INSTANTIATE_TEST_SUITE_P(Ways, RecoveryFolderRefuses,
    ::testing::Values(Refusal { "FileInItsPlace", false, "is not a folder" },
        Refusal { "ReadOnlyDisk", true, "cannot be made" }),
    [](const auto& info) { return std::string(info.param.name); });

// The home turns read-only under the running program after a quiet spell's copy: the end's copy
// goes to the temporary folder and the earlier one stays in the recovery folder, which cannot
// remove it. The next start offers the drawing once, the newer copy, and names its place; opened,
// it is the drawing as it was at the end, and the earlier copy goes.
TEST(RecoveryCopies, TwoCopiesOfOneDrawingInTwoPlacesOfferTheNewerOnce)
{
    QString disk;
    if (vktest::homeOnSmallDisk(2048, disk).isEmpty())
        return; // the child has run the body, or no small disk can be made here
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    QString untitled;
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        drawARectangle(user);
        untitled = Module1::Dessin_Courant->WName;
        clock.advance(Vorkanda::kRecoveryQuietSpellMs);
        App().WaitForRecoveryCopies();
        // The disk itself cannot turn read-only while the copy's lock is open for writing on it: the
        // home is laid over by a read-only view of itself.
        const QByteArray home = QFile::encodeName(disk);
        ASSERT_EQ(::mount(home.constData(), home.constData(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        ASSERT_EQ(::mount(nullptr, home.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
        drawARectangle(user, 30);
        ::kill(::getpid(), SIGHUP);
    }));
    const QString copy = untitled + QStringLiteral(".vrkd");
    const QString elsewhere = Vorkanda::TemporaryRecoveryFolder();
    ASSERT_EQ(copiesKept(), QStringList { copy }) << "no earlier copy in the recovery folder";
    ASSERT_TRUE(filesIn(elsewhere).contains(copy)) << filesIn(elsewhere).join(u',').toStdString();
    ASSERT_EQ(::umount2(QFile::encodeName(disk).constData(), MNT_DETACH), 0) << std::strerror(errno);

    const Offer offer = startAndAnswer(ui, vk::MessageButton::Action);
    EXPECT_TRUE(offer.question.contains(QStringLiteral("the drawing \u201C%1\u201D.").arg(untitled)))
        << offer.question.toStdString();
    EXPECT_TRUE(offer.question.contains(
        QStringLiteral("Its last state was kept in %1.").arg(QDir::toNativeSeparators(elsewhere))))
        << offer.question.toStdString();
    ASSERT_EQ(offer.drawings.filter(QStringLiteral("(recovered)")).size(), 1)
        << offer.drawings.join(u',').toStdString();
    EXPECT_EQ(offer.objects[offer.drawings.indexOf(untitled + QStringLiteral(" (recovered)"))], 2);
    EXPECT_TRUE(offer.copiesAfter.isEmpty())
        << "the earlier copy stays: " << offer.copiesAfter.join(u',').toStdString();
    EXPECT_FALSE(startAndAnswer(ui, vk::MessageButton::Cancel).asked) << "a copy is offered again";
}

// Two copies of one drawing (one name) in the recovery folder and in the temporary folder, without
// a note to say which came later: the one written last is offered, alone; opened, it is that
// copy's drawing and the other goes; thrown away, both go.
TEST_F(RecoveryQuestion, OfTwoCopiesOfOneDrawingTheOneWrittenLastIsOffered)
{
    road::User user;
    drawARectangle(user);
    const QByteArray one = vktest::drawingBytes(*Module1::Dessin_Courant);
    drawARectangle(user, 30);
    const QByteArray two = vktest::drawingBytes(*Module1::Dessin_Courant);
    Module1::Dessin_Courant->Set_Fichiermodifie(false);
    const QString main = recoveryFolder();
    const QString elsewhere = Vorkanda::TemporaryRecoveryFolder();
    ASSERT_TRUE(QDir().mkpath(main) && QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::setPermissions(
        elsewhere, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QDateTime earlier(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    const struct {
        const char* what;
        bool newerElsewhere;
        vk::MessageButton answer;
    } cases[] = {
        { "the newer in the temporary folder, opened", true, vk::MessageButton::Action },
        { "the newer in the recovery folder, opened", false, vk::MessageButton::Action },
        { "thrown away", true, vk::MessageButton::Alternate },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString newer = (c.newerElsewhere ? elsewhere : main) + QStringLiteral("/plan.vrkd");
        const QString older = (c.newerElsewhere ? main : elsewhere) + QStringLiteral("/plan.vrkd");
        for (const auto& [path, bytes, when] :
            { std::tuple { older, one, earlier }, std::tuple { newer, two, earlier.addSecs(60) } }) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush());
            ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
        }
        const qsizetype before = ui->requests().size();
        ui->answerMessage(c.answer);
        App().Propose_Copies_Recuperation();
        ASSERT_EQ(ui->requests().size(), before + 1);
        const vk::MessageDialog& box = ui->requests().last().message;
        EXPECT_TRUE(box.Message.endsWith(QStringLiteral("the drawing \u201Cplan\u201D.")))
            << box.Message.toStdString();
        EXPECT_TRUE(box.Explanation.startsWith(QStringLiteral("Its last state was kept in %1.")
                                                   .arg(QDir::toNativeSeparators(QFileInfo(newer).path()))))
            << box.Explanation.toStdString();
        QList<WDessin*> recovered;
        for (WDessin* w : drawings())
            if (w->WName == u"plan (recovered)")
                recovered << w;
        EXPECT_FALSE(QFile::exists(older)) << "the older copy stays";
        if (c.answer == vk::MessageButton::Action) {
            ASSERT_EQ(recovered.size(), 1);
            EXPECT_EQ(recovered[0]->Dim_Liste, 2);
            EXPECT_TRUE(QFile::exists(newer)) << "the copy opened went before its drawing was saved";
            recovered[0]->Set_Fichiermodifie(false);
            recovered[0]->close();
            copiesSettled();
        } else {
            EXPECT_TRUE(recovered.isEmpty());
        }
        EXPECT_FALSE(QFile::exists(newer));
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A kill or a crash runs nothing of the program's: what the next start finds is the copies of a
// quiet spell of the user's, or, for a user never still, of the periodic save's moment, for
// every drawing with changes, the one behind the front one too, never over their files.
struct Crash {
    const char* name;
    int signal;
    bool busy; // the user's hands never rest until the periodic moment
};

const char* const kCrashVariable = "VK_TEST_RECOVERY_CRASH_HOME";
const char* const kCrashReady = "VK_TEST_RECOVERY copies written";

class Crashes : public ::testing::TestWithParam<Crash> { };

TEST_P(Crashes, TheNextStartOffersTheWorkOfTheLastQuietSpell)
{
    const QString fileVariable = QStringLiteral("VK_TEST_RECOVERY_FILE");
    if (qEnvironmentVariableIsSet(kCrashVariable)) {
        // The parent's home, where the next start looks.
        vktest::usePrivateHome(qEnvironmentVariable(kCrashVariable));
        vk::ScopedUi ui;
        road::runSession([&] {
            // The session that ends: its clock moves on by hand, without waiting.
            vktest::ManualClock clock;
            road::User user;
            ui->answerFile(qEnvironmentVariable(fileVariable.toLatin1().constData()));
            user.menu("SaveasVorkandafile");
            drawARectangle(user);
            user.menu("CNewPlan");
            drawARectangle(user);
            drawARectangle(user, 10);
            if (GetParam().busy) {
                // A key every second: never a quiet spell, until the periodic moment.
                const int64_t period
                    = App().Service.Fenetres_Dessin().front()->w_Data_Prefs->periodicSave_Time * 60000;
                for (int64_t passed = 0; passed <= period; passed += 1000) {
                    EXPECT_TRUE(copiesKept().isEmpty() || passed + 1000 > period)
                        << "a copy came with no pause";
                    user.key(Qt::Key_Shift);
                    clock.advance(1000);
                }
            } else {
                clock.advance(Vorkanda::kRecoveryQuietSpellMs);
            }
            App().WaitForRecoveryCopies();
            std::cout << kCrashReady << std::endl;
            ::kill(::getpid(), GetParam().signal);
        });
        ADD_FAILURE() << "the session outlived its end";
        return;
    }
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    OwnTemporaryFolder temporary;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Kitchen.vrkd"));
    QProcessEnvironment added;
    added.insert(QString::fromLatin1(kCrashVariable), qEnvironmentVariable("HOME"));
    added.insert(fileVariable, file);
    const vktest::ChildRun session = thisTestInAChild(added);
    ASSERT_TRUE(session.finished) << session.verdict() << '\n' << session.output.toStdString();
    ASSERT_TRUE(session.output.contains(QLatin1String(kCrashReady))) << session.output.toStdString();
    EXPECT_FALSE(session.passed()) << "the session was not ended by its signal";
    const QByteArray saved = bytesOfFile(file);
    ASSERT_FALSE(saved.isEmpty());

    vk::ScopedUi ui;
    const Offer offer = startAndAnswer(ui, vk::MessageButton::Action);
    EXPECT_TRUE(offer.asked);
    const qsizetype kitchen = offer.drawings.indexOf(QStringLiteral("Kitchen (recovered)"));
    const qsizetype untitled = offer.drawings.indexOf(QStringLiteral("Untitled 2 (recovered)"));
    ASSERT_GE(kitchen, 0) << "the drawing behind is lost: " << offer.drawings.join(u',').toStdString();
    ASSERT_GE(untitled, 0) << offer.drawings.join(u',').toStdString();
    EXPECT_EQ(offer.objects[kitchen], 1);
    EXPECT_EQ(offer.objects[untitled], 2);
    EXPECT_EQ(bytesOfFile(file), saved) << "the drawing's own file was written over";
}

INSTANTIATE_TEST_SUITE_P(Ends, Crashes,
    ::testing::Values(Crash { "SIGKILL", SIGKILL, false }, Crash { "SIGSEGV", SIGSEGV, false },
        Crash { "SIGABRT", SIGABRT, false }, Crash { "SIGKILLWhileBusy", SIGKILL, true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
