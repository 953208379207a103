/*
 * Drives the tool options dispatcher through a scripted user and checks which option window opens
 * for a tool, that it is gone afterwards, and what it writes. A test queues the user's answers
 * first, then calls dispatch(), which selects the tool in the palette and runs the dispatcher; the
 * results are read from the Module1 globals or from the front drawing. Answers must be queued
 * before the dispatch, because the window opens and closes inside that call. The fixture holds the
 * globals' earlier values and restores them, since they are shared by the whole process.
 */
#include "palettes/tools/Module1_ToolOptions.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/construction/DialOptionToolChanfrein.h"
#include "dialogs/construction/DialOptionToolConge.h"
#include "dialogs/construction/DialOptionToolCutLines.h"
#include "dialogs/construction/DialogConstrainAngles.h"
#include "dialogs/construction/DialogParallelTool.h"
#include "dialogs/construction/DialogRegularPolygon.h"
#include "dialogs/dimensions/DialogPTTA.h"
#include "dialogs/dimensions/DialogPrefCotes.h"
#include "dialogs/options/DialOptionToolScissor.h"
#include "dialogs/options/DialogVectorize.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ScriptedUi.h"
#include "support/GlobalsAsFound.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using T = Tools_Palette;

// How many times the built window of that name was shown.
int64_t shown(const vk::ScriptedUi& ui, const char* name)
{
    // The request log keeps growing for as long as the scripted user lives, so this is a running
    // total; callers compare two readings to learn what one dispatch opened.
    return std::count_if(
        ui.requests().begin(), ui.requests().end(), [name](const vk::ScriptedUi::Request& r) {
            // The kind is checked as well as the name, so requests of other kinds, such as
            // messages, are not counted.
            return r.kind == vk::ScriptedUi::Kind::Window && r.window == QLatin1String(name);
        });
}

// Openings of every option window, in one order, as the user sees them.
std::array<int64_t, 10> ouvertures(const vk::ScriptedUi& ui)
{
    // The order is a contract: the window numbers in the first test's table are positions in this
    // array, so 4 means DialogPTTA. A new window goes at the end, with both array sizes and the
    // loop bound of 10 raised together.
    return { shown(ui, "DialogPrefCotes"), shown(ui, "DialogConstrainAngles"),
        shown(ui, "DialOptionToolCutLines"), shown(ui, "DialogParallelTool"), shown(ui, "DialogPTTA"),
        shown(ui, "DialogRegularPolygon"), shown(ui, "DialogVectorize"), shown(ui, "DialOptionToolChanfrein"),
        shown(ui, "DialOptionToolConge"), shown(ui, "DialOptionToolScissor") };
}
// Tells which option windows exist at this moment, whether or not they are visible, in the order
// of ouvertures().
std::array<bool, 10> fenetresPresentes()
{
    return { DialogPrefCotes::Existe(), DialogConstrainAngles::Existe(), DialOptionToolCutLines::Existe(),
        DialogParallelTool::Existe(), DialogPTTA::Existe(), DialogRegularPolygon::Existe(),
        DialogVectorize::Existe(), DialOptionToolChanfrein::Existe(), DialOptionToolConge::Existe(),
        DialOptionToolScissor::Existe() };
}

// A tools palette and a scripted user; the globals the dispatcher writes are put back afterwards.
class ToolOptions : public ::testing::Test {
protected:
    // Holds the cutting mode on its own, which is why TearDown has no line for it.
    vktest::Kept cutMode { Module1::Mode_Coupe };
    void SetUp() override
    {
        // dispatch() writes the tool number through this pointer, so a palette has to exist before
        // any test body runs.
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        // The windows show lengths and angles in the defaults' units while no drawing is open.
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
        // With type 0 no measure type has been chosen yet; the chamfer and fillet test expects the
        // first opening to turn it into 1.
        Module1::Chanfrein_Type = 0;
        Module1::Conge_Type = 0;
        Module1::Points_Par_Metre = 2834.6456692913384;
        // The chamfer and fillet windows show and read lengths in the default settings' unit.
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the palette and the drawing
        // are let go while the scripted user is still installed.
        Module1::Palette_Outils.reset();
        Module1::Dessin_Courant = nullptr;
        Module1::Chanfrein_Type = savedChamferType;
        Module1::Valeur_Chanfrein = savedChamfer;
        Module1::Conge_Type = savedFilletType;
        Module1::Valeur_Conge = savedFillet;
        Module1::Fl_Vectorize = savedVectorize;
        Module1::Curseur_Courant = savedCursor;
        Module1::Points_Par_Metre = savedPointsPerMetre;
    }

