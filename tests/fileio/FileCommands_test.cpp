// The file-open entry, the periodic save, the picture export, the plain-text files of scripts
// and the set-up of new drawings.

#include "fileio/FileTestSupport.h"

#include "app/translation/Translation.h"
#include "fileio/Module1_FileOpen.h"
#include "model/boxes/Objet_Rect.h"
#include "model/styles/TPointille.h"
#include "platform/graphics/Picture.h"

#include <QDir>
#include <QImage>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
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

    Module1::Dernier_Dessin = nullptr;
    for (const char* name : { "x.pdf", "x.txt" })
        Module1::Test_and_Open(vk::FileRef(path(name)));
    EXPECT_FALSE(Module1::Dernier_Dessin);
    EXPECT_TRUE(ui->requests().isEmpty());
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
    EXPECT_EQ(ui->requests().first().message.Message, Translation::dc_FileAuthorisationRead());
    EXPECT_FALSE(Module1::Dernier_Dessin);
}

// A name that is not UTF-8 reaches the program with U+FFFD in place of its bytes, as the command
// line and the file dialog give it, and names no file: the user is told what is wrong with it.
TEST_F(FileCommands, AFileNamedInBytesThatAreNoTextIsExplained)
{
    const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xE9.vrkd";
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::write(descriptor, "VRKD\r\n5.40\r\n0\r\n", 15), 15);
    ::close(descriptor);
    const QString given = QFile::decodeName(name);
    ASSERT_EQ(given, path(QStringLiteral("caf\uFFFD.vrkd")));

    Module1::Test_and_Open(vk::FileRef(given));
    EXPECT_EQ(ui->beepCount(), 2);
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().first().message.Message,
        QStringLiteral(
            "The name of the file \"caf\uFFFD.vrkd\" is not valid text (UTF-8), so the file cannot be "
            "opened.\rRename it, then open it again."));
    EXPECT_FALSE(Module1::Dernier_Dessin);
    EXPECT_TRUE(tags.isEmpty());

    // A name that holds U+FFFD itself, written in UTF-8, is a name like any other.
    ecrit(QStringLiteral("caf\uFFFD.vrkd"), "VRKD\r\n5.40\r\n0\r\n");
    Module1::Test_and_Open(vk::FileRef(given));
    ASSERT_TRUE(Module1::Dernier_Dessin);
    EXPECT_EQ(ui->requests().size(), 1);
}

// ---- Periodic save

TEST_F(FileCommands, PeriodicSaveAsksAndWaitsForTheEndOfAToolAction)
{
    auto w = nouveau(true);
    w->w_Data_Prefs->periodicSave_Time = 1;
    w->TimerPeriodicSave_Action(nullptr); // not modified: nothing
    EXPECT_TRUE(ui->requests().isEmpty());

    w->Set_Fichiermodifie(true);
    w->Fl_Polygone = true; // a polygon is being drawn
    w->TimerPeriodicSave_Action(nullptr);
    EXPECT_TRUE(ui->requests().isEmpty());
    w->Fl_Polygone = false;

    ui->answerMessage(vk::MessageButton::Alternate);
    w->TimerPeriodicSave_Action(nullptr);
    ASSERT_EQ(ui->requests().size(), 1);
    const vk::MessageDialog& box = ui->requests().first().message;
    EXPECT_EQ(box.Message, w->WName);
    EXPECT_EQ(box.ActionCaption, QStringLiteral("Save"));
    EXPECT_EQ(box.AlternateCaption, QStringLiteral("Don't save"));
    EXPECT_TRUE(box.CancelCaption.isEmpty());
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_EQ(w->TimerPeriodicSave->RunMode(), vk::Timer::Multiple);
    EXPECT_EQ(w->TimerPeriodicSave->Period(), 60000);

    // "Save" on an untitled drawing asks for a file.
    ui->answerMessage(vk::MessageButton::Action);
    ui->answerFile(path("auto"));
    w->TimerPeriodicSave_Action(nullptr);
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
    EXPECT_EQ(tags, QStringList { "WDessin:WriteTextFile" });
    EXPECT_EQ(octets("plain"), QByteArray("a file, not a folder"));
}

} // namespace
