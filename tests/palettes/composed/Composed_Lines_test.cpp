// The composed-line styles palette: rows as high as their models, the selection that chooses the
// composed-line tool, Delete, the fold to the strip of buttons, and the viewer's options kept on
// OK and dropped on Cancel.

#include "drawing/DrawingFixture.h"

#include "dialogs/composed/DialEditComposedLine.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/segments/Objet_Line.h"
#include "palettes/composed/Composed_Lines.h"
#include "platform/graphics/Canvas.h"

#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// A style whose model is one line from (0, -reach) to (10, reach), repeated.
vk::Ref<Objet_ComposedLine> style(double reach, double base = 10)
{
    auto s = vk::Ref<Objet_ComposedLine>::make();
    s->Constructor(nullptr);
    s->baseLength = base;
    auto line = vk::Ref<Objet_Line>::make();
    line->Constructor(nullptr);
    line->LPointsX = vk::Array<double> { 0, 10 };
    line->LPointsY = vk::Array<double> { -reach, reach };
    // Min_Max comes after both point arrays are filled, so that whatever it works out is taken
    // from the final points.
    line->Min_Max();
    // The two arrays run in parallel: the option at an index belongs to the object at the same
    // index. Option 2 is what the viewer shows as a ticked third column and an unticked second
    // one.
    s->listObjects.Append(line);
    s->optionObjects.Append(2);
    return s;
}

// The table of styles, the palette and the current drawing are globals, so the fixture keeps a
// clone of the table before a test changes it and puts it back afterwards.
class ComposedLinesPalette : public vktest::DrawingFixture {
protected:
    ComposedLinesPalette()
        : saved(Module1::Tab_ComposedLines.Clone())
    {
        Module1::Dessin_Courant = d;
    }
    // The palette is let go first, while the table it was built on is still there; the drawing is
    // cleared last. The base fixture's own teardown runs after this body.
    ~ComposedLinesPalette() override
    {
        Module1::Palette_ComposedLines = nullptr;
        Module1::Tab_ComposedLines = saved;
        Module1::Dessin_Courant = nullptr;
    }
    // The table must be filled before the palette is made, since the rows are expected to match it
    // straight afterwards. Each call replaces the global palette, so a reference from an earlier
    // call is not to be used again.
    Composed_Lines& make(const std::vector<double>& reaches)
    {
        Module1::Tab_ComposedLines = vk::Array<vk::Ref<Objet_ComposedLine>>();
        for (double r : reaches)
            Module1::Tab_ComposedLines.Append(style(r));
        Module1::Palette_ComposedLines = vk::Ref<Composed_Lines>::make();
        return *Module1::Palette_ComposedLines;
    }
    vk::Array<vk::Ref<Objet_ComposedLine>> saved;
};

TEST_F(ComposedLinesPalette, EachRowIsAsHighAsItsModel)
{
    // The heights fit twice the rounded-up reach plus one, with a floor of 40: 25.2 gives 2 * (26
    // + 1) = 54, 19 gives 2 * (19 + 1) = 40, 19.01 gives 42, and 1 or 3 stay at 40. The window
    // adds 46 above the rows and 4 below, so 40 + 42 + 40 gives 172.
    const struct {
        std::vector<double> reaches;
        std::vector<int> rows;
        int window;
    } cases[] = { { { 25.2 }, { 54 }, 104 }, { { 25.2, 25.2 }, { 54, 54 }, 158 }, { { 19 }, { 40 }, 90 },
        { { 19.01 }, { 42 }, 92 }, { { 1, 19.01, 3 }, { 40, 42, 40 }, 172 } };
    for (const auto& c : cases) {
        Composed_Lines& p = make(c.reaches);
        ASSERT_EQ(p.nbCLCanvas, static_cast<int64_t>(c.rows.size()));
        // The first row starts right under the 46-pixel strip of buttons and the rows follow one
        // another without a gap.
        int top = 46;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(p.CLCanvas(static_cast<int64_t>(i)).height(), c.rows[i]) << i;
            EXPECT_EQ(p.CLCanvas(static_cast<int64_t>(i)).y(), top) << i;
            top += c.rows[i];
        }
        EXPECT_EQ(p.height(), c.window);
        // Minimum and maximum equal to the height mean that the user cannot resize the window
        // vertically.
        EXPECT_EQ(p.minimumHeight(), c.window);
        EXPECT_EQ(p.maximumHeight(), c.window);
    }
}

