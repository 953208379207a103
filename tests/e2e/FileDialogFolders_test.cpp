// Where the file dialogs of the running program start: in the folder of the front drawing's file,
// else in the folder last used in a dialog, else in the user's documents folder; never in the
// folder the program was started from.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "dialogs/scripts/ScriptEdit.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "palettes/library/Pallet_Library.h"
#include "palettes/library/VolumeBrowser.h"
#include "palettes/scripts/ScriptTools.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>

namespace {

using Kind = vk::ScriptedUi::Kind;

// The system's data folders, where an installed program's libraries lie, empty while it lives.
class NoInstalledLibraries {
public:
    NoInstalledLibraries() { qputenv("XDG_DATA_DIRS", QFile::encodeName(mData.path())); }
    ~NoInstalledLibraries() { qputenv("XDG_DATA_DIRS", mDirs); }
    NoInstalledLibraries(const NoInstalledLibraries&) = delete;
    NoInstalledLibraries& operator=(const NoInstalledLibraries&) = delete;

private:
    QTemporaryDir mData;
    const QByteArray mDirs = qgetenv("XDG_DATA_DIRS");
};

class FileDialogFolders : public vktest::RunningProgram {
protected:
    FileDialogFolders()
    {
        // A desktop gives a new user a documents folder; the program is started elsewhere.
        QDir().mkpath(vk::documentsFolder().NativePath());
        QDir::setCurrent(startedFrom.path());
    }
    ~FileDialogFolders() override { QDir::setCurrent(previousFolder); }

    // The folder the dialog that the menu item opens starts in: an open or folder dialog's own
    // folder, a save dialog's folder of the path it suggests. The dialog is cancelled.
    std::string folderOffered(const char* item)
    {
        const qsizetype before = ui->requests().size();
        if (!choose(item))
            return std::string("disabled: ") + item;
        for (qsizetype i = before; i < ui->requests().size(); ++i) {
            const vk::ScriptedUi::Request& r = ui->requests()[i];
            if (r.kind == Kind::OpenFile || r.kind == Kind::SelectFolder)
                return QDir::cleanPath(r.path).toStdString();
            if (r.kind == Kind::SaveFile)
                return QFileInfo(r.path).absolutePath().toStdString();
        }
        return std::string("no file dialog: ") + item;
    }
    static std::string folder(const QString& path) { return QDir::cleanPath(path).toStdString(); }

    const QString previousFolder = QDir::currentPath();
    QTemporaryDir startedFrom;
    QTemporaryDir a;
    QTemporaryDir b;
    road::User user;
};

TEST_F(FileDialogFolders, FrontDrawingsFolderElseLastUsedElseDocuments)
{
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(100, 100), QPoint(300, 200));
    const std::string documents = folder(vk::documentsFolder().NativePath());
    // Every kind of dialog the drawing's File menu offers, with the drawing untitled and nothing
    // chosen yet: the documents folder.
    const char* dialogs[] = { "FileOpen", "FileImportPicture", "SaveasDXFfile", "SaveasOther",
        "FileAnnotadePDF", "SaveasVorkandafile" };
    for (const char* item : dialogs)
        EXPECT_EQ(folderOffered(item), documents) << item;

    // Saved into folder a: every dialog starts there, Save As offering the drawing's own file.
    const QString one = a.filePath(QStringLiteral("one.vrkd"));
    ui->answerFile(one);
    ASSERT_TRUE(choose("SaveasVorkandafile"));
    ASSERT_EQ(user.drawing().MyFile.NativePath(), one);
    for (const char* item : dialogs)
        EXPECT_EQ(folderOffered(item), folder(a.path())) << item;
    EXPECT_EQ(ui->requests().last().path, one);
    // The exports propose the drawing's name with their own extension.
    for (const auto& [item, name] : { std::pair { "SaveasOther", "one.png" }, { "SaveasDXFfile", "one.dxf" } }) {
        folderOffered(item);
        EXPECT_EQ(QFileInfo(ui->requests().last().path).fileName(), QString::fromLatin1(name)) << item;
    }

    // A new, untitled drawing in front: the folder last used, a; then b once a file is chosen
    // there, whatever the dialog.
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_FALSE(user.drawing().MyFile.isValid());
    EXPECT_EQ(folderOffered("FileOpen"), folder(a.path()));
    ui->answerFile(b.filePath(QStringLiteral("lines.dxf")));
    ASSERT_TRUE(choose("SaveasDXFfile"));
    ASSERT_TRUE(QFileInfo::exists(b.filePath(QStringLiteral("lines.dxf"))));
    for (const char* item : dialogs)
        EXPECT_EQ(folderOffered(item), folder(b.path())) << item;

    // Back to the drawing saved in a from the Window menu: its folder again, before the folder
    // last used.
    MWindows* entry = MWindows::Entree(*drawings().first());
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(choose(*entry));
    ASSERT_EQ(user.drawing().MyFile.NativePath(), one);
    EXPECT_EQ(folderOffered("FileOpen"), folder(a.path()));
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
}

