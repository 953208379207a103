// The settings files as the user changes them in the running program: the preferences, the
// recent-files list and the composed-line styles are on disk as soon as a change is made, before
// any quit, a drawing's file as soon as it is saved or opened; and the end of the session (SIGTERM,
// at a logout) ends the program as a quit does for them, the recent files holding the drawing the
// user saved and left open.

#include "TestSupport.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "TestInChild.h"

#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "palettes/composed/Composed_Lines.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <csignal>

#include <unistd.h>

namespace {

QString ownFile(const QString& name)
{
    return vk::userDataFolder().NativePath() + QLatin1Char('/') + name;
}

// The composed-line style files on disk.
qsizetype styleFiles()
{
    return QDir(ownFile(QStringLiteral("CompositeLines"))).entryList(QDir::Files).size();
}

class SettingsKept : public vktest::RunningProgram {
protected:
    road::User user;
};

// A first start, so that nothing is on disk yet: OK in the preferences writes them, closing a
// saved drawing writes the recent files with it, and deleting a style in the composed-lines
// palette writes the styles left, each at once.
TEST_F(SettingsKept, WhatTheUserChangesIsOnDiskBeforeTheProgramEnds)
{
    const QString prefs = ownFile(Preferences::Nom_Fichier);
    const QString recent = ownFile(Module1::Nom_OpenRecent);
    ASSERT_FALSE(QFileInfo::exists(prefs));
    ASSERT_FALSE(QFileInfo::exists(recent));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kept.vrkd"));
    ui->answerFile(file);
    ASSERT_TRUE(choose("SaveasVorkandafile"));
    const QPointer<WDessin> saved = Module1::Dessin_Courant.get();
    ASSERT_TRUE(choose("CNewPlan"));
    saved->close();
    settle();
    ASSERT_FALSE(saved);
    EXPECT_TRUE(vktest::fileBytes(recent).contains(QFile::encodeName(file))) << vktest::fileBytes(recent).toStdString();

    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .fill(QStringLiteral("EditField8"), QStringLiteral("7"))
        .press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    settle();
    EXPECT_EQ(Module1::ScrollBar_Speed, 7);
    EXPECT_TRUE(vktest::fileBytes(prefs) == App().Texte_Preferences()) << "the preferences are written at OK";

    ASSERT_TRUE(Module1::Palette_ComposedLines);
    Composed_Lines& palette = *Module1::Palette_ComposedLines;
    if (!palette.isVisible()) {
        ASSERT_TRUE(choose("WindowsComposedLines"));
    }
    const int64_t styles = Module1::Tab_ComposedLines.Count();
    ASSERT_GE(styles, 2);
    EXPECT_EQ(styleFiles(), 0);
    palette.setSelectedCL(0);
    ASSERT_TRUE(palette.Button3().isEnabled());
    QTest::mouseClick(&palette.Button3(), Qt::LeftButton);
    settle();
    EXPECT_EQ(Module1::Tab_ComposedLines.Count(), styles - 1);
    EXPECT_EQ(styleFiles(), styles - 1) << "the styles left are written at once";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A file saved, and another opened, are in the recent files on disk after the input that did it,
// while their drawings are still open: a crash later in the run leaves them in the list.
TEST_F(SettingsKept, AFileSavedOrOpenedIsInTheRecentFilesOnDiskAtOnce)
{
    const QString recent = ownFile(Module1::Nom_OpenRecent);
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("saved.vrkd"));
    ui->answerFile(saved);
    user.menu("SaveasVorkandafile");
    user.key(Qt::Key_Shift);
    EXPECT_TRUE(vktest::fileBytes(recent).contains(QFile::encodeName(saved))) << vktest::fileBytes(recent).toStdString();

    const QString opened = folder.filePath(QStringLiteral("opened.vrkd"));
    ASSERT_TRUE(QFile::copy(saved, opened));
    ui->answerFile(opened);
    user.menu("FileOpen");
    user.key(Qt::Key_Shift);
    ASSERT_EQ(Module1::Dessin_Courant->MyFile.NativePath(), opened);
    EXPECT_TRUE(vktest::fileBytes(recent).contains(QFile::encodeName(opened))) << vktest::fileBytes(recent).toStdString();
}

// SIGTERM while a saved drawing is open: the event loop ends of itself, as a quit ends it, and the
// closing writes the recent files with that drawing in them, and the preferences. Before, the
// signal ended the process where it was, and the drawing was missing at the next start.
TEST(SessionEnd, SigtermEndsTheProgramAsAQuitDoesForItsSettings)
{
    if (!vktest::inOwnProcess())
        return;
    vktest::OwnUserFolder home;
    vk::ScopedUi ui;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("left-open.vrkd"));
    const bool ended = road::runSession([&] {
        ui->answerFile(file);
        road::User().menu("SaveasVorkandafile");
        ::kill(::getpid(), SIGTERM);
    });
    EXPECT_TRUE(ended) << "the event loop ended of itself";
    const QByteArray recent = vktest::fileBytes(ownFile(Module1::Nom_OpenRecent));
    EXPECT_TRUE(recent.contains(QFile::encodeName(file))) << recent.toStdString();
    EXPECT_TRUE(QFileInfo::exists(ownFile(Preferences::Nom_Fichier)));
}

} // namespace
