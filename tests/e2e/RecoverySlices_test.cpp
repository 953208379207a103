// The recovery copy of a large drawing, made a slice at a time while the program is idle: the
// slices end to end are the drawing's bytes, each about a slice long; the copy that comes out
// whole takes the place of the earlier one, one that comes out as the earlier one leaves it
// where it is; the user's hand at work in the middle, or a change the hand did not make, drops
// the copy under way and leaves the earlier one whole; a disk that fills up on the way leaves the
// earlier copy and the whole copy goes to the next place; a disk slower than the slices has no
// more than a few of them wait in memory; a kill on the way leaves the earlier copy, which the
// next start offers, with nothing else beside it; and a drawing, large or small, that has not
// changed since its copy is not copied again.

#include "e2e/DiskStandIns.h"
#include "e2e/RecoveryCopies.h"

#include "TestInChild.h"

#include "app/application/RecoverySlicer.h"
#include "app/application/RecoveryWriter.h"
#include "drawing/file/WDessin_CopySlices.h"
#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace recovery;

// More objects than a copy made at once takes: the copy comes in a few slices.
constexpr int64_t kObjects = 6 * RecoverySlicer::kObjectsCopiedAtOnce;

// A segment that counts the records written of it, by a copy or a save.
class CountedLine : public Objet_Line {
public:
    void Fichier_Texte2(vk::LineWriter& stream) override
    {
        ++written;
        Objet_Line::Fichier_Texte2(stream);
    }
    static inline int64_t written = 0;
};

// `count` segments added to the front drawing, on its first layer, and a text with nothing to
// show among them, which no file holds.
void addMany(road::User& user, int64_t count)
{
    WDessin& w = user.drawing();
    for (int64_t i = 0; i < count; ++i) {
        std::shared_ptr<Objet_Dessin> object;
        if (i == count / 2) {
            auto empty = std::make_shared<Objet_String>();
            empty->Constructor(nullptr);
            object = empty;
        } else {
            object = std::make_shared<CountedLine>();
            object->Constructor(nullptr);
        }
        const double x = static_cast<double>(i % 400) * 10;
        const double y = static_cast<double>(i / 400) * 10;
        object->LPointsX = { x, x + 8 };
        object->LPointsY = { y, y + 1 + static_cast<double>(i % 7) };
        object->Min_Max();
        w.Liste_Objet.Append(object);
    }
    w.Dim_Liste = w.Liste_Objet.LastIndex();
    w.Tab_Layers(0)->first_object = 1;
    w.Tab_Layers(0)->nombre_object = w.Dim_Liste;
    w.Set_Fichiermodifie(true);
}

// A quiet spell of the user's, its copies made to the end and written.
void restToTheEnd(vktest::ManualClock& clock)
{
    clock.advance(Vorkanda::kRecoveryQuietSpellMs);
    for (int i = 0; i < 1000; ++i)
        vktest::ProgramInProcess::settle();
    App().WaitForRecoveryCopies();
}

// The front drawing, a large one, with its copy made in a quiet spell: the copy's bytes.
QByteArray largeDrawingCopied(road::User& user, vktest::ManualClock& clock)
{
    drawARectangle(user);
    addMany(user, kObjects);
    restToTheEnd(clock);
    return bytesOfFile(recoveryFolder() + QStringLiteral("/Untitled 1.vrkd"));
}

// A quiet spell, and the first slice of its copy made: the copy is under way.
void restAndStartTheCopy(vktest::ManualClock& clock)
{
    clock.advance(Vorkanda::kRecoveryQuietSpellMs);
    vktest::ProgramInProcess::settle();
}

ino_t fileNumber(const QString& path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Every file of the folder, hidden ones too.
QStringList everyFileIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// In a process of its own, a session of a user of their own on the test's clock: `work`, then
// an end by SIGTERM.
void ownSession(const std::function<void(road::User&, vktest::ManualClock&, vk::ScopedUi&)>& work)
{
    if (!vktest::inOwnProcess())
        return;
    OwnUser own;
    EXPECT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        work(user, clock, own.ui);
        ::kill(::getpid(), SIGTERM);
    }));
}

