// The palettes of a first start when the user switches to another program and back: they hide
// while the program is inactive and come back with it, every time, with no error box, and the
// Window menu marks only palettes that exist.

#include "e2e/RunningProgram.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "palettes/Palettes_Toutes.h"

#include <QGuiApplication>

namespace {

// The palettes shown, in the order in which the program hides them.
QList<QWidget*> shown()
{
    QList<QWidget*> list;
    for (QWidget* palette : Module1::Palettes_En_Ordre()) {
        if (palette && palette->isVisible())
            list << palette;
    }
    return list;
}

class PalettesOnReturn : public vktest::RunningProgram {
protected:
    // What the window system reports when the user leaves the program, or comes back to it.
    static void switchTo(Qt::ApplicationState state)
    {
        Q_EMIT qApp->applicationStateChanged(state);
        settle();
    }
};

TEST_F(PalettesOnReturn, SwitchingAwayAndBackHidesAndShowsThePalettesEveryTime)
{
    using namespace Module1;
    // Palettes retract by themselves at a first start: the snap palette shows as its strip, the
    // layers window as the compact layers window.
    const QList<QWidget*> first { Palette_Text.get(), Palette_Attributs.get(), Palette_MousePosition.get(),
        Palette_Outils.get(), Palette_Edit.get(), Palette_ScriptTools.get(), Palette_LittleAttir.get(),
        Palette_LittleLayers.get(), Palette_ComposedLines.get() };
    ASSERT_EQ(shown(), first);
    const Vorkanda_MenuBar& m = *App().Menus;
    for (const QAction* marked : { m.WindowsText, m.WindowAttribut, m.WindowsTools, m.WindowsEdit,
             m.WindowsAttirances, m.WindowsMouseposition, m.WindowScript, m.WindowsLayers,
             m.WindowsComposedLines })
        EXPECT_TRUE(marked->isChecked()) << marked->objectName().toStdString();
    // The library palette shows only when asked for.
    for (const QAction* unmarked : { m.WindowsLibrary })
        EXPECT_FALSE(unmarked->isChecked()) << unmarked->objectName().toStdString();

    const int64_t asked = ui->requests().size();
    for (int round = 0; round < 3; ++round) {
        switchTo(Qt::ApplicationInactive);
        EXPECT_TRUE(shown().isEmpty()) << round;
        switchTo(Qt::ApplicationActive);
        EXPECT_EQ(shown(), first) << round;
    }
    EXPECT_EQ(ui->requests().size(), asked) << "no box, no question";
}

} // namespace
