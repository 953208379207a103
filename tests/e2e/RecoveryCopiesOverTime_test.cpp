// Recovery copies through a run and from one start to the next: each quiet spell refreshes the
// copy, an emptied drawing's too; a recovery folder that takes copies again gets the copy back
// from the temporary folder, and what was told of it goes; what no place took is told once; a
// copy that opens no drawing leaves the other drawings as they were; and a start leaves alone the
// notes of a program still running.

#include "e2e/RecoveryCopies.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "support/ManualClock.h"

#include "TestInChild.h"
#include "TestSupport.h"

#include "app/application/RecoveryWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using namespace recovery;

const QString kNotKept = QStringLiteral("could not be kept");

QStringList copiesIn(const QString& folder)
{
    return filesIn(folder).filter(QStringLiteral(".vrkd"));
}

QStringList notesIn(const QString& folder)
{
    return filesIn(folder).filter(QStringLiteral(".notes"));
}

// The boxes shown since the `from`th request, their words and explanations.
QStringList boxesSince(vk::ScopedUi& ui, qsizetype from)
{
    QStringList boxes;
    for (qsizetype i = from; i < ui->requests().size(); ++i)
        boxes << ui->requests()[i].message.Message + u' ' + ui->requests()[i].message.Explanation;
    return boxes;
}

// A file in the recovery folder's place: the folder takes no copy and no note.
void fileInPlaceOfTheRecoveryFolder()
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(recoveryFolder()).absolutePath()));
    QFile inItsPlace(recoveryFolder());
    ASSERT_TRUE(inItsPlace.open(QIODevice::WriteOnly));
}

// A quiet spell of the user's, and the copies it makes written.
void rest(vktest::ManualClock& clock)
{
    clock.advance(Vorkanda::kRecoveryQuietSpellMs);
    App().WaitForRecoveryCopies();
}

// A recovery folder that refused the first copy takes the next one again: the copy in the
// temporary folder and its note go, and the next start offers the drawing once, where it belongs,
// telling of no other place.
TEST(RecoveryCopiesOverTime, AFolderThatTakesCopiesAgainGetsTheCopyBackAndTheNoteGoes)
{
    if (!vktest::inOwnProcess())
        return;
    OwnUser own;
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        fileInPlaceOfTheRecoveryFolder();
        road::User user;
        drawARectangle(user);
        rest(clock);
        const QString elsewhere = Vorkanda::TemporaryRecoveryFolder();
        EXPECT_EQ(copiesIn(elsewhere).size(), 1) << filesIn(elsewhere).join(u',').toStdString();
        EXPECT_EQ(notesIn(elsewhere).size(), 1) << filesIn(elsewhere).join(u',').toStdString();

        // The user mends the folder and works on.
        EXPECT_TRUE(QFile::remove(recoveryFolder()));
        drawARectangle(user, 10);
        rest(clock);
        EXPECT_EQ(copiesKept().size(), 1) << "the copy did not come back where it belongs";
        EXPECT_TRUE(copiesIn(elsewhere).isEmpty()) << "the copy stays in the temporary folder";
        EXPECT_TRUE(notesIn(elsewhere).isEmpty() && notesIn(recoveryFolder()).isEmpty())
            << "the note of the refused copy stays";
        ::kill(::getpid(), SIGTERM);
    }));

    const Offer offer = startAndAnswer(own.ui, vk::MessageButton::Action);
    EXPECT_TRUE(offer.asked);
    EXPECT_FALSE(offer.question.contains(kNotKept)) << offer.question.toStdString();
    const QStringList recovered = offer.drawings.filter(QStringLiteral("(recovered)"));
    ASSERT_EQ(recovered.size(), 1) << offer.drawings.join(u',').toStdString();
    EXPECT_EQ(offer.objects[offer.drawings.indexOf(recovered[0])], 2);
}

