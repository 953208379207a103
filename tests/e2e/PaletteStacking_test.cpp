// Palettes and the windows the program opens, in the running program: no palette asks the
// window manager to keep it above every other window (so a dialog or a window just opened comes
// out in front of it), and the hatch and texture chooser goes away on Escape even while the
// window manager keeps the drawing's window active.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "palettes/Palettes_Toutes.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"

#include <QWindow>

namespace {

class PaletteStacking : public vktest::RunningProgram {
protected:
    road::User user;
};

TEST_F(PaletteStacking, NoPaletteStaysAboveTheProgramsOtherWindows)
{
    using namespace Module1;
    const std::pair<const char*, QWidget*> palettes[]
        = { { "tools", Palette_Outils.get() }, { "edit", Palette_Edit.get() },
              { "attributes", Palette_Attributs.get() }, { "layers", Palette_Layers.get() },
              { "compact layers", Palette_LittleLayers.get() }, { "text", Palette_Text.get() },
              { "snap", Palette_Attir.get() }, { "compact snap", Palette_LittleAttir.get() },
              { "scripts", Palette_ScriptTools.get() }, { "mouse position", Palette_MousePosition.get() },
              { "composed lines", Palette_ComposedLines.get() }, { "library", Palette_Library.get() } };
    for (const auto& [name, palette] : palettes) {
        SCOPED_TRACE(name);
        ASSERT_NE(palette, nullptr);
        EXPECT_FALSE(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

TEST_F(PaletteStacking, EscapePutsTheHatchChooserAwayWhicheverWindowIsActive)
{
    Attribut_Palette& attributes = *Module1::Palette_Attributs;
    attributes.show();
    road::User::settle();
    QTest::mouseClick(&attributes.FondTexture, Qt::LeftButton, {}, QPoint(5, 5));
    road::User::settle();
    Pallet_Hatch_Texture& chooser = Pallet_Hatch_Texture::Instance();
    ASSERT_TRUE(chooser.isVisible());
    // A window manager that does not give the keyboard to the chooser: the drawing's window
    // stays active and the key reaches the program there.
    user.activate();
    QWindow* active = QGuiApplication::focusWindow();
    ASSERT_NE(active, nullptr);
    ASSERT_NE(active, chooser.windowHandle());
    QTest::keyClick(active, Qt::Key_Escape);
    road::User::settle();
    EXPECT_FALSE(chooser.isVisible());
    // The chooser holds the keyboard no longer.
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

} // namespace
