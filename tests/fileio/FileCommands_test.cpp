// The file-open entry, the periodic save, the picture export, the plain-text files of scripts
// and the set-up of new drawings.

#include "fileio/FileTestSupport.h"
#include "support/ManualClock.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "common/translation/Translation.h"
#include "drawing/file/Module1_FileOpen.h"
#include "model/boxes/Objet_Rect.h"
#include "model/styles/TPointille.h"
#include "platform/graphics/Picture.h"

#include <QDir>
#include <QImage>
#include <QScopeGuard>

#include "TestInChild.h"
#include "TestSupport.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The file that the system refuses to let this program read (a file name, matched at the end
// of the path asked about), empty for none. Refusing it here, instead of through the file's
// permissions, makes the refusal happen for a test run as root too, which reads any file.
const char* gUnreadable = "";

} // namespace

// The system's permission check, refusing reads of the unreadable file and asking the system
// for every other question.
extern "C" int access(const char* path, int mode) noexcept
{
    using Access = int (*)(const char*, int);
    static const auto system = reinterpret_cast<Access>(dlsym(RTLD_NEXT, "access"));
    const size_t length = std::strlen(path);
    const size_t unreadable = std::strlen(gUnreadable);
    if ((mode & R_OK) != 0 && unreadable > 0 && length >= unreadable
        && std::strcmp(path + length - unreadable, gUnreadable) == 0) {
        errno = EACCES;
        return -1;
    }
    return system(path, mode);
}

namespace {

using FileCommands = FileTest;

// ---- New drawings

TEST_F(FileCommands, ANewDrawingIsOneEmptyPageWithItsSelectionFrame)
{
    auto plan = nouveau(true);
    EXPECT_TRUE(plan->Fl_Plan);
    EXPECT_EQ(plan->Dim_Liste, 0);
    ASSERT_EQ(plan->Liste_Objet.Count(), 1);
    const Objet_Dessin& frame = *plan->Liste_Objet(0);
    EXPECT_TRUE(frame.isPointille);
    EXPECT_EQ(frame.SPointille->valeurs.Count(), 2);
    EXPECT_EQ(frame.CLine, 250);
    EXPECT_EQ(plan->Largeur_Dessin_initiale, 595);
    EXPECT_EQ(plan->Hauteur_Dessin_initiale, 842);
    EXPECT_EQ(plan->NbPartsToDivide, 2);
    EXPECT_EQ(plan->Array_UndoData.Count(), 1);
    EXPECT_FALSE(plan->Fl_Fichiermodifie);
    EXPECT_FALSE(plan->isWindowModified());
    EXPECT_TRUE(plan->WPict);

    auto book = nouveau(false);
    EXPECT_FALSE(book->Fl_Plan);
    EXPECT_EQ(book->Tab_Layers(0)->NameLayer, QStringLiteral("Page 1"));
    EXPECT_TRUE(book->Cahier_Fl_NPage);
    EXPECT_TRUE(book->Cahier_Fl_Sauf1);
    EXPECT_EQ(book->Cahier_Intitule, QStringLiteral("Page "));
    EXPECT_EQ(book->Cahier_Number, 1);
    EXPECT_EQ(book->Cahier_Position, 4);
}

// ---- File-open entry

TEST_F(FileCommands, FilesAreRoutedByTheirFirstLineThenTheirName)
{
    ecrit("x.dxf", "VRKD\r\n5.40\r\n0\r\n");
    ecrit("x.pdf", "%PDF-1.4\r\n");
    ecrit("x.txt", "");
    Module1::Test_and_Open(vk::FileRef(path("x.dxf")));
    ASSERT_TRUE(Module1::Dernier_Dessin);
    EXPECT_EQ(Module1::Dernier_Dessin->MyFile.Name(), QStringLiteral("x.dxf"));
    EXPECT_EQ(Module1::Dernier_Dossier.NativePath(), QDir(folder.path()).absolutePath());

    // Any other file opens nothing and is told, never passed by in silence.
    Module1::Dernier_Dessin = nullptr;
    for (const char* name : { "x.pdf", "x.txt" })
        Module1::Test_and_Open(vk::FileRef(path(name)));
    EXPECT_FALSE(Module1::Dernier_Dessin);
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests()[0].message.Message,
        Translation::dc_NotADrawingOfThisProgram().arg(QStringLiteral("x.pdf")));
    EXPECT_EQ(ui->requests()[1].message.Message,
        Translation::dc_NotADrawingOfThisProgram().arg(QStringLiteral("x.txt")));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(FileCommands, AFileThatCannotBeReadIsRefused)
{
    ecrit("secret.vrkd", "VRKD\r\n5.40\r\n0\r\n");
    gUnreadable = "/secret.vrkd";
    Module1::Test_and_Open(vk::FileRef(path("secret.vrkd")));
    gUnreadable = "";
    EXPECT_EQ(ui->beepCount(), 2);
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().first().message.Message, QStringLiteral("“secret.vrkd” cannot be opened."));
    // The message names the file and the system's reason.
    EXPECT_EQ(ui->requests().first().message.Explanation,
        QStringLiteral("“%1” cannot be read: %2.")
            .arg(QDir::toNativeSeparators(path("secret.vrkd")), qt_error_string(EACCES)));
    EXPECT_EQ(ui->requests().first().message.Icon, vk::MessageIcon::Caution);
    EXPECT_FALSE(Module1::Dernier_Dessin);
}

