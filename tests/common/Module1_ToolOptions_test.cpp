/*
 * Runs the tool dispatcher Do_Tool_Options and checks which option window it opens, what the
 * window starts with and where its answers go. A test stores a tool number in the shared palette
 * and calls the dispatcher, while callbacks registered with the scripted user fill in and confirm
 * the window. The outcome is then read from the Module1 globals, the current drawing and the beep
 * counter. Those globals are shared by the whole program, so the fixture sets them before each
 * test and puts them back afterwards.
 */
#include "common/Module1_ToolOptions.h"

#include "app/settings/Data_Cote.h"
#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "dialogs/pending/Windows_Pending_DimensionSettingsWindows.h"
#include "dialogs/pending/Windows_Pending_FilletChamferCutLinesWindows.h"
#include "dialogs/pending/Windows_Pending_ParallelPolygonNumberAngleWindows.h"
#include "dialogs/pending/Windows_Pending_SmallOptionWindows.h"
#include "drawing/WDessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ScriptedUi.h"
#include "support/StandInWitness.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using T = Tools_Palette;

// Builds of every option window, in one order.
std::array<int64_t, 10> ouvertures(const vktest::StandInWitness& w)
{
    // The position in this array is what the window column of the tool table refers to, so the
    // order here and that column must change together. The numbers are running totals, which is
    // why callers compare a reading before with one after.
    return { w.made<DialogPrefCotes>(), w.made<DialogConstrainAngles>(), w.made<DialOptionToolCutLines>(),
        w.made<DialogParallelTool>(), w.made<DialogPTTA>(), w.made<DialogRegularPolygon>(),
        w.made<DialogVectorize>(), w.made<DialOptionToolChanfrein>(), w.made<DialOptionToolConge>(),
        w.made<DialOptionToolScissor>() };
}
std::array<bool, 10> fenetresPresentes()
{
    // Keeps the order of ouvertures(), so that a position means the same window in both arrays.
    return { DialogPrefCotes::Existe(), DialogConstrainAngles::Existe(), DialOptionToolCutLines::Existe(),
        DialogParallelTool::Existe(), DialogPTTA::Existe(), DialogRegularPolygon::Existe(),
        DialogVectorize::Existe(), DialOptionToolChanfrein::Existe(), DialOptionToolConge::Existe(),
        DialOptionToolScissor::Existe() };
}

// A tools palette and a scripted user; the globals the dispatcher writes are put back afterwards.
class ToolOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dispatcher reads the selected tool from this palette, so it must exist before the
        // first dispatch. The two types start at 0, the state in which no type has been chosen
        // yet.
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Chanfrein_Type = 0;
        Module1::Conge_Type = 0;
        // Fixed because the polygon test computes its expected length with this same constant.
        Module1::Points_Par_Metre = 2834.6456692913384;
    }
    void TearDown() override
    {
        // The palette and the current drawing are cleared rather than restored; the other globals
        // return to the values held in the saved members.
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

    // The dispatcher takes no argument, so the tool number has to be in the palette before the
    // call. The dispatcher may also write that field, as when it falls back to the arrow, so tests
    // can read it again afterwards.
    void dispatch(int64_t tool)
    {
        Module1::Palette_Outils->Tool_Selected = tool;
        Module1::Do_Tool_Options();
    }

    // A front drawing in millimetres at 1:50.
    std::shared_ptr<WDessin> frontDrawing()
    {
        auto drawing = vktest::newDrawing();
        drawing->w_Data_Prefs->unite = 1000.0;
        drawing->w_Data_Prefs->echelle = 50.0;
        // These four values differ from the length, type and side count that the polygon tests
        // enter, so an unwanted or a missing write shows up.
        drawing->regPoly_nbSides = 6;
        drawing->regPoly_modeDrawing = 1;
        drawing->regPoly_XValue = 12.5;
        drawing->regPoly_XType = 2;
        Module1::Dessin_Courant = drawing;
        return drawing;
    }

    vktest::DrawingGlobals drawingGlobals;
    vk::ScopedUi ui;
    vktest::StandInWitness user; // plays the user in the option windows

private:
    // These initialisers run when the fixture is constructed, which GoogleTest does before calling
    // SetUp, so they hold the values from before SetUp overwrites them.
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
    // Several tools may share a window: the six dimension and measuring tools all lead to position
    // 0, for instance. A tool marked -1 must leave all ten counters alone.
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
        { T::Outil_Polygone_Regulier, 5 },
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
        // The counters keep growing from case to case, so each case needs its own starting point.
        const auto before = ouvertures(user);
        dispatch(c.tool);
        const auto after = ouvertures(user);
        // All ten positions are checked, not just the expected one. For Outil_Crayon the
        // difference must be 1 at position 6 and 0 at the nine others, which also catches a window
        // opened twice or a second window opened beside it.
        for (int w = 0; w < 10; ++w)
            EXPECT_EQ(after[w] - before[w], w == c.window ? 1 : 0) << "tool " << c.tool << ", window " << w;
        // The empty braces give ten false values, so a single window still existing after the
        // dispatch fails the case.
        EXPECT_EQ(fenetresPresentes(), (std::array<bool, 10> {})) << "tool " << c.tool << " left a window";
    }
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(ToolOptions, AWindowIsClosedEvenWhenTheUsersSessionFails)
{
    // The exception starts inside the user's session, while the window exists. It must reach the
    // caller of the dispatcher, and the window must be gone by then.
    user.answer<DialogVectorize>(
        [](DialogVectorize&) { throw vk::RuntimeException(QStringLiteral("failed")); });
    EXPECT_THROW(dispatch(T::Outil_Crayon), vk::RuntimeException);
    EXPECT_FALSE(DialogVectorize::Existe());
}

