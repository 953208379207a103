// The attributes palette window: its opened state, its controls, its collapse, position,
// closing, and the opacity fields and fill switch that apply to the selection.

#include "palettes/PaletteFixture.h"

#include "model/texts/Objet_String.h"
#include "palettes/tools/Tools_Palette.h"
#include "support/ManualClock.h"

#include <QGroupBox>
#include <QTest>

using vktest::AttributesFixture;

namespace {

// Follows the palette window from its opening to its closing: what its controls show, what typing
// and clicking send to the selected objects, and when the window collapses, fades, moves or hides.
// Most checks set a control's state against the object's attribute and the undo count, which tells
// whether the drawing was touched. Much of the behaviour hangs on globals such as the current
// drawing, the chosen tool and the collapse delay, so the tests set those before they act. Where
// time matters, a manual clock is in place before the timer starts.
class AttributesPalette : public AttributesFixture { };

// Types `text` into the field as the user does, then Return unless told otherwise.
void type(Attribut_Palette_TextField& field, const QString& text, bool validate = true)
{
    // Emptied first, as typed keys are added to the text already there.
    field.clear();
    QTest::keyClicks(&field, text);
    if (validate)
        QTest::keyClick(&field, Qt::Key_Return);
}

TEST_F(AttributesPalette, OpensWithTheDefaultAttributes)
{
    ASSERT_EQ(Module1::Dessin_Courant.get(), d.get());
    EXPECT_EQ(p().LColor, 7);
    EXPECT_EQ(p().FColor, 0);
    EXPECT_EQ(p().LSize, 0.75);
    EXPECT_TRUE(p().hexColorLine.isEmpty());
    EXPECT_TRUE(p().hexColorBack.isEmpty());
    // The count is asserted before the entry is read, since reading index 0 needs at least one
    // value.
    ASSERT_EQ(p().DottedLine->valeurs.Count(), 1);
    EXPECT_EQ(p().DottedLine->valeurs(0), 0);
    EXPECT_EQ(p().ArrowBegin->Type, 0);
    EXPECT_EQ(p().ArrowEnd->Type, 0);
    EXPECT_FALSE(p().fl_ObjectWithArrow);
    EXPECT_TRUE(p().Fl_EditPopupMenu);
    EXPECT_FALSE(p().mType_Hatch);
    EXPECT_FALSE(p().mType_Texture);
    EXPECT_EQ(p().epHT_TextField.Text(), QStringLiteral("0.25"));
    EXPECT_EQ(p().Tr_L_TextField.Text(), QStringLiteral("100"));
    EXPECT_EQ(p().Tr_F_TextField.Text(), QStringLiteral("100"));
    EXPECT_EQ(p().scale_TextField.Text(), QStringLiteral("1"));
    EXPECT_FALSE(p().CheckBox1.Value());
    EXPECT_FALSE(p().CheckBox2.Value());
    // As built, or wider where the texts of its fields need it.
    EXPECT_GE(p().width(), 160);
    EXPECT_EQ(p().height(), 190);
    EXPECT_FALSE(p().isVisible());
    EXPECT_EQ(p().pos(),
        QPoint(static_cast<int>(Module1::Left_Attribut_Palette),
            static_cast<int>(Module1::Top_Attribut_Palette)));
    EXPECT_EQ(undoSteps(), 0) << "opening applies nothing to the drawing";
}

TEST_F(AttributesPalette, WidthMenuWritesTheLocaleDecimalMark)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // A second palette, made after the locale changed: the fixture's own was built before that,
    // with its menu rows already written.
    Attribut_Palette palette;
    QStringList rows;
    for (int64_t i = 0; i < palette.PopupMenu1.RowCount(); ++i)
        rows << palette.PopupMenu1.RowText(i);
    EXPECT_EQ(rows, QStringList({ "0,25", "0,75", "1", "1,25", "2", "3", "4", "6", "8", "..." }));
    // Row 1 is 0,75, the line width a new palette starts with.
    EXPECT_EQ(palette.PopupMenu1.SelectedRowIndex(), 1);
}