// A file that the system refuses to open for reading, handed straight to the open as a file given
// at start is, is told once, as a file that cannot be opened, and goes no further: no "not a
// drawing" after it, and a DWG name starts no converter. Root reads any file, so the test runs in
// a child of its own that opens the file as another user.
TEST_F(FileCommands, AFileTheSystemWillNotOpenIsToldOnce)
{
    if (!vktest::inOwnProcess())
        return;
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    for (const char* name : { "secret.vrkd", "secret.dwg" }) {
        SCOPED_TRACE(name);
        ecrit(name, "VRKD\r\n5.40\r\n0\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(path(name)).constData(), 0600), 0);
        if (!root) {
            ASSERT_EQ(::chmod(QFile::encodeName(path(name)).constData(), 0), 0);
        }
        const qsizetype asked = ui->requests().size();
        // As root: the user "nobody" for the real and the effective user, root kept as the saved
        // one to come back to.
        ASSERT_TRUE(!root || ::setresuid(65534, 65534, 0) == 0);
        Module1::Do_OpenFile(vk::FileRef(path(name)));
        ASSERT_TRUE(!root || ::setresuid(0, 0, 0) == 0);
        ASSERT_GT(ui->requests().size(), asked);
        EXPECT_EQ(ui->requests().size(), asked + 1) << ui->requests().last().message.Message.toStdString();
        EXPECT_EQ(ui->requests()[asked].message.Message,
            QStringLiteral("“%1” cannot be opened.").arg(QString::fromLatin1(name)));
        EXPECT_EQ(ui->requests()[asked].message.Explanation,
            QStringLiteral("“%1” cannot be read: %2.")
                .arg(QDir::toNativeSeparators(path(name)), qt_error_string(EACCES)));
        EXPECT_FALSE(Module1::Dernier_Dessin);
    }
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
}

// A file that is not there, as the command line may give one, is refused under one headline with
// what is missing: the file itself, the first folder on its way that is missing, or what a link
// points to.
TEST_F(FileCommands, AMissingFileIsNamedWithWhatIsMissing)
{
    ASSERT_EQ(::symlink(QFile::encodeName(path("gone.vrkd")).constData(),
                  QFile::encodeName(path("link.vrkd")).constData()),
        0);
    const struct {
        QString given;
        QString reason;
    } cases[] = {
        { path("nowhere.vrkd"), QStringLiteral("“%1” does not exist.").arg(path("nowhere.vrkd")) },
        { path("no/such/plan.vrkd"), QStringLiteral("The folder “%1” does not exist.").arg(path("no")) },
        { path("link.vrkd"),
            QStringLiteral("“%1” is a link to a file that does not exist.").arg(path("link.vrkd")) },
    };
    for (const auto& c : cases) {
        const qsizetype before = ui->requests().size();
        Module1::Test_and_Open(vk::FileRef(c.given));
        ASSERT_EQ(ui->requests().size(), before + 1) << c.given.toStdString();
        const QString name = QFileInfo(c.given).fileName();
        EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("“%1” cannot be opened.").arg(name));
        EXPECT_EQ(ui->requests().last().message.Explanation, c.reason);
        // A failure, told with the caution icon.
        EXPECT_EQ(ui->requests().last().message.Icon, vk::MessageIcon::Caution);
        EXPECT_FALSE(Module1::Dernier_Dessin);
    }
}

