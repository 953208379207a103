// The palette window: its size and place, its buttons and tooltips, the mouse narrowing and
// widening it, its opacity, and its close box.

#include "palettes/ToolsPaletteFixture.h"

#include "common/Module1_Windows.h"
#include "platform/base/Ticks.h"
#include "platform/ui/TitleWidth.h"

#include <QCloseEvent>

#include <algorithm>

namespace {

TEST_F(ToolsPaletteTest, ThePaletteOpensInvisibleInItsPlaceNarrowOrWide)
{
    EXPECT_FALSE(palette().isVisible());
    EXPECT_EQ(palette().size(), QSize(28, 265));
    EXPECT_EQ(palette().frameGeometry().topLeft(), QPoint(5, 25));
    // 0.9 of 255 is 229.5, cut down to the whole step 229, so the window reports about 0.898 and
    // not 0.9.
    EXPECT_NEAR(palette().windowOpacity(), 229 / 255.0, 1e-9) << "0.9 of full opacity, in whole steps";
    EXPECT_EQ(palette().windowTitle(), QStringLiteral("Tools"));

    Module1::Fl_Tools_Retractable = false;
    // The starting width is decided when a palette is built, so the changed flag needs a new
    // palette and does not show on the first.
    Tools_Palette wide;
    // Every button, and its title whole beside the title bar's buttons.
    EXPECT_EQ(wide.size(), QSize(std::max(140, vk::TitleBarWidth(wide)), 265));
}

TEST_F(ToolsPaletteTest, AnOptionWindowOpensBesideThePaletteAndNeedsIt)
{
    // The palette stands in the left half of the screen: the window opens 8 pixels to its right,
    // tops aligned.
    QWidget options;
    options.resize(200, 100);
    Module1::Move_Dialog_OnScreen(options);
    const QRect frame = palette().frameGeometry();
    // The sum uses left plus width because QRect::right() is one pixel less. For a frame 28 wide
    // at 5 the window opens at 5 + 28 + 8 = 41.
    EXPECT_EQ(options.pos(), QPoint(frame.left() + frame.width() + 8, frame.top()));

    const auto kept = Module1::Palette_Outils;
    // The window is placed relative to the tools palette, so without one the call throws. The copy
    // in kept holds the palette alive meanwhile and is put back afterwards for the code that still
    // uses it.
    Module1::Palette_Outils = nullptr;
    EXPECT_THROW(Module1::Move_Dialog_OnScreen(options), vk::NilObjectException);
    Module1::Palette_Outils = kept;
}

TEST_F(ToolsPaletteTest, EveryButtonStandsInItsFamilyRow)
{
    // Columns are 28 pixels apart and rows 24, with one extra pixel above the last two rows: 192 +
    // 24 + 1 = 217, then 241. The last row ends at 241 + 24 = 265, the palette's height, and five
    // columns make its width of 140.
    const struct {
        int64_t tool;
        QPoint at;
    } cases[] = {
        { 0, { 0, 0 } },
        { 9, { 84, 0 } },
        { 40, { 56, 24 } },
        { 18, { 84, 48 } },
        { 39, { 28, 144 } },
        { 30, { 112, 144 } },
        { 32, { 56, 192 } },
        { 12, { 0, 217 } },
        { 13, { 0, 241 } },
        { 8, { 28, 241 } },
        { 17, { 84, 241 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(palette().Tools(c.tool).geometry(), QRect(c.at, QSize(28, 24))) << "tool " << c.tool;
    // A set drops duplicates, so it ends with 41 entries only if all the positions differ.
    QSet<QPoint> places;
    for (int64_t i = 0; i < Tools_Palette::Nb_Boutons; ++i) {
        EXPECT_EQ(palette().Tools(i).Index(), i);
        places.insert(palette().Tools(i).pos());
    }
    EXPECT_EQ(places.size(), 41) << "no two buttons share a place";
    // The valid indices run from 0 to 40, so 41 is the first to be refused.
    EXPECT_THROW(palette().Tools(41), vk::OutOfBoundsException);
}

TEST_F(ToolsPaletteTest, ButtonsOpenWithTheirTooltipsOrNone)
{
    // Tooltip lines are joined with a carriage return and a line feed, so a bare line feed would
    // fail these comparisons.
    const QString eol = QStringLiteral("\r\n");
    for (int64_t i = 0; i < Tools_Palette::Nb_Boutons; ++i)
        palette().Tools(i).Open();
    EXPECT_EQ(palette().Tools(11).toolTip(),
        "Constrained line tool" + eol + "2 tips" + eol
            + "Click with Alt key held down to display options");
    EXPECT_EQ(palette().Tools(2).toolTip(), "Free line tool (L)" + eol + "2 tips");
    EXPECT_EQ(palette().Tools(3).toolTip(), "Rectangle tool (R)" + eol + "2 tips");
    EXPECT_EQ(palette().Tools(21).toolTip(), "Round rectangle tool" + eol + "center + tip");
    EXPECT_EQ(palette().Tools(27).toolTip(), QStringLiteral("Ellipse tool."));
    // The chamfer and the fillet say their gesture, which two clicks would not make.
    EXPECT_EQ(palette().Tools(33).toolTip(),
        "Cut and extend with chamfer." + eol + "Press on one line, drag to the other and release there.");
    EXPECT_EQ(palette().Tools(34).toolTip(),
        "Cut and extend with fillet." + eol + "Press on one line, drag to the other and release there.");

    Module1::Fl_HelpTags = false;
    // A new palette is built and its buttons are opened with the flag already off, since those
    // opened above have their texts.
    Tools_Palette quiet;
    for (int64_t i = 0; i < Tools_Palette::Nb_Boutons; ++i) {
        quiet.Tools(i).Open();
        EXPECT_TRUE(quiet.Tools(i).toolTip().isEmpty()) << "button " << i;
    }
}

TEST_F(ToolsPaletteTest, TheMouseWidensAndNarrowsThePalette)
{
    Tools_Palette& p = palette();
    // The wide size depends on the title bar of the running platform, so it is worked out here and
    // not written as 140.
    const int wide = std::max(140, vk::TitleBarWidth(p));
    const int left = p.geometry().x();
    // The flag is raised before each move of the mouse so that its being cleared can be seen.
    p.Fl_L_doubleclick = true;
    // The argument is a horizontal screen position; left + 27 is the last pixel column of the 28
    // pixel wide palette, still inside it.
    p.Event_MouseEnter(left + 27);
    EXPECT_EQ(p.width(), wide);
    EXPECT_DOUBLE_EQ(p.windowOpacity(), 1.0);
    EXPECT_FALSE(p.Fl_L_doubleclick);

    p.Fl_L_doubleclick = true;
    p.Event_MouseExit();
    EXPECT_EQ(p.width(), 28);
    EXPECT_DOUBLE_EQ(p.windowOpacity(), 1.0) << "leaving does not make it translucent";
    EXPECT_FALSE(p.Fl_L_doubleclick);

    // Entering a wide palette far from its left edge keeps it as it is, but opaque.
    p.resize(wide, 265);
    // Half opacity is set first so that the return to 1.0 can be seen; the palette was already
    // opaque from the steps above.
    Module1::SetTransparency(p, 0.5F);
    p.Event_MouseEnter(left + 60);
    EXPECT_DOUBLE_EQ(p.windowOpacity(), 1.0);

    Module1::Fl_Tools_Retractable = false;
    // With the retractable flag off, leaving does not narrow the palette.
    p.Event_MouseExit();
    EXPECT_EQ(p.width(), wide);

    // While a file dialog is up the palette ignores the mouse.
    Module1::Fl_Tools_Retractable = true;
    Module1::Fl_PaletteFocus = false;
    p.Fl_L_doubleclick = true;
    p.Event_MouseExit();
    EXPECT_EQ(p.width(), wide);
    // The flag is still set, so the handler did nothing at all; a check of the width alone would
    // miss a partial reaction.
    EXPECT_TRUE(p.Fl_L_doubleclick);
    Module1::Fl_PaletteFocus = true;
}

TEST_F(ToolsPaletteTest, ThePaletteTurnsTranslucentWhenAToolIsChosenWithTheMouseOutside)
{
    Tools_Palette& p = palette();
    const QRect r = p.geometry();
    Module1::SetTransparency(p, 1.0F);
    // For a left edge at 5 and a width of 28, the point at 33 still counts as inside and the one
    // at 34 is the first outside.
    p.Test_Mouse(QPoint(r.x() + r.width(), r.y() + 5));
    EXPECT_DOUBLE_EQ(p.windowOpacity(), 1.0) << "the right edge line counts as inside";
    p.Test_Mouse(QPoint(r.x() + r.width() + 1, r.y() + 5));
    EXPECT_NEAR(p.windowOpacity(), 229 / 255.0, 1e-9);
}

TEST_F(ToolsPaletteTest, MovesAreRecordedOnceTheApplicationHasOpened)
{
    Tools_Palette& p = palette();
    p.show();
    p.move(40, 60);
    // The palette has moved to 40, but the recorded position is still 5: moves made while the
    // application opens must not replace the stored place.
    EXPECT_EQ(Module1::Left_Tools_Palette, 5);
    Module1::Fl_App_Ready = true;
    // A negative position is recorded as it is, so a palette partly off the left edge keeps its
    // place.
    p.move(-3, 70);
    EXPECT_EQ(Module1::Left_Tools_Palette, -3);
    EXPECT_EQ(Module1::Top_Tools_Palette, 70);
}

TEST_F(ToolsPaletteTest, APaletteNoScreenShowsIsPulledBackWhenActivated)
{
    Tools_Palette& p = palette();
    p.move(200, 300);
    p.Event_Activated();
    EXPECT_EQ(p.frameGeometry().topLeft(), QPoint(200, 300)) << "on a screen: left alone";
    // The position is far beyond any ordinary screen, so activation must bring the palette back to
    // its fallback place, (4, 148), at the narrow size.
    p.move(90000, 90000);
    p.Event_Activated();
    EXPECT_EQ(p.frameGeometry().topLeft(), QPoint(4, 148));
    EXPECT_EQ(p.size(), QSize(28, 265));
}

TEST_F(ToolsPaletteTest, TheCloseBoxHidesThePaletteUnlessTheApplicationQuits)
{
    Tools_Palette& p = palette();
    p.DoSelectTools(5);
    // A menu item has to be checkable before it can hold a check mark, so this must come before
    // setChecked.
    app.Menus->WindowsTools->setCheckable(true);
    app.Menus->WindowsTools->setChecked(true);
    p.show();
    // close() returns false because the palette refuses the close event and hides itself instead;
    // the object and its current tool survive.
    EXPECT_FALSE(p.close());
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(app.Menus->WindowsTools->isChecked());
    EXPECT_EQ(p.Tool_Selected, 5);
    // Window > Tools brings the same palette back.
    app._WindowsTools_Action();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.Tool_Selected, 5);

    // False means that the close is not cancelled. The argument true announces that the
    // application is quitting, and the call also stores the time in Quit_Ticks for the closes that
    // follow.
    EXPECT_FALSE(p.Event_CancelClosing(true));
    const int64_t quit = Module1::Quit_Ticks;
    // One tick is allowed for the clock moving on between the call and this check.
    EXPECT_GE(quit, vk::Ticks() - 1);
    // Soon after a quit a close goes through; 31 ticks after it only hides.
    EXPECT_FALSE(p.Event_CancelClosing(false));
    // The stored time is set back by 31 ticks, about half a second, instead of waiting. The quit
    // then counts as past, and true means that the close is cancelled.
    Module1::Quit_Ticks = vk::Ticks() - 31;
    EXPECT_TRUE(p.Event_CancelClosing(false));
}

} // namespace