// The library's and the scripts' own writes are not drawings: a new drawing's Save As goes on
// offering where drawings were last saved, or the documents folder before any.
TEST_F(FileDialogFolders, ASymbolStoredOrAScriptSavedLeavesTheDrawingsFolder)
{
    const NoInstalledLibraries none;
    const std::string documents = folder(vk::documentsFolder().NativePath());
    const auto storeSymbol = [this](const QString& libraryName) {
        WDessin& w = user.drawing();
        w.Add_Line(10, 10, 60, 10, 1, 7, false, false, false, 100);
        w.Ordonne_Liste();
        w.Selectionne_Objet(w.Dim_Liste, false);
        ASSERT_TRUE(choose("EditCopy"));
        ASSERT_TRUE(choose("WindowsLibrary"));
        settle();
        Pallet_Library& palette = *Module1::Palette_Library;
        palette.ListBox1->Event_Opening();
        ui->answerWindow(QStringLiteral("DialogAddLibrary")).press(QStringLiteral("PushButton1"));
        ui->answerWindow(QStringLiteral("AskName"))
            .fill(QStringLiteral("TextField1"), libraryName)
            .press(QStringLiteral("PushButton1"));
        ui->answerWindow(QStringLiteral("AskName"))
            .fill(QStringLiteral("TextField1"), QStringLiteral("Door"))
            .press(QStringLiteral("PushButton1"));
        QTest::mouseClick(palette.BevelButton2, Qt::LeftButton);
        settle();
        const QString library = VolumeBrowser::Dossier_Utilisateur().NativePath() + QLatin1Char('/')
            + libraryName + QStringLiteral(".vrkd");
        ASSERT_TRUE(QFile::exists(library)) << library.toStdString();
    };
    const auto saveScript = [this](const QString& name) {
        ScriptTools& palette = *Module1::Palette_ScriptTools;
        palette.show();
        QTest::mouseClick(&palette.PushButton1(), Qt::LeftButton);
        ::ScriptEdit& editor = ::ScriptEdit::Instance();
        ASSERT_TRUE(editor.isVisible());
        editor.EditField1().setPlainText(
            QStringLiteral("Add_Line(10, 10, 110, 10, 1, 0, false, false, false, 100);"));
        const QString file = vk::documentsFolder().NativePath() + QStringLiteral("/Vorkanda/Scripts/") + name;
        ui->answerFile(file);
        QTest::mouseClick(&editor.PushButton2(), Qt::LeftButton);
        ASSERT_TRUE(QFileInfo(file).isFile());
        editor.Close();
        settle();
    };

    // Before any drawing is saved: the documents folder, after the symbol and after the script.
    storeSymbol(QStringLiteral("Doors"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(choose("CNewPlan"));
    EXPECT_EQ(folderOffered("SaveasVorkandafile"), documents) << "after a symbol";
    saveScript(QStringLiteral("line.txt"));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(folderOffered("SaveasVorkandafile"), documents) << "after a script";

    // A drawing saved in a: the next new drawing's Save As offers a, a symbol and a script later.
    ui->answerFile(a.filePath(QStringLiteral("plan.vrkd")));
    ASSERT_TRUE(choose("SaveasVorkandafile"));
    ASSERT_TRUE(QFile::exists(a.filePath(QStringLiteral("plan.vrkd"))));
    storeSymbol(QStringLiteral("Windows"));
    if (HasFatalFailure())
        return;
    saveScript(QStringLiteral("line2.txt"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_FALSE(user.drawing().MyFile.isValid());
    EXPECT_EQ(folderOffered("SaveasVorkandafile"), folder(a.path()));
}

// A folder chosen in the library's folder window is the library's, not the drawings': a new
// drawing's Save As offers the documents folder before any drawing is saved, the library's own
// folder not made yet (as at a first start) or made.
TEST_F(FileDialogFolders, AFolderChosenForTheLibraryLeavesTheDrawingsFolder)
{
    const NoInstalledLibraries none;
    const std::string documents = folder(vk::documentsFolder().NativePath());
    ASSERT_TRUE(choose("WindowsLibrary"));
    settle();
    Pallet_Library& palette = *Module1::Palette_Library;
    for (const bool made : { false, true }) {
        SCOPED_TRACE(made ? "the library's folder made" : "the library's folder not made yet");
        const QString own = VolumeBrowser::Dossier_Utilisateur().NativePath();
        if (made) {
            ASSERT_TRUE(QDir().mkpath(own));
        }
        ASSERT_EQ(QFileInfo(own).isDir(), made);
        palette.ListBox1->Event_Opening();
        const qsizetype before = ui->requests().size();
        ui->answerFolder(b.path());
        QTest::mouseClick(palette.BevelButton1, Qt::LeftButton);
        settle();
        ASSERT_EQ(ui->requests().size(), before + 1);
        EXPECT_EQ(folder(ui->requests().last().path), made ? folder(own) : documents);
        EXPECT_EQ(folder(palette.ListBox1->initial_folder.NativePath()), folder(b.path()));
        EXPECT_EQ(folderOffered("SaveasVorkandafile"), documents);
    }
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
}

} // namespace
