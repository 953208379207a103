/*
 * Checks how the application object reacts when the program gains or loses the foreground, closes,
 * or is asked to quit. Most tests check the palette items of the Window menu, send an activation,
 * deactivation or closing event, and compare the palettes then on screen with an expected list of
 * names. The fixture makes the palettes hidden and sets the ready flag, without which activation
 * does nothing. Palettes, flags and preferences are globals of Module1, so each test sets the ones
 * it depends on before sending the event. The last two tests need no palettes: they give the
 * application a list of drawing windows and look at the quitting mark.
 */
#include "app/Vorkanda_TestFixture.h"
#include "app/tables/Defaults_TestSupport.h"

#include "common/settings/Data_Prefs.h"
#include "platform/files/UserFolders.h"
#include "support/PaletteGlobals.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace {

// Every palette made, hidden.
class VorkandaPalettes : public VorkandaTest {
protected:
    VorkandaPalettes()
    {
        vktest::makeEveryPalette();
        Module1::Fl_App_Ready = true;
    }

    // The palettes on screen, by name, in the order in which the program hides them.
    static QStringList visible()
    {
        QStringList shown;
        const auto palettes = Module1::Palettes_En_Ordre();
        for (std::size_t i = 0; i < palettes.size(); ++i) {
            // A palette that a test has set to null still keeps its slot, so the index goes on
            // matching the names.
            if (palettes[i] && palettes[i]->isVisible())
                shown.append(names[i]);
        }
        return shown;
    }

    // Parallel to Palettes_En_Ordre: both visible() and PaletteEvents pair the two by index, so a
    // change of order there must be made here too.
    static inline const QStringList names { "Text", "Attributs", "MousePosition", "Layers", "Attir", "Outils",
        "Edit", "ScriptTools", "LittleAttir", "LittleLayers", "Library", "ComposedLines" };

    // As a member it is constructed before the constructor's body, hence before makeEveryPalette
    // runs.
    vktest::KeptPalettes kept;
};

TEST_F(VorkandaPalettes, ActivationShowsTheCheckedPalettesOnly)
{
    app.Menus->WindowsTools->setChecked(true);
    app.Menus->WindowsText->setChecked(true);
    app.Menus->WindowsComposedLines->setChecked(true);
    app.Menus->WindowsCommandLine->setChecked(true);

    app.Event_Activated();
    // The command line's item is checked too, but its window is not among the twelve palettes, so
    // it does not appear here.
    EXPECT_EQ(visible(), (QStringList { "Text", "Outils", "ComposedLines" }));

    app.Event_Deactivated();
    EXPECT_TRUE(visible().isEmpty());
    // Hiding leaves the menu mark in place, since the mark is what the next activation goes by.
    EXPECT_TRUE(app.Menus->WindowsTools->isChecked());
}

TEST_F(VorkandaPalettes, SnapAndLayersComeBackInTheFormTheUserLeft)
{
    struct Case {
        bool autoRetractable;
        bool layersMinimised;
        QStringList shown;
    };
    // Each flag picks one form of a pair. In the first case auto-retraction gives LittleAttir and
    // unminimised layers give Layers; the second case swaps both.
    const Case cases[] = {
        { true, false, { "Layers", "LittleAttir" } },
        { false, true, { "Attir", "LittleLayers" } },
    };
    for (const Case& c : cases) {
        app.Event_Deactivated();
        // Both snap forms start on screen, so the expected list is met only if the form not chosen
        // is hidden: Attir in the first case, LittleAttir in the second.
        Module1::Palette_Attir->show();
        Module1::Palette_LittleAttir->show();
        Module1::Gbl_Data_Prefs->fl_auto_retractable = c.autoRetractable;
        Module1::Palette_Layers->Fl_minimize = c.layersMinimised;
        app.Menus->WindowsAttirances->setChecked(true);
        app.Menus->WindowsLayers->setChecked(true);
        app.Affiche_Palettes();
        EXPECT_EQ(visible(), c.shown);
    }
}

TEST_F(VorkandaPalettes, UncheckedItemsLeaveTheirPalettesAsTheyAre)
{
    Module1::Palette_Attir->show();
    app.Affiche_Palettes();
    EXPECT_EQ(visible(), QStringList { "Attir" });
}

