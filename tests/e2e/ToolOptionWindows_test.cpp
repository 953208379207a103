// The option windows of the construction tools in the running program: a double click on a tool's
// button in the tools palette opens its window, the user answers it, and the tool's settings
// change; the cut-and-extend settings outlive a restart through the preferences file.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/Module1_Globals.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/texts/Objet_String.h"
#include "palettes/tools/Tools_Palette.h"

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

namespace {

// The settings these windows edit live mostly in Module1 globals, which outlast a single test.
// Each test scripts its answer through `ui` first and then acts through `user`, because the window
// is answered while the double click is still being handled.
class ToolOptionWindows : public vktest::RunningProgram {
protected:
    // Puts the globals back so that one test's choices do not become the next one's starting
    // point; the cut-and-extend test, for one, asserts 3 and true before it does anything. A test
    // that changes another of these settings should have it restored here too.
    ~ToolOptionWindows() override
    {
        Module1::Mode_Coupe = 3;
        Module1::Fl_CutLines_Second = true;
        Module1::Mode_Parallel = 0;
        Module1::Type_Offset = 0;
        Module1::Nb_Offset = 1;
        Module1::TypePTTA = 1;
        Module1::TextSizePTTA = 12;
        Module1::LineSizePTTA = 0.25;
    }

    road::User user;
};

TEST_F(ToolOptionWindows, TheCutAndExtendChoicesAreKeptAcrossARestart)
{
    // The starting values must differ from the ones chosen below, or the later checks would pass
    // even if the window changed nothing.
    ASSERT_EQ(Module1::Mode_Coupe, 3) << "a first start";
    ASSERT_TRUE(Module1::Fl_CutLines_Second);
    ui->answerWindow(QStringLiteral("DialOptionToolCutLines"))
        .check(QStringLiteral("RadioButton2"))
        .check(QStringLiteral("CheckBox1"), false)
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Coupe_Lignes);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Module1::Mode_Coupe, 2);
    EXPECT_FALSE(Module1::Fl_CutLines_Second);

    // The order matters. The globals are overwritten only once the program has stopped, so the
    // stop cannot store these values, and before it starts again, so that 2 and false can only
    // come back from the preferences and not from memory.
    stop();
    Module1::Mode_Coupe = 3;
    Module1::Fl_CutLines_Second = true;
    start();
    EXPECT_EQ(Module1::Mode_Coupe, 2);
    EXPECT_FALSE(Module1::Fl_CutLines_Second);
    // The window shows them again: OK without a change writes them back as they were.
    ui->answerWindow(QStringLiteral("DialOptionToolCutLines")).press(QStringLiteral("PushButton1"));
    // Had the window opened on its defaults, this OK would have written 3 and true over the
    // restored choices.
    user.doubleClickTool(Tools_Palette::Outil_Coupe_Lignes);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Module1::Mode_Coupe, 2);
    EXPECT_FALSE(Module1::Fl_CutLines_Second);
}

