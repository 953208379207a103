// The line-width menu: the rows from the line-width table, the width shown from outside, the
// custom width through the size window, and a chosen width applied to the selection.

#include "palettes/PaletteFixture.h"

#include "dialogs/styles/DialogFontSize.h"

using vktest::AttributesFixture;

namespace {

class LineWidthMenu : public AttributesFixture {
protected:
    QString row(int64_t i) { return p().PopupMenu1.RowText(i); }
    int64_t selected() { return p().PopupMenu1.SelectedRowIndex(); }
    // The user picks a row of the menu.
    void choose(int64_t i) { p().PopupMenu1.setCurrentIndex(static_cast<int>(i)); }
    // What the user does in the size window: a text (or none) and OK, or Cancel.
    void answer(const char* typed, bool ok)
    {
        vk::WindowScript& script = ui->answerWindow(QStringLiteral("DialogFontSize"));
        if (typed != nullptr)
            script.fill("EditField1", QString::fromLatin1(typed));
        script.press(ok ? "PushButton1" : "PushButton2");
    }
    // The size windows shown so far.
    int64_t asked() const
    {
        int64_t count = 0;
        for (const auto& request : ui->requests())
            count += request.kind == vk::ScriptedUi::Kind::Window && request.window == "DialogFontSize";
        return count;
    }
};

TEST_F(LineWidthMenu, ShowsAWidthFromOutside)
{
    p().SetLSize(2);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 0);
    EXPECT_EQ(row(9), QStringLiteral("..."));
    EXPECT_EQ(p().LSize, 2);

    p().SetLSize(0.5);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 0.5);
    EXPECT_EQ(row(9), QStringLiteral("0.5..."));
    EXPECT_EQ(selected(), 9);
    p().SetLSize(0.35);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 0.35);
    EXPECT_EQ(row(9), QStringLiteral("0.35..."));
    EXPECT_EQ(p().PopupMenu1.RowCount(), 10);

    // Exact comparison: a width a hair away from 0.75 is a custom width.
    p().SetLSize(0.7500000001);
    EXPECT_EQ(selected(), 9);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 0.7500000001);
    EXPECT_EQ(undoSteps(), 0) << "showing a width applies nothing";
}

TEST_F(LineWidthMenu, RebuildPrefersTheCustomEntryAndFollowsTheDefault)
{
    Module1::Tab_LinesThickness(9) = 2;
    Module1::Gbl_Data_Prefs->s_DLSize = 2;
    p().SetLSize(6);
    p().Update_PopupMenu1();
    EXPECT_EQ(selected(), 9) << "the rebuild prefers the custom entry";
    EXPECT_EQ(row(9), QStringLiteral("2..."));
    EXPECT_EQ(p().LSize, 2);
    p().SetLSize(2);
    EXPECT_EQ(selected(), 4) << "showing a width prefers the listed entry";

    Module1::Gbl_Data_Prefs->s_DLSize = 0.5;
    p().Update_PopupMenu1();
    EXPECT_EQ(selected(), -1) << "no row holds the default";
    EXPECT_EQ(p().LSize, 0.5);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(LineWidthMenu, AChosenWidthGoesToTheSelectedLinesButNotToTexts)
{
    select({ 1, 2 });
    const double textSize = object(2).Ep_Trait;
    choose(5);
    EXPECT_EQ(p().LSize, 3);
    EXPECT_EQ(object(1).Ep_Trait, 3);
    EXPECT_EQ(object(2).Ep_Trait, textSize);
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(LineWidthMenu, TheCustomRowAsksForAWidth)
{
    select({ 1 });
    // A width below 1 passes: the window asks for a line width, not a text size.
    answer("0.5", true);
    choose(9);
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->beepCount(), 0);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 0.5);
    EXPECT_EQ(p().LSize, 0.5);
    EXPECT_EQ(row(9), QStringLiteral("0.5..."));
    EXPECT_EQ(selected(), 9);
    EXPECT_EQ(object(1).Ep_Trait, 0.5);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_FALSE(DialogFontSize::Existe()) << "the window is closed afterwards";

    // The next time the window starts from the custom width: OK alone keeps it.
    choose(4);
    answer(nullptr, true);
    choose(9);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 0.5);
    EXPECT_EQ(selected(), 9);

    // No width: "1", with a beep.
    answer("0", true);
    choose(4);
    choose(9);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 1);
    EXPECT_EQ(row(9), QStringLiteral("1..."));
}

TEST_F(LineWidthMenu, CancelGoesBackToTheCurrentWidth)
{
    select({ 1 });
    choose(4);
    const int64_t before = undoSteps();
    answer(nullptr, false);
    choose(9);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(p().LSize, 2);
    EXPECT_EQ(object(1).Ep_Trait, 2);
    EXPECT_EQ(undoSteps(), before);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 0);
}

TEST_F(LineWidthMenu, WithoutADrawingOnlyTheCurrentWidthChanges)
{
    Module1::Dessin_Courant = nullptr;
    choose(7);
    EXPECT_EQ(p().LSize, 6);
}

} // namespace
