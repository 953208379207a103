// Edit > Special select and Edit > Paste special chosen in the running program's menu as a user
// does, their windows answered as a user answers them: the objects selected by kind and pen size,
// and the copied objects pasted on the drawing at the chosen anchor, the option kept across a
// restart.

#include "e2e/RunningProgram.h"

#include "model/object/Objet_Dessin.h"

#include <vector>

namespace {

class SelectAndPasteSpecial : public vktest::RunningProgram {
protected:
    // The anchor lives as long as the process, which runs the program many times here.
    ~SelectAndPasteSpecial() override { Module1::PasteSpecial_Ancrage = 0; }
    WDessin& front() { return *Module1::Dessin_Courant; }
    std::vector<int64_t> selected()
    {
        std::vector<int64_t> result;
        for (int64_t n = 1; n <= front().NbSelected; ++n)
            result.push_back(front().Liste_Selected(n));
        std::sort(result.begin(), result.end());
        return result;
    }
};

TEST_F(SelectAndPasteSpecial, SpecialSelectTakesTheLinesOfThePenSizeTyped)
{
    front().Add_Line(0, 0, 30, 0, 1, 7, false, false, false, 100);
    front().Add_Line(0, 10, 30, 10, 1, 7, false, false, false, 100);
    front().Add_Line(0, 20, 30, 20, 2, 7, false, false, false, 100);
    front().Add_Rect(0, 30, 40, 50, 1, 7, 0, false, 100, 100);
    front().Ordonne_Liste();
    front().Empile_Undo();

    ui->answerWindow(QStringLiteral("DialogSelectSpecial"))
        .check(QStringLiteral("RadioButton3"))
        .check(QStringLiteral("CheckBox1"))
        .check(QStringLiteral("CheckBox9"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("EditSelectSpecial"));
    EXPECT_EQ(selected(), (std::vector<int64_t> { 1, 2 }));

    // Every kind, the same pen size, replacing the selection: the rectangle joins the two lines.
    ui->answerWindow(QStringLiteral("DialogSelectSpecial"))
        .check(QStringLiteral("CheckBox9"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
        .key(Qt::Key_Return);
    ASSERT_TRUE(choose("EditSelectSpecial"));
    EXPECT_EQ(selected(), (std::vector<int64_t> { 1, 2, 4 }));

    // Cancel selects nothing and keeps the selection.
    ui->answerWindow(QStringLiteral("DialogSelectSpecial")).check(QStringLiteral("RadioButton3")).key(Qt::Key_Escape);
    ASSERT_TRUE(choose("EditSelectSpecial"));
    EXPECT_EQ(selected(), (std::vector<int64_t> { 1, 2, 4 }));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(dismissed, 0);
}

TEST_F(SelectAndPasteSpecial, PasteSpecialPutsTheCopyOnTheDrawingAtTheAnchor)
{
    front().Largeur_Dessin_initiale = 400;
    front().Hauteur_Dessin_initiale = 300;
    front().Add_Rect(10, 10, 50, 40, 1, 7, 0, false, 100, 100);
    front().Ordonne_Liste();
    front().Empile_Undo();
    front().Selectionne_Objet(1, true);
    ASSERT_TRUE(choose("EditCopy"));

    // "On the drawing" with the lower-right anchor: the copy's corner on the sheet's corner.
    ui->answerWindow(QStringLiteral("DialOptionPasteSpecial"))
        .check(QStringLiteral("CheckBox4"))
        .check(QStringLiteral("CheckBox2"), false)
        .check(QStringLiteral("Pos_Ancrage(4)"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("EditPasteSpecial"));
    ASSERT_EQ(front().Dim_Liste, 2);
    const Objet_Dessin& pasted = *front().Liste_Objet(2);
    EXPECT_EQ(std::min(pasted.LPointsX(0), pasted.LPointsX(1)), 360);
    EXPECT_EQ(std::min(pasted.LPointsY(0), pasted.LPointsY(1)), 270);
    EXPECT_EQ(std::max(pasted.LPointsX(0), pasted.LPointsX(1)), 400);
    EXPECT_EQ(std::max(pasted.LPointsY(0), pasted.LPointsY(1)), 300);
    EXPECT_EQ(Module1::PasteSpecial_Option, 10);
    EXPECT_EQ(Module1::PasteSpecial_Ancrage, 4);

    // The next use opens with those choices; Cancel pastes nothing.
    ui->answerWindow(QStringLiteral("DialOptionPasteSpecial")).press(QStringLiteral("PushButton2"));
    ASSERT_TRUE(choose("EditPasteSpecial"));
    EXPECT_EQ(front().Dim_Liste, 2);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(dismissed, 0);

    // After a restart the option code is the one kept in the preferences.
    stop();
    start();
    EXPECT_EQ(Module1::PasteSpecial_Option, 10);
}

} // namespace
