// The real program under faults: a drawing that cannot be read, given at start or chosen in
// File > Open, a disk that fills up while the user saves and quits, and the last drawing closed
// from the File menu. Each test runs the
// program in a child process of its own (the start-up runs once a process), the full disk on a
// small real file system.

#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/translation/Translation.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/undo/Undo_Data.h"
#include "palettes/library/Pallet_Library.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/files/UserFolders.h"
#include "platform/ui/ScriptedUi.h"

#include "e2e/RoadUser.h"
#include "TestInChild.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <sys/mount.h>

#include <gtest/gtest.h>

namespace {

using road::User;

// Drawing windows still alive, hidden ones included.
// The drawing windows, the symbol library's hidden one aside.
int drawingWindows()
{
    const WDessin* library = Module1::Palette_Library ? Module1::Palette_Library->Library_WDessin.get() : nullptr;
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* w = qobject_cast<WDessin*>(widget);
        count += w != nullptr && w != library ? 1 : 0;
    }
    return count;
}

QStringList windowMenuEntries()
{
    QStringList names;
    for (QAction* action : MWindows::Menu()->actions())
        if (dynamic_cast<MWindows*>(action) != nullptr)
            names << action->text();
    return names;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file under the folder with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(folder.size()), readAll(path));
    }
    return files;
}

class RoadFaults : public ::testing::Test {
protected:
    void watchReports()
    {
        vk::setErrorReporter([this](const std::exception* e, const QString& tag) {
            reported << tag;
            messages << (e != nullptr ? QString::fromUtf8(e->what()) : QString());
        });
    }
    void TearDown() override { vk::setErrorReporter({}); }
    // In the child, the home folder (HOME) on a small file system of its own, the disk, with the
    // reports watched; empty in the test program's own process, or where no such disk is made.
    QString homeOnSmallDisk(QString& disk)
    {
        vktest::onSmallDisk(1024, disk);
        if (disk.isEmpty())
            return QString();
        const QString home = disk + QStringLiteral("/home");
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        watchReports();
        return home;
    }

    // File > Save as, into the file at that path: the bytes written.
    QByteArray savedAs(vk::ScriptedUi& ui, const QString& path)
    {
        ui.answerFile(path);
        user.menu("SaveasVorkandafile");
        return readAll(path);
    }

    QStringList reported;
    QStringList messages;
    User user;
};

// A drawing that cannot be read opens nothing and ends nothing: given alone at start, chosen in
// File > Open with no drawing open (a hundred times, which leaves no window behind), or beside
// an open drawing, which stays in front.
TEST_F(RoadFaults, ADamagedDrawingNeverEndsTheProgram)
{
    if (!vktest::inOwnProcess())
        return;
    watchReports();
    vk::ScopedUi ui;
    const QString damaged = vktest::dataPath(QStringLiteral("files/cut_in_header.vrkd"));
    bool wentOn = false;
    const bool ended = road::runSession(
        [&] {
            EXPECT_FALSE(Module1::Dessin_Courant);
            EXPECT_TRUE(windowMenuEntries().isEmpty());
            // Told in words, naming the file, and no fault of the program reported.
            qsizetype told = 0;
            for (const auto& request : ui->requests())
                told += request.message.Message == QStringLiteral("\u201Ccut_in_header.vrkd\u201D cannot be read.");
            EXPECT_EQ(told, 1) << "the damage was not told";
            EXPECT_TRUE(reported.isEmpty()) << messages.join(u'\n').toStdString();
            // The rest runs from the event loop, which a quit would have ended.
            QTimer::singleShot(0, qApp, [&] {
                wentOn = true;
                try {
                    for (int i = 0; i < 100; ++i) {
                        ui->answerFile(damaged);
                        user.menu("FileOpen");
                    }
                    User::settle();
                    EXPECT_EQ(drawingWindows(), 0);
                    EXPECT_FALSE(Module1::Dessin_Courant);
                    EXPECT_TRUE(windowMenuEntries().isEmpty());
                    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, 0);

                    user.menu("CNewPlan");
                    WDessin& drawing = user.drawing();
                    const QStringList entries = windowMenuEntries();
                    ASSERT_EQ(entries.size(), 1);
                    ui->answerFile(damaged);
                    user.menu("FileOpen");
                    User::settle();
                    EXPECT_EQ(&user.drawing(), &drawing);
                    EXPECT_EQ(windowMenuEntries(), entries);
                    EXPECT_TRUE(MWindows::Entree(drawing)->isChecked());
                    EXPECT_EQ(drawingWindows(), 1);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << e.what();
                }
                user.menu("FileQuit");
            });
        },
        { damaged });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(wentOn) << "the program ended after the damaged drawing";
}