// The copy follows every quiet spell: the second work after the first spell's copy, and a saved
// drawing whose objects the user deleted all, which the next start gives back empty as it was
// left, not with the objects of an earlier spell.
TEST(RecoveryCopiesOverTime, EachQuietSpellKeepsTheWorkAsItIsThenEvenEmptied)
{
    if (!vktest::inOwnProcess())
        return;
    OwnUser own;
    QTemporaryDir folder;
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        own.ui->answerFile(folder.filePath(QStringLiteral("Kitchen.vrkd")));
        user.menu("SaveasVorkandafile");
        const QString copy = recoveryFolder() + QStringLiteral("/Kitchen.vrkd");
        QList<QByteArray> kept;
        for (const int at : { 0, 10 }) {
            drawARectangle(user, at);
            rest(clock);
            kept << bytesOfFile(copy);
            EXPECT_TRUE(kept.last() == user.drawing().CopyBytes())
                << "the copy of spell " << kept.size() << " is not the work as it is";
        }
        EXPECT_FALSE(kept[0] == kept[1]) << "the second spell wrote no copy";

        user.menu("EditSelectAll");
        user.menu("EditClear");
        // The menu's choice, as the hand on the mouse makes it.
        user.key(Qt::Key_Shift);
        EXPECT_EQ(user.drawing().Dim_Liste, 0);
        rest(clock);
        EXPECT_TRUE(bytesOfFile(copy) == user.drawing().CopyBytes()) << "the emptied drawing has no copy";
        ::kill(::getpid(), SIGTERM);
    }));

    const Offer offer = startAndAnswer(own.ui, vk::MessageButton::Action);
    const qsizetype kitchen = offer.drawings.indexOf(QStringLiteral("Kitchen (recovered)"));
    ASSERT_GE(kitchen, 0) << offer.drawings.join(u',').toStdString();
    EXPECT_EQ(offer.objects[kitchen], 0) << "the deleted objects came back";
}

// A copy that no place takes (the recovery folder's disk full, the temporary folder refusing, no
// file to put it beside) is told at the next start, and only there.
TEST(RecoveryCopiesOverTime, ACopyThatNoPlaceTookIsToldOnce)
{
    QString disk;
    if (vktest::homeOnSmallDisk(2048, disk).isEmpty())
        return; // the child has run the body, or no small disk can be made here
    OwnTemporaryFolder temporary;
    vk::ScopedUi ui;
    ASSERT_TRUE(road::runSession([&] {
        EXPECT_TRUE(QDir().mkpath(recoveryFolder()));
        QFile inItsPlace(Vorkanda::TemporaryRecoveryFolder());
        EXPECT_TRUE(inItsPlace.open(QIODevice::WriteOnly));
        // Lines enough for a copy larger than the room left, which a note of it fits in.
        WDessin& drawing = road::User().drawing();
        for (int i = 0; i < 1000; ++i)
            drawing.Add_Line(10, 10 + i, 300, 20 + i, 1, 0, false, false, false, 100);
        drawing.Ordonne_Liste();
        drawing.Empile_Undo();
        drawing.Marque_Modification();
        EXPECT_GT(drawing.CopyBytes().size(), 32 * 1024);
        vktest::fillDisk(disk, 4096);
        ::kill(::getpid(), SIGTERM);
    }));
    ASSERT_TRUE(copiesKept().filter(QStringLiteral(".vrkd")).isEmpty());

    for (const int start : { 1, 2 }) {
        SCOPED_TRACE(start);
        const qsizetype before = ui->requests().size();
        startAndAnswer(ui, vk::MessageButton::Cancel);
        const QStringList told = boxesSince(ui, before).filter(kNotKept);
        ASSERT_EQ(told.size(), start == 1 ? 1 : 0) << boxesSince(ui, before).join(u'\n').toStdString();
        if (start == 1) {
            EXPECT_TRUE(told[0].contains(QStringLiteral("\u201CUntitled 1\u201D"))) << told[0].toStdString();
        }
    }
}

