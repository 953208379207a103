// Recovery copies where the disk or another user stands in the way: a copy the disk refuses
// (full) leaves the earlier copy whole and goes on to the next place; an end that no one answers
// says what it could not write on the error output and at the next start, without a box that
// would hold the end up; and a start takes copies only from a place of the user's own, its locks
// opened without waiting on a pipe or following a link.

#include "e2e/RecoveryCopies.h"

#include "TestInChild.h"

#include "app/application/RecoveryWriter.h"
#include "common/Module1_Globals.h"
#include "palettes/scripts/ScriptTools.h"

#include <QPushButton>
#include <QTextEdit>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace recovery;

// A start as startAndAnswer makes it, with the words and explanation of every box it showed.
struct Start {
    Offer offer;
    QStringList boxes;
};

Start startAndLook(vk::ScopedUi& ui, vk::MessageButton answer)
{
    Start start;
    const qsizetype before = ui->requests().size();
    start.offer = startAndAnswer(ui, answer);
    for (qsizetype i = before; i < ui->requests().size(); ++i) {
        if (ui->requests()[i].kind == vk::ScriptedUi::Kind::Message)
            start.boxes << ui->requests()[i].message.Message + u' ' + ui->requests()[i].message.Explanation;
    }
    return start;
}

// Where the full disk refuses the copy: the home's disk only (the temporary folder has room), or
// every place the copy may go (the temporary folder and the drawing's folder on that disk too).
struct Refusing {
    const char* name;
    bool everyPlace;
};

class RecoveryDiskRefuses : public ::testing::TestWithParam<Refusing> { };

TEST_P(RecoveryDiskRefuses, ACopyTheDiskRefusesLeavesTheEarlierOneAndGoesToTheNextPlace)
{
    QString disk;
    if (vktest::homeOnSmallDisk(4096, disk).isEmpty())
        return; // the child has run the body, or no small disk can be made here
    const bool nowhere = GetParam().everyPlace;
    const QByteArray temporaryBefore = qgetenv("TMPDIR");
    if (nowhere) {
        ASSERT_TRUE(QDir().mkpath(disk + QStringLiteral("/tmp")));
        qputenv("TMPDIR", QFile::encodeName(disk + QStringLiteral("/tmp")));
    }
    std::optional<OwnTemporaryFolder> temporary(std::in_place);
    const QString site = disk + QStringLiteral("/site");
    ASSERT_TRUE(QDir().mkpath(site));
    const QString plan = site + QStringLiteral("/plan.vrkd");
    vk::ScopedUi ui;
    QByteArray earlierDrawing;
    QByteArray earlierScript;
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        ui->answerFile(plan);
        user.menu("SaveasVorkandafile");
        drawARectangle(user);
        // A script typed in the editor that the scripts palette's "+" opens.
        Module1::Palette_ScriptTools->PushButton1().click();
        vktest::ProgramInProcess::settle();
        ::ScriptEdit& editor = ::ScriptEdit::Instance();
        QTest::keyClicks(&editor.EditField1(), QStringLiteral("L.rect(0, 0, 10, 10)"));
        clock.advance(Vorkanda::kRecoveryQuietSpellMs);
        App().WaitForRecoveryCopies();
        earlierDrawing = bytesOfFile(recoveryFolder() + QStringLiteral("/plan.vrkd"));
        earlierScript = bytesOfFile(recoveryFolder() + QStringLiteral("/untitled script.script"));
        vktest::fillDisk(disk, 0);
        QTest::keyClicks(&editor.EditField1(), QStringLiteral(" L.rect(5, 5, 10, 10)"));
        drawARectangle(user, 30);
        ::kill(::getpid(), SIGTERM);
    }));
    ASSERT_FALSE(earlierDrawing.isEmpty()) << "no copy before the disk was full";
    ASSERT_TRUE(earlierScript.contains("L.rect(0, 0, 10, 10)")) << earlierScript.toStdString();

    const QString elsewhere = Vorkanda::TemporaryRecoveryFolder();
    if (nowhere) {
        EXPECT_EQ(bytesOfFile(recoveryFolder() + QStringLiteral("/plan.vrkd")), earlierDrawing)
            << "the earlier copy was written over";
        EXPECT_EQ(bytesOfFile(recoveryFolder() + QStringLiteral("/untitled script.script")), earlierScript);
        EXPECT_EQ(filesIn(site).join(u',').toStdString(), "plan.vrkd") << "a part of a copy was left";
    } else {
        EXPECT_EQ(filesIn(elsewhere).filter(QStringLiteral(".vrkd")).join(u',').toStdString(), "plan.vrkd")
            << "the copy did not go on to the temporary folder";
    }

    // The next start offers the copies, which open whole, from where they are, and names that place.
    const Start start = startAndLook(ui, vk::MessageButton::Action);
    const Offer& offer = start.offer;
    EXPECT_TRUE(offer.asked);
    EXPECT_TRUE(
        offer.question.contains(QStringLiteral("Their last state was kept in %1.")
                                    .arg(QDir::toNativeSeparators(nowhere ? recoveryFolder() : elsewhere))))
        << offer.question.toStdString();
    const qsizetype at = offer.drawings.indexOf(QStringLiteral("plan (recovered)"));
    ASSERT_GE(at, 0) << offer.drawings.join(u',').toStdString();
    EXPECT_EQ(offer.objects[at], nowhere ? 1 : 2);
    EXPECT_TRUE(offer.script.startsWith(QLatin1String("L.rect(0, 0, 10, 10)"))
        && offer.script.contains(QLatin1String("L.rect(5, 5, 10, 10)")) != nowhere)
        << offer.script.toStdString();
    EXPECT_TRUE(start.boxes.filter(QStringLiteral("cannot be read")).isEmpty())
        << start.boxes.join(u'\n').toStdString();
    temporary.reset();
    qputenv("TMPDIR", temporaryBefore);
}

