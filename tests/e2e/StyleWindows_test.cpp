// The style windows in the running program: the lists of line widths and text sizes edited from
// the Edit menu reach the palettes, the menus and, after a restart, the preferences; the size
// prompt of the line-width pop-up gives the selection its width; the arrow heads edited from
// the Edit menu outlive a restart, and the palette's end head made in the same window reaches a
// selected line; the palette's custom dash pattern reaches it too.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {

class StyleWindows : public vktest::RunningProgram {
protected:
    // A line drawn with the segment tool, then selected with a click of the arrow tool: the
    // palettes show it.
    Objet_Line& selectedLine()
    {
        WDessin& w = user.drawing();
        user.chooseTool(Tools_Palette::Outil_Ligne);
        user.drag(QPoint(100, 100), QPoint(300, 100));
        user.chooseTool(Tools_Palette::Outil_Fleche);
        user.click(QPoint(700, 500));
        user.click(QPoint(200, 100));
        if (w.NbSelected != 1)
            throw std::runtime_error("the line is not selected");
        auto* line = dynamic_cast<Objet_Line*>(w.Liste_Objet(w.Dim_Liste).get());
        if (line == nullptr)
            throw std::runtime_error("no line");
        return *line;
    }

    // A click on the palette's dash and arrow swatch at x, choosing the row tagged `tag`; the
    // user then answers the window the row opens as `play` says.
    void pressSwatch(int x, int64_t tag, const char* window, const std::function<void(vk::WindowScript&)>& play)
    {
        ui->answerMenu(tag);
        play(ui->answerWindow(QString::fromLatin1(window)));
        QTest::mouseClick(&Module1::Palette_Attributs->CDottedLine, Qt::LeftButton, {}, QPoint(x, 8));
        settle();
    }

    static std::vector<double> widths()
    {
        std::vector<double> list;
        for (int64_t i = 0; i <= Module1::Tab_LinesThickness.LastIndex(); ++i)
            list.push_back(Module1::Tab_LinesThickness(i));
        return list;
    }

    road::User user;
};

TEST_F(StyleWindows, TheLineWidthsEditedReachThePaletteAndOutliveARestart)
{
    ASSERT_EQ(widths(), (std::vector<double> { 0.25, 0.75, 1, 1.25, 2, 3, 4, 6, 8, 0 })) << "a first start";
    ui->answerWindow(QStringLiteral("DialogLineThickness"))
        .fill("EditField1(4)", "2.5")
        .check("RB_defaultSize(4)")
        .fill("EditField1(2)", "abc")
        .press("PushButton1");
    ASSERT_TRUE(choose("EditLinesthickness"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->requests().last().title, "Line's thickness...");
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(widths(), (std::vector<double> { 0.25, 0.75, 1, 1.25, 2.5, 3, 4, 6, 8, 0 }));
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DLSize, 2.5);
    const Attribut_Palette& palette = *Module1::Palette_Attributs;
    EXPECT_EQ(palette.PopupMenu1.RowText(4), "2.5");
    EXPECT_EQ(palette.PopupMenu1.SelectedRowIndex(), 4);
    EXPECT_EQ(palette.LSize, 2.5) << "new objects take the new default";

    stop();
    Module1::Tab_LinesThickness(4) = 7;
    start();
    EXPECT_EQ(widths(), (std::vector<double> { 0.25, 0.75, 1, 1.25, 2.5, 3, 4, 6, 8, 0 }));
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DLSize, 2.5);
}

TEST_F(StyleWindows, TheTextSizesEditedReachTheTextMenuAndTheTextPalette)
{
    ui->answerWindow(QStringLiteral("DialogLineThickness"))
        .fill("EditField1(0)", "10.6")
        .check("RB_defaultSize(0)")
        .press("PushButton1");
    ASSERT_TRUE(choose("EditTextSizes"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->requests().last().title, "Text sizes...");
    EXPECT_EQ(Module1::Tab_TextSizes(0), 11);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->s_DFSize, 11);
    const QMenu* sizes = App().Menus->Bar->Submenu(QStringLiteral("TextSize"));
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->actions().first()->text(), "11");
    EXPECT_EQ(Module1::Palette_Text->PopupMenu2.itemText(0), "11");
    EXPECT_EQ(Module1::Palette_Text->PopupMenu2.currentIndex(), 0);
}