TEST(RecoverySlices, TheSlicesEndToEndAreTheDrawingsBytesEachAboutASliceLong)
{
    ownSession([](road::User& user, vktest::ManualClock& clock, vk::ScopedUi& ui) {
        drawARectangle(user);
        addMany(user, kObjects);
        const QByteArray whole = user.drawing().CopyBytes();
        EXPECT_GT(whole.size(), 2 * RecoverySlicer::kSliceBytes);
        for (const int64_t asked : { int64_t(1), int64_t(4096), RecoverySlicer::kSliceBytes }) {
            WDessin::CopySlices slices(user.drawing());
            QByteArray joined;
            qsizetype largest = 0;
            while (!slices.Done()) {
                const QByteArray slice = slices.Next(asked);
                largest = std::max(largest, slice.size());
                joined += slice;
            }
            EXPECT_TRUE(joined == whole) << "slices of " << asked << " bytes";
            // A slice is cut after the record that reaches the size asked (a segment's record
            // is well under a kilobyte), or holds the header, the layers and the settings.
            EXPECT_LE(largest, std::max<qsizetype>(asked + 1024, 16384)) << "slices of " << asked << " bytes";
        }

        // The program's copy is those bytes; a copy made again of the same drawing leaves the one
        // in place where it is.
        const QString copy = recoveryFolder() + QStringLiteral("/Untitled 1.vrkd");
        restToTheEnd(clock);
        EXPECT_TRUE(bytesOfFile(copy) == whole) << "the copy is not the drawing";
        const ino_t first = fileNumber(copy);
        user.key(Qt::Key_Shift);
        restToTheEnd(clock);
        EXPECT_EQ(fileNumber(copy), first) << "a copy of the same bytes took the place of the one there";
        EXPECT_EQ(everyFileIn(recoveryFolder()).filter(QStringLiteral("Untitled")).size(), 2)
            << everyFileIn(recoveryFolder()).join(u',').toStdString(); // the copy and its lock

        // The bytes the drawing's file gets when it is saved.
        QTemporaryDir folder;
        ui->answerFile(folder.filePath(QStringLiteral("Untitled 1.vrkd")));
        user.menu("SaveasVorkandafile");
        EXPECT_TRUE(bytesOfFile(folder.filePath(QStringLiteral("Untitled 1.vrkd"))) == whole)
            << "the copy is not what the drawing's file holds";
    });
}

TEST(RecoverySlices, TheHandAtWorkInTheMiddleDropsTheCopyAndLeavesTheEarlierOneWhole)
{
    ownSession([](road::User& user, vktest::ManualClock& clock, vk::ScopedUi&) {
        const QString copy = recoveryFolder() + QStringLiteral("/Untitled 1.vrkd");
        const QByteArray earlier = largeDrawingCopied(user, clock);
        EXPECT_TRUE(earlier == user.drawing().CopyBytes());
        const QStringList filesBefore = everyFileIn(recoveryFolder());

        drawARectangle(user, 20);
        const QByteArray changed = user.drawing().CopyBytes();
        restAndStartTheCopy(clock);
        user.key(Qt::Key_Shift);
        for (int i = 0; i < 100; ++i)
            vktest::ProgramInProcess::settle();
        App().WaitForRecoveryCopies();
        EXPECT_TRUE(bytesOfFile(copy) == earlier) << "the copy cut short was finished or put in place";
        EXPECT_EQ(everyFileIn(recoveryFolder()), filesBefore) << "a part of the copy was left";

        // The next quiet spell makes it again, whole.
        restToTheEnd(clock);
        EXPECT_TRUE(bytesOfFile(copy) == changed) << "the next quiet spell made no copy";
    });
}

// A key, a click on a palette and one on the drawing change nothing of what the copy holds: the
// pause after them makes no copy (none of the drawing's records is written) and leaves the one in
// place; a zoom step and a change of the objects are copied. Alike for a drawing copied in
// slices and a small one copied at once.
class RecoveryUnchanged : public ::testing::TestWithParam<int64_t> { };

