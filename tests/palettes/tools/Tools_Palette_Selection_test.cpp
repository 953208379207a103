// Choosing a tool: the cursor kind, the arrow-head flag, the command line, the refusal, the
// repaints of the narrow palette and the delayed options window.

#include "palettes/ToolsPaletteFixture.h"

#include "palettes/composed/Composed_Lines.h"
#include "scripting/Command_Line.h"
#include "support/ManualClock.h"
#include "platform/ui/TitleWidth.h"

#include <QTest>

#include <algorithm>

namespace {

TEST_F(ToolsPaletteTest, EachToolLeavesItsCursorKindAndArrowHeadFlag)
{
    // For each tool, the code it must leave in Curseur_Courant and the flag it must leave on the
    // attributes palette. The two are independent: 18 and 19 share cursor 261, but only 18 sets
    // the flag.
    struct Case {
        int64_t tool;
        int64_t cursor;
        bool arrows;
    } cases[] = {
        { 2, 256, true },
        { 4, 261, true },
        { 11, 256, true },
        { 18, 261, true },
        { 19, 261, false },
        { 22, 262, false },
        { 24, 263, false },
        { 25, 263, true },
        { 26, 256, true },
        { 6, 256, true },
        { 7, 256, true },
        { 28, 256, true },
        { 30, 256, true },
        { 39, 256, true },
        { 9, 264, false },
        { 15, 268, false },
        { 14, 270, false },
        { 8, 1260, false },
        { 38, 1260, false },
        { 36, 1260, false },
        { 37, 1260, false },
        { 12, 258, false },
        { 33, 258, false },
        { 34, 258, false },
        { 13, 259, false },
        { 32, 0, false },
        { 17, 0, false },
        { 1, 100, false },
        { 0, 0, false },
        { 10, 256, false },
        { 16, 256, false },
    };
    // The cases run one after another on the same palette, so each tool must set both values
    // itself, whatever the tool before it left.
    for (const Case& c : cases) {
        palette().DoSelectTools(c.tool);
        EXPECT_EQ(palette().Tool_Selected, c.tool);
        EXPECT_EQ(Module1::Curseur_Courant, c.cursor) << "tool " << c.tool;
        EXPECT_EQ(Module1::Palette_Attributs->fl_ObjectWithArrow, c.arrows) << "tool " << c.tool;
    }
    // A special state from a drawing tool: the drawing cursor, no button pressed.
    palette().DoSelectTools(2);
    // The 7 is a marker: tool 2 already leaves 256, so without it the next check would pass even
    // if the special state set no cursor.
    Module1::Curseur_Courant = 7;
    palette().DoSelectTools(-10);
    EXPECT_EQ(Module1::Curseur_Courant, 256);
    // A special state records the tool it replaces just as an ordinary choice does.
    EXPECT_EQ(palette().Before, 2);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(ToolsPaletteTest, ShapeToolsPrepareTheCommandLineOnlyWhileItIsShown)
{
    const struct {
        int64_t tool;
        const char* command; // null: none
    } cases[] = {
        { 2, "Line" },
        { 18, "Line by center" },
        { 3, "Rect" },
        { 19, "Rect by center" },
        { 20, "RdRect" },
        { 21, "RdRect by center" },
        { 5, "Oval" },
        { 22, "Circle by diameter" },
        { 23, "Circle by center" },
        { 6, "Arc" },
        { 24, nullptr },
        { 25, nullptr },
        { 26, nullptr },
        { 27, nullptr },
        { 7, nullptr },
    };
    // The check mark of the menu item tells the selection that the command line is shown; the form
    // itself is not asked.
    app.Menus->WindowsCommandLine->setChecked(true);
    ::Command_Line& form = Module1::Command_Line();
    for (const auto& c : cases) {
        // The label is reset before each case. A tool that prepares nothing must leave this word,
        // and the text of the previous tool cannot pass for a new one.
        form.Command_Label().setText(QStringLiteral("Command"));
        palette().DoSelectTools(c.tool);
        EXPECT_EQ(form.Command_Label().text(), QString::fromLatin1(c.command ? c.command : "Command"))
            << "tool " << c.tool;
    }
    // Tool 2 wrote "Line" above. With the menu item unchecked it must leave the label alone.
    app.Menus->WindowsCommandLine->setChecked(false);
    form.Command_Label().setText(QStringLiteral("Command"));
    palette().DoSelectTools(2);
    EXPECT_EQ(form.Command_Label().text(), QStringLiteral("Command"));
    form.Close();
}

TEST_F(ToolsPaletteTest, ARefusedChoiceBeepsKeepsTheToolAndStillLetsThePalettesFollowIt)
{
    palette().DoSelectTools(3);
    ASSERT_EQ(palette().Tool_Selected, 3);
    const int64_t beeps = ui->beepCount();

    // An action under way in the front drawing.
    Module1::Fl_Action_En_Cours = true;
    // The call is made for its effect: reading the requests also empties the list, so the next
    // reading holds just what the refused choice asked for.
    attributesAsked();
    palette().DoSelectTools(9);
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    // The refusal comes before any change of tool, so 3 stays current and 9 leaves no trace but
    // the beep.
    EXPECT_EQ(palette().Tool_Selected, 3);
    // The attributes palette still shows itself whole for the rectangle tool that stays.
    EXPECT_EQ(attributesAsked(), QStringList { "Expand" });
    Module1::Fl_Action_En_Cours = false;

    // No drawing at all.
    Module1::Dessin_Courant = nullptr;
    // A missing drawing is refused in the same way as an action under way: one beep more, the tool
    // kept and no error reported.
    palette().DoSelectTools(2);
    EXPECT_EQ(ui->beepCount(), beeps + 2);
    EXPECT_EQ(palette().Tool_Selected, 3);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(ToolsPaletteTest, ToolsThatPickObjectsClearTheSelectionAndFoldTheAttributesPalette)
{
    w().NbSelected = 0;
    attributesAsked();
    // The timer is stopped first so that finding it running below can be put down to the choice of
    // tool 0.
    Module1::Palette_Edit->TimerMinimize.setRunMode(vk::Timer::Off);
    palette().DoSelectTools(0);
    EXPECT_EQ(attributesAsked(), QStringList { "Minimize" });
    EXPECT_NE(Module1::Palette_Edit->TimerMinimize.RunMode(), vk::Timer::Off) << "the edit palette folds too";

    palette().DoSelectTools(17);
    // The list was emptied by the previous reading, so this single entry is a new request made for
    // tool 17.
    EXPECT_EQ(attributesAsked(), QStringList { "Minimize" });
    // The radius dimension neither shows nor folds the attributes palette.
    palette().DoSelectTools(36);
    EXPECT_TRUE(attributesAsked().isEmpty());
}

TEST_F(ToolsPaletteTest, LeavingAScriptOrStyleStateLetsThosePalettesGo)
{
    Module1::Palette_ComposedLines = vk::Ref<Composed_Lines>::make();
    // Index 0 is a real choice, the first line style, and -1 means none. The test therefore tells
    // a kept choice from a cleared one.
    Module1::Palette_ComposedLines->selectedCL = 0;
    palette().DoSelectTools(-1000);
    // Going from one special state to the other keeps the choice; it is dropped when an ordinary
    // tool replaces the special state, as tool 2 does next.
    palette().DoSelectTools(-10);
    EXPECT_EQ(Module1::Palette_ComposedLines->getSelectedCL(), 0) << "a style keeps its choice";
    palette().DoSelectTools(2);
    EXPECT_EQ(Module1::Palette_ComposedLines->getSelectedCL(), -1);
    // The palette reference is shared state, so it is cleared before other tests can see it.
    Module1::Palette_ComposedLines = nullptr;
}

TEST_F(ToolsPaletteTest, TheNarrowPaletteRemembersTheFamilyHeadOfTheToolLeft)
{
    // At the narrow width a tool that is no head has no button showing, so Before must name the
    // head that stands for it.
    palette().resize(Tools_Palette::Largeur_Etroite, Tools_Palette::Hauteur);
    const struct {
        int64_t from;
        int64_t head;
    } cases[] = { { 25, 6 }, { 35, 10 }, { 32, 36 }, { 37, 36 }, { 38, 13 } };
    for (const auto& c : cases) {
        palette().DoSelectTools(c.from);
        // Before is written when a tool is left, so another choice has to follow the one under
        // test.
        palette().DoSelectTools(0);
        EXPECT_EQ(palette().Before, c.head) << "from " << c.from;
    }
    palette().resize(Tools_Palette::Largeur_Large, Tools_Palette::Hauteur);
    palette().DoSelectTools(25);
    palette().DoSelectTools(0);
    // At the wide width tool 25 has its own button, so Before holds 25 itself, where the narrow
    // palette gave its head, 6.
    EXPECT_EQ(palette().Before, 25);
}

// The options window opens a tenth of a second after the choice, once however often it was
// asked for, and for the tool current when it opens.
TEST_F(ToolsPaletteTest, TheOptionGestureOpensOneOptionsWindowLater)
{
    // The count runs over all requests made so far, so the checks below compare running totals: it
    // must reach 1 and stay there.
    const auto shownScissors = [this] {
        int64_t shown = 0;
        for (const vk::ScriptedUi::Request& request : ui->requests())
            shown += request.window == QLatin1String("DialOptionToolScissor") ? 1 : 0;
        return shown;
    };
    // Time moves only when advance() is called, so the delay can be checked to the millisecond.
    vktest::ManualClock clock;
    // This flag stands for the option gesture; while it is set, choosing a tool that has options
    // asks for its window.
    palette().Fl_L_doubleclick = true;
    palette().DoSelectTools(38);
    clock.advance(50);
    // The second choice comes 50 ms after the first and restarts the delay. The window must then
    // open at 150 ms from the start, not at 100: 99 ms more is too early, and one more completes
    // the count.
    palette().DoSelectTools(38);
    EXPECT_EQ(shownScissors(), 0) << "not inside the event that chose the tool";
    clock.advance(99);
    EXPECT_EQ(shownScissors(), 0) << "the second request counts anew";
    clock.advance(1);
    EXPECT_EQ(shownScissors(), 1);

    // Cutting has no options window; the tool changing before the count ends opens the new
    // tool's window.
    palette().DoSelectTools(8);
    clock.advance(100);
    EXPECT_EQ(shownScissors(), 1);
    palette().DoSelectTools(38);
    // With the flag lowered, choosing tool 3 makes no request of its own. Whatever is still
    // counting then finds 3 current, so the scissors total stays at 1.
    palette().Fl_L_doubleclick = false;
    palette().DoSelectTools(3);
    clock.advance(100);
    EXPECT_EQ(shownScissors(), 1);
}

TEST_F(ToolsPaletteTest, UnsetChamferFilletAndParallelSettingsAskForTheirOptionsEveryTime)
{
    // Type 0 means that no chamfer has been set up, so the options are asked for without any
    // double-click.
    Module1::Chanfrein_Type = 0;
    palette().DoSelectTools(33);
    EXPECT_TRUE(palette().Timer1().isActive());
    // Each check needs a stopped timer, or the request of the previous tool would pass for one
    // made by the next.
    palette().Timer1().setRunMode(vk::Timer::Off);

    Module1::Conge_Type = 1;
    // A fillet needs both a type and a size before it can be used without asking; here it has
    // both.
    Module1::Valeur_Conge = 50;
    palette().DoSelectTools(34);
    EXPECT_FALSE(palette().Timer1().isActive()) << "a fillet with its size asks for nothing";

    // Both distances are zero, so there is no spacing to draw a parallel with and the options are
    // asked for.
    Module1::Dist_Parallel1 = 0;
    Module1::Dist_Parallel2 = 0;
    palette().DoSelectTools(13);
    EXPECT_TRUE(palette().Timer1().isActive());
    palette().Timer1().setRunMode(vk::Timer::Off);
}

TEST_F(ToolsPaletteTest, TheTextToolFillsAndOpensTheTextPaletteWhileItIsShownAndOtherToolsFoldIt)
{
    // The font list must contain the default font set below, or the menu would have no entry to
    // select for it.
    Module1::Liste_Fonts_Menu
        = vk::Array<QString>({ QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif") });
    Module1::Palette_Text = vk::Ref<Text_Palette>::make();
    Text_Palette& text = *Module1::Palette_Text;
    // The palette starts folded with its timer stopped, so that both the opening and the later
    // collapse show as changes.
    text.ChangeTaille(false);
    text.TimerMinimize.setRunMode(vk::Timer::Off);
    Data_Prefs& prefs = *w().w_Data_Prefs;
    // The text tool takes its font and style from the preferences of the drawing, so these values
    // must turn up in the palette.
    prefs.s_DFName = QStringLiteral("DejaVu Serif");
    prefs.fl_DFBold = true;

    // Hidden: the text tool leaves it as it is.
    palette().DoSelectTools(1);
    EXPECT_TRUE(text.PopupMenuFont.currentText().isEmpty());
    EXPECT_FALSE(text.Expanded);

    app.Menus->WindowsText->setChecked(true);
    // Tool 1 is already current, so tool 2 comes in between to make the second choice a real
    // change of tool.
    palette().DoSelectTools(2);
    palette().DoSelectTools(1);
    EXPECT_EQ(text.PopupMenuFont.currentText(), QStringLiteral("DejaVu Serif"));
    // Style button 0 is the one that follows the bold preference set above.
    EXPECT_TRUE(text.BevelButtonStyle[0]->Value());
    EXPECT_TRUE(text.Expanded);
    // The title bar may need more room than the palette's own width, so the larger of the two is
    // expected.
    EXPECT_EQ(text.size(), QSize(std::max(Text_Palette::Largeur, vk::TitleBarWidth(text)), Text_Palette::Hauteur));
    // Opening must leave no collapse pending, or the palette would fold again while the text tool
    // is in use.
    EXPECT_EQ(text.TimerMinimize.RunMode(), vk::Timer::Off);

    // Any other tool starts its collapse.
    palette().DoSelectTools(3);
    // Expanded turns false at once, while the running timer shows that the folding itself is still
    // under way.
    EXPECT_FALSE(text.Expanded);
    EXPECT_NE(text.TimerMinimize.RunMode(), vk::Timer::Off);
    text.TimerMinimize.setRunMode(vk::Timer::Off);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(ToolsPaletteTest, TextWithLineToolsSetTheLeaderWidth)
{
    // The width for text with a line is kept apart from the current line size; choosing tool 40
    // copies it into the attributes palette.
    Module1::LineSizePTTA = 2.5;
    palette().DoSelectTools(40);
    EXPECT_EQ(Module1::Palette_Attributs->LSize, 2.5);
}

} // namespace