// Copies that open no drawing (empty, not a drawing) beside a good one: the drawing in front,
// opened from its file, keeps its name and its file and stays saved; the good copy opens as a
// recovered drawing; each bad copy is told.
TEST(RecoveryCopiesOverTime, ACopyThatOpensNoDrawingLeavesTheOtherDrawingsAsTheyWere)
{
    if (!vktest::inOwnProcess())
        return;
    OwnUser own;
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("plan.vrkd"));
    QString planName;
    ASSERT_TRUE(road::runSession([&] {
        road::User user;
        drawARectangle(user);
        own.ui->answerFile(plan);
        user.menu("SaveasVorkandafile");
        planName = user.drawing().WName;
        user.menu("FileQuit");
    }));
    ASSERT_TRUE(QDir().mkpath(recoveryFolder()));
    const struct {
        const char* name;
        QByteArray bytes;
    } copies[] = {
        { "A empty.vrkd", QByteArray() },
        { "B good.vrkd", bytesOfFile(plan) },
        { "C junk.vrkd", QByteArray("not a drawing at all\r\n") },
    };
    for (const auto& copy : copies) {
        QFile file(recoveryFolder() + u'/' + QLatin1String(copy.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(copy.bytes);
    }

    const qsizetype before = own.ui->requests().size();
    const Offer offer = startAndAnswer(own.ui, vk::MessageButton::Action, {}, { plan });
    ASSERT_TRUE(offer.asked);
    QStringList shown = offer.drawings;
    shown.sort();
    EXPECT_EQ(shown, (QStringList { QStringLiteral("B good (recovered)"), planName }));
    const qsizetype front = offer.drawings.indexOf(planName);
    ASSERT_GE(front, 0);
    EXPECT_TRUE(offer.bound[front]) << "the drawing opened from its file lost it";
    EXPECT_FALSE(offer.modified[front]) << "the drawing opened from its file reads as changed";
    QStringList boxes = boxesSince(own.ui, before);
    boxes.removeIf([](const QString& box) { return box.contains(QLatin1String("without a chance to save")); });
    for (const char* bad : { "A empty", "C junk" })
        EXPECT_EQ(boxes.filter(QLatin1String(bad)).size(), 1) << bad << ": " << boxes.join(u'\n').toStdString();
}

// While another program runs with its copy and its note in the temporary folder (their locks
// held), a start neither tells nor takes away either; once that program has ended, they are
// told and offered.
TEST(RecoveryCopiesOverTime, TheNoteOfAProgramStillRunningIsLeftAlone)
{
    if (!vktest::inOwnProcess())
        return;
    OwnUser own;
    ASSERT_TRUE(sessionEndedBySigterm([&](road::User& user) {
        fileInPlaceOfTheRecoveryFolder();
        drawARectangle(user);
    }));
    const QString elsewhere = Vorkanda::TemporaryRecoveryFolder();
    const QStringList left = filesIn(elsewhere);
    ASSERT_EQ(copiesIn(elsewhere).size(), 1) << left.join(u',').toStdString();
    ASSERT_EQ(notesIn(elsewhere).size(), 1) << left.join(u',').toStdString();
    {
        std::vector<int> held;
        for (const QString& name : left) {
            const QByteArray lock = QFile::encodeName(RecoveryWriter::LockPath(elsewhere + u'/' + name));
            held.push_back(::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
            ASSERT_GE(held.back(), 0);
            ASSERT_EQ(::flock(held.back(), LOCK_EX | LOCK_NB), 0);
        }
        const qsizetype before = own.ui->requests().size();
        startAndAnswer(own.ui, vk::MessageButton::Alternate);
        EXPECT_TRUE(boxesSince(own.ui, before).filter(QStringLiteral("without a chance to save")).isEmpty())
            << boxesSince(own.ui, before).join(u'\n').toStdString();
        EXPECT_EQ(filesIn(elsewhere), left) << "what the running program keeps was taken away";
        for (const int fd : held)
            ::close(fd);
    }
    const Offer offer = startAndAnswer(own.ui, vk::MessageButton::Alternate);
    EXPECT_TRUE(offer.asked);
    EXPECT_TRUE(offer.question.contains(kNotKept)) << offer.question.toStdString();
    EXPECT_TRUE(filesIn(elsewhere).isEmpty()) << filesIn(elsewhere).join(u',').toStdString();
}

} // namespace