// File > Close of the last drawing, a line drawn in it, quits the program, which asks once whether
// to save the drawing: "Don't save" ends the run. The question came back a second time, as the
// quit, so that the run ended only at the second answer, and Cancel there kept the drawing the
// user had just given up.
TEST_F(RoadFaults, ClosingTheLastDrawingAsksOnceAndQuits)
{
    if (!vktest::inOwnProcess())
        return;
    vk::ScopedUi ui;
    const bool ended = road::runSession([&] {
        try {
            if (!Module1::Dessin_Courant)
                user.menu("CNewPlan");
            ASSERT_EQ(Module1::Nb_Fenetres_Dessin, 1);
            user.chooseTool(Tools_Palette::Outil_Ligne);
            user.drag(QPoint(200, 200), QPoint(320, 260));
            ASSERT_EQ(user.drawing().Dim_Liste, 1);
            ASSERT_TRUE(user.drawing().Fl_Fichiermodifie);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        ui->answerMessage(vk::MessageButton::Alternate);
        user.menu("FileClose");
        // Still running: the quit did not end the run. It ends here, so that the count below tells.
        QTimer::singleShot(0, qApp, [&] {
            ADD_FAILURE() << "the program went on after the last drawing was closed";
            ui->answerMessage(vk::MessageButton::Alternate);
            user.menu("FileQuit");
        });
    });
    EXPECT_TRUE(ended);
    int64_t questions = 0;
    for (const auto& request : ui->requests())
        questions += request.kind == vk::ScriptedUi::Kind::Message ? 1 : 0;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
}

// Saving onto a full disk says so once, in words, and changes nothing: the earlier file stays where it was,
// no part of the new one is left, and the drawing stays modified, bound to its file, with its
// undo history. Quitting then cannot write the preferences, the recent-files list or the
// composed-line styles: one box says so for the three, in words with the system's reason, no fault
// of the program reported, and each keeps the file written before the disk filled.
TEST_F(RoadFaults, AFullDiskLosesNothing)
{
    QString disk;
    const QString home = homeOnSmallDisk(disk);
    if (home.isEmpty())
        return;
    vk::ScopedUi ui;
    const QString plan = disk + QStringLiteral("/plan.vrkd");
    QMap<QString, QByteArray> earlierFiles;
    qsizetype atQuit = 0; // the requests before File > Quit
    const bool ended = road::runSession([&] {
        try {
            // What an earlier session left: its preferences, recent files and styles.
            App().Ecrit_Preferences();
            App().Save_OpenRecent();
            App().Save_CompositeLines();
            const QString preferences = vk::userDataFolder().Child(Preferences::Nom_Fichier).NativePath();
            ASSERT_TRUE(preferences.startsWith(home + u'/'));
            ASSERT_TRUE(filesUnder(home).contains(preferences.mid(home.size())))
                << QStringList(filesUnder(home).keys()).join(u' ').toStdString();

            WDessin& w = user.drawing();
            const QByteArray earlier = savedAs(ui.ui(), plan);
            ASSERT_TRUE(earlier.startsWith("VRKD"));

            // A drawing of some 15 KB, more than the disk will have free and less than a file
            // holds back before writing: two objects, doubled six times.
            user.chooseTool(Tools_Palette::Outil_Ligne);
            user.drag(QPoint(100, 100), QPoint(300, 100));
            user.chooseTool(Tools_Palette::Outil_Rect);
            user.drag(QPoint(100, 150), QPoint(250, 250));
            user.chooseTool(Tools_Palette::Outil_Fleche);
            for (int i = 0; i < 6; ++i) {
                user.menu("EditSelectAll");
                user.menu("EditCopy");
                user.menu("EditPaste");
            }
            ASSERT_EQ(w.Dim_Liste, 128);
            ASSERT_TRUE(w.Fl_Fichiermodifie);
            const int64_t undoSteps = w.Array_UndoData.Count();
            ASSERT_TRUE(reported.isEmpty()) << messages.join(u'\n').toStdString();

            // The settings as the session has written them so far, as the user changed them.
            User::settle();
            earlierFiles = filesUnder(home);
            vktest::fillDisk(disk, 8192);
            const qsizetype asked = ui->requests().size();
            user.menu("FileSave");
            ui->answerFile(disk + QStringLiteral("/other.vrkd"));
            user.menu("SaveasVorkandafile");
            // Each save says in words that the disk is full, as no fault of the program.
            EXPECT_TRUE(reported.isEmpty()) << messages.join(u'\n').toStdString();
            QStringList told;
            for (qsizetype i = asked; i < ui->requests().size(); ++i) {
                const auto& request = ui->requests()[i];
                if (request.kind == vk::ScriptedUi::Kind::Message)
                    told << request.message.Message + u' ' + request.message.Explanation;
            }
            ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
            for (const QString& message : told)
                EXPECT_TRUE(message.contains(QStringLiteral("No space left on device"))) << message.toStdString();
            EXPECT_EQ(readAll(plan), earlier);
            EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                (QStringList { "filler", "home", "plan.vrkd" }));
            EXPECT_TRUE(w.Fl_Fichiermodifie);
            EXPECT_EQ(w.MyFile.NativePath(), plan);
            EXPECT_EQ(w.WName, QStringLiteral("plan.vrkd"));
            EXPECT_EQ(w.Array_UndoData.Count(), undoSteps);
            EXPECT_EQ(w.Dim_Liste, 128);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        // Quitting on a disk with no room left, the drawing given up.
        vktest::fillDisk(disk, 0);
        reported.clear();
        atQuit = ui->requests().size();
        ui->answerMessage(vk::MessageButton::Alternate);
        user.menu("FileQuit");
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(reported.isEmpty()) << messages.join(u'\n').toStdString();
    // One cause, one box, which names each file with the system's words.
    QStringList told;
    QString why;
    for (qsizetype i = atQuit; i < ui->requests().size(); ++i) {
        const vk::MessageDialog& box = ui->requests()[i].message;
        if (ui->requests()[i].kind == vk::ScriptedUi::Kind::Message && box.Icon == vk::MessageIcon::Caution) {
            told << box.Message;
            why = box.Explanation;
        }
    }
    EXPECT_EQ(told.join(u'\n').toStdString(),
        "The preferences, the list of recent files and the folder of the composed-line styles could not be "
        "written.");
    EXPECT_EQ(why.count(QStringLiteral("No space left on device")), 3) << why.toStdString();
    for (const QString& file : { Preferences::Nom_Fichier, Module1::Nom_OpenRecent })
        EXPECT_TRUE(why.contains(file)) << why.toStdString();
    EXPECT_EQ(filesUnder(home), earlierFiles);
}

// File > Save of a drawing whose folder has become read-only says why, in words, before the
// save-file dialog asks for another place; cancelling it keeps the drawing modified, bound to
// its file, which stays as it was. The dialog came up without a word.
TEST_F(RoadFaults, SavingIntoAFolderThatBecameReadOnlySaysWhy)
{
    QString disk;
    if (homeOnSmallDisk(disk).isEmpty())
        return;
    const QString folder = disk + QStringLiteral("/site");
    const QString plan = folder + QStringLiteral("/plan.vrkd");
    QDir().mkpath(folder);
    vk::ScopedUi ui;
    const bool ended = road::runSession([&] {
        try {
            WDessin& w = user.drawing();
            const QByteArray earlier = savedAs(ui.ui(), plan);
            ASSERT_TRUE(earlier.startsWith("VRKD"));
            user.chooseTool(Tools_Palette::Outil_Ligne);
            user.drag(QPoint(100, 100), QPoint(300, 100));
            ASSERT_TRUE(w.Fl_Fichiermodifie);

            ASSERT_EQ(::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                          nullptr),
                0);
            const qsizetype asked = ui->requests().size();
            user.menu("FileSave"); // the save-file dialog is cancelled
            ASSERT_EQ(ui->requests().size(), asked + 2);
            const auto& why = ui->requests()[asked];
            EXPECT_EQ(why.kind, vk::ScriptedUi::Kind::Message);
            EXPECT_EQ(
                why.message.Message.toStdString(), "\u201Cplan.vrkd\u201D cannot be saved where it is.");
            EXPECT_TRUE(why.message.Explanation.startsWith(
                QStringLiteral("The folder \u201C%1\u201D cannot be written.").arg(folder)))
                << why.message.Explanation.toStdString();
            EXPECT_EQ(ui->requests()[asked + 1].kind, vk::ScriptedUi::Kind::SaveFile);
            EXPECT_EQ(readAll(plan), earlier);
            EXPECT_TRUE(w.Fl_Fichiermodifie);
            EXPECT_EQ(w.MyFile.NativePath(), plan);
            EXPECT_TRUE(reported.isEmpty()) << messages.join(u'\n').toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT, nullptr);
        ui->answerMessage(vk::MessageButton::Alternate);
        user.menu("FileQuit");
    });
    EXPECT_TRUE(ended);
}

// Quitting with a home folder that cannot be written (mounted read-only): the preferences, the
// recent-files list and the composed-line styles, which keep their earlier files, say so in one box
// for their one cause; none tells of a crash to be reported.
TEST_F(RoadFaults, AHomeThatCannotBeWrittenIsToldOnceAtQuit)
{
    QString disk;
    const QString home = homeOnSmallDisk(disk);
    if (home.isEmpty())
        return;
    vk::ScopedUi ui;
    QMap<QString, QByteArray> earlierFiles;
    const bool ended = road::runSession([&] {
        App().Ecrit_Preferences();
        App().Save_OpenRecent();
        App().Save_CompositeLines();
        earlierFiles = filesUnder(home);
        ASSERT_GE(earlierFiles.size(), 3) << QStringList(earlierFiles.keys()).join(u' ').toStdString();
        ASSERT_EQ(
            ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr),
            0);
        ui->answerMessage(vk::MessageButton::Alternate);
        user.menu("FileQuit");
    });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(reported.isEmpty()) << messages.join(u'\n').toStdString();
    QStringList shown;
    for (const auto& request : ui->requests()) {
        if (request.kind == vk::ScriptedUi::Kind::Message)
            shown << request.message.Message;
    }
    EXPECT_EQ(shown,
        QStringList { "The preferences, the list of recent files and the folder of the composed-line styles "
                      "could not be written." });
    EXPECT_EQ(filesUnder(home), earlierFiles);
}

} // namespace