TEST_F(ToolOptions, DimensionToolsBringTheFrontDrawingForwardAndEditItsStyle)
{
    vk::Ref<Data_Cote> edited;
    // The callback runs at each opening and overwrites edited, so after the second dispatch it
    // holds the style of the second window.
    user.answer<DialogPrefCotes>([&edited](DialogPrefCotes& w) { edited = w.Cotes_Editees; });

    // SetUp and TearDown do not handle this global, so the test keeps the old style and puts it
    // back itself.
    const vk::Ref<Data_Cote> savedDefault = Module1::Gbl_Data_Cote;
    Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
    dispatch(T::Outil_Cote_Rayon);
    // Shows that the callback ran, since edited is null until a window has opened.
    EXPECT_TRUE(edited);
    EXPECT_EQ(edited, Module1::Gbl_Data_Cote) << "no drawing open: the default style";

    auto drawing = frontDrawing();
    // A style object of its own, distinct from the default one, so the comparison below tells
    // which of the two the window received.
    drawing->w_Data_Cote = vk::Ref<Data_Cote>::make();
    // The drawing has to start hidden, otherwise its visibility after the dispatch would prove
    // nothing.
    ASSERT_FALSE(drawing->isVisible());
    dispatch(T::Outil_Cote);
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_EQ(edited, drawing->w_Data_Cote);
    Module1::Gbl_Data_Cote = savedDefault;
}

TEST_F(ToolOptions, ConfirmedRegularPolygonOptionsGoIntoTheFrontDrawing)
{
    // The side count is cut to a whole number, so 7.9 gives 7, and a leading space is accepted. A
    // count below 3, an empty text or a word becomes 3 with one beep. Radio button n is stored as
    // mode n - 1.
    const struct {
        const char* sides;
        int radio; // 1, 2 or 3
        int64_t expectedSides;
        int64_t expectedMode;
        int64_t beeps;
    } cases[] = {
        { "7.9", 1, 7, 0, 0 },
        { "2", 2, 3, 1, 1 },
        { "", 3, 3, 2, 1 },
        { "six", 2, 3, 1, 1 },
        { "-4", 1, 3, 0, 1 },
        { " 12", 3, 12, 2, 0 },
    };
    // One drawing serves all the cases, so values stay in it from one case to the next; the
    // callback therefore sets every input each time.
    auto drawing = frontDrawing();
    for (const auto& c : cases) {
        user.answer<DialogRegularPolygon>([&c](DialogRegularPolygon& w) {
            w.EditField1.Text = QString::fromLatin1(c.sides);
            // All three buttons are written because the window opens with the button of the
            // drawing's current mode already set.
            w.RadioButton1.Value = c.radio == 1;
            w.RadioButton2.Value = c.radio == 2;
            w.RadioButton3.Value = c.radio == 3;
            // The text is read in the drawing's unit and scale: 100 / 1000 / 50 = 0.002 m, which
            // at 2834.6456692913384 points per metre is about 5.669.
            w.XValueText.Text = QStringLiteral("100");
            w.lXType = 1;
            // This flag is what confirms the window; without it the dispatcher drops all the
            // values entered above.
            w.fl_isOK = true;
        });
        // The beep counter is never reset between cases, so only the difference belongs to this
        // one.
        const int64_t beepsBefore = ui->beepCount();
        dispatch(T::Outil_Polygone_Regulier);
        EXPECT_EQ(drawing->regPoly_nbSides, c.expectedSides) << c.sides;
        EXPECT_EQ(drawing->regPoly_modeDrawing, c.expectedMode) << c.sides;
        EXPECT_EQ(drawing->regPoly_XType, 1);
        // 100 mm at 1:50 are 2 mm on the drawing.
        EXPECT_DOUBLE_EQ(drawing->regPoly_XValue, 0.002 * 2834.6456692913384) << c.sides;
        EXPECT_EQ(ui->beepCount() - beepsBefore, c.beeps) << c.sides;
    }
}