TEST_F(AttributesPalette, ControlsSitWhereTheLayoutPutsThemWithTheirTexts)
{
    // The controls sit inside group boxes, so their own geometry is relative to the box; mapping
    // the corner to the palette gives window coordinates.
    const auto at = [this](const QWidget& w) { return QRect(w.mapTo(&p(), QPoint(0, 0)), w.size()); };
    EXPECT_EQ(at(p().LineColor), QRect(77, 29, 18, 18));
    EXPECT_EQ(at(p().CDottedLine), QRect(9, 58, 142, 20));
    EXPECT_EQ(at(p().FondColor), QRect(32, 115, 30, 30)) << "window coordinates, inside its box";
    EXPECT_EQ(at(p().FondTexture), QRect(32, 150, 30, 30));
    // The field shows the whole width, however wide its font draws it.
    EXPECT_EQ(at(p().epHT_TextField).topLeft(), QPoint(117, 155));
    EXPECT_EQ(p().epHT_TextField.height(), 20);
    EXPECT_GE(p().epHT_TextField.width(), 34);
    EXPECT_EQ(at(*p().Label3), QRect(67, 155, 15, 20));
    EXPECT_EQ(p().Label4->text(), QString(QChar(0x2013))) << "an en dash, not a hyphen";
    EXPECT_EQ(p().GroupBox1->title(), QStringLiteral("Line"));
    EXPECT_EQ(p().GroupBox2->title(), QStringLiteral("Back"));
    EXPECT_EQ(p().Tr_L_TextField.placeholderText(), QStringLiteral("0-100"));
    EXPECT_EQ(p().windowTitle(), QStringLiteral("Attributes"));
}

TEST_F(AttributesPalette, HelpTagsShowOnlyWhileThePreferenceIsOn)
{
    EXPECT_EQ(p().PopupMenu1.toolTip(), QStringLiteral("Line thickness"));
    EXPECT_TRUE(p().LineColor.toolTip().startsWith(QStringLiteral("Line color.")));
    EXPECT_TRUE(p().FondColor.toolTip().startsWith(QStringLiteral("Back color.")));
    // This control has no help tag even while the preference is on.
    EXPECT_TRUE(p().CDottedLine.toolTip().isEmpty());

    Module1::Fl_HelpTags = false;
    // Made after the preference is cleared, so its controls are built without tags. The search
    // goes through nested children too, and so reaches the controls inside the group boxes.
    Attribut_Palette quiet;
    for (const QWidget* w : quiet.findChildren<QWidget*>())
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->metaObject()->className();
}

