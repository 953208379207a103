// Palettes and the windows the program opens, in the running program: no palette asks the
// window manager to keep it above every other window (so a dialog or a window just opened comes
// out in front of it), a palette under the pointer does not come over the program's other
// windows, each palette asks for the title and the boxes of its frame, and the hatch and texture
// chooser goes away on Escape even while the window manager keeps the drawing's window active.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/translation/Translation.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"

#include <QWindow>

#include <set>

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

// The title a window manager shows, on the title bar and in its list of windows, and the boxes it
// is asked for, for every palette: each has a title of its own, the compact twins and the strips
// of buttons too (a blank one left the palette unnamed in the window manager's list).
TEST_F(PaletteStacking, EveryPaletteAsksForItsTitleAndItsBoxes)
{
    using namespace Module1;
    const struct {
        const char* name;
        QWidget* palette;
        QString title; // as the window manager shows it, spaces trimmed
        bool minimise;
        bool maximise;
    } palettes[] = {
        { "tools", Palette_Outils.get(), Translation::dc_Tools(QString()), false, false },
        { "attributes", Palette_Attributs.get(), Translation::dc_Attributs(), false, false },
        { "layers", Palette_Layers.get(), Translation::dc_Layers(), true, false },
        { "compact layers", Palette_LittleLayers.get(), Translation::dc_Layers(), true, false },
        { "text", Palette_Text.get(), Translation::dc_Text(), false, false },
        { "snap", Palette_Attir.get(), Translation::dc_Attirances(QString()), true, false },
        { "compact snap", Palette_LittleAttir.get(), QStringLiteral("Snap"), true, false },
        { "scripts", Palette_ScriptTools.get(), Translation::dc_Scripts(), false, false },
        { "mouse position", Palette_MousePosition.get(), Translation::dc_MousePosition(), true, false },
        { "composed lines", Palette_ComposedLines.get(), Translation::dc_ComposedLines(), true, true },
        { "library", Palette_Library.get(), Translation::dc_Vorkanda_Library_Name(), true, true },
    };
    for (const auto& p : palettes) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(p.palette, nullptr);
        const Qt::WindowFlags flags = p.palette->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        // Only the boxes named here: the window system adds none of its own.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), p.minimise);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), p.maximise);
        p.palette->winId();
        const QString shown = p.palette->windowHandle()->title();
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.trimmed().toStdString(), p.title.toStdString());
    }
    // The edit palette's title is its opening's; its frame has only a close box.
    const Qt::WindowFlags edit = Palette_Edit->windowFlags();
    EXPECT_TRUE(edit.testFlag(Qt::CustomizeWindowHint) && edit.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(edit.testFlag(Qt::WindowMinimizeButtonHint) || edit.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(Palette_Edit->windowTitle().isEmpty());
}

// Raising a window tells it of the change of its place in the stack of windows.
class Raised : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            windows.insert(watched->objectName().toStdString());
        return false;
    }
    std::set<std::string> windows;
};

// With Find/Replace open and active, the pointer passes over every palette on screen: each shows
// as before (a folded one opens out) but none comes up over Find/Replace, which stays in front
// with the keyboard.
TEST_F(PaletteStacking, APaletteUnderThePointerStaysUnderTheProgramsWindows)
{
    using namespace Module1;
    user.menu("MTextFind");
    DialogFindReplace& find = DialogFindReplace::Instance();
    ASSERT_TRUE(find.isVisible());
    find.activateWindow();
    QApplication::setActiveWindow(&find);
    road::User::settle();
    ASSERT_EQ(QApplication::activeWindow(), &find);

    Raised raised;
    QWidget* const palettes[] = { Palette_Outils.get(), Palette_Edit.get(), Palette_Attributs.get(),
        Palette_Layers.get(), Palette_Text.get(), Palette_Attir.get(), Palette_ScriptTools.get(),
        Palette_MousePosition.get(), Palette_ComposedLines.get(), Palette_Library.get() };
    int entered = 0;
    for (QWidget* palette : palettes) {
        if (!palette->isVisible())
            continue;
        SCOPED_TRACE(palette->objectName().toStdString());
        palette->installEventFilter(&raised);
        vktest::ProgramInProcess::pointerOver(*palette);
        ++entered;
        EXPECT_TRUE(palette->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &find);
        palette->removeEventFilter(&raised);
    }
    EXPECT_GE(entered, 4);
    EXPECT_TRUE(raised.windows.empty()) << *raised.windows.begin();
    find.Close();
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