INSTANTIATE_TEST_SUITE_P(Places, RecoveryDiskRefuses,
    ::testing::Values(Refusing { "TemporaryFolderHasRoom", false }, Refusing { "NoPlaceHasRoom", true }),
    [](const auto& info) { return std::string(info.param.name); });

// An end with no one to answer (a signal, or the desktop's logout: its request for the data, then
// its quit) on a home that takes no settings: no box holds the end up, neither a drawing's
// question nor one of the settings; what was not written is said on the error output and by the
// next start, once.
struct Unanswered {
    const char* name;
    int signal; // 0: the desktop's logout
    bool readOnlyDisk; // else a full one
    bool drawn; // a drawing with changes, whose copy the question offers
};

class EndNobodyAnswers : public ::testing::TestWithParam<Unanswered> { };

TEST_P(EndNobodyAnswers, TellsTheSettingsNotWrittenWithoutABoxAndAtTheNextStart)
{
    QString disk;
    if (vktest::homeOnSmallDisk(4096, disk).isEmpty())
        return;
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    qsizetype atTheEnd = -1;
    std::ostringstream errors;
    std::streambuf* const errorOutput = std::cerr.rdbuf(errors.rdbuf());
    const bool ended = road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        if (GetParam().drawn)
            drawARectangle(user);
        if (GetParam().readOnlyDisk) {
            ASSERT_EQ(::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                          nullptr),
                0)
                << std::strerror(errno);
        } else {
            vktest::fillDisk(disk, 0);
        }
        atTheEnd = ui->requests().size();
        if (GetParam().signal != 0) {
            ::kill(::getpid(), GetParam().signal);
            return;
        }
        // As the session manager ends a session: the data asked for; a setting changed meanwhile
        // (a palette moved) written, as after any input's end; then the quit.
        App().Event_SessionEnds();
        Module1::Left_Tools_Palette += 10;
        App().Ecrit_Reglages_Changes();
        QCoreApplication::quit();
    });
    std::cerr.rdbuf(errorOutput);
    ASSERT_TRUE(ended) << "the session outlived its end";
    ASSERT_GE(atTheEnd, 0);
    QStringList shown;
    for (qsizetype i = atTheEnd; i < ui->requests().size(); ++i)
        shown << ui->requests()[i].message.Message;
    EXPECT_TRUE(shown.isEmpty()) << "the end waits on: " << shown.join(u'\n').toStdString();
    const QString told = QStringLiteral("could not be written when the program was ended");
    const QString said = QString::fromStdString(errors.str());
    EXPECT_TRUE(said.contains(QLatin1String("The preferences")) && said.contains(told)) << said.toStdString();

    const Start start = startAndLook(ui, vk::MessageButton::Alternate);
    EXPECT_EQ(start.offer.asked, GetParam().drawn);
    EXPECT_EQ(start.boxes.filter(told).size(), 1) << start.boxes.join(u'\n').toStdString();
    EXPECT_TRUE(start.boxes.filter(told).value(0).contains(QLatin1String("The preferences")))
        << start.boxes.join(u'\n').toStdString();
    const Start again = startAndLook(ui, vk::MessageButton::Cancel);
    EXPECT_TRUE(again.boxes.filter(told).isEmpty())
        << "told twice: " << again.boxes.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ends, EndNobodyAnswers,
    ::testing::Values(Unanswered { "SIGTERMOnAFullDisk", SIGTERM, false, true },
        Unanswered { "SIGHUPOnAReadOnlyDisk", SIGHUP, true, false },
        Unanswered { "SIGINTOnAFullDisk", SIGINT, false, false },
        Unanswered { "LogoutOnAFullDisk", 0, false, true }),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop asks for the data and then goes on (a logout cancelled, a save of the session): at the