TEST_P(RecoveryUnchanged, APauseAfterInputThatChangedNothingMakesNoCopy)
{
    const int64_t objects = GetParam();
    ownSession([objects](road::User& user, vktest::ManualClock& clock, vk::ScopedUi&) {
        const QString copy = recoveryFolder() + QStringLiteral("/Untitled 1.vrkd");
        drawARectangle(user);
        addMany(user, objects);
        CountedLine::written = 0;
        restToTheEnd(clock);
        ASSERT_GT(CountedLine::written, 0) << "no copy was made";
        const QByteArray first = bytesOfFile(copy);
        ASSERT_TRUE(first == user.drawing().CopyBytes());
        const ino_t firstFile = fileNumber(copy);

        for (const auto& nothing : std::initializer_list<std::function<void()>> {
                 [&] { user.key(Qt::Key_Shift); },
                 [&] { user.chooseTool(Tools_Palette::Outil_Fleche); },
                 [&] { user.click(QPoint(700, 450)); },
             }) {
            nothing();
            CountedLine::written = 0;
            restToTheEnd(clock);
            EXPECT_EQ(CountedLine::written, 0) << "the drawing unchanged was copied again";
            EXPECT_EQ(fileNumber(copy), firstFile) << "the copy in place was replaced";
        }

        // The view the copy keeps beside the objects changes with a zoom step; the objects with
        // the rectangle drawn.
        for (const auto& change : std::initializer_list<std::function<void()>> {
                 [&] {
                     user.menu("MZoomIn");
                     // The menu's choice, as the hand on the mouse makes it.
                     user.key(Qt::Key_Shift);
                 },
                 [&] { drawARectangle(user, 20); },
             }) {
            change();
            CountedLine::written = 0;
            restToTheEnd(clock);
            EXPECT_GT(CountedLine::written, 0) << "the change was not copied";
            EXPECT_TRUE(bytesOfFile(copy) == user.drawing().CopyBytes())
                << "the copy is not the drawing changed";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RecoveryUnchanged, ::testing::Values(int64_t(10), kObjects), [](const auto& info) {
        return info.param > RecoverySlicer::kObjectsCopiedAtOnce ? std::string("InSlices")
                                                                 : std::string("AtOnce");
    });

// A file in the recovery folder's place: the slices go to the temporary folder from the first.
// A change that comes without the user's hand on the keys or the mouse (a drop from another
// program, say) between two slices: no copy of two states takes the place of the earlier one,
// and the copy starts again from the drawing as it is, with no quiet spell to come.
TEST(RecoverySlices, AChangeWithoutTheHandInTheMiddleStartsTheCopyAgain)
{
    ownSession([](road::User& user, vktest::ManualClock& clock, vk::ScopedUi&) {
        const QString copy = recoveryFolder() + QStringLiteral("/Untitled 1.vrkd");
        const QByteArray earlier = largeDrawingCopied(user, clock);
        const QStringList filesBefore = everyFileIn(recoveryFolder());

        drawARectangle(user, 20);
        restAndStartTheCopy(clock);
        WDessin& w = user.drawing();
        // The first object, which the slices made so far hold, moves.
        ASSERT_TRUE(w.Empile_Undo());
        Objet_Dessin& first = *w.Liste_Objet(1);
        first.LPointsX(0) += 5;
        first.Min_Max();
        const QByteArray changed = w.CopyBytes();
        for (int i = 0; i < 1000; ++i) {
            vktest::ProgramInProcess::settle();
            App().WaitForRecoveryCopies();
            const QByteArray now = bytesOfFile(copy);
            ASSERT_TRUE(now == earlier || now == changed) << "a copy of two states was put in place";
        }
        EXPECT_TRUE(bytesOfFile(copy) == changed) << "the copy was not made again";
        EXPECT_EQ(everyFileIn(recoveryFolder()), filesBefore) << "a part of the copy was left";
    });
}

TEST(RecoverySlices, ARecoveryFolderThatIsAFileSendsTheCopyToTheTemporaryFolder)
{
    ownSession([](road::User& user, vktest::ManualClock& clock, vk::ScopedUi&) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(recoveryFolder()).absolutePath()));
        QFile inItsPlace(recoveryFolder());
        ASSERT_TRUE(inItsPlace.open(QIODevice::WriteOnly));
        inItsPlace.close();
        largeDrawingCopied(user, clock);
        EXPECT_TRUE(bytesOfFile(Vorkanda::TemporaryRecoveryFolder() + QStringLiteral("/Untitled 1.vrkd"))
            == user.drawing().CopyBytes())
            << "the temporary folder holds no whole copy";
        EXPECT_EQ(bytesOfFile(recoveryFolder()), QByteArray()) << "the file in the folder's place was written";
    });
}

// Where the full disk refuses the copy on its way: the home's disk only (the temporary folder
// has room), or every place the copy may go.
struct FullOn {
    const char* name;
    bool everyPlace;
};