TEST_F(AttributesPalette, TabVisitsTheFieldsMenuAndBoxesInOrder)
{
    p().show();
    p().activateWindow();
    // Keyboard focus needs an active window. Without one there may be no focus widget, and the key
    // clicks below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p()));
    p().Tr_L_TextField.setFocus();
    const QWidget* expected[] = { &p().PopupMenu1, &p().CheckBox1, &p().Tr_F_TextField, &p().CheckBox2,
        &p().scale_TextField, &p().epHT_TextField };
    for (const QWidget* next : expected) {
        // Each Tab goes to the widget that has the focus at that moment, so the loop follows the
        // real chain from the line opacity field on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

// The opacity typed and validated with Return: what the field then reads and what the
// selected line gets.
TEST_F(AttributesPalette, ReturnBoundsTheOpacityAndAppliesItToTheSelection)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The opacity is held between 5 and 100. Text that is not a number ends at 5 like a value too
    // low, and decimals are cut, not rounded: 37.9 gives 37.
    const Case cases[] = { { "150", "100" }, { "0", "5" }, { "-20", "5" }, { "abc", "5" }, { "37.9", "37" },
        { "60", "60" } };
    select({ 1 });
    for (const Case& c : cases) {
        const int64_t before = undoSteps();
        type(p().Tr_L_TextField, QString::fromLatin1(c.typed));
        EXPECT_EQ(p().Tr_L_TextField.Text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(object(1).TrLine, QString::fromLatin1(c.shown).toLongLong()) << c.typed;
        // Each Return records one step, even if the value stays the same: "0", "-20" and "abc" all
        // give 5 one after the other and still count as three.
        EXPECT_EQ(undoSteps(), before + 1) << c.typed;
    }
    // The text stays selected after Return, so the next typing replaces it.
    EXPECT_EQ(p().Tr_L_TextField.selectedText(), QStringLiteral("60"));

    type(p().Tr_F_TextField, QStringLiteral("30"));
    EXPECT_EQ(object(1).TrFond, 30);
    // The fill opacity has its own attribute, and the line keeps the 60 from the last case.
    EXPECT_EQ(object(1).TrLine, 60);
}

TEST_F(AttributesPalette, TypingWithoutReturnAppliesNothing)
{
    select({ 1 });
    type(p().Tr_L_TextField, QStringLiteral("40"), false);
    // Leaving the field with Tab does not validate it either: the object keeps its 100.
    QTest::keyClick(&p().Tr_L_TextField, Qt::Key_Tab);
    EXPECT_EQ(object(1).TrLine, 100);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(p().Tr_L_TextField.Text(), QStringLiteral("40")) << "new objects read the typed text";
}

TEST_F(AttributesPalette, WithoutADrawingTheFieldIsStillBounded)
{
    Module1::Dessin_Courant = nullptr;
    type(p().Tr_F_TextField, QStringLiteral("500"));
    // The bounds hold even with no drawing to apply to, unlike the scale field, which then leaves
    // its text alone.
    EXPECT_EQ(p().Tr_F_TextField.Text(), QStringLiteral("100"));
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(AttributesPalette, ReturnGivesTheKeyboardToTheDrawing)
{
    type(p().Tr_L_TextField, QStringLiteral("50"));
    // Asks the drawing for the widget that has its focus, which Qt answers even when the window is
    // not active, so nothing has to be shown.
    EXPECT_EQ(d->focusWidget(), d.get());
}

TEST_F(AttributesPalette, ClickingIntoAFieldSelectsItsWholeText)
{
    p().show();
    p().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p()));
    p().scale_TextField.SetText(QStringLiteral("2.5"));
    // The click lands near the left edge, where a plain text field would just place the cursor.
    QTest::mouseClick(&p().scale_TextField, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(p().scale_TextField.hasFocus());
    EXPECT_EQ(p().scale_TextField.selectedText(), QStringLiteral("2.5"));
    p().hide();
}

TEST_F(AttributesPalette, FillSwitchAppliesToTheSelectionOnly)
{
    p().CheckBox1.click();
    EXPECT_EQ(undoSteps(), 0) << "nothing selected: nothing recorded";
    EXPECT_TRUE(p().CheckBox1.Value());

    select({ 1 });
    // The click above left the switch on although nothing was selected, so this one turns it off
    // and the next turns it on again, with one undo step each.
    p().CheckBox1.click();
    EXPECT_FALSE(object(1).isRempli);
    p().CheckBox1.click();
    EXPECT_TRUE(object(1).isRempli);
    EXPECT_EQ(undoSteps(), 2);
}

// Showing a selected object writes every control; none of that flows back into the drawing.
TEST_F(AttributesPalette, ShowingTheSelectionAppliesNothingBack)
{
    select({ 1 });
    Objet_Dessin& line = object(1);
    line.TrLine = 40;
    line.TrFond = 70;
    line.isRempli = true;
    line.Ep_Trait = 3;
    // Set against the object's filled state, so that the true read below must come from the
    // showing.
    p().CheckBox1.SetValue(false);
    d->Array_UndoData.RemoveAll();
    line.Affiche_Attributs();
    EXPECT_FALSE(Module1::Fl_Affiche_Attributs);
    EXPECT_EQ(p().Tr_L_TextField.Text(), QStringLiteral("40"));
    EXPECT_TRUE(p().CheckBox1.Value());
    EXPECT_EQ(p().LSize, 3);
    // Row 5 of the width menu is 3, counted from 0: 0.25, 0.75, 1, 1.25, 2, 3.
    EXPECT_EQ(p().PopupMenu1.SelectedRowIndex(), 5);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(AttributesPalette, CollapsesWhenNothingNeedsIt)
{
    Module1::Gbl_Minimize_Delay = 20;
    struct Case {
        bool selection;
        int64_t tool;
        bool collapses;
    };
    // With nothing selected the palette collapses for tools 0 and 38 and stays open for 1 and 2. A
    // selection keeps it open even with tool 0.
    const Case cases[] = { { false, 0, true }, { false, 38, true }, { false, 1, false }, { false, 2, false },
        { true, 0, false } };
    for (const Case& c : cases) {
        // An earlier case may have left the palette at height 0, so the full height is set again
        // each time.
        p().SetHeight(Attribut_Palette::MinimumHeight());
        Module1::Palette_Outils->Tool_Selected = c.tool;
        d->NbSelected = 0;
        if (c.selection)
            select({ 1 });
        p().fl_color_edited = 2;
        // Runs the timer's action directly, so no delay has to pass.
        p().TimerMinimize_Action();
        EXPECT_EQ(p().Height(), c.collapses ? 0 : 190) << c.tool << " " << c.selection;
        EXPECT_EQ(p().fl_color_edited, c.collapses ? 0 : 2);
    }

    p().SetHeight(190);
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    Module1::Dessin_Courant = nullptr;
    p().TimerMinimize_Action();
    EXPECT_EQ(p().Height(), 190) << "self-collapsing palettes are off";
}

TEST_F(AttributesPalette, CollapsesASecondAfterItIsMade)
{
    // The clock must exist before the palette, whose making starts the one-second delay.
    vktest::ManualClock clock;
    Module1::Dessin_Courant = nullptr;
    Attribut_Palette palette;
    EXPECT_EQ(palette.Height(), 190);
    clock.advance(999);
    EXPECT_EQ(palette.Height(), 190);
    clock.advance(1);
    EXPECT_EQ(palette.Height(), 0);
}

TEST_F(AttributesPalette, EachRequestRestartsTheCollapseDelay)
{
    vktest::ManualClock clock;
    Module1::Dessin_Courant = nullptr;
    Module1::Gbl_Minimize_Delay = 400;
    p().Minimize();
    clock.advance(250);
    p().Minimize();
    // The first request would have been due at 400. The second, made at 250, moves that to 650: at
    // 649 the palette is still open, and one more millisecond collapses it.
    clock.advance(399);
    EXPECT_EQ(p().Height(), 190) << "the first request was replaced by the second";
    clock.advance(1);
    EXPECT_EQ(p().Height(), 0);
}

TEST_F(AttributesPalette, TheCloseBoxHidesAndKeepsTheAttributes)
{
    QAction* item = app.Menus->WindowAttribut;
    item->setChecked(true);
    p().show();
    p().LColor = 3;
    p().fl_color_edited = 1;
    // The close is refused, so the window is kept, yet it is hidden and its menu item unticked.
    // The colour stays, while the mark of the edited colour goes back to 0.
    EXPECT_FALSE(p().close());
    EXPECT_FALSE(p().isVisible());
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(p().LColor, 3);
    EXPECT_EQ(p().fl_color_edited, 0);

    // Quitting lets the close through, and any close that follows within half a second.
    EXPECT_FALSE(p().CancelClosing(true));
    EXPECT_FALSE(p().CancelClosing(false));
}

TEST_F(AttributesPalette, RemembersItsPlaceOnlyOnceTheProgramIsReady)
{
    Module1::Left_Attribut_Palette = 340;
    Module1::Top_Attribut_Palette = 555;
    Module1::Fl_App_Ready = false;
    p().move(200, 300);
    p().Moved();
    EXPECT_EQ(Module1::Left_Attribut_Palette, 340);
    // Losing activation stores the position even before the program is ready; a move alone does
    // not.
    p().Deactivated();
    EXPECT_EQ(Module1::Left_Attribut_Palette, 200);
    EXPECT_EQ(Module1::Top_Attribut_Palette, 300);

    Module1::Fl_App_Ready = true;
    p().move(210, 310);
    p().Moved();
    EXPECT_EQ(Module1::Left_Attribut_Palette, 210);
    EXPECT_EQ(Module1::Top_Attribut_Palette, 310);
}

TEST_F(AttributesPalette, ComesBackOnScreenWhenActivated)
{
    p().move(-20000, -20000);
    p().Activated();
    // A palette outside the screen goes back to this fixed place, while one that can be seen, as
    // at (100, 120), is not moved.
    EXPECT_EQ(p().pos(), QPoint(66, 358));
    p().move(100, 120);
    p().Activated();
    EXPECT_EQ(p().pos(), QPoint(100, 120));
}

TEST_F(AttributesPalette, KeysGoToTheFrontDrawing)
{
    Module1::Palette_Outils->Tool_Selected = 0;
    // The key is sent to the palette, but it is the drawing that takes it as a tool shortcut,
    // which changes the tool from 0 to 10.
    QTest::keyClick(&p(), 'q');
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 10);
}

TEST_F(AttributesPalette, TranslucentOutsideTheMouseWhileHoveringCounts)
{
    Module1::Gbl_Transparency = 0.5;
    Module1::Fl_PaletteFocus = true;
    p().Palette_MouseExit();
    // Qt keeps the opacity in steps of 1/255, so 0.5 reads back as about 0.498; full opacity comes
    // back exact.
    EXPECT_NEAR(p().windowOpacity(), 0.5, 0.01);
    p().Palette_MouseEnter();
    EXPECT_EQ(p().windowOpacity(), 1.0);
    Module1::Fl_PaletteFocus = false;
    p().Palette_MouseExit();
    EXPECT_EQ(p().windowOpacity(), 1.0);
    Module1::Fl_PaletteFocus = true;
    p().hide();
}

} // namespace