    // The dispatcher takes no argument: it learns the tool from the palette's selection, which
    // therefore has to be set first. It may also change that selection, as the chamfer and fillet
    // test checks.
    void dispatch(int64_t tool)
    {
        Module1::Palette_Outils->Tool_Selected = tool;
        Module1::Do_Tool_Options();
    }

    // A front drawing in millimetres at 1:50.
    std::shared_ptr<WDessin> frontDrawing()
    {
        auto drawing = vktest::newDrawing();
        // With these two settings a typed length is divided by 1000 and then by 50: 100 becomes
        // 0.1 m, then 0.002 m on paper, about 5.67 points.
        drawing->w_Data_Prefs->unite = 1000.0;
        drawing->w_Data_Prefs->echelle = 50.0;
        // These four values are the baseline of the cancel test. The 6 sides and the size of 12.5
        // differ from everything the tests type, so an unwanted write shows.
        drawing->regPoly_nbSides = 6;
        drawing->regPoly_modeDrawing = 1;
        drawing->regPoly_XValue = 12.5;
        drawing->regPoly_XType = 2;
        Module1::Dessin_Courant = drawing;
        return drawing;
    }

    vktest::DrawingGlobals drawingGlobals;
    vk::ScopedUi ui;

private:
    // These initialisers run when the fixture is constructed, before SetUp, so they catch the
    // values from before SetUp overwrites them. Moving the reads into SetUp after its assignments
    // would restore the test's own values instead.
    const int64_t savedChamferType = Module1::Chanfrein_Type;
    const double savedChamfer = Module1::Valeur_Chanfrein;
    const int64_t savedFilletType = Module1::Conge_Type;
    const double savedFillet = Module1::Valeur_Conge;
    const bool savedVectorize = Module1::Fl_Vectorize;
    const int64_t savedCursor = Module1::Curseur_Courant;
    const double savedPointsPerMetre = Module1::Points_Par_Metre;
};