TEST_F(ComposedLinesPalette, AClickChoosesTheToolAndDeleteRemovesTheStyle)
{
    Composed_Lines& p = make({ 1, 2, 3 });
    p.show();
    QTest::mouseClick(&p.CLCanvas(2), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(p.getSelectedCL(), 2);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, -10);
    EXPECT_TRUE(p.Button2().isEnabled());
    EXPECT_TRUE(p.Button3().isEnabled());

    // The reference is taken before the deletion, so the check below compares the object itself
    // and not just an equal style.
    auto second = Module1::Tab_ComposedLines(1);
    QTest::mouseClick(&p.CLCanvas(0), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&p.Button3(), Qt::LeftButton);
    ASSERT_EQ(Module1::Tab_ComposedLines.Count(), 2);
    EXPECT_EQ(Module1::Tab_ComposedLines(0), second) << "the later styles move up";
    EXPECT_EQ(p.getSelectedCL(), -1);
    EXPECT_EQ(p.nbCLCanvas, 2);
    EXPECT_FALSE(p.Button2().isEnabled());
    EXPECT_FALSE(p.Button3().isEnabled());

    // The last style cannot go: Delete stays disabled.
    QTest::mouseClick(&p.CLCanvas(0), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&p.Button3(), Qt::LeftButton);
    // Two styles were left, so the Delete just pressed still worked and left one. That one is
    // selected here to show that Button3 depends on the number of styles as well as on a
    // selection.
    QTest::mouseClick(&p.CLCanvas(0), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Module1::Tab_ComposedLines.Count(), 1);
    EXPECT_FALSE(p.Button3().isEnabled());

    // Another tool lets go of the style.
    Module1::Palette_Outils->DoSelectTools(2);
    EXPECT_EQ(p.getSelectedCL(), -1);
}

// With "Auto-retractable" the fold leaves the strip of buttons, 46 high; without it nothing
// changes. An empty table keeps one empty row.
TEST_F(ComposedLinesPalette, TheFoldLeavesTheStripOfButtons)
{
    Composed_Lines& p = make({ 25.2 });
    EXPECT_TRUE(p.TimerMinimize.isActive()) << "running from the palette's making";
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    p.TimerMinimize_Action();
    EXPECT_EQ(p.height(), 104);
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;
    p.TimerMinimize_Action();
    EXPECT_EQ(p.height(), Composed_Lines::Hauteur_Repliee);
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;

    Composed_Lines& empty = make({});
    EXPECT_EQ(empty.nbCLCanvas, 0);
    // With no style the window is as high as with one row of the smallest height: 46 + 40 + 4 =
    // 90.
    EXPECT_EQ(empty.height(), 90);
}

// The viewer works on a copy: OK puts that copy in the style's place with its widths to be
// worked out again, Cancel keeps the style as it was.
TEST_F(ComposedLinesPalette, TheViewersCopyReplacesTheStyleOnlyOnOk)
{
    Composed_Lines& p = make({ 1, 2 });
    p.setSelectedCL(1);
    const auto before = Module1::Tab_ComposedLines(1);
    // 7 is a marker: the original keeps it through Cancel, and the copy that OK puts in place must
    // show -1 instead.
    before->largDrawnCL = 7;
    // The answer is queued before the viewer opens, because the call that opens it returns only
    // once it has been answered. Button2 is Cancel and Button1 is OK.
    ui->answerWindow(QStringLiteral("DialEditComposedLine")).press(QStringLiteral("Button2"));
    p.Affich_DialEdit();
    EXPECT_EQ(Module1::Tab_ComposedLines(1), before);
    EXPECT_FALSE(p.fl_DialEditVisible);

    ui->answerWindow(QStringLiteral("DialEditComposedLine")).press(QStringLiteral("Button1"));
    p.Affich_DialEdit();
    const auto after = Module1::Tab_ComposedLines(1);
    // A different object with the same option and the same number of objects: the style was
    // replaced by a copy, not edited in place.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->optionObjects(0), 2);
    EXPECT_EQ(after->listObjects.Count(), 1);
    EXPECT_EQ(after->largDrawnCL, -1);
    EXPECT_EQ(after->largModelCL, -1);
    EXPECT_EQ(ui->unansweredCount(), 0);

    p.setSelectedCL(-1);
    // The beep counter runs on through the test, so only the difference is checked.
    const int beeps = ui->beepCount();
    p.Affich_DialEdit();
    EXPECT_EQ(ui->beepCount(), beeps + 1) << "no style selected";
}