// user's next input the quit is the user's own again, which asks about the drawing and, answered,
// leaves no copy.
TEST(EndNobodyAnswersAfterAll, ALogoutCancelledLeavesTheNextQuitToTheUser)
{
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    qsizetype atTheQuit = -1;
    QStringList keptAtTheRequest;
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        drawARectangle(user);
        App().Event_SessionEnds();
        keptAtTheRequest = copiesKept();
        drawARectangle(user, 30);
        atTheQuit = ui->requests().size();
        ui->answerMessage(vk::MessageButton::Alternate);
        user.menu("FileQuit");
    }));
    EXPECT_EQ(keptAtTheRequest.size(), 1) << keptAtTheRequest.join(u',').toStdString();
    ASSERT_GE(atTheQuit, 0);
    EXPECT_EQ(ui->requests().size(), atTheQuit + 1) << "the quit asked nothing of the drawing";
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_TRUE(copiesKept().isEmpty()) << "the quit answered kept " << copiesKept().join(u',').toStdString();
}

// What an end with no one to answer leaves where no place took a drawing's copy (each place
// refused it) and the settings were not written either: its note, as the copies' writer writes it.
// The next start has no copy to offer, and its box tells both.
TEST(EndNobodyAnswersAfterAll, TheNextStartTellsTheCopyNoPlaceTookAndTheSettingsNotWritten)
{
    if (!vktest::inOwnProcess())
        return;
    OwnUser own;
    ASSERT_TRUE(QDir().mkpath(recoveryFolder()));
    QTemporaryDir elsewhere;
    const QString blocker = elsewhere.filePath(QStringLiteral("not a folder"));
    ASSERT_TRUE(QFile(blocker).open(QIODevice::WriteOnly));
    {
        RecoveryWriter writer(QStringLiteral("Run 1.notes"), { recoveryFolder() });
        writer.Write(QStringLiteral("Plan.vrkd"), QStringLiteral("Plan"), "drawing",
            { blocker + QStringLiteral("/Plan.vrkd") });
        writer.Tell(QStringLiteral("The preferences"), QStringLiteral("No space left on device"));
        writer.Wait();
    }
    ASSERT_EQ(filesIn(recoveryFolder()).join(u',').toStdString(), "Run 1.notes");

    const Start start = startAndLook(own.ui, vk::MessageButton::Action);
    EXPECT_TRUE(start.offer.drawings.filter(QStringLiteral("(recovered)")).isEmpty())
        << start.offer.drawings.join(u',').toStdString();
    const QStringList told = start.boxes.filter(QStringLiteral("the work could not be kept"));
    ASSERT_EQ(told.size(), 1) << start.boxes.join(u'\n').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("The copy of \u201CPlan\u201D could not be kept")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral(
        "The preferences could not be written when the program was ended (No space left on device).")))
        << told[0].toStdString();
}

// The recovery place in the temporary folder, where any user may make a folder of that name
// first: copies are neither taken from it nor written into it unless it is the user's own, no
// link, and writable by no one else.
class RecoveryPlaceOfAnother : public vktest::RunningProgram {
protected:
    OwnTemporaryFolder temporary;
};