// A checked item whose palette is not made yet is skipped; the palettes after it still come back.
TEST_F(VorkandaPalettes, PalettesNotMadeYetAreSkipped)
{
    Module1::Palette_Text = nullptr;
    Module1::Palette_Layers = nullptr;
    Module1::Palette_LittleAttir = nullptr;
    Module1::Palette_ComposedLines = nullptr;
    for (QAction* item : { app.Menus->WindowsText, app.Menus->WindowsLayers, app.Menus->WindowsAttirances,
             app.Menus->WindowsComposedLines, app.Menus->WindowsTools })
        item->setChecked(true);
    // Makes the snap item want LittleAttir, which is null here; Attir exists but must not be shown
    // in its place.
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;

    app.Event_Activated();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(visible(), QStringList { "Outils" });

    // Deactivation skips them too.
    app.Event_Deactivated();
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(VorkandaPalettes, BeforeStartUpEndsActivationDoesNothing)
{
    // Below, a waiting file, a drawing text on the clipboard and a checked item each give
    // activation something to do, and each has its own expectation afterwards.
    Module1::Fl_App_Ready = false;
    const QString handOff = vk::preferencesFolder().Child(QStringLiteral("TempFilesKX")).NativePath();
    QDir().mkpath(handOff);
    QFile waiting(handOff + QStringLiteral("/waiting.vrkd"));
    ASSERT_TRUE(waiting.open(QIODevice::WriteOnly));
    waiting.close();
    QGuiApplication::clipboard()->setText(QStringLiteral("VRKD"));
    app.Menus->WindowsTools->setChecked(true);

    app.Event_Activated();

    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(waiting.exists());
    EXPECT_TRUE(ui->requests().isEmpty());
    EXPECT_TRUE(visible().isEmpty());
    QDir(handOff).removeRecursively();
    QGuiApplication::clipboard()->clear();
}

TEST_F(VorkandaPalettes, ClosingClosesThePalettes)
{
    const vktest::SettingsKept settings; // a start-up's steps write them
    // Closing writes the settings files from the tables that start-up fills.
    vktest::Tables_Au_Depart();
    app.Init_Defaut();
    Module1::Palette_Outils->show();
    app.Event_Closing();
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_TRUE(reported.isEmpty());
    // The settings files it wrote would be read by the next start-up of the run.
    QDir(vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath()).removeRecursively();
}

// Records, by name, the palettes that are hidden or closed, in the order it happens.
class PaletteEvents : public QObject {
public:
    explicit PaletteEvents(const QStringList& names)
    {
        // Needs every palette made, as the pointers are used without a null test.
        const auto palettes = Module1::Palettes_En_Ordre();
        for (std::size_t i = 0; i < palettes.size(); ++i) {
            palettes[i]->setObjectName(names[i]);
            palettes[i]->installEventFilter(this);
        }
    }
    QStringList hidden;
    QStringList closed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hidden.append(watched->objectName());
        else if (event->type() == QEvent::Close)
            closed.append(watched->objectName());
        // False lets the event go on to the palette, which still hides or closes as usual.
        return false;
    }
};

TEST_F(VorkandaPalettes, DeactivationHidesAndClosingClosesThePalettesInTheirOrder)
{
    const vktest::SettingsKept settings; // a start-up's steps write them
    vktest::Tables_Au_Depart();
    app.Init_Defaut();
    for (QWidget* palette : Module1::Palettes_En_Ordre())
        palette->show();
    PaletteEvents events(names);

    app.Event_Deactivated();
    EXPECT_EQ(events.hidden, names);

    // The palettes are already hidden by now, yet each must still receive its close event.
    app.Event_Closing();
    EXPECT_EQ(events.closed, names);
    EXPECT_TRUE(reported.isEmpty());
    QDir(vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath()).removeRecursively();
}

TEST_F(VorkandaTest, AQuitThatAWindowRefusesIsUndone)
{
    const vk::Ref<WDessin> kept = drawing();
    kept->Dim_Liste = 1;
    kept->Fl_Fichiermodifie = true;
    const vk::Ref<WDessin> plain = drawing();
    // The untouched drawing comes first and raises no question, so the single request counted
    // below belongs to the modified one.
    app.Service.Fenetres_Dessin = [&] { return QList<WDessin*> { plain.get(), kept.get() }; };
    ui->answerMessage(vk::MessageButton::Cancel);

    EXPECT_FALSE(app.Demande_Quitter());
    EXPECT_FALSE(Module1::Fl_Quitting);
    EXPECT_EQ(ui->requests().size(), 1);
}

TEST_F(VorkandaTest, AQuitNobodyRefusesKeepsTheQuittingMark)
{
    app.Service.Fenetres_Dessin = [] { return QList<WDessin*>(); };
    EXPECT_TRUE(app.Demande_Quitter());
    EXPECT_TRUE(Module1::Fl_Quitting);
}

} // namespace