class ComposedLineViewer : public vktest::DrawingFixture {
protected:
    ~ComposedLineViewer() override
    {
        // Existe is asked first so that a test which has already closed its viewer does not reach
        // for an instance here.
        if (DialEditComposedLine::Existe())
            DialEditComposedLine::Instance().Close();
    }
};

TEST_F(ComposedLineViewer, ItsWidthFollowsTheModelLength)
{
    // Canvas1 is the whole part of L and Canvas2 the whole part of 2.2 * L; the window is Canvas2
    // plus 132, but at least 330. For 123.7 that is 123, 272 and 404; for 60 it would be 264, so
    // 330 holds.
    const struct {
        double L;
        int canvas1, canvas2, window, b1, b2, b3;
        const char* label;
    } cases[] = { { 90, 90, 198, 330, 61, 195, 215, "90 pixels" },
        { 60, 60, 132, 330, 61, 195, 215, "60 pixels" }, { 90.5, 90, 199, 331, 55, 195, 215, "90.5 pixels" },
        { 100, 100, 220, 352, 66, 206, 225, "100 pixels" },
        { 123.7, 123, 272, 404, 92, 232, 248, "123.7 pixels" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.L);
        DialEditComposedLine& v = DialEditComposedLine::Instance();
        // The style is set before updateDial, which fills the canvases, label and list from it.
        v.lComposedLine = style(3, c.L);
        v.updateDial();
        EXPECT_EQ(v.Canvas1.width(), c.canvas1);
        EXPECT_EQ(v.Canvas2.width(), c.canvas2);
        EXPECT_EQ(v.width(), c.window);
        // In a window wider than 330, Button1 is at half the width less 110 and Button2 at half
        // the width plus 30: 404 gives 92 and 232. At 330 Button1 stays at 61. Button3 is 125
        // right of Canvas1's width, but not left of 215: 123 + 125 = 248.
        EXPECT_EQ(v.Button1.x(), c.b1);
        EXPECT_EQ(v.Button2.x(), c.b2);
        EXPECT_EQ(v.Button3.x(), c.b3);
        EXPECT_EQ(v.Label3.text().toStdString(), c.label);
        ASSERT_EQ(v.ListBox1.rowCount(), 1);
        EXPECT_EQ(v.ListBox1.item(0, 0)->text().toStdString(), "Line");
        EXPECT_EQ(v.ListBox1.item(0, 1)->checkState(), Qt::Unchecked);
        EXPECT_EQ(v.ListBox1.item(0, 2)->checkState(), Qt::Checked);
        // Each case closes its viewer, so that no case is measured on one still open from the case
        // before.
        v.Close();
    }
}

// A box toggled by the user changes the option of its row in the viewer's copy: "Adap." on a
// repeated object gives 3, both off 0; the type column changes nothing.
TEST_F(ComposedLineViewer, TheBoxesMakeTheOptionCode)
{
    DialEditComposedLine& v = DialEditComposedLine::Instance();
    v.lComposedLine = style(3, 90);
    v.lComposedLine->optionObjects(0) = 7;
    v.updateDial();
    EXPECT_EQ(v.ListBox1.item(0, 1)->checkState(), Qt::Unchecked) << "a code out of range shows no box";
    EXPECT_EQ(v.ListBox1.item(0, 2)->checkState(), Qt::Unchecked);
    // Ticking one box works the code out again from both, so the 7 is replaced, not added to. The
    // codes checked here fit 2 for this column plus 1 for the column before it.
    v.ListBox1.item(0, 2)->setCheckState(Qt::Checked);
    EXPECT_EQ(v.lComposedLine->optionObjects(0), 2);
    v.ListBox1.item(0, 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(v.lComposedLine->optionObjects(0), 3);
    v.ListBox1.item(0, 1)->setCheckState(Qt::Unchecked);
    v.ListBox1.item(0, 2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(v.lComposedLine->optionObjects(0), 0);
    // A change of text also makes a Qt table item report a change, so the handler has to tell the
    // type column from the two columns of boxes.
    v.ListBox1.item(0, 0)->setText(QStringLiteral("x"));
    EXPECT_EQ(v.lComposedLine->optionObjects(0), 0);
}

} // namespace