TEST_F(RecoveryPlaceOfAnother, GivesNoCopyToTheStartAndTakesNone)
{
    const QString place = Vorkanda::TemporaryRecoveryFolder();
    QTemporaryDir elsewhere;
    const QString own = elsewhere.filePath(QStringLiteral("own"));
    const QString beside = elsewhere.filePath(QStringLiteral("Plan (recovered).vrkd"));
    const struct {
        const char* what;
        mode_t mode;
        uid_t owner; // 0: the user's
        bool link; // a link to a folder of the user's own
        bool fit;
    } cases[] = {
        { "another user's", 0755, 4242, false, false },
        { "another user's, writable by all", 0777, 4242, false, false },
        { "the user's, writable by all", 0777, 0, false, false },
        { "the user's, writable by its group", 0770, 0, false, false },
        { "a link to a folder of the user's", 0700, 0, true, false },
        { "the user's own", 0700, 0, false, true },
        { "the user's own, readable by all", 0755, 0, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = c.link ? own : place;
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.link) {
            ASSERT_TRUE(QFile::link(own, place));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.mode), 0);
        if (c.owner != 0 && ::chown(QFile::encodeName(folder).constData(), c.owner, c.owner) != 0) {
            std::cout << "[  NOTE    ] " << c.what
                      << " left out: no folder can be given to another user here\n";
            QDir(folder).removeRecursively();
            continue;
        }
        // What the other user left there: a drawing, a script one Run away, and a note that
        // points at a file elsewhere.
        const QStringList left = { QStringLiteral("Invoice.vrkd"), QStringLiteral("untitled script.script"),
            QStringLiteral("Run 1.notes") };
        for (const QString& name : left) {
            QFile file(folder + u'/' + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            if (name.endsWith(QLatin1String(".notes")))
                file.write(QStringLiteral("Plan\t%1\t%2\tfull\n").arg(beside, recoveryFolder()).toUtf8());
        }
        {
            QFile file(beside);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const qsizetype before = ui->requests().size();
        if (c.fit)
            ui->answerMessage(vk::MessageButton::Cancel);
        App().Propose_Copies_Recuperation();
        if (c.fit) {
            ASSERT_EQ(ui->requests().size(), before + 1);
            const QString question = ui->requests().last().message.Message;
            EXPECT_TRUE(question.contains(QStringLiteral("\u201CInvoice\u201D"))
                && question.contains(QStringLiteral("\u201CPlan (recovered)\u201D")))
                << question.toStdString();
        } else {
            EXPECT_EQ(ui->requests().size(), before) << "offered as the user's own work";
        }
        QStringList kept = filesIn(folder);
        kept.sort();
        EXPECT_EQ(kept.join(u',').toStdString(), "Invoice.vrkd,Run 1.notes,untitled script.script");

        // The copies' writer takes the place as the start does.
        {
            RecoveryWriter writer(QStringLiteral("Run 2.notes"), { place });
            writer.Write(QStringLiteral("Kitchen.vrkd"), QStringLiteral("Kitchen"), "drawing",
                { place + QStringLiteral("/Kitchen.vrkd"),
                    elsewhere.filePath(QStringLiteral("Kitchen.vrkd")) });
            writer.Wait();
        }
        EXPECT_EQ(QFileInfo::exists(folder + QStringLiteral("/Kitchen.vrkd")), c.fit);
        EXPECT_NE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("Kitchen.vrkd"))), c.fit);
        QFile::remove(elsewhere.filePath(QStringLiteral("Kitchen.vrkd")));
        if (c.link)
            QFile::remove(place);
        QDir(folder).removeRecursively();
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Something else in the place of a copy's lock file: a named pipe (which an opening that waits
// would wait on until a writer came) or a link (which would lock, or make, a file elsewhere). The
// start neither waits nor follows it: it offers the copy and opens it.
TEST_F(RecoveryPlaceOfAnother, APipeOrALinkInTheLockPlaceNeitherHoldsUpNorRedirectsTheStart)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    for (const bool pipe : { true, false }) {
        SCOPED_TRACE(pipe ? "a named pipe" : "a link");
        const QString folder = recoveryFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            QFile copy(folder + QStringLiteral("/Invoice.vrkd"));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(Module1::Dessin_Courant->CopyBytes());
        }
        const QString lock = RecoveryWriter::LockPath(folder + QStringLiteral("/Invoice.vrkd"));
        const QByteArray lockName = QFile::encodeName(lock);
        if (pipe) {
            ASSERT_EQ(::mkfifo(lockName.constData(), 0600), 0) << std::strerror(errno);
        } else {
            ASSERT_TRUE(QFile::link(target, lock));
        }

        // A start held up on the pipe is let go after a while, by a writer that opens it.
        std::mutex mutex;
        std::condition_variable over;
        bool done = false;
        std::atomic<bool> heldUp = false;
        std::thread watch([&] {
            std::unique_lock held(mutex);
            if (!pipe || over.wait_for(held, std::chrono::seconds(20), [&] { return done; }))
                return;
            while (!over.wait_for(held, std::chrono::milliseconds(100), [&] { return done; })) {
                const int fd = ::open(lockName.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    heldUp = true;
                    ::close(fd);
                }
            }
        });
        const qsizetype before = ui->requests().size();
        ui->answerMessage(vk::MessageButton::Action);
        App().Propose_Copies_Recuperation();
        settle();
        {
            const std::lock_guard held(mutex);
            done = true;
        }
        over.notify_all();
        watch.join();
        EXPECT_FALSE(heldUp) << "the start waited on the pipe";
        ASSERT_EQ(ui->requests().size(), before + 1) << "the copy was not offered";
        QStringList names;
        for (WDessin* w : drawings())
            names << w->WName;
        EXPECT_TRUE(names.contains(QStringLiteral("Invoice (recovered)"))) << names.join(u',').toStdString();
        App().WaitForRecoveryCopies();
        EXPECT_FALSE(QFileInfo::exists(target)) << "the link was followed";
        // The recovered drawing is closed as saved: its copy goes.
        for (WDessin* w : drawings()) {
            if (w->WName == u"Invoice (recovered)") {
                w->Set_Fichiermodifie(false);
                w->close();
            }
        }
        settle();
        settle();
        App().WaitForRecoveryCopies();
        QFile::remove(lock);
        QDir(folder).removeRecursively();
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
