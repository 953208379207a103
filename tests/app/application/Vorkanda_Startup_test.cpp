/*
 * Runs the application's start-up, whole through Event_Opening or one step at a time, and checks
 * what it leaves in the menus, the globals and the services. The whole runs shorten or drop the
 * splash through Duree_Splash, then look at the order of the steps, the menu entries and the font
 * lists. The splash and the converter search are also called alone, with real timers and real
 * files. Much of the state is global or lies on disk, so the tests set their starting point first
 * and put back or delete what they changed.
 */
#include "app/Vorkanda_TestFixture.h"

#include "app/menus/Menu_ItemClasses.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/document/WAbout.h"
#include "palettes/text/Text_Palette.h"
#include "platform/files/UserFolders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tuple>

namespace {

TEST_F(VorkandaTest, StartUpRunsTheSplashBeforeTheVersionRequestTheGateAndTheHandOffFolder)
{
    const vktest::SettingsKept settings; // a start-up's steps write them
    // The gate starts shut, so ready=0 in the recorded step shows that the version request came
    // before start-up opened it.
    Module1::Fl_App_Ready = false;
    app.Duree_Splash = 120;
    app.URL_Page_Version = QStringLiteral("https://example.invalid/vorkanda/version.html");
    const QString handOff = vk::preferencesFolder().Child(QStringLiteral("TempFilesKX")).NativePath();
    QDir().mkpath(handOff);
    // An empty file is enough, because Do_OpenFile is replaced below and never reads it.
    QFile waiting(handOff + QStringLiteral("/waiting.vrkd"));
    ASSERT_TRUE(waiting.open(QIODevice::WriteOnly));
    waiting.close();

    QStringList steps;
    QElapsedTimer clock;
    qint64 versionAfterMs = -1;
    app.Service.Demande_Version = [&](const QString& url) {
        // The gate and the splash are written into the step while the request is being made; after
        // Event_Opening returns, both would show their final state and prove nothing about the
        // order.
        steps.append(QStringLiteral("version %1 ready=%2 splash=%3")
                         .arg(url)
                         .arg(Module1::Fl_App_Ready)
                         .arg(WAbout::Existe() ? "open" : "closed"));
        versionAfterMs = clock.elapsed();
    };
    app.Service.Do_OpenFile
        = [&](const vk::FileRef& file) { steps.append(QStringLiteral("open ") + file.Name()); };
    clock.start();

    app.Event_Opening();

    EXPECT_EQ(steps,
        (QStringList { "version https://example.invalid/vorkanda/version.html ready=0 splash=closed",
            "open waiting.vrkd" }));
    // The splash lasts 120 ms and the request must come after it. The bound of 100 leaves 20 ms
    // for a timer that fires a little early.
    EXPECT_GE(versionAfterMs, 100);
    EXPECT_TRUE(Module1::Fl_App_Ready);
    // The replaced open service does not delete the file, so its absence shows that the hand-off
    // step removed it.
    EXPECT_FALSE(waiting.exists());
    EXPECT_TRUE(reported.isEmpty());
    QDir(handOff).removeRecursively();
}

// The splash: its timer closes it after its time; a key press hides it at once and start-up goes
// on, and the timer still closes the hidden window when it fires.
TEST_F(VorkandaTest, TheSplashEndsWithItsTimerOrAKeyPress)
{
    for (const bool key : { false, true }) {
        SCOPED_TRACE(key);
        app.Duree_Splash = 300;
        if (key) {
            // The key press is queued before Montre_Splash is called, because that call returns
            // only when the splash has ended or been hidden. The timer fires inside the wait, 20
            // ms in.
            QTimer::singleShot(20, [] {
                if (WAbout::Existe())
                    QTest::keyClick(&WAbout::Instance(), Qt::Key_Space);
            });
        }
        QElapsedTimer clock;
        clock.start();
        app.Montre_Splash();
        const qint64 waited = clock.elapsed();
        if (key) {
            // The splash time is 300 ms, so a wait under 250 can only have been ended by the key.
            // Without the key the wait must reach 290, with 10 ms allowed for an early timer.
            EXPECT_LT(waited, 250);
            ASSERT_TRUE(WAbout::Existe());
            EXPECT_FALSE(WAbout::Instance().isVisible());
            EXPECT_EQ(WAbout::Instance().BevelButton3.text(), "Version 5.51 - by the Vorkanda team");
            // The hidden window is still there until its own timer fires. Waiting 400 ms more
            // passes the 300 ms mark however early the key came.
            QTest::qWait(400);
        } else {
            EXPECT_GE(waited, 290);
        }
        EXPECT_FALSE(WAbout::Existe());
    }
    EXPECT_EQ(ui->unansweredCount(), 0); // the splash asks the user nothing
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(VorkandaTest, StartUpSetsTheMenusColoursAndRecords)
{
    const vktest::SettingsKept settings; // a start-up's steps write them
    app.Duree_Splash = 0;
    // The reference is emptied first, so finding it set after start-up proves that start-up made
    // the record.
    Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>();
    // A first start: no settings files.
    QDir(vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath()).removeRecursively();
    app.Event_Opening();

    const QList<QAction*> styles = app.Menus->TextStyle->actions();
    // The count is asserted before the loops index the list, since a shorter menu would be read
    // past its end.
    ASSERT_EQ(styles.size(), 8);
    const QStringList texts { "Plain", "Bold", "Italic", "Underlined", "", "Left", "Center", "Right" };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(styles[i]->text(), texts[i]) << i;
    EXPECT_TRUE(styles[4]->isSeparator());
    for (int i = 0; i < 4; ++i) {
        auto* style = dynamic_cast<FontStyle*>(styles[i]);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->mIndex, i);
        // The positions follow the four styles and the separator, so position i is action 5 + i:
        // Left is action 5 with mIndex 0 and Right is action 7 with mIndex 2. The fourth style,
        // Underlined, has no position beside it.
        auto* position = i < 3 ? dynamic_cast<FontPos*>(styles[5 + i]) : nullptr;
        if (i < 3) {
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->mIndex, i);
        }
    }
    EXPECT_EQ(app.Menus->Line_C_CE->text(), QStringLiteral("Ligne contrainte center + tip"));
    EXPECT_EQ(app.Menus->Oval_2E->text(), QStringLiteral("Oval 2 tips"));
    EXPECT_EQ(app.Menus->AlignTop->shortcut(), QKeySequence(QStringLiteral("Shift+Up")));
    EXPECT_EQ(Module1::Couleur_GrisClair, vk::Color::RGB(187, 187, 187));
    EXPECT_TRUE(Module1::Gbl_Data_Prefs);
    EXPECT_EQ(Module1::TextFontPTTA, QStringLiteral("System"));
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(VorkandaTest, AFirstStartFillsTheTextMenusSizeAndFontSubmenus)
{
    const vktest::SettingsKept settings; // a start-up's steps write them
    app.Duree_Splash = 0;
    QDir(vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath()).removeRecursively();
    // Removing one settings file may bring another candidate forward, so the question is asked
    // again after each removal. Three rounds at most keep a file that cannot be deleted from
    // looping forever; the assertion below then stops the test.
    for (int k = 0; k < 3 && Preferences::Fichier_A_Lire().isValid(); ++k)
        QFile::remove(Preferences::Fichier_A_Lire().NativePath());
    ASSERT_FALSE(Preferences::Fichier_A_Lire().isValid());
    // The list is global, and a failed ASSERT returns from the test early, so a destructor puts
    // the saved copy back. The object must be made before the list is cleared, or it would save an
    // empty one.
    struct KeepFonts {
        vk::Array<QString> held = Module1::Liste_Fonts_Menu;
        ~KeepFonts() { Module1::Liste_Fonts_Menu = held; }
    } keep;
    Module1::Liste_Fonts_Menu.RemoveAll();
    app.Event_Opening();

    // With no saved choice, the font menus offer every installed font.
    ASSERT_FALSE(Module1::Liste_Fonts.empty());
    EXPECT_EQ(QStringList(Module1::Liste_Fonts_Menu.begin(), Module1::Liste_Fonts_Menu.end()),
        QStringList(Module1::Liste_Fonts.begin(), Module1::Liste_Fonts.end()));
    Text_Palette* textPalette = Module1::Palette_Text.get();
    ASSERT_NE(textPalette, nullptr);
    ASSERT_EQ(textPalette->PopupMenuFont.count(), Module1::Liste_Fonts.Count());
    EXPECT_EQ(textPalette->PopupMenuFont.itemText(0), Module1::Liste_Fonts(0));

    QStringList sizes;
    for (QAction* entry : app.Menus->TextSize->actions())
        sizes << entry->text();
    EXPECT_EQ(sizes, (QStringList { "9", "10", "12", "14", "18", "20", "24", "36", "42", "Other..." }));

    const QList<QAction*> fonts = app.Menus->TextFont->actions();
    ASSERT_EQ(fonts.size(), Module1::Liste_Fonts_Menu.Count());
    for (int i = 0; i < fonts.size(); ++i) {
        auto* font = dynamic_cast<FontFontName*>(fonts[i]);
        ASSERT_NE(font, nullptr) << i;
        EXPECT_EQ(font->mIndex, i);
        EXPECT_EQ(font->text(), Module1::Liste_Fonts_Menu(i));
    }

    // With no drawing open, choosing any of them changes nothing.
    Module1::Dessin_Courant = nullptr;
    const Data_Prefs& prefs = *Module1::Gbl_Data_Prefs;
    // make_tuple copies the four values, so this is a snapshot. The reference to the preferences
    // keeps showing the live record, and the second tuple would reveal a change.
    const auto before = std::make_tuple(prefs.s_DFName, prefs.s_DFSize, prefs.fl_DFBold, prefs.s_DFOption2);
    for (QMenu* menu : { app.Menus->TextSize, app.Menus->TextStyle, app.Menus->TextFont })
        for (QAction* entry : menu->actions())
            entry->trigger();
    EXPECT_EQ(std::make_tuple(prefs.s_DFName, prefs.s_DFSize, prefs.fl_DFBold, prefs.s_DFOption2), before);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(VorkandaTest, TheConverterIsLookedForBesideTheProgramOnly)
{
    const vktest::Kept converterFound(Module1::Fl_DWG_Converter);
    const QString besideProgram = QCoreApplication::applicationDirPath();
    // The test later writes and deletes files with these two names beside the program. Opening one
    // for writing would empty a real converter, so the test is skipped when one is there.
    for (const QString& name : { QStringLiteral("VRKDtoDWG"), QStringLiteral("VRKDtoDWG.exe") }) {
        if (QFile::exists(besideProgram + QLatin1Char('/') + name))
            GTEST_SKIP() << "a converter program lies beside the test program";
    }
    // One in the working folder does not count.
    QTemporaryDir work;
    // The working folder belongs to the whole process. It is set back before the temporary folder
    // is deleted, so later tests do not run from a folder that is gone.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    QFile planted(work.filePath(QStringLiteral("VRKDtoDWG")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();

    EXPECT_FALSE(app.Cherche_Convertisseur());
    EXPECT_FALSE(Module1::Fl_DWG_Converter);
    EXPECT_FALSE(app.Menus->FileSaveas->actions().contains(app.Menus->SaveasDWGfile));
    EXPECT_FALSE(app.Menus->MenuFile->actions().contains(app.Menus->FileConvert));
    QDir::setCurrent(previous);

    for (const QString& name : { QStringLiteral("VRKDtoDWG"), QStringLiteral("VRKDtoDWG.exe") }) {
        // Each name gets a fresh application whose menus start without the converter entries, so
        // the entries seen below come from this search. The file is removed in each round, which
        // leaves the second name to be found alone.
        Vorkanda other;
        QFile converter(besideProgram + QLatin1Char('/') + name);
        ASSERT_TRUE(converter.open(QIODevice::WriteOnly));
        converter.close();
        EXPECT_TRUE(other.Cherche_Convertisseur()) << name.toStdString();
        converter.remove();
        EXPECT_TRUE(other.Menus->FileSaveas->actions().contains(other.Menus->SaveasDWGfile));
        EXPECT_TRUE(other.Menus->MenuFile->actions().contains(other.Menus->FileConvert));
    }
}

TEST_F(VorkandaTest, TheConverterSettingNamesTheConverterInsteadOfTheProgramFolder)
{
    // The path comes from a macro set by the build, and the same text must come back unchanged
    // from DXF_Converter.
    app.Chemin_Convertisseur = QString::fromUtf8(VK_FAKE_CONVERTER);
    EXPECT_EQ(app.DXF_Converter().NativePath(), QString::fromUtf8(VK_FAKE_CONVERTER));
    EXPECT_TRUE(app.Cherche_Convertisseur());
    EXPECT_TRUE(app.Menus->FileSaveas->actions().contains(app.Menus->SaveasDWGfile));

    // A setting that names nothing finds no converter, even with one beside the program.
    QTemporaryDir folder;
    // Two ways to name no converter: a file that does not exist in the empty folder, and the
    // folder itself, which exists but is no file.
    for (const QString& path : { folder.filePath(QStringLiteral("VRKDtoDWG")), folder.path() }) {
        Vorkanda other;
        other.Chemin_Convertisseur = path;
        EXPECT_FALSE(other.DXF_Converter().isValid()) << path.toStdString();
        EXPECT_FALSE(other.Cherche_Convertisseur());
        EXPECT_FALSE(other.Menus->FileSaveas->actions().contains(other.Menus->SaveasDWGfile));
    }
}

} // namespace