TEST_F(ToolOptions, EachToolOpensItsOwnWindowOnceAndClosesIt)
{
    // No row expects window 5, the regular polygon's, since it needs a drawing and none is open
    // here; the polygon tests further down open it.
    const struct {
        int64_t tool;
        int window; // position in ouvertures(); -1 none
    } cases[] = {
        { T::Outil_Cote, 0 },
        { T::Outil_Cote_Multiple, 0 },
        { T::Outil_Cote_Angulaire, 0 },
        { T::Outil_Mesure, 0 },
        { T::Outil_Cote_Rayon, 0 },
        { T::Outil_Cote_Diametre, 0 },
        { T::Outil_Ligne_Contrainte, 1 },
        { T::Outil_Ligne_Contrainte_Centre, 1 },
        { T::Outil_Coupe_Lignes, 2 },
        { T::Outil_Paralleles, 3 },
        { T::Outil_Texte_Ligne, 4 },
        { T::Outil_Texte_Ligne_Centre, 4 },
        { T::Outil_Polygone_Regulier, -1 }, // no drawing open: no options to show
        { T::Outil_Crayon, 6 },
        { T::Outil_Chanfrein, 7 },
        { T::Outil_Conge, 8 },
        { T::Outil_Ciseaux, 9 },
        // Tools without options: the arrow, a line, the lasso, the text tool, the zoom.
        { T::Outil_Fleche, -1 },
        { 1, -1 },
        { T::Outil_Lasso, -1 },
        { 15, -1 },
        { 17, -1 },
        { 39, -1 },
    };
    for (const auto& c : cases) {
        const auto before = ouvertures(ui.ui());
        dispatch(c.tool);
        const auto after = ouvertures(ui.ui());
        // All ten windows are compared, not just the expected one, so a tool that opens a second
        // window fails too. With -1 no index matches and every difference must be 0.
        for (int w = 0; w < 10; ++w)
            EXPECT_EQ(after[w] - before[w], w == c.window ? 1 : 0) << "tool " << c.tool << ", window " << w;
        // The empty braces give ten times false: whatever the dispatch opened must be gone again
        // before the next tool is tried.
        EXPECT_EQ(fenetresPresentes(), (std::array<bool, 10> {})) << "tool " << c.tool << " left a window";
    }
    // The polygon tool without a drawing is covered by this too: it is passed over silently,
    // without a beep.
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(ToolOptions, AWindowIsClosedEvenWhenTheUsersSessionFails)
{
    // The window's modal run fails.
    struct FailingUi : vk::ScriptedUi {
        // Throwing from the modal run leaves the dispatcher by an exception while its window
        // exists, so only clean-up that runs during unwinding can remove the window.
        int runModal(QDialog&) override { throw vk::RuntimeException(QStringLiteral("failed")); }
    };
    // The fixture's scripted user is kept here and handed back below. EXPECT_THROW records a wrong
    // outcome and carries on, so the hand-back is reached even when the expectation fails.
    std::unique_ptr<vk::Ui> previous = vk::setUi(std::make_unique<FailingUi>());
    EXPECT_THROW(dispatch(T::Outil_Texte_Ligne), vk::RuntimeException);
    vk::setUi(std::move(previous));
    EXPECT_FALSE(DialogPTTA::Existe());
}

TEST_F(ToolOptions, DimensionToolsBringTheFrontDrawingForwardAndEditItsStyle)
{
    // No drawing open: the window shows the default style, and OK changes it.
    Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
    Module1::Gbl_Data_Cote->Cote_L4 = 33;
    ui->answerWindow(QStringLiteral("DialogPrefCotes"))
        .fill(QStringLiteral("EditField4"), QStringLiteral("1.5"))
        .press(QStringLiteral("PushButton1"));
    // The only edit is the thickness in EditField4. The 33 has to come through the OK unchanged.
    dispatch(T::Outil_Cote_Rayon);
    EXPECT_EQ(Module1::Gbl_Data_Cote->Cote_LineSize, 1.5);
    EXPECT_EQ(Module1::Gbl_Data_Cote->Cote_L4, 33) << "shown in the length field of the radius tool";

    // A drawing open: its own style is shown; OK makes the edited style the default one and the
    // drawing's.
    auto drawing = frontDrawing();
    drawing->w_Data_Cote = vk::Ref<Data_Cote>::make();
    // Only the drawing's style gets the 9, so finding it in the default style afterwards means it
    // travelled through the window.
    drawing->w_Data_Cote->Cote_L1 = 9;
    // The drawing must start hidden, or its being visible after the dispatch would prove nothing.
    ASSERT_FALSE(drawing->isVisible());
    ui->answerWindow(QStringLiteral("DialogPrefCotes"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("21"))
        .press(QStringLiteral("PushButton1"));
    dispatch(T::Outil_Cote);
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_EQ(Module1::Gbl_Data_Cote->Cote_L1, 9) << "the drawing's style was shown";
    EXPECT_EQ(Module1::Gbl_Data_Cote->Cote_L2, 21);
    EXPECT_EQ(drawing->w_Data_Cote->Cote_L2, 21);
    // The default style's thickness is 1.5 since the first half of the test. Had the window shown
    // that style, OK would have put 1.5 here instead of the 0.25 of the drawing's new style.
    EXPECT_EQ(drawing->w_Data_Cote->Cote_LineSize, 0.25) << "the drawing's thickness was shown and kept";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(ToolOptions, ConfirmedRegularPolygonOptionsGoIntoTheFrontDrawing)
{
    // The number of sides is cut to a whole number and kept between 3 and 1,000,000, with one beep
    // when it had to be corrected. So "7.9" gives 7 silently, "12abc" gives its leading 12
    // silently, and "2", an empty text and "six" give 3 with a beep. Radio button n stands for
    // mode n - 1.
    const struct {
        const char* sides;
        const char* radio;
        int64_t expectedSides;
        int64_t expectedMode;
        int64_t beeps;
    } cases[] = {
        { "7.9", "RadioButton1", 7, 0, 0 },
        { "2", "RadioButton2", 3, 1, 1 },
        { "", "RadioButton3", 3, 2, 1 },
        { "six", "RadioButton2", 3, 1, 1 },
        { "-4", "RadioButton1", 3, 0, 1 },
        { "12abc", "RadioButton3", 12, 2, 0 },
        { "5000000", "RadioButton1", 1'000'000, 0, 1 },
    };
    auto drawing = frontDrawing();
    for (const auto& c : cases) {
        // The size is typed while it is enabled, and still read when another mode is chosen.
        ui->answerWindow(QStringLiteral("DialogRegularPolygon"))
            .fill(QStringLiteral("EditField1"), QString::fromLatin1(c.sides))
            .check(QStringLiteral("RadioButton3"))
            .fill(QStringLiteral("XValueText"), QStringLiteral("100"))
            .check(QString::fromLatin1(c.radio))
            .press(QStringLiteral("PushButton1"));
        // The beep count runs on over all the cases, so each case is judged by the difference.
        const int64_t beepsBefore = ui->beepCount();
        dispatch(T::Outil_Polygone_Regulier);
        EXPECT_EQ(drawing->regPoly_nbSides, c.expectedSides) << c.sides;
        EXPECT_EQ(drawing->regPoly_modeDrawing, c.expectedMode) << c.sides;
        EXPECT_EQ(drawing->regPoly_XType, 2) << "no preview clicked";
        // 100 mm at 1:50 are 2 mm on the drawing.
        EXPECT_DOUBLE_EQ(drawing->regPoly_XValue, 0.002 * 2834.6456692913384) << c.sides;
        EXPECT_EQ(ui->beepCount() - beepsBefore, c.beeps) << c.sides;
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(ToolOptions, CancelledRegularPolygonOptionsChangeNothing)
{
    auto drawing = frontDrawing();
    // One side is below the minimum of 3 and the size differs from the drawing's. Cancelling must
    // neither store them nor beep, which shows that the correction belongs to OK.
    ui->answerWindow(QStringLiteral("DialogRegularPolygon"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
        .check(QStringLiteral("RadioButton3"))
        .fill(QStringLiteral("XValueText"), QStringLiteral("40"))
        .press(QStringLiteral("PushButton2"));
    dispatch(T::Outil_Polygone_Regulier);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(drawing->regPoly_nbSides, 6);
    EXPECT_EQ(drawing->regPoly_modeDrawing, 1);
    EXPECT_EQ(drawing->regPoly_XValue, 12.5);
    EXPECT_EQ(drawing->regPoly_XType, 2);
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(ToolOptions, ThePencilTakesTheCheckBoxOnlyWhenConfirmed)
{
    Module1::Fl_Vectorize = false;
    // In this window PushButton1 cancels and PushButton2 confirms, the reverse of the polygon and
    // scissors windows. Return confirms and Escape cancels.
    ui->answerWindow(QStringLiteral("DialogVectorize"))
        .check(QStringLiteral("CheckBox1"))
        .press(QStringLiteral("PushButton1"));
    dispatch(T::Outil_Crayon);
    EXPECT_FALSE(Module1::Fl_Vectorize) << "cancelled";
    ui->answerWindow(QStringLiteral("DialogVectorize"))
        .check(QStringLiteral("CheckBox1"))
        .key(Qt::Key_Escape);
    dispatch(T::Outil_Crayon);
    EXPECT_FALSE(Module1::Fl_Vectorize) << "escaped";
    ui->answerWindow(QStringLiteral("DialogVectorize"))
        .check(QStringLiteral("CheckBox1"))
        .press(QStringLiteral("PushButton2"));
    dispatch(T::Outil_Crayon);
    EXPECT_TRUE(Module1::Fl_Vectorize);
    ui->answerWindow(QStringLiteral("DialogVectorize"))
        .check(QStringLiteral("CheckBox1"), false)
        .key(Qt::Key_Return);
    dispatch(T::Outil_Crayon);
    EXPECT_FALSE(Module1::Fl_Vectorize) << "the window opened ticked from the global, and was unticked";
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_FALSE(DialogVectorize::Existe());
}

TEST_F(ToolOptions, TheScissorsWindowWritesItsOptionOnlyOnOK)
{
    // The fixture does not hold this option, so the test saves it and puts it back itself.
    const bool saved = Module1::Fl_Scissor_Cut2;
    Module1::Fl_Scissor_Cut2 = true;
    ui->answerWindow(QStringLiteral("DialOptionToolScissor"))
        .check(QStringLiteral("CheckBox1"), false)
        .press(QStringLiteral("PushButton2"));
    dispatch(T::Outil_Ciseaux);
    EXPECT_TRUE(Module1::Fl_Scissor_Cut2) << "cancelled";
    ui->answerWindow(QStringLiteral("DialOptionToolScissor"))
        .check(QStringLiteral("CheckBox1"), false)
        .key(Qt::Key_Return);
    dispatch(T::Outil_Ciseaux);
    EXPECT_FALSE(Module1::Fl_Scissor_Cut2);
    // The next opening shows the option as it is now.
    EXPECT_FALSE(DialOptionToolScissor::Instance().CheckBox1.isChecked());
    // This window was reached outside a dispatch, so nothing else closes it; left alone it would
    // still exist for the tests that follow.
    DialOptionToolScissor::Instance().Close();
    EXPECT_EQ(ui->unansweredCount(), 0);
    Module1::Fl_Scissor_Cut2 = saved;
}

// Chamfer and fillet share their rules; each case runs for both.
TEST_F(ToolOptions, ChamferAndFilletStartWithAMeasureTypeAndFallBackToTheArrowWithoutASize)
{
    // Pointing at the globals lets one loop body set and check either tool's type and size.
    struct Tool {
        int64_t number;
        int64_t* type;
        double* value;
    };
    const Tool tools[] = {
        { T::Outil_Chanfrein, &Module1::Chanfrein_Type, &Module1::Valeur_Chanfrein },
        { T::Outil_Conge, &Module1::Conge_Type, &Module1::Valeur_Conge },
    };
    // The type before, the size before and the user's answer lead to the type and tool after. Type
    // 0 becomes 1 even on Cancel. Only a size left at 0 selects the arrow: cancelling with 50
    // keeps the tool, and so does confirming -5, which also sets type 2.
    const struct {
        const char* what;
        int64_t typeBefore;
        double valueBefore;
        bool confirm;
        int64_t typeConfirmed;
        double valueConfirmed;
        int64_t typeAfter;
        bool backToArrow;
    } cases[] = {
        { "first opening, cancelled", 0, 50.0, false, 0, 0.0, 1, false },
        // An OK with 0 is refused in the window (a message says why); Cancel then keeps the size.
        { "confirmed 0, refused, then cancelled", 1, 50.0, true, 1, 0.0, 1, false },
        { "confirmed negative", 1, 50.0, true, 2, -5.0, 2, false },
        { "cancelled with a size of 0", 0, 0.0, false, 0, 0.0, 1, true },
    };
    for (const Tool& tool : tools) {
        for (const auto& c : cases) {
            *tool.type = c.typeBefore;
            *tool.value = c.valueBefore;
            Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
            // 7 is a marker: it must survive while the tool is kept, and becomes 0 when the
            // dispatcher falls back to the arrow.
            Module1::Curseur_Courant = 7;
            // The script is held by reference because its steps depend on the case and are added
            // below, all before the dispatch.
            vk::WindowScript& script = ui->answerWindow(tool.number == T::Outil_Chanfrein
                    ? QStringLiteral("DialOptionToolChanfrein")
                    : QStringLiteral("DialOptionToolConge"));
            if (c.confirm) {
                // Type 1 goes with RadioButton4 and EditField1, type 2 with RadioButton5 and
                // EditField2. The radio button is checked before its field is filled.
                const bool first = c.typeConfirmed == 1;
                script.check(first ? QStringLiteral("RadioButton4") : QStringLiteral("RadioButton5"))
                    .fill(first ? QStringLiteral("EditField1") : QStringLiteral("EditField2"),
                        QString::number(c.valueConfirmed))
                    .press(QStringLiteral("PushButton1"));
                // The refusal message needs an answer of its own, and the window is still open
                // behind it, so the script has to go on and press Cancel.
                if (c.valueConfirmed == 0) {
                    ui->answerMessage(vk::MessageButton::Action);
                    script.press(QStringLiteral("PushButton2"));
                }
            } else {
                script.press(QStringLiteral("PushButton2"));
            }

            dispatch(tool.number);

            const std::string what = std::string(c.what) + ", tool " + std::to_string(tool.number);
            EXPECT_EQ(*tool.type, c.typeAfter) << what;
            EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, c.backToArrow ? T::Outil_Fleche : tool.number)
                << what;
            EXPECT_EQ(Module1::Curseur_Courant, c.backToArrow ? 0 : 7) << what;
        }
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