TEST_F(ToolOptions, CancelledRegularPolygonOptionsChangeNothing)
{
    auto drawing = frontDrawing();
    // The callback first checks what the window was filled with, then changes every input and
    // leaves fl_isOK alone, which counts as cancelling.
    user.answer<DialogRegularPolygon>([](DialogRegularPolygon& w) {
        EXPECT_EQ(w.EditField1.Text, QStringLiteral("6")) << "filled from the drawing";
        EXPECT_TRUE(w.RadioButton2.Value);
        // A confirmed 1 would be raised to 3 with a beep. The beep count of 0 below shows that a
        // cancelled text is not even checked.
        w.EditField1.Text = QStringLiteral("1");
        w.RadioButton2.Value = false;
        w.RadioButton3.Value = true;
        w.XValueText.Text = QStringLiteral("40");
        w.lXType = 0;
    });
    dispatch(T::Outil_Polygone_Regulier);
    EXPECT_EQ(drawing->regPoly_nbSides, 6);
    EXPECT_EQ(drawing->regPoly_modeDrawing, 1);
    // Exact equality is right here: the stored length must not go through a conversion to text and
    // back.
    EXPECT_EQ(drawing->regPoly_XValue, 12.5);
    EXPECT_EQ(drawing->regPoly_XType, 2);
    EXPECT_EQ(ui->beepCount(), 0);

    // Confirmed with no drawing open, the options have nowhere to go.
    Module1::Dessin_Courant = nullptr;
    // Only the confirmation is set, so the dispatcher gets as far as storing the options and finds
    // a null drawing. It must then neither throw nor beep.
    user.answer<DialogRegularPolygon>([](DialogRegularPolygon& w) { w.fl_isOK = true; });
    EXPECT_NO_THROW(dispatch(T::Outil_Polygone_Regulier));
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(ToolOptions, ThePencilTakesTheCheckBoxOnlyWhenConfirmed)
{
    Module1::Fl_Vectorize = false;
    bool confirm = false;
    // The box is flipped from whatever it opened with, and confirm is captured by reference, so
    // one callback serves three openings. Cancelled, the global stays false; confirmed, false
    // becomes true; confirmed again, true becomes false.
    user.answer<DialogVectorize>([&confirm](DialogVectorize& w) {
        w.CheckBox1.Value = !w.CheckBox1.Value;
        w.isOK = confirm;
    });
    dispatch(T::Outil_Crayon);
    EXPECT_FALSE(Module1::Fl_Vectorize) << "cancelled";
    confirm = true;
    dispatch(T::Outil_Crayon);
    EXPECT_TRUE(Module1::Fl_Vectorize);
    dispatch(T::Outil_Crayon);
    EXPECT_FALSE(Module1::Fl_Vectorize) << "the window opened ticked from the global, and was unticked";
}

// Chamfer and fillet share their rules; each case runs for both.
TEST_F(ToolOptions, ChamferAndFilletStartWithAMeasureTypeAndFallBackToTheArrowWithoutASize)
{
    // The pointers lead to the globals of the tool, so the same loop body can prepare and check
    // either one.
    struct Tool {
        int64_t number;
        int64_t* type;
        double* value;
    };
    const Tool tools[] = {
        { T::Outil_Chanfrein, &Module1::Chanfrein_Type, &Module1::Valeur_Chanfrein },
        { T::Outil_Conge, &Module1::Conge_Type, &Module1::Valeur_Conge },
    };
    // The confirmed columns are used only when confirm is true. A type of 0 becomes 1 before the
    // window opens and stays so even after a cancel. Only a size of exactly 0 sends the user back
    // to the arrow, confirmed or not; -5 keeps the tool.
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
        { "confirmed 0", 1, 50.0, true, 1, 0.0, 1, true },
        { "confirmed negative", 1, 50.0, true, 2, -5.0, 2, false },
        { "cancelled with a size of 0", 0, 0.0, false, 0, 0.0, 1, true },
    };
    for (const Tool& tool : tools) {
        for (const auto& c : cases) {
            *tool.type = c.typeBefore;
            *tool.value = c.valueBefore;
            // A new palette and a cursor other than 0 for each case, so that an arrow or a cursor
            // left by the previous case cannot pass for a fresh fallback.
            Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
            Module1::Curseur_Courant = 7;
            // The parameter is auto so that one lambda fits both window classes. It writes the
            // globals directly, which is where the dispatcher looks for the type and size
            // afterwards.
            auto answer = [&](auto& window) {
                (void)window;
                EXPECT_NE(*tool.type, 0) << c.what << ": the window opens with a type";
                if (c.confirm) {
                    *tool.type = c.typeConfirmed;
                    *tool.value = c.valueConfirmed;
                }
            };
            // Both windows get the answer although a dispatch opens just one of them. It is
            // registered again for each case because the lambda refers to that case's variables.
            user.answer<DialOptionToolChanfrein>(answer);
            user.answer<DialOptionToolConge>(answer);

            dispatch(tool.number);

            const std::string what = std::string(c.what) + ", tool " + std::to_string(tool.number);
            EXPECT_EQ(*tool.type, c.typeAfter) << what;
            EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, c.backToArrow ? T::Outil_Fleche : tool.number)
                << what;
            // The cursor goes to 0 together with the fallback to the arrow; otherwise the
            // dispatcher must leave it at 7.
            EXPECT_EQ(Module1::Curseur_Courant, c.backToArrow ? 0 : 7) << what;
        }
    }
}

} // namespace