// A named pipe or a folder given as a drawing is refused at once with a word, never waited on
// (nothing ever writes into that pipe; should the open wait after all, a writer comes after a
// while and ends the wait, so that the test fails rather than hangs).
TEST_F(FileCommands, AnItemThatIsNoFileIsRefusedWithoutWaiting)
{
    const QString pipe = path("pipe.vrkd");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("plans.vrkd"));
    std::atomic<bool> done { false };
    std::thread writer([&] {
        for (int i = 0; i < 200 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!done) {
            const int descriptor = ::open(QFile::encodeName(pipe).constData(), O_WRONLY);
            if (descriptor >= 0)
                ::close(descriptor);
        }
    });
    for (const char* name : { "pipe.vrkd", "plans.vrkd" }) {
        SCOPED_TRACE(name);
        const qsizetype asked = ui->requests().size();
        const int64_t beeps = ui->beepCount();
        Module1::Test_and_Open(vk::FileRef(path(name)));
        EXPECT_EQ(ui->beepCount(), beeps + 2);
        ASSERT_EQ(ui->requests().size(), asked + 1);
        EXPECT_EQ(ui->requests().last().message.Message,
            QStringLiteral("\"%1\" is not a file but a folder, a pipe or a device: it cannot be opened.")
                .arg(QString::fromLatin1(name)));
        EXPECT_EQ(ui->requests().last().message.Icon, vk::MessageIcon::Caution);
    }
    done = true;
    writer.join();
    EXPECT_FALSE(Module1::Dernier_Dessin);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
}

// A drawing, a DXF file or a property list larger than the memory the system can still give the
// program to read it is refused in words with its size before anything of it is read, by the
// command line's entry and by File > Open: the program is not ended by the system, and the drawing
// open beside stays open and whole. The bound here is the process's own limit on its address space
// (RLIMIT_AS), set a little above what it maps; the files are sparse, of 1 GB.
TEST_F(FileCommands, AFileTooLargeForTheMemoryLeftIsRefusedInWords)
{
    Bind_App_MenuHandlers();
    QFile::copy(vktest::dataPath(QStringLiteral("drawings/two_objects_5.40.vrkd")), path("beside.vrkd"));
    Module1::Test_and_Open(vk::FileRef(path("beside.vrkd")));
    const vk::Ref<WDessin> beside = Module1::Dernier_Dessin;
    ASSERT_TRUE(beside);
    ASSERT_EQ(beside->Dim_Liste, 2);

    const qint64 gigabyte = qint64(1) << 30;
    const struct {
        const char* name;
        QByteArray head; // the first lines, which tell its kind
    } files[] = {
        { "big.vrkd", "VRKD\r\n5.40\r\n" },
        { "big.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" },
        { "big.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" },
    };
    for (const auto& file : files) {
        ecrit(QString::fromLatin1(file.name), file.head);
        ASSERT_TRUE(QFile::resize(path(QString::fromLatin1(file.name)), gigabyte));
    }

    // What the process maps now, and the limit a little above it.
    QFile status(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    qint64 mapped = -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            mapped = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    ASSERT_GT(mapped, 0);
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    const auto restore = qScopeGuard([previous = limit] { setrlimit(RLIMIT_AS, &previous); });
    limit.rlim_cur = static_cast<rlim_t>(mapped + 512 * 1024 * 1024);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);

    for (const bool menu : { false, true }) {
        for (const auto& file : files) {
            const QString name = QString::fromLatin1(file.name);
            SCOPED_TRACE((menu ? "File > Open " : "the command line ") + name.toStdString());
            const qsizetype windows = app.Service.Fenetres_Dessin().size();
            const qsizetype asked = ui->requests().size();
            Module1::Dernier_Dessin = nullptr;
            if (menu) {
                ui->answerFile(path(name));
                app.Menus->FileOpen->trigger();
            } else {
                app.Event_DocumentOpened(vk::FileRef(path(name)));
            }
            ASSERT_EQ(ui->requests().size(), asked + (menu ? 2 : 1));
            const vk::MessageDialog& told = ui->requests().last().message;
            EXPECT_EQ(told.Message, QStringLiteral("\u201C%1\u201D is too large to open: 1.0 GB").arg(name));
            EXPECT_TRUE(told.Explanation.startsWith(QStringLiteral(
                "Reading it would take more memory than the system can still give the program (")))
                << told.Explanation.toStdString();
            EXPECT_EQ(told.Icon, vk::MessageIcon::Caution);
            EXPECT_FALSE(Module1::Dernier_Dessin);
            EXPECT_EQ(app.Service.Fenetres_Dessin().size(), windows);
        }
    }
    EXPECT_EQ(beside->Dim_Liste, 2);
    EXPECT_FALSE(beside->Fl_Fichiermodifie);
    EXPECT_EQ(beside->MyFile.Name(), QStringLiteral("beside.vrkd"));
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    beside->close();
}