class RecoverySlicesOnAFullDisk : public ::testing::TestWithParam<FullOn> { };

TEST_P(RecoverySlicesOnAFullDisk, TheEarlierCopyStaysUntilTheWholeIsAtTheNextPlace)
{
    QString disk;
    if (vktest::homeOnSmallDisk(32 * 1024, disk).isEmpty())
        return; // the child has run the body, or no small disk can be made here
    const bool nowhere = GetParam().everyPlace;
    if (nowhere) {
        ASSERT_TRUE(QDir().mkpath(disk + QStringLiteral("/tmp")));
        qputenv("TMPDIR", QFile::encodeName(disk + QStringLiteral("/tmp")));
    }
    std::optional<OwnTemporaryFolder> temporary(std::in_place);
    vk::ScopedUi ui;
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        const QString copy = recoveryFolder() + QStringLiteral("/Untitled 1.vrkd");
        const QByteArray earlier = largeDrawingCopied(user, clock);
        EXPECT_TRUE(earlier == user.drawing().CopyBytes());

        // Room for the first slice of the next copy, not for the whole.
        vktest::fillDisk(disk, RecoverySlicer::kSliceBytes + RecoverySlicer::kSliceBytes / 2);
        drawARectangle(user, 20);
        const QByteArray changed = user.drawing().CopyBytes();
        restToTheEnd(clock);
        const QString elsewhere = Vorkanda::TemporaryRecoveryFolder();
        if (nowhere) {
            EXPECT_TRUE(bytesOfFile(copy) == earlier) << "the earlier copy was written over";
            EXPECT_EQ(everyFileIn(elsewhere).filter(QStringLiteral("Untitled")).join(u',').toStdString(), "")
                << "a part of the copy was left";
        } else {
            EXPECT_TRUE(bytesOfFile(elsewhere + QStringLiteral("/Untitled 1.vrkd")) == changed)
                << "the temporary folder holds no whole copy";
            // The earlier copy goes once the whole is elsewhere, as a copy made at once does.
            EXPECT_EQ(everyFileIn(recoveryFolder()).filter(QStringLiteral("Untitled")).join(u',').toStdString(), "");
        }
        ::kill(::getpid(), SIGTERM);
    }));
    temporary.reset();
}

INSTANTIATE_TEST_SUITE_P(Places, RecoverySlicesOnAFullDisk,
    ::testing::Values(FullOn { "TemporaryFolderHasRoom", false }, FullOn { "NoPlaceHasRoom", true }),
    [](const auto& info) { return std::string(info.param.name); });

// A disk slower than the slices (here one that takes nothing until it is let go): the slices wait
// for it, no more than the bound of them held in memory at once; once it takes them the copy is
// whole.
TEST(RecoverySlices, ASlowDiskHoldsNoMoreThanTheBoundOfSlicesWaiting)
{
    ownSession([](road::User& user, vktest::ManualClock&, vk::ScopedUi&) {
        drawARectangle(user);
        addMany(user, 4 * kObjects);
        const QByteArray whole = user.drawing().CopyBytes();
        ASSERT_GT(whole.size(), RecoverySlicer::kWaitingBytes + 3 * RecoverySlicer::kSliceBytes);
        QTemporaryDir disk;
        const QString copy = disk.filePath(QStringLiteral("Untitled 1.vrkd"));
        RecoveryWriter writer(QStringLiteral("Run 1.notes"), { disk.path() });
        RecoverySlicer slicer({ [&writer]() -> RecoveryWriter& { return writer; }, [](WDessin&) { return true; },
            [](const QString&, size_t, int64_t) { return true; } });
        {
            diskstandin::HeldWrites slow(disk.path());
            slicer.Start(user.drawing(), QStringLiteral("Untitled 1.vrkd"), QStringLiteral("Untitled 1"), { copy });
            // Turns enough for every slice of the copy, were none to wait.
            int64_t most = 0;
            for (int i = 0; i < 200; ++i) {
                vktest::ProgramInProcess::settle();
                most = std::max(most, writer.Waiting());
            }
            // A slice is cut after the record that reaches its size.
            EXPECT_LE(most, RecoverySlicer::kWaitingBytes + RecoverySlicer::kSliceBytes + 16384)
                << "of " << whole.size() << " bytes";
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, int(vktest::timeLeftMs())));
        writer.Wait();
        EXPECT_TRUE(bytesOfFile(copy) == whole) << "the copy is not the drawing";
    });
}

