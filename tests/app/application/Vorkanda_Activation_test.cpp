#include "app/tables/Defaults_TestSupport.h"
#include "app/Vorkanda_TestFixture.h"

#include "app/settings/Data_Prefs.h"
#include "platform/files/UserFolders.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <array>
#include <memory>

namespace {

// Every palette slot filled with a plain window.
class VorkandaPalettes : public VorkandaTest {
protected:
    VorkandaPalettes()
    {
        for (std::size_t i = 0; i < Nb_Palettes; ++i) {
            windows[i] = std::make_unique<QWidget>();
            app.Palettes.Fenetres[i] = windows[i].get();
        }
        Module1::Fl_App_Ready = true;
    }
    QWidget* palette(Palette_Id id) const { return windows[static_cast<std::size_t>(id)].get(); }
    QList<Palette_Id> visible() const
    {
        QList<Palette_Id> shown;
        for (std::size_t i = 0; i < Nb_Palettes; ++i) {
            if (windows[i]->isVisible())
                shown.append(static_cast<Palette_Id>(i));
        }
        return shown;
    }

    std::array<std::unique_ptr<QWidget>, Nb_Palettes> windows;
};

TEST_F(VorkandaPalettes, ActivationShowsTheCheckedPalettesOnly)
{
    app.Menus->WindowsTools->setChecked(true);
    app.Menus->WindowsText->setChecked(true);
    app.Menus->WindowsComposedLines->setChecked(true);
    app.Menus->WindowsCommandLine->setChecked(true);

    app.Event_Activated();
    EXPECT_EQ(
        visible(), (QList<Palette_Id> { Palette_Id::Text, Palette_Id::Outils, Palette_Id::ComposedLines }));

    app.Event_Deactivated();
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_TRUE(app.Menus->WindowsTools->isChecked());
}

TEST_F(VorkandaPalettes, SnapAndLayersComeBackInTheFormTheUserLeft)
{
    struct Case {
        bool autoRetractable;
        bool layersMinimised;
        QList<Palette_Id> shown;
    };
    const Case cases[] = {
        { true, false, { Palette_Id::Layers, Palette_Id::LittleAttir } },
        { false, true, { Palette_Id::Attir, Palette_Id::LittleLayers } },
    };
    for (const Case& c : cases) {
        app.Event_Deactivated();
        palette(Palette_Id::Attir)->show();
        palette(Palette_Id::LittleAttir)->show();
        Module1::Gbl_Data_Prefs->fl_auto_retractable = c.autoRetractable;
        app.Palettes.Layers_Fl_minimize = c.layersMinimised;
        app.Menus->WindowsAttirances->setChecked(true);
        app.Menus->WindowsLayers->setChecked(true);
        app.Affiche_Palettes();
        EXPECT_EQ(visible(), c.shown);
    }
}

TEST_F(VorkandaPalettes, UncheckedItemsLeaveTheirPalettesAsTheyAre)
{
    palette(Palette_Id::Attir)->show();
    app.Affiche_Palettes();
    EXPECT_EQ(visible(), QList<Palette_Id> { Palette_Id::Attir });
}

// A checked item whose palette is not made yet is skipped; the palettes after it still come back.
TEST_F(VorkandaPalettes, PalettesNotMadeYetAreSkipped)
{
    for (const Palette_Id missing :
        { Palette_Id::Text, Palette_Id::Layers, Palette_Id::LittleAttir, Palette_Id::ComposedLines })
        app.Palettes.Set(missing, nullptr);
    for (QAction* item : { app.Menus->WindowsText, app.Menus->WindowsLayers, app.Menus->WindowsAttirances,
             app.Menus->WindowsComposedLines, app.Menus->WindowsTools })
        item->setChecked(true);
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;

    app.Event_Activated();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(visible(), QList<Palette_Id> { Palette_Id::Outils });

    // Deactivation skips them too.
    app.Event_Deactivated();
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(VorkandaPalettes, BeforeStartUpEndsActivationDoesNothing)
{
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
    // Closing writes the settings files from the tables that start-up fills.
    vktest::Tables_Au_Depart();
    app.Init_Defaut();
    palette(Palette_Id::Outils)->show();
    app.Event_Closing();
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_TRUE(reported.isEmpty());
    // The settings files it wrote would be read by the next start-up of the run.
    QDir(vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath()).removeRecursively();
}

TEST_F(VorkandaTest, AQuitThatAWindowRefusesIsUndone)
{
    const vk::Ref<WDessin> kept = drawing();
    kept->Dim_Liste = 1;
    kept->Fl_Fichiermodifie = true;
    const vk::Ref<WDessin> plain = drawing();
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