// A name that is not UTF-8 reaches the program with U+FFFD in place of its bytes, as the command
// line and the file dialog give it, and names no file: the user is told which name is wrong, the
// file's or a folder's on its way, rather than that the file does not exist.
TEST_F(FileCommands, AFileNamedInBytesThatAreNoTextIsExplained)
{
    const QByteArray bytes = QFile::encodeName(folder.path());
    ASSERT_EQ(::mkdir(QByteArray(bytes + "/Plans \xE9t\xE9").constData(), 0755), 0);
    for (const QByteArray& name :
        { QByteArray(bytes + "/caf\xE9.vrkd"), QByteArray(bytes + "/Plans \xE9t\xE9/house.vrkd") }) {
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::write(descriptor, "VRKD\r\n5.40\r\n0\r\n", 15), 15);
        ::close(descriptor);
    }
    const QString file = QFile::decodeName(QByteArray(bytes + "/caf\xE9.vrkd"));
    ASSERT_EQ(file, path(QStringLiteral("caf\uFFFD.vrkd")));
    const QString inFolder = QFile::decodeName(QByteArray(bytes + "/Plans \xE9t\xE9/house.vrkd"));
    const struct {
        QString given;
        QString headline;
        QString reason;
    } cases[] = {
        { file, QStringLiteral("“caf\uFFFD.vrkd” cannot be opened."),
            QStringLiteral(
                "The name of “%1” is not valid text (UTF-8), so the program cannot reach the file by "
                "its name. Rename it, then open it again.")
                .arg(file) },
        { inFolder, QStringLiteral("“house.vrkd” cannot be opened."),
            QStringLiteral(
                "The name of the folder “%1” is not valid text (UTF-8), so the program cannot reach "
                "the file by its name. Rename the folder, then open the file again.")
                .arg(path(QStringLiteral("Plans \uFFFDt\uFFFD"))) },
    };
    for (const auto& c : cases) {
        const qsizetype before = ui->requests().size();
        const int64_t beeps = ui->beepCount();
        Module1::Test_and_Open(vk::FileRef(c.given));
        EXPECT_EQ(ui->beepCount(), beeps + 2);
        ASSERT_EQ(ui->requests().size(), before + 1);
        EXPECT_EQ(ui->requests().last().message.Message, c.headline);
        EXPECT_EQ(ui->requests().last().message.Explanation, c.reason);
        // A failure, told with the caution icon.
        EXPECT_EQ(ui->requests().last().message.Icon, vk::MessageIcon::Caution);
        EXPECT_FALSE(Module1::Dernier_Dessin);
        EXPECT_TRUE(tags.isEmpty());
    }

    // A name that holds U+FFFD itself, written in UTF-8, is a name like any other.
    const qsizetype before = ui->requests().size();
    ecrit(QStringLiteral("caf\uFFFD.vrkd"), "VRKD\r\n5.40\r\n0\r\n");
    Module1::Test_and_Open(vk::FileRef(file));
    ASSERT_TRUE(Module1::Dernier_Dessin);
    EXPECT_EQ(ui->requests().size(), before);
}

// ---- Periodic save

