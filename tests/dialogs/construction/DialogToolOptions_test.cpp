// The option windows of the cut-and-extend, parallel and regular-polygon tools and the list of
// constraint angles: what each opening shows, what OK writes and what Cancel leaves, played as a
// user plays them on the real windows.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_ConstraintAngles.h"
#include "common/Module1_Globals.h"
#include "dialogs/construction/DialOptionToolCutLines.h"
#include "dialogs/construction/DialogConstrainAngles.h"
#include "dialogs/construction/DialogParallelTool.h"
#include "dialogs/construction/DialogRegularPolygon.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Play = std::function<void(vk::WindowScript&)>;

// The windows are singletons that load the Module1 globals and the drawing's preferences when
// Instance() creates them. A test therefore sets its values before that call, and closes the
// window before it sets others to be loaded.
class ToolOptionWindowsTest : public vktest::ApplicationTest {
protected:
    ToolOptionWindowsTest()
    {
        Module1::Points_Par_Metre = 2834.6456692913384; // as the program's start sets it
        drawing->w_Data_Prefs->unite = -1; // pixels at scale 1: typed lengths are drawing units
        drawing->w_Data_Prefs->echelle = 1;
        Module1::Dessin_Courant = drawing;
    }
    ~ToolOptionWindowsTest() override
    {
        Module1::Points_Par_Metre = saved.pointsPerMetre;
        Module1::Mode_Coupe = saved.cutMode;
        Module1::Fl_CutLines_Second = saved.secondLine;
        Module1::Mode_Parallel = saved.parallelMode;
        Module1::Nb_Parallel1 = saved.nb1;
        Module1::Dist_Parallel1 = saved.dist1;
        Module1::Nb_Parallel2 = saved.nb2;
        Module1::Dist_Parallel2 = saved.dist2;
        Module1::Nb_Offset = saved.nbOffset;
        Module1::Valeur_Offset = saved.offset;
        Module1::Type_Offset = saved.offsetRule;
        Module1::Fl_Parallel_ActiveLayer = saved.activeLayer;
        Module1::Tab_ConstrainAngles = saved.angles;
        // Deletions posted with deleteLater wait for an event loop, and none runs between tests.
        // Naming the event type delivers them here, while the fixture's members are still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the openers do: take the window, show it, read IsOK and close it.
    template <class W> bool ask(const Play& play, const std::function<void(W&)>& before = {})
    {
        // The answers have to be queued before ShowModal, which does not return until the window
        // is dismissed. Asking for the object name creates the window if none is open, so its
        // controls are loaded here from the current globals; the next Instance() returns that same
        // window.
        play(scripted->answerWindow(W::Instance().objectName()));
        W& window = W::Instance();
        if (before)
            before(window);
        window.ShowModal();
        // Read before Close, which ends the instance: afterwards Existe() is false and the
        // reference must not be used.
        const bool ok = window.IsOK;
        window.Close();
        return ok;
    }

    // The default initializers read the globals before the constructor body runs. Restoring a
    // setting takes a field here and an assignment in the destructor, so a test that changes
    // another tool setting needs both.
    struct Saved {
        double pointsPerMetre = Module1::Points_Par_Metre;
        int64_t cutMode = Module1::Mode_Coupe;
        bool secondLine = Module1::Fl_CutLines_Second;
        int64_t parallelMode = Module1::Mode_Parallel;
        int64_t nb1 = Module1::Nb_Parallel1;
        double dist1 = Module1::Dist_Parallel1;
        int64_t nb2 = Module1::Nb_Parallel2;
        double dist2 = Module1::Dist_Parallel2;
        int64_t nbOffset = Module1::Nb_Offset;
        double offset = Module1::Valeur_Offset;
        int64_t offsetRule = Module1::Type_Offset;
        bool activeLayer = Module1::Fl_Parallel_ActiveLayer;
        vk::Array<double> angles = Module1::Tab_ConstrainAngles.Clone();
    } saved;
    vk::ScopedUi scripted;
    vktest::DrawingGlobals globals;
    vk::Ref<WDessin> drawing = vktest::newDrawing();
};

std::vector<double> angles()
{
    const vk::Array<double>& list = Module1::Tab_ConstrainAngles;
    return { list.begin(), list.end() };
}

// ---- Cut-and-extend options

TEST_F(ToolOptionWindowsTest, CutLinesOptionsShowTheSharedModeAndWriteItBackOnOk)
{
    const struct {
        const char* name;
        int64_t mode;
        bool second;
        Play play;
        int64_t expectedMode;
        bool expectedSecond;
    } cases[] = {
        { "as shown", 3, true, [](vk::WindowScript& s) { s.press("PushButton1"); }, 3, true },
        { "Extend and Cut, second line off", 3, true,
            [](vk::WindowScript& s) {
                s.check("RadioButton2").check("CheckBox1", false).press("PushButton1");
            },
            2, false },
        { "the fillet's mode shown", 1, false, [](vk::WindowScript& s) { s.key(Qt::Key_Return); }, 1, false },
        { "a damaged mode shows no choice, and OK stores 3", 0, false,
            [](vk::WindowScript& s) { s.press("PushButton1"); }, 3, false },
        { "Cancel", 2, true,
            [](vk::WindowScript& s) {
                s.check("RadioButton1").check("CheckBox1", false).press("PushButton2");
            },
            2, true },
        { "Escape", 2, true, [](vk::WindowScript& s) { s.check("RadioButton3").key(Qt::Key_Escape); }, 2,
            true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::Mode_Coupe = c.mode;
        Module1::Fl_CutLines_Second = c.second;
        DialOptionToolCutLines& w = DialOptionToolCutLines::Instance();
        // With mode 0 all three comparisons are false, so that row requires that no button be
        // checked; the same row then expects OK to store 3.
        EXPECT_EQ(w.RadioButton1.isChecked(), c.mode == 1);
        EXPECT_EQ(w.RadioButton2.isChecked(), c.mode == 2);
        EXPECT_EQ(w.RadioButton3.isChecked(), c.mode == 3);
        EXPECT_EQ(w.CheckBox1.isChecked(), c.second);
        ask<DialOptionToolCutLines>(c.play);
        EXPECT_EQ(Module1::Mode_Coupe, c.expectedMode);
        EXPECT_EQ(Module1::Fl_CutLines_Second, c.expectedSecond);
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
    EXPECT_FALSE(DialOptionToolCutLines::Existe());
}

// ---- Parallel tool options

TEST_F(ToolOptionWindowsTest, ParallelToolOptionsShowTheSettingsInTheDrawingsUnit)
{
    drawing->w_Data_Prefs->unite = 1000; // millimetres at 1:1
    drawing->w_Data_Prefs->nb_virgule = 4;
    Module1::Nb_Parallel1 = 1;
    Module1::Dist_Parallel1 = 50;
    Module1::Nb_Parallel2 = 1;
    Module1::Dist_Parallel2 = 30;
    Module1::Nb_Offset = 0;
    Module1::Valeur_Offset = 0;
    Module1::Type_Offset = 7; // a damaged preferences file
    Module1::Mode_Parallel = 1;
    DialogParallelTool& w = DialogParallelTool::Instance();
    EXPECT_EQ(w.windowTitle(), "Parallels...");
    EXPECT_EQ(w.size(), QSize(349, 281));
    EXPECT_EQ(w.TabPanel1.tabText(0), "Static mode");
    EXPECT_EQ(w.TabPanel1.tabText(1), "Dynamic mode");
    EXPECT_EQ(w.EditField1.text(), "1");
    EXPECT_EQ(w.EditField3.text(), "1");
    // 50 drawing units divided by 2834.6456692913384 per metre and multiplied by 1000 give 17.6389
    // mm at four decimals; in the same way 30 gives 10.5833.
    EXPECT_EQ(w.EditField2.text(), "17.6389");
    EXPECT_EQ(w.EditField4.text(), "10.5833");
    for (QLabel* unit : { &w.Label3, &w.Label6, &w.Label7 })
        EXPECT_EQ(unit->text(), "mm");
    // Both counts are 1, which ticks both sides. On OK an unticked side is stored as a count of 0,
    // as the next test shows.
    EXPECT_TRUE(w.CheckBox1.isChecked());
    EXPECT_TRUE(w.CheckBox2.isChecked());
    // The two zeros are shown differently: a count of 0 is written out, while an offset of 0
    // leaves its field empty.
    EXPECT_EQ(w.TextField1.text(), "0");
    EXPECT_EQ(w.TextField2.text(), "");
    EXPECT_TRUE(w.radioButton_offset(0).isChecked());
    // Nothing has been pressed yet, so the change from 7 to 0 comes from loading alone, and a
    // Cancel would not bring the 7 back.
    EXPECT_EQ(Module1::Type_Offset, 0) << "set right at the opening, whatever the user does next";
    EXPECT_EQ(w.TabPanel1.currentIndex(), 1);
    EXPECT_EQ(w.TextField1.selectedText(), "0");
    w.Close();
}

TEST_F(ToolOptionWindowsTest, ParallelToolOptionsOkWritesEverySettingCancelNone)
{
    // The rows below are positional, so these fields fix the meaning of their numbers: { 1, 50, 0,
    // 8, 1, 5, 1, 0 } is side one on at 50, side two off with 8 remembered, one offset of 5 under
    // rule 1, and the static mode.
    struct Settings {
        int64_t nb1;
        double dist1;
        int64_t nb2;
        double dist2;
        int64_t nbOffset;
        double offset;
        int64_t rule;
        int64_t mode;
    };
    // Mode 0 opens the static page, so a row for the dynamic page has to turn to it, and OK then
    // stores 1. The fixture's pixel unit lets 50 be shown and typed as 50, without conversion.
    const Settings start { 1, 50, 1, 30, 1, 5, 1, 0 };
    const struct {
        const char* name;
        Play play;
        int page; // the page the user brings up
        bool ok;
        Settings expected;
    } cases[] = {
        { "as shown", [](vk::WindowScript& s) { s.press("PushButton1"); }, 0, true, start },
        { "a ticked side with no spacing goes off",
            [](vk::WindowScript& s) { s.fill("EditField2", "").press("PushButton1"); }, 0, true,
            { 0, 0, 1, 30, 1, 5, 1, 0 } },
        { "counts cut, spacings positive",
            [](vk::WindowScript& s) {
                // The count is truncated, not rounded, so 2.9 gives 2 rather than 3. The spacing
                // loses its sign, so -15 is stored as 15.
                s.fill("EditField1", "2.9").fill("EditField4", "-15").press("PushButton1");
            },
            0, true, { 2, 50, 1, 15, 1, 5, 1, 0 } },
        { "an unticked side keeps its spacing",
            [](vk::WindowScript& s) {
                // Unticking sets the count to 0, but the typed 8 is still stored. An emptied
                // spacing on a ticked side works the other way round: it turns the side off and
                // stores 0 for both.
                s.check("CheckBox2", false).fill("EditField4", "8").press("PushButton1");
            },
            0, true, { 1, 50, 0, 8, 1, 5, 1, 0 } },
        { "a spacing typed as an expression counts",
            [](vk::WindowScript& s) { s.fill("EditField2", "(10)").press("PushButton1"); }, 0, true,
            { 1, 10, 1, 30, 1, 5, 1, 0 } },
        { "a negative count of offsets is 1, the dynamic page is the mode",
            [](vk::WindowScript& s) { s.fill("TextField1", "-4").press("PushButton1"); }, 1, true,
            { 1, 50, 1, 30, 1, 5, 1, 1 } },
        { "no count of offsets", [](vk::WindowScript& s) { s.fill("TextField1", "0").press("PushButton1"); },
            1, true, { 1, 50, 1, 30, 0, 5, 1, 1 } },
        { "a fixed offset without a value is interactive",
            [](vk::WindowScript& s) {
                s.check("radioButton_offset(2)").fill("TextField2", "").press("PushButton1");
            },
            1, true, { 1, 50, 1, 30, 1, 0, 0, 1 } },
        { "a negative offset keeps its sign",
            [](vk::WindowScript& s) { s.fill("TextField2", "-3").press("PushButton1"); }, 1, true,
            { 1, 50, 1, 30, 1, -3, 0, 1 } },
        { "Cancel",
            [](vk::WindowScript& s) {
                // The count, the rule and the page all differ from the start here, and Cancel has
                // to discard the page as well: the mode stays 0.
                s.fill("TextField1", "4").check("radioButton_offset(0)").press("PushButton2");
            },
            1, false, start },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::Nb_Parallel1 = start.nb1;
        Module1::Dist_Parallel1 = start.dist1;
        Module1::Nb_Parallel2 = start.nb2;
        Module1::Dist_Parallel2 = start.dist2;
        Module1::Nb_Offset = start.nbOffset;
        Module1::Valeur_Offset = start.offset;
        Module1::Type_Offset = start.rule;
        Module1::Mode_Parallel = start.mode;
        const int page = c.page;
        // The page is turned after loading and before the script plays, because the window takes
        // its first page from Mode_Parallel when it is created.
        EXPECT_EQ(ask<DialogParallelTool>(
                      c.play, [page](DialogParallelTool& w) { w.TabPanel1.setCurrentIndex(page); }),
            c.ok);
        EXPECT_EQ(Module1::Nb_Parallel1, c.expected.nb1);
        EXPECT_DOUBLE_EQ(Module1::Dist_Parallel1, c.expected.dist1);
        EXPECT_EQ(Module1::Nb_Parallel2, c.expected.nb2);
        EXPECT_DOUBLE_EQ(Module1::Dist_Parallel2, c.expected.dist2);
        EXPECT_EQ(Module1::Nb_Offset, c.expected.nbOffset);
        // Unlike a spacing, the offset keeps its sign: -3 is stored as -3. That row also expects
        // the rule to go from 1 to 0.
        EXPECT_DOUBLE_EQ(Module1::Valeur_Offset, c.expected.offset);
        EXPECT_EQ(Module1::Type_Offset, c.expected.rule);
        EXPECT_EQ(Module1::Mode_Parallel, c.expected.mode);
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// ---- Regular-polygon options

TEST_F(ToolOptionWindowsTest, RegularPolygonOptionsOpenWithTheDrawingsSettings)
{
    drawing->regPoly_nbSides = 6;
    drawing->regPoly_modeDrawing = 0;
    drawing->regPoly_XValue = 0;
    DialogRegularPolygon& w = DialogRegularPolygon::Instance();
    EXPECT_EQ(w.windowTitle(), "Regular polygon");
    EXPECT_EQ(w.EditField1.text(), "6");
    EXPECT_EQ(w.EditField1.selectedText(), "6");
    EXPECT_TRUE(w.RadioButton1.isChecked());
    EXPECT_FALSE(w.XValueText.isEnabled());
    EXPECT_EQ(w.XValueText.text(), "");
    // Without this Close the next Instance() would return the same window, still showing the
    // settings loaded above.
    w.Close();

    // A mode the window has no button for; a fixed size in millimetres.
    drawing->regPoly_modeDrawing = 7;
    drawing->regPoly_XValue = 2834.6456692913384 / 100; // 10 mm at 1:1
    drawing->w_Data_Prefs->unite = 1000;
    drawing->w_Data_Prefs->nb_virgule = 2;
    DialogRegularPolygon& odd = DialogRegularPolygon::Instance();
    EXPECT_FALSE(
        odd.RadioButton1.isChecked() || odd.RadioButton2.isChecked() || odd.RadioButton3.isChecked());
    // 28.346 drawing units times 1000 over 2834.6456692913384 is 10, written with the two decimals
    // set above. A size other than 0 is shown even though mode 7 leaves the field disabled.
    EXPECT_EQ(odd.XValueText.text(), "10.00");
    EXPECT_EQ(odd.Label4.text(), "mm");
    EXPECT_FALSE(odd.XValueText.isEnabled());
    odd.Close();
}

// The previews are light grey until a fixed size is chosen, then black with the chosen one framed
// thick; a click on a preview chooses what X measures only while a fixed size is chosen.
TEST_F(ToolOptionWindowsTest, RegularPolygonPreviewsChooseWhatTheFixedSizeMeasures)
{
    drawing->regPoly_modeDrawing = 0;
    drawing->regPoly_XType = 0;
    // The program's colours, as its start sets them, on a light desktop.
    const vktest::Kept startColours(Module1::Couleur_Noir, Module1::Couleur_Blanc, Module1::Couleur_GrisClair,
        Module1::Couleur_GrisFonce);
    Module1::Couleur_Noir = vk::Color::RGB(0, 0, 0);
    Module1::Couleur_Blanc = vk::Color::RGB(255, 255, 255);
    Module1::Couleur_GrisClair = vk::Color::RGB(187, 187, 187);
    Module1::Couleur_GrisFonce = vk::Color::RGB(87, 87, 87);
    DialogRegularPolygon& w = DialogRegularPolygon::Instance();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    const auto image
        = [](vk::Canvas& canvas) { return canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32); };
    const auto holds = [](const QImage& im, QRgb colour) {
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (im.pixel(x, y) == colour)
                    return true;
        return false;
    };
    // The previews are drawn in one colour: light grey until a fixed size is chosen, then black.
    const QRgb grey = qRgb(187, 187, 187);
    const QRgb ink = qRgb(0, 0, 0);
    EXPECT_TRUE(holds(image(w.Canvas1), grey));
    EXPECT_FALSE(holds(image(w.Canvas1), ink));

    QTest::mouseClick(&w.Canvas3, Qt::LeftButton, {}, QPoint(45, 60));
    EXPECT_EQ(w.lXType, 0) << "no fixed size: a click chooses nothing";

    // The chosen preview's frame is 4 pixels thick: its second column is drawn.
    w.RadioButton3.setChecked(true);
    EXPECT_TRUE(w.XValueText.isEnabled());
    EXPECT_TRUE(holds(image(w.Canvas1), ink));
    // This point is one pixel in from the left edge: a 4-pixel frame covers it, and the frame of a
    // preview that is not chosen leaves it clear. lXType is still 0, so the first preview is the
    // chosen one.
    EXPECT_EQ(image(w.Canvas1).pixel(1, 50), ink);
    EXPECT_NE(image(w.Canvas3).pixel(1, 50), ink);

    QTest::mouseClick(&w.Canvas3, Qt::LeftButton, {}, QPoint(45, 60));
    EXPECT_EQ(w.lXType, 2);
    EXPECT_EQ(image(w.Canvas3).pixel(1, 50), ink);
    EXPECT_NE(image(w.Canvas1).pixel(1, 50), ink);

    w.RadioButton2.setChecked(true);
    EXPECT_FALSE(w.XValueText.isEnabled());
    w.Close();
}

// ---- Constraint angles

TEST(ConstraintAngles, TheFieldsAreFoldedSortedAndFreeOfExactRepeats)
{
    const vk::Array<double> none;
    // Angles are folded into the range from 0 up to, but not including, 180: 225 and -135 both
    // become 45, -30 becomes 150, 180 and 360 become 0. An absent field or one that is not a
    // number counts as 0, so 30 and 60 alone give 0, 30, 60, while nine filled fields without a
    // zero can give 45 alone.
    const struct {
        QStringList fields;
        double unitsPerDegree;
        std::vector<double> expected;
    } cases[] = {
        { { "0", "45", "90", "135" }, 1, { 0, 45, 90, 135 } },
        { { "30", "60" }, 1, { 0, 30, 60 } },
        { {}, 1, { 0 } },
        { { "abc", "x" }, 1, { 0 } },
        { { "45", "225", "-135", "45", "45", "45", "45", "45", "45" }, 1, { 45 } },
        { { "180", "360", "-30", "179.5", "0", "0", "0", "0", "0" }, 1, { 0, 150, 179.5 } },
        { { "45", "45.000001", "0", "0", "0", "0", "0", "0", "0" }, 1, { 0, 45, 45.000001 } },
        { { "100", "250" }, 1.1111111111111112, { 0, 45, 90 } },
        // No unit: read as degrees rather than divided by 0; no number too big or not finite hangs.
        { { "30" }, 0, { 0, 30 } },
        { { "1e20", "1e400", "-1e-300" }, 1, { 0, 100 } },
    };
    for (const auto& c : cases) {
        // The fields are divided by the units per degree before folding: 250 / 1.1111 is 225,
        // hence 45. In the last row 1e20 leaves 100 after whole turns of 180, and both 1e400,
        // which is infinite as a double, and -1e-300, whose fold rounds up to 180, end as 0.
        const vk::Array<double> list = Module1::Lit_Angles_Contrainte(c.fields, c.unitsPerDegree, none);
        EXPECT_EQ(std::vector<double>(list.begin(), list.end()), c.expected)
            << c.fields.join(',').toStdString();
    }
    // Entries beyond the ninth, which only a preferences file can hold, are kept.
    const vk::Array<double> long_ { 0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 110 };
    // The nine fields stand for entries 0 to 8 of the old list; its entries 9 and 10, here 100 and
    // 110, are carried over from the third argument.
    const vk::Array<double> kept
        = Module1::Lit_Angles_Contrainte({ "0", "10", "20", "30", "40", "50", "60", "70", "80" }, 1, long_);
    EXPECT_EQ(std::vector<double>(kept.begin(), kept.end()),
        (std::vector<double> { 0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 110 }));
}

TEST_F(ToolOptionWindowsTest, ConstraintAnglesShowInTheDrawingsAngleUnit)
{
    Module1::Tab_ConstrainAngles = { 0, 45, 90, 135 };
    drawing->w_Data_Prefs->unite_Angle = 2;
    {
        DialogConstrainAngles& w = DialogConstrainAngles::Instance();
        EXPECT_EQ(w.windowTitle(), "Constraint angles...");
        EXPECT_EQ(w.GroupBox1.title(), "degrees");
        const char* shown[] = { "0", "45", "90", "135", "", "", "", "", "" };
        // Four angles fill the first four fields and the other five stay empty. Valid indexes are
        // 0 to 8, and 9 gives a null pointer.
        for (int64_t i = 0; i < 9; ++i)
            EXPECT_EQ(w.EditAngle(i)->text(), shown[i]) << i;
        EXPECT_EQ(w.EditAngle(9), nullptr);
        w.Close();
    }
    // The five empty fields read back as 0, which merges with the 0 already listed, so an
    // untouched OK returns the same four angles.
    EXPECT_TRUE(ask<DialogConstrainAngles>([](vk::WindowScript& s) { s.press("PushButton1"); }));
    EXPECT_EQ(angles(), (std::vector<double> { 0, 45, 90, 135 }));

    // Grades: 45, 90, 135 show as 50, 100, 150; 100 reads back as 90 and 250 as 45.
    drawing->w_Data_Prefs->unite_Angle = 3;
    Module1::Tab_ConstrainAngles = { 45, 90, 135 };
    {
        DialogConstrainAngles& w = DialogConstrainAngles::Instance();
        EXPECT_EQ(w.GroupBox1.title(), "grades");
        EXPECT_EQ(w.EditAngle(0)->text(), "50");
        EXPECT_EQ(w.EditAngle(1)->text(), "100");
        EXPECT_EQ(w.EditAngle(2)->text(), "150");
        w.Close();
    }
    // The 135 disappears because its field is emptied. That field and the six below it read as 0,
    // which puts a 0 into a list that had none, and sorting places the 90 typed first after the 45
    // typed second.
    EXPECT_TRUE(ask<DialogConstrainAngles>([](vk::WindowScript& s) {
        s.fill("EditAngle(0)", "100")
            .fill("EditAngle(1)", "250")
            .fill("EditAngle(2)", "")
            .press("PushButton1");
    }));
    EXPECT_EQ(angles(), (std::vector<double> { 0, 45, 90 }));

    // Cancel leaves the list; so does Escape.
    EXPECT_FALSE(ask<DialogConstrainAngles>(
        [](vk::WindowScript& s) { s.fill("EditAngle(0)", "12").press("PushButton2"); }));
    EXPECT_FALSE(ask<DialogConstrainAngles>(
        [](vk::WindowScript& s) { s.fill("EditAngle(0)", "12").key(Qt::Key_Escape); }));
    EXPECT_EQ(angles(), (std::vector<double> { 0, 45, 90 }));

    // More than nine entries: the first nine are shown, the rest kept.
    drawing->w_Data_Prefs->unite_Angle = 2;
    Module1::Tab_ConstrainAngles = { 0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 110 };
    // 100 and 110 have no field of their own; they survive a plain OK because the fields are
    // combined with the stored list.
    EXPECT_TRUE(ask<DialogConstrainAngles>([](vk::WindowScript& s) { s.press("PushButton1"); }));
    EXPECT_EQ(angles(), (std::vector<double> { 0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 110 }));
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

} // namespace