// An end with no one to answer (SIGTERM, or the desktop's logout: its request for the data, then
// its quit) that comes before a quiet spell: the copy of a large drawing, made whole at once
// rather than in slices the end would never see, holds the last change, whether the drawing had a
// copy before or none.
struct LargeAtAnEnd {
    const char* name;
    bool copiedBefore;
    bool logout; // else SIGTERM
};

class RecoverySlicesAtAnEnd : public ::testing::TestWithParam<LargeAtAnEnd> { };

TEST_P(RecoverySlicesAtAnEnd, ACopyMadeAtOnceHoldsTheLastChange)
{
    if (!vktest::inOwnProcess())
        return;
    OwnUser own;
    QByteArray changed;
    ASSERT_TRUE(road::runSession([&] {
        vktest::ManualClock clock;
        road::User user;
        if (GetParam().copiedBefore) {
            largeDrawingCopied(user, clock);
        } else {
            drawARectangle(user);
            addMany(user, kObjects);
        }
        drawARectangle(user, 20);
        changed = user.drawing().CopyBytes();
        if (!GetParam().logout) {
            ::kill(::getpid(), SIGTERM);
            return;
        }
        App().Event_SessionEnds();
        QCoreApplication::quit();
    }));
    ASSERT_GT(changed.size(), 2 * RecoverySlicer::kSliceBytes);
    EXPECT_TRUE(bytesOfFile(recoveryFolder() + QStringLiteral("/Untitled 1.vrkd")) == changed)
        << "the copy is not the drawing as it was at the end";
}

INSTANTIATE_TEST_SUITE_P(Ends, RecoverySlicesAtAnEnd,
    ::testing::Values(LargeAtAnEnd { "SIGTERMAfterACopy", true, false },
        LargeAtAnEnd { "SIGTERMBeforeAnyCopy", false, false }, LargeAtAnEnd { "LogoutAfterACopy", true, true }),
    [](const auto& info) { return std::string(info.param.name); });

const char* const kKillVariable = "VK_TEST_RECOVERY_SLICES_HOME";
const char* const kKillReady = "VK_TEST_RECOVERY_SLICES copy under way";

TEST(RecoverySlices, AKillOnTheWayLeavesTheEarlierCopyWhichTheNextStartOffersAlone)
{
    if (qEnvironmentVariableIsSet(kKillVariable)) {
        vktest::usePrivateHome(qEnvironmentVariable(kKillVariable));
        vk::ScopedUi ui;
        road::runSession([&] {
            vktest::ManualClock clock;
            road::User user;
            largeDrawingCopied(user, clock);
            drawARectangle(user, 20);
            restAndStartTheCopy(clock);
            std::cout << kKillReady << std::endl;
            ::kill(::getpid(), SIGKILL);
        });
        ADD_FAILURE() << "the session outlived its end";
        return;
    }
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    OwnTemporaryFolder temporary;
    QProcessEnvironment added;
    added.insert(QString::fromLatin1(kKillVariable), qEnvironmentVariable("HOME"));
    const vktest::ChildRun session = thisTestInAChild(added);
    ASSERT_TRUE(session.finished) << session.verdict() << '\n' << session.output.toStdString();
    ASSERT_TRUE(session.output.contains(QLatin1String(kKillReady))) << session.output.toStdString();
    const QStringList left = everyFileIn(recoveryFolder()).filter(QStringLiteral("Untitled"));
    EXPECT_EQ(left.join(u',').toStdString(), ".Untitled 1.vrkd.lock,Untitled 1.vrkd");
    EXPECT_TRUE(everyFileIn(Vorkanda::TemporaryRecoveryFolder()).isEmpty());

    vk::ScopedUi ui;
    const Offer offer = startAndAnswer(ui, vk::MessageButton::Action);
    EXPECT_TRUE(offer.asked);
    const QStringList recovered = offer.drawings.filter(QStringLiteral("(recovered)"));
    ASSERT_EQ(recovered.size(), 1) << offer.drawings.join(u',').toStdString();
    // The rectangle and the segments of the first copy (the empty text goes into no file).
    EXPECT_EQ(offer.objects[offer.drawings.indexOf(recovered[0])], kObjects);
}

} // namespace