// The line-width pop-up's last row asks for a width: one below 1 passes, and the selected line
// takes it.
TEST_F(StyleWindows, TheSizePromptGivesTheSelectionItsWidth)
{
    Objet_Line& line = selectedLine();
    ui->answerWindow(QStringLiteral("DialogFontSize")).fill("EditField1", "0.5").press("PushButton1");
    Module1::Palette_Attributs->PopupMenu1.setCurrentIndex(9);
    settle();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->requests().last().title, "Size");
    EXPECT_EQ(ui->beepCount(), 0);
    EXPECT_EQ(Module1::Tab_LinesThickness(9), 0.5);
    EXPECT_EQ(Module1::Palette_Attributs->PopupMenu1.RowText(9), "0.5...");
    EXPECT_EQ(line.Ep_Trait, 0.5);
}

TEST_F(StyleWindows, ArrowHeadsEditedFromTheMenuOutliveARestartAndTheEndHeadReachesALine)
{
    const TArrow* entry = Module1::Tab_Arrows(0).get();
    ui->answerWindow(QStringLiteral("DialogArrow"))
        .check("RB_triangle")
        .fill("dim1EditField", "12")
        .fill("dim2EditField", "6")
        .fill("angleEditField", "25")
        .fill("nombreEditField", "2")
        .fill("deltaEditField", "10")
        .check("CB_filled")
        .press("PushButton1")
        .press("PushButton3");
    ASSERT_TRUE(choose("EditArrow"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->requests().last().title, "Arrows...");
    ASSERT_EQ(Module1::Tab_Arrows(0).get(), entry);
    EXPECT_EQ(Module1::Tab_Arrows(0)->Fichier_Texte(), "6\t12\t6\t25\t1\t2\t10");

    stop();
    Module1::Tab_Arrows(0)->Type = 1;
    start();
    EXPECT_EQ(Module1::Tab_Arrows(0)->Fichier_Texte(), "6\t12\t6\t25\t1\t2\t10");

    // A selected line: the end arrow's "Edit..." row makes the palette's end head, and the line
    // takes it.
    Objet_Line& line = selectedLine();
    ASSERT_TRUE(Module1::Palette_Attributs->fl_ObjectWithArrow);
    pressSwatch(Module1::Palette_Attributs->CDottedLine.width() - 5, 16, "DialogArrow", [](vk::WindowScript& s) {
        s.check("RB_arrow")
            .fill("dim1EditField", "9")
            .fill("dim2EditField", "4")
            .fill("angleEditField", "20")
            .press("PushButton1");
    });
    EXPECT_EQ(ui->unansweredCount(), 0);
    ASSERT_TRUE(line.FlecheF);
    EXPECT_EQ(line.FlecheF->Type, 2);
    EXPECT_EQ(line.FlecheF->Longueur1, 9);
    EXPECT_EQ(line.FlecheF->Angle, 20);
    EXPECT_FALSE(line.FlecheD && line.FlecheD->Type > 0);
    EXPECT_EQ(Module1::Tab_Arrows(0)->Type, 6) << "the table is not the chooser's";
}

TEST_F(StyleWindows, TheCustomDashPatternReachesTheSelectedLine)
{
    Objet_Line& line = selectedLine();
    const int64_t undo = user.drawing().Array_UndoData.Count();
    pressSwatch(60, 10, "DialogOtherPointille", [](vk::WindowScript& s) {
        s.fill("mEditField(0)", "10")
            .fill("mEditField(1)", "5")
            .fill("mEditField(3)", "3")
            .fill("mEditField(4)", "2")
            .fill("mEditField(5)", "2")
            .press("PushButton1");
    });
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->requests().last().title, "Dashes...");
    EXPECT_TRUE(line.isPointille);
    ASSERT_TRUE(line.SPointille);
    EXPECT_EQ(line.SPointille->valeurs.Count(), 4);
    EXPECT_EQ(line.SPointille->valeurs(2), 2);
    EXPECT_EQ(user.drawing().Array_UndoData.Count(), undo + 1);

    // The next window starts from the palette's pattern: Cancel leaves the line as it is.
    pressSwatch(60, 10, "DialogOtherPointille",
        [](vk::WindowScript& s) { s.fill("mEditField(0)", "0").press("PushButton2"); });
    EXPECT_TRUE(line.isPointille);
    EXPECT_EQ(Module1::Palette_Attributs->DottedLine->valeurs.Count(), 4);
}

} // namespace