TEST_F(ToolOptionWindows, TheParallelToolOpensOnThePageOfItsModeAndKeepsTheOneShownAtOk)
{
    // Static mode: the static page's counts and spacings.
    Module1::Mode_Parallel = 0;
    // No answer here switches the page, so the mode set just above decides which page opens, and
    // OK must leave it at 0.
    ui->answerWindow(QStringLiteral("DialogParallelTool"))
        .check(QStringLiteral("CheckBox1"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("3"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("12"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Paralleles);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Module1::Nb_Parallel1, 3);
    // Checked only as positive, so the test does not depend on how the typed 12 becomes the stored
    // distance.
    EXPECT_GT(Module1::Dist_Parallel1, 0.0);
    EXPECT_EQ(Module1::Mode_Parallel, 0);

    // Dynamic mode: the dynamic page's count, offset and rule.
    Module1::Mode_Parallel = 1;
    // The dynamic page has its own fields: TextField1 is the count and TextField2 the offset,
    // while the index of the radio button is the value stored in Type_Offset.
    ui->answerWindow(QStringLiteral("DialogParallelTool"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("2"))
        .fill(QStringLiteral("TextField2"), QStringLiteral("12"))
        .check(QStringLiteral("radioButton_offset(2)"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Paralleles);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Module1::Nb_Offset, 2);
    EXPECT_EQ(Module1::Type_Offset, 2);
    EXPECT_GT(Module1::Valeur_Offset, 0.0);
    EXPECT_EQ(Module1::Mode_Parallel, 1);
}

TEST_F(ToolOptionWindows, TheRegularPolygonsOptionsGoIntoTheFrontDrawing)
{
    WDessin& w = user.drawing();
    ui->answerWindow(QStringLiteral("DialogRegularPolygon"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("8"))
        .check(QStringLiteral("RadioButton2"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Polygone_Regulier);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(w.regPoly_nbSides, 8);
    // The second radio button is stored as 1 here, counted from zero, whereas in the
    // cut-and-extend window the second one gives 2.
    EXPECT_EQ(w.regPoly_modeDrawing, 1);

    // The tool then draws an octagon.
    user.chooseTool(Tools_Palette::Outil_Polygone_Regulier);
    const int64_t before = w.Dim_Liste;
    user.drag(QPoint(300, 300), QPoint(360, 300));
    ASSERT_EQ(w.Dim_Liste, before + 1);
    // The closed outline repeats its first point at the end, so 8 sides give 8 + 1 = 9 points.
    EXPECT_EQ(w.Liste_Objet(w.Dim_Liste)->LPointsX.Count(), 9) << "eight sides, closed";
}

TEST_F(ToolOptionWindows, TheConstrainedLineToolEditsTheConstraintAngles)
{
    ui->answerWindow(QStringLiteral("DialogConstrainAngles"))
        .fill(QStringLiteral("EditAngle(0)"), QStringLiteral("30"))
        .fill(QStringLiteral("EditAngle(1)"), QStringLiteral("-30"))
        .fill(QStringLiteral("EditAngle(2)"), QStringLiteral("210"))
        .fill(QStringLiteral("EditAngle(3)"), QStringLiteral("30"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Ligne_Contrainte);
    EXPECT_EQ(ui->unansweredCount(), 0);
    const vk::Array<double>& list = Module1::Tab_ConstrainAngles;
    // The typed 30, -30, 210 and 30 become 30, 150, 30 and 30. The repeated 30s collapse into one,
    // as do the zeros, and the list comes out in ascending order. Comparing whole vectors checks
    // the length and the order as well.
    EXPECT_EQ(std::vector<double>(list.begin(), list.end()), (std::vector<double> { 0.0, 30.0, 150.0 }))
        << "the empty fields read as 0; -30 folds to 150 and 210 to 30";
}

TEST_F(ToolOptionWindows, TheTextWithLineOptionsShapeTheNextTextWithLineAndOutliveARestart)
{
    // Type 2, size 24 and width 1.5 all differ from the 1, 12 and 0.25 that are put back before
    // the restart below.
    ui->answerWindow(QStringLiteral("DialogPTTA"))
        .check(QStringLiteral("RadioButton2"))
        .fill(QStringLiteral("PopupMenu4"), QStringLiteral("24"))
        .fill(QStringLiteral("EditField4"), QStringLiteral("1.5"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Texte_Ligne);
    EXPECT_EQ(ui->unansweredCount(), 0);

    // The next text with line: the leader with its shoulder as one line, and the text over the
    // shoulder.
    // The double click has made the tool current; the leader is drawn with a drag.
    Module1::Fl_ClicClic = false;
    WDessin& w = user.drawing();
    ASSERT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Texte_Ligne);
    const int64_t before = w.Dim_Liste;
    // The drag draws the slanted leader up to (340, 260); the click at the same height then ends a
    // horizontal shoulder at x = 400.
    user.drag(QPoint(300, 300), QPoint(340, 260));
    user.click(QPoint(400, 260));
    ASSERT_EQ(w.Dim_Liste, before + 2);
    const Objet_String* text = nullptr;
    int64_t lines = 0;
    // Liste_Objet counts from 1, so the new objects are at before + 1 and before + 2. The loop
    // does not depend on which of the two is the text.
    for (int64_t i = before + 1; i <= w.Dim_Liste; ++i) {
        if (const auto* t = dynamic_cast<const Objet_String*>(w.Liste_Objet(i).get()))
            text = t;
        else {
            EXPECT_EQ(w.Liste_Objet(i)->Ep_Trait, 1.5);
            ++lines;
        }
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(text->Ep_Trait, 24) << "the size of the text";
    // y grows downwards, so a smaller value than the shoulder's 260 lies higher.
    EXPECT_LT(text->LPointsY(0), 260) << "above the shoulder";

    // The settings are kept in the preferences; the window shows them again after a restart.
    const QString arrow = Module1::PTTA_Fleche->Fichier_Texte();
    stop();
    Module1::TypePTTA = 1;
    Module1::TextSizePTTA = 12;
    Module1::LineSizePTTA = 0.25;
    start();
    EXPECT_EQ(Module1::TypePTTA, 2);
    EXPECT_EQ(Module1::TextSizePTTA, 24);
    EXPECT_EQ(Module1::LineSizePTTA, 1.5);
    // Compared by its text form, so the check holds even if the restart builds another arrow
    // object.
    EXPECT_EQ(Module1::PTTA_Fleche->Fichier_Texte(), arrow);
    // OK without a change writes them back as they were.
    ui->answerWindow(QStringLiteral("DialogPTTA")).press(QStringLiteral("PushButton1"));
    // The centred variant of the tool opens the same window, so its OK writes the same three
    // settings.
    user.doubleClickTool(Tools_Palette::Outil_Texte_Ligne_Centre);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(Module1::TypePTTA, 2);
    EXPECT_EQ(Module1::TextSizePTTA, 24);
    EXPECT_EQ(Module1::LineSizePTTA, 1.5);
}

TEST_F(ToolOptionWindows, TheDimensionSettingsGoIntoTheFrontDrawingAndItsFile)
{
    WDessin& w = user.drawing();
    ui->answerWindow(QStringLiteral("DialogPrefCotes"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("9"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .press(QStringLiteral("BevelButtonStyle(0)"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Cote);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(w.w_Data_Cote->Cote_L1, 9);
    EXPECT_EQ(w.w_Data_Cote->Cote_Unite, 1000.0);
    // Button 0 of the style row stores 2: the index of the button is not the stored value.
    EXPECT_EQ(w.w_Data_Cote->Cote_Option1, 2);
    EXPECT_EQ(Module1::Gbl_Data_Cote->Cote_L1, 9) << "also the default of new drawings";

    QTemporaryDir folder;
    saveCloseAndReopen(folder.filePath(QStringLiteral("dimensions.vrkd")));
    // A fatal assertion inside the helper only leaves the helper, so the test has to stop here
    // itself before it reads a drawing that may not have been reopened.
    if (HasFatalFailure())
        return;
    // Fetched again from Dessin_Courant because `w` refers to the drawing that was closed.
    const Data_Cote& reopened = *Module1::Dessin_Courant->w_Data_Cote;
    EXPECT_EQ(reopened.Cote_L1, 9);
    EXPECT_EQ(reopened.Cote_Unite, 1000.0);
    EXPECT_EQ(reopened.Cote_Option1, 2);

    // The radius tool's window shows the reopened drawing's style and edits its own length.
    ui->answerWindow(QStringLiteral("DialogPrefCotes"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("31"))
        .press(QStringLiteral("PushButton1"));
    user.doubleClickTool(Tools_Palette::Outil_Cote_Rayon);
    EXPECT_EQ(ui->unansweredCount(), 0);
    // The same EditField1 edits Cote_L4 when the window is opened from the radius tool and Cote_L1
    // from the dimension tool, so 31 must land here while the 9 read from the file stays.
    EXPECT_EQ(Module1::Dessin_Courant->w_Data_Cote->Cote_L4, 31);
    EXPECT_EQ(Module1::Dessin_Courant->w_Data_Cote->Cote_L1, 9);
}

} // namespace