TEST_F(FileCommands, PeriodicSaveAsksAndWaitsForTheEndOfAToolAction)
{
    vktest::ManualClock clock;
    auto w = nouveau(true);
    Module1::Dessin_Courant = w;
    w->w_Data_Prefs->periodicSave_Time = 1;
    w->TimerPeriodicSave_Action(nullptr); // not modified: nothing
    EXPECT_TRUE(ui->requests().isEmpty());

    w->Set_Fichiermodifie(true);
    w->Fl_Polygone = true; // a polygon is being drawn
    w->TimerPeriodicSave_Action(nullptr);
    EXPECT_TRUE(ui->requests().isEmpty());
    w->Fl_Polygone = false;

    ui->answerMessage(vk::MessageButton::Cancel);
    w->TimerPeriodicSave_Action(nullptr);
    clock.advance(2000); // the user pauses
    ASSERT_EQ(ui->requests().size(), 1);
    const vk::MessageDialog& box = ui->requests().first().message;
    EXPECT_TRUE(box.Message.contains(w->WName));
    EXPECT_EQ(box.ActionCaption, QStringLiteral("Save"));
    EXPECT_EQ(box.CancelCaption, QStringLiteral("Not Now"));
    EXPECT_TRUE(box.AlternateCaption.isEmpty());
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_EQ(w->TimerPeriodicSave->RunMode(), vk::Timer::Multiple);
    EXPECT_EQ(w->TimerPeriodicSave->Period(), 60000);

    // "Save" on an untitled drawing asks for a file.
    ui->answerMessage(vk::MessageButton::Action);
    ui->answerFile(path("auto"));
    w->TimerPeriodicSave_Action(nullptr);
    clock.advance(2000);
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_TRUE(QFileInfo::exists(path("auto.vrkd")));
}

// ---- Picture export

TEST_F(FileCommands, AnEmptyDrawingExportsAsAWhitePictureOfTheMarginAtTheZoom)
{
    auto w = nouveau(true);
    w->w_Data_Prefs->fl_Grid_visible = true;
    for (const double zoom : { 1.0, 2.0 }) {
        SCOPED_TRACE(zoom);
        w->Coef_Zoom = zoom;
        const QString name = QStringLiteral("empty%1.png").arg(zoom);
        ui->answerFile(path(name));
        w->DoSaveasOther();
        const QImage picture(path(name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(10, 10) * zoom);
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::white));
    }
    EXPECT_TRUE(w->w_Data_Prefs->fl_Grid_visible);
    EXPECT_EQ(ui->beepCount(), 0);
    w->DoSaveasOther(); // cancelled: one beep
    EXPECT_EQ(ui->beepCount(), 1);
}

TEST_F(FileCommands, TheExportDrawsTheObjectsOfVisibleLayers)
{
    auto w = nouveau(true);
    auto line = segment(*w, 0, 0, 100, 0);
    line->Ep_Trait = 4;
    ui->answerFile(path("line.png"));
    w->DoSaveasOther();
    const QImage picture(path("line.png"));
    ASSERT_EQ(picture.size(), QSize(110, 10));
    EXPECT_EQ(picture.pixelColor(55, 5), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(55, 0), QColor(Qt::white));
}

// A stroke on the drawing's top or left edge stands half its width out of the drawing's box; the
// margin holds it whole, however wide it is against the 5 units of the margin at the zoom (the
// last case: a stroke within them keeps the 5 units). The ink
// across each line (its darkness summed over a column or a row) is its whole width in pixels,
// and the picture's edges are white.
TEST_F(FileCommands, TheExportHoldsTheWidestStrokeWhole)
{
    const struct {
        double zoom;
        double stroke;
        bool zoomWidths;
        double pixels; // the stroke's width in the picture
    } cases[] = {
        { 1, 12, true, 12 },
        { 2, 12, true, 24 },
        { 0.25, 3, false, 3 },
        { 1, 4, true, 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        SCOPED_TRACE(c.stroke);
        auto w = nouveau(true);
        w->Coef_Zoom = c.zoom;
        w->w_Data_Prefs->fl_zoom_lineWidth = c.zoomWidths;
        segment(*w, 0, 0, 200, 0)->Ep_Trait = c.stroke; // on the top edge
        segment(*w, 0, 0, 0, 200)->Ep_Trait = c.stroke; // on the left edge
        ui->answerFile(path("edges.png"));
        w->DoSaveasOther();
        const QImage picture(path("edges.png"));
        ASSERT_FALSE(picture.isNull());
        const double margin = std::max({ 5 * c.zoom, std::ceil(c.pixels) });
        EXPECT_EQ(picture.width(), std::ceil(200 * c.zoom + 2 * margin));
        const auto ink = [&picture](int x, int y) { return 1 - qGray(picture.pixel(x, y)) / 255.0; };
        double across = 0;
        double down = 0;
        for (int i = 0; i < picture.height(); ++i)
            across += ink(picture.width() / 2, i);
        for (int i = 0; i < picture.width(); ++i)
            down += ink(i, picture.height() / 2);
        EXPECT_NEAR(across, c.pixels, 0.05);
        EXPECT_NEAR(down, c.pixels, 0.05);
        EXPECT_EQ(ink(picture.width() / 2, 0), 0);
        EXPECT_EQ(ink(0, picture.height() / 2), 0);
        // The line's colour at full strength across its middle.
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, static_cast<int>(margin)), QColor(Qt::black));
        EXPECT_EQ(picture.pixelColor(static_cast<int>(margin), picture.height() / 2), QColor(Qt::black));
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    }
}

// A picture that the disk cannot take leaves the earlier picture as it was and says so once in
// words, naming the file and the system's reason; nothing of the new picture stays in the folder.
TEST_F(FileCommands, AnExportOnAFullDiskKeepsTheEarlierPicture)
{
    QString disk;
    vktest::onSmallDisk(256, disk);
    if (disk.isEmpty())
        return;
    const QString target = disk + QStringLiteral("/plan.png");
    auto w = nouveau(true);
    segment(*w, 0, 0, 100, 0);
    ui->answerFile(target);
    w->DoSaveasOther();
    const QByteArray earlier = vktest::fileBytes(target);
    ASSERT_FALSE(QImage(target).isNull());

    segment(*w, 0, 0, 0, 100);
    vktest::fillDisk(disk, 0);
    ui->answerFile(target);
    w->DoSaveasOther();
    expectToldCannotWrite({ target, QStringLiteral("No space left on device") });
    EXPECT_EQ(vktest::fileBytes(target), earlier);
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList { "filler", "plan.png" }));
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(ui->unansweredCount(), 1); // the box that tells it, and nothing else
}

// ---- Plain-text files of scripts

TEST_F(FileCommands, ScriptsReadAndWriteTheirRememberedFile)
{
    auto w = nouveau(true);
    ui->answerFile(path("notes.txt"));
    w->WriteTextFile(false, QStringLiteral("été\n1"));
    EXPECT_EQ(octets("notes.txt"), QByteArray("\xC3\xA9t\xC3\xA9\n1"));
    // The same file again, without a dialog; the earlier text goes to the trash.
    EXPECT_EQ(w->ReadTextFile(false), QStringLiteral("été\n1"));
    w->WriteTextFile(false, QString());
    EXPECT_EQ(ui->requests().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(path("notes.txt")));
    EXPECT_EQ(octets("notes.txt"), QByteArray());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "notes.txt" });

    // Bytes that are not UTF-8 are read as Mac OS Roman; a read-only file reads too.
    ecrit("old.txt", "caf\x8E");
    QFile::setPermissions(path("old.txt"), QFileDevice::ReadOwner);
    ui->answerFile(path("old.txt"));
    EXPECT_EQ(w->ReadTextFile(true), QStringLiteral("café"));

    // A cancelled dialog forgets the file: the next read asks again.
    EXPECT_EQ(w->ReadTextFile(true), QString());
    EXPECT_FALSE(w->GlobalPathFile.isValid());
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(FileCommands, AFailedWriteIsReported)
{
    auto w = nouveau(true);
    ecrit("plain", "a file, not a folder");
    ui->answerFile(path("plain/notes.txt"));
    w->WriteTextFile(false, QStringLiteral("new"));
    expectToldCannotWrite({ path("plain/notes.txt") });
    EXPECT_EQ(octets("plain"), QByteArray("a file, not a folder"));
}

} // namespace
