// The drawing surface's mouse, driven by QTest events on a real window: the press that opens a
// gesture and hands it to the tool, click-and-click sequences fed by the pointer moves, the
// presses a pending command or an open sequence takes, the release, the double click, the
// pointer leaving the surface and the paste-special frame following the pointer.

#include "drawing/WindowEvents_TestSupport.h"

#include "dialogs/transform/DialogMove.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "model/texts/Objet_String.h"
#include "support/ManualClock.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

namespace WDessin_Clics {
bool Est_Double_Clic(int64_t previousTicks, int64_t ticks);
}

namespace {

class CanvasMouse : public WindowEvents {
protected:
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(w().Canvas1, button, Qt::NoModifier, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(w().Canvas1, button, Qt::NoModifier, at);
    }
    void click(QPoint at)
    {
        press(at);
        release(at);
    }
    // A pointer move with no button held, as the surface receives it.
    void move(QPoint at)
    {
        QMouseEvent event(
            QEvent::MouseMove, at, w().Canvas1->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w().Canvas1, &event);
    }
    // Longer than a double click: the next press is a press of its own.
    void pause() { clock.advance(600); }

    vktest::ManualClock clock;
};

} // namespace

TEST(CanvasClicks, TwoPressesAtMostThirtyTicksApartMakeADoubleClick)
{
    EXPECT_TRUE(WDessin_Clics::Est_Double_Clic(100, 130));
    EXPECT_FALSE(WDessin_Clics::Est_Double_Clic(100, 131));
    EXPECT_TRUE(WDessin_Clics::Est_Double_Clic(-1000, -990));
}

// "click and click": the first press and release leave the gesture open, the moves feed the
// tool's drag step, the second press and release finish it; the tool made its object once.
TEST_F(CanvasMouse, ClickAndClickLineFollowsThePointerBetweenItsTwoPresses)
{
    Module1::Fl_ClicClic = true;
    tool(2, 256);
    click(QPoint(100, 100));
    EXPECT_EQ(w().MMouseDown, 1);
    EXPECT_TRUE(w().Fl_ClicClicLocal);
    EXPECT_EQ(Module1::XClic, 100);
    EXPECT_EQ(Module1::YClic, 100);

    ASSERT_EQ(w().Dim_Liste, 1);
    const Objet_Dessin& line = *w().Liste_Objet(1);

    // The first step of a move only records where the pointer starts, as a real pointer's first
    // small move does.
    move(QPoint(149, 119));
    move(QPoint(150, 120));
    EXPECT_EQ(line.LPointsX(1), 150);
    EXPECT_EQ(line.LPointsY(1), 120);
    EXPECT_EQ(w().MMouseDown, 1);

    pause();
    click(QPoint(150, 120));
    EXPECT_EQ(w().MMouseDown, 0);
    ASSERT_EQ(w().Dim_Liste, 1);
    EXPECT_EQ(line.LPointsX(0), 100);
    EXPECT_EQ(line.LPointsY(0), 100);
    EXPECT_EQ(line.LPointsX(1), 150);
    EXPECT_EQ(line.LPointsY(1), 120);
}

// The text tool and the arrow tool never draw click and click, whatever the preference.
TEST_F(CanvasMouse, ClickAndClickModeDependsOnTheToolsCursor)
{
    Module1::Fl_ClicClic = true;
    const struct {
        int64_t tool, cursor;
        bool clicClic;
    } cases[] = {
        { 2, 256, true },
        { 1, 256, false },
        { 0, 0, false },
        { 12, 258, true },
        { 9, 264, false },
    };
    for (const auto& c : cases) {
        tool(c.tool, c.cursor);
        w().MMouseDown = 0;
        click(QPoint(40, 40));
        EXPECT_EQ(w().Fl_ClicClicLocal, c.clicClic) << c.tool;
        w().MMouseDown = 0;
        QTest::qWait(10);
    }
}

// A context-menu press with no gesture open changes nothing; inside a click-and-click gesture
// it counts as the next press.
TEST_F(CanvasMouse, AContextPressCountsOnlyInsideAnOpenGesture)
{
    tool(2, 256);
    w().EditField1->show();
    press(QPoint(30, 30), Qt::RightButton);
    EXPECT_EQ(w().MMouseDown, 0);
    EXPECT_EQ(Module1::Time_Last_Clic, -1000);
    EXPECT_TRUE(w().EditField1->isVisible());
    release(QPoint(30, 30), Qt::RightButton);

    Module1::Fl_ClicClic = true;
    click(QPoint(30, 30));
    ASSERT_EQ(w().MMouseDown, 1);
    pause();
    press(QPoint(60, 60), Qt::RightButton);
    EXPECT_EQ(w().MMouseDown, 2);
    release(QPoint(60, 60), Qt::RightButton);
    EXPECT_EQ(w().MMouseDown, 0);
}

// A point sequence open with its tool takes the press before anything else: the text editors
// stay open and no tool step runs.
TEST_F(CanvasMouse, AnOpenPolygonTakesThePressBeforeTheEditorsClose)
{
    tool(7, 256);
    w().Fl_Polygone = true;
    w().EditField1->show();
    click(QPoint(50, 50));
    EXPECT_TRUE(w().EditField1->isVisible());
    EXPECT_EQ(w().Dim_Liste, 0);
}

TEST_F(CanvasMouse, APressClosesTheTextEditorsFirst)
{
    tool(2, 256);
    w().EditField1->show();
    w().EditField_NoStyled->show();
    click(QPoint(50, 50));
    EXPECT_FALSE(w().EditField1->isVisible());
    EXPECT_FALSE(w().EditField_NoStyled->isVisible());
}

// The press that places a paste special is not counted and records no time.
TEST_F(CanvasMouse, APasteSpecialIsPlacedByTheNextPress)
{
    WDessinEventsProbe::PasteSpecial(w()) = true;
    click(QPoint(70, 70));
    EXPECT_FALSE(WDessinEventsProbe::PasteSpecial(w()));
    EXPECT_EQ(w().MMouseDown, 0);
    EXPECT_EQ(Module1::Time_Last_Clic, -1000);
}

// The pending circular copy takes the press as its centre and is completed there, with its undo
// state; with "Again" the duplicate-and-move window completes it before it comes back.
TEST_F(CanvasMouse, ACircularCopyTakesThePressAsItsCentre)
{
    tool(2, 256);
    const int64_t undo = w().Array_UndoData.Count();
    w().Fl_DuplicCircular = true;
    click(QPoint(90, 80));
    EXPECT_EQ(w().MMouseDown, 0);
    EXPECT_FALSE(w().Fl_DuplicCircular);
    EXPECT_EQ(w().Dim_Liste, 0);
    EXPECT_EQ(w().Array_UndoData.Count(), undo + 1);

    DialogMove::Instance().CheckBox3.setChecked(true);
    ui->answerWindow(QStringLiteral("DialogMove")).press(QStringLiteral("PushButton2"));
    w().Fl_DuplicCircular = true;
    pause();
    click(QPoint(90, 80));
    EXPECT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().last().window, "DialogMove");
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_FALSE(w().Fl_DuplicCircular);
    EXPECT_EQ(w().Array_UndoData.Count(), undo + 2);
    DialogMove::Instance().Close();
}

// The tools that fall back to the arrow on empty space, the rectangle tool that draws from the
// press and the rotation tool that acts as the arrow. (The cut-line and scissors tools' presses
// are followed in the construction tools' tests.)
TEST_F(CanvasMouse, ThePressReachesTheStepOfTheCurrentTool)
{
    // The static parallels, the radius dimension and the scissors on nothing go back to the arrow.
    for (const int64_t t : { 13, 36, 38 }) {
        tool(t, 1260);
        w().MMouseDown = 0;
        click(QPoint(20, 20));
        EXPECT_EQ(currentTool(), 0) << t;
        QTest::qWait(10);
    }

    // The rectangle tool draws from the press.
    tool(3, 256);
    w().MMouseDown = 0;
    press(QPoint(20, 20));
    QTest::mouseMove(w().Canvas1, QPoint(21, 21));
    QTest::mouseMove(w().Canvas1, QPoint(60, 50));
    release(QPoint(60, 50));
    EXPECT_EQ(w().Dim_Liste, 1);
    QTest::qWait(10);

    // The rotation tool with nothing selected acts as the arrow, and forgets its step.
    w().Deselect_All(false);
    tool(17, 0);
    w().MMouseDown = 0;
    WDessinEventsProbe::ToolRotation(w()) = 3;
    click(QPoint(300, 300));
    EXPECT_EQ(WDessinEventsProbe::ToolRotation(w()), 0);
    EXPECT_EQ(w().Dim_Liste, 1);
}

// The dynamic parallels tool on empty space goes back to the arrow and takes no gesture.
TEST_F(CanvasMouse, DynamicParallelsOnNothingGoBackToTheArrow)
{
    tool(13, 259);
    Module1::Mode_Parallel = 1;
    click(QPoint(20, 20));
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(w().MMouseDown, 0);
    EXPECT_EQ(w().Objet_Drag, -1);
}

// The dynamic parallels tool takes the object under the press as its reference, whatever was
// selected before, and leaves no object flagged selected. A text, which it cannot offset, sends
// the user back to the arrow with nothing selected.
TEST_F(CanvasMouse, DynamicParallelsTakeTheObjectUnderThePressAsReference)
{
    addLine(w(), 100, 100, 300, 100);
    w().Add_String(QStringLiteral("Note"), 100, 200, 24, 0, false, false, false, 7, 0,
        QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    w().Tab_Layers(0)->nombre_object = w().Dim_Liste;
    const Objet_Dessin& text = *w().Liste_Objet(2);
    const QPoint onText((text.Min_x + text.Max_x) / 2, (text.Min_y + text.Max_y) / 2);
    const struct {
        const char* under;
        QPoint at;
        int64_t selectedBefore;
        int64_t reference; // 0: none, the arrow tool is back
    } cases[] = {
        { "the line", QPoint(200, 100), 2, 1 },
        { "the line", QPoint(150, 100), 1, 1 },
        { "the text", onText, 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.under);
        w().Deselect_All(false);
        w().Selectionne_Objet(c.selectedBefore, true);
        tool(13, 259);
        Module1::Mode_Parallel = 1;
        w().Ref_Perp = 0;
        press(c.at);
        if (c.reference != 0) {
            EXPECT_EQ(currentTool(), 13);
            EXPECT_EQ(w().Ref_Perp, c.reference);
            EXPECT_EQ(w().Objet_Drag, 0);
        } else {
            EXPECT_EQ(currentTool(), 0);
            EXPECT_EQ(w().Objet_Drag, -1);
        }
        EXPECT_EQ(w().NbSelected, 0);
        for (int64_t i = 1; i <= w().Dim_Liste; ++i)
            EXPECT_FALSE(w().Liste_Objet(i)->isSelected) << "object " << i;
        release(c.at);
        pause();
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// In a chain of dimensions a press adds a dimension; a double click, or a press with Control,
// ends and groups the chain.
TEST_F(CanvasMouse, ADoubleClickEndsAChainOfDimensions)
{
    tool(31, 256);
    w().Fl_CoteM = true;
    const int64_t before = w().Dim_Liste;
    click(QPoint(100, 50));
    EXPECT_GT(w().Dim_Liste, before);
    EXPECT_TRUE(w().Fl_CoteM);
    EXPECT_EQ(w().MMouseDown, 0);
    click(QPoint(100, 50));
    EXPECT_FALSE(w().Fl_CoteM);
    EXPECT_EQ(w().MMouseDown, 0);
}

TEST_F(CanvasMouse, APressWithControlEndsAChainOfDimensions)
{
    tool(31, 256);
    w().Fl_CoteM = true;
    const int64_t before = w().Dim_Liste;
    click(QPoint(100, 50));
    pause();
    const int64_t made = w().Dim_Liste;
    EXPECT_GT(made, before);
    // The user holds Control down, then presses.
    QTest::keyPress(w().Canvas1, Qt::Key_Control, Qt::ControlModifier);
    QTest::mousePress(w().Canvas1, Qt::LeftButton, Qt::ControlModifier, QPoint(160, 50));
    QTest::mouseRelease(w().Canvas1, Qt::LeftButton, Qt::ControlModifier, QPoint(160, 50));
    QTest::keyRelease(w().Canvas1, Qt::Key_Control);
    EXPECT_FALSE(w().Fl_CoteM);
    EXPECT_EQ(w().Dim_Liste, made) << "the ending press adds no dimension";
    EXPECT_EQ(w().MMouseDown, 0);
}

// The release of the press that opened the context menu during a symmetry only cleans up.
TEST_F(CanvasMouse, TheReleaseAfterTheSymmetryMenuOnlyCleansUp)
{
    w().Stocke_Attir_Point(10, 10);
    WDessinEventsProbe::PopUpMenu(w()) = true;
    w().MMouseDown = 1;
    w().Canvas1_MouseUp(w().Canvas1, 5, 5);
    EXPECT_EQ(w().MMouseDown, 0);
    EXPECT_FALSE(WDessinEventsProbe::PopUpMenu(w()));
    EXPECT_TRUE(w().Attir_Point_Vide(0));
}

// The surface tells a double click after the release of its second press (the canvas's own
// tests follow Qt's events there); the release step then runs once more, flagged.
TEST_F(CanvasMouse, ADoubleClickRunsTheReleaseStepOnceMore)
{
    tool(2, 256);
    click(QPoint(60, 60));
    w().Canvas1_DoublePressed(w().Canvas1, 60, 60);
    EXPECT_TRUE(WDessinEventsProbe::DoubleClick(w()));
}

// Hovering: the same pixel does nothing; the edges show the scroll bars; an open gesture feeds
// the tool and no hover search runs.
TEST_F(CanvasMouse, HoveringSnapsOnlyWhenNoGestureIsOpen)
{
    tool(0, 0);
    w().ScrollBar1->hide();
    w().ScrollBar2->hide();
    move(QPoint(100, 100));
    EXPECT_EQ(w().XPre, 100);
    w().Canvas1_MouseMove(w().Canvas1, 100, 100);
    EXPECT_FALSE(w().ScrollBar1->isVisible());

    w().Canvas1_MouseMove(w().Canvas1, w().Canvas1->width() - 10, 100);
    EXPECT_TRUE(w().ScrollBar1->isVisible());
    EXPECT_TRUE(w().ScrollBar2->isVisible());

    // While an action runs only the pointer position is kept.
    Module1::Fl_Action_En_Cours = true;
    w().Canvas1_MouseMove(w().Canvas1, 210, 160);
    EXPECT_EQ(w().XPre, 210);
}

// The paste-special frame follows the pointer by its anchor.
TEST_F(CanvasMouse, ThePasteSpecialFrameFollowsThePointerByItsAnchor)
{
    tool(0, 0);
    WDessinEventsProbe::PasteSpecial(w()) = true;
    const struct {
        int64_t anchor;
        double x0, y0, x1, y1;
    } cases[] = {
        { 0, 80, 50, 120, 70 },
        { 1, 100, 60, 140, 80 },
        { 2, 60, 60, 100, 80 },
        { 3, 100, 40, 140, 60 },
        { 4, 60, 40, 100, 60 },
        { 7, 0, 0, 40, 20 },
    };
    const std::shared_ptr<Objet_Dessin>& frame = w().Liste_Objet(0);
    for (const auto& c : cases) {
        frame->LPointsX(0) = 0;
        frame->LPointsY(0) = 0;
        frame->LPointsX(1) = 40;
        frame->LPointsY(1) = 20;
        Module1::PasteSpecial_Ancrage = c.anchor;
        w().XPre = -1;
        Geometrie::X_Curseur = 0;
        w().Canvas1_MouseMove(w().Canvas1, 100, 60);
        EXPECT_EQ(frame->LPointsX(0), c.x0) << c.anchor;
        EXPECT_EQ(frame->LPointsY(0), c.y0) << c.anchor;
        EXPECT_EQ(frame->LPointsX(1), c.x1) << c.anchor;
        EXPECT_EQ(frame->LPointsY(1), c.y1) << c.anchor;
    }
}

// Leaving the surface with nothing under way shows the standard pointer and redraws; an open
// gesture keeps its cursor and preview.
TEST_F(CanvasMouse, LeavingTheSurfaceRedrawsOnlyWithNothingUnderWay)
{
    Module1::Curseur_Affiche = 256;
    w().Canvas1_MouseExit(w().Canvas1);
    EXPECT_EQ(Module1::Curseur_Affiche, -1);

    Module1::Curseur_Affiche = 256;
    w().Fl_ClicClicLocal = true;
    w().MMouseDown = 1;
    w().Canvas1_MouseExit(w().Canvas1);
    EXPECT_EQ(Module1::Curseur_Affiche, 256);
}

// The surface sits beside the rulers, or takes their room without them; the vertical scroll
// bar's strip and the bars along the bottom stay beside it, the command bar only while it shows.
TEST_F(CanvasMouse, TheSurfaceLeavesRoomForTheRulersAndTheBars)
{
    w().Canvas1_Opening(w().Canvas1);
    EXPECT_EQ(w().Canvas1->geometry(), QRect(16, 16, 829, 514));
    w().w_Data_Prefs->fl_Rulers = false;
    w().Canvas1_Opening(w().Canvas1);
    EXPECT_EQ(w().Canvas1->geometry(), QRect(0, 0, 845, 530));
    // The command bar may have grown upward to its texts: the canvas ends 5 points above it.
    w().update_command_line(true);
    ASSERT_LE(w().data_Labels(0)->y(), 494);
    EXPECT_EQ(w().Canvas1->geometry(), QRect(0, 0, 845, w().data_Labels(0)->y() - 5));
}

// Drags reach the tool's drag step in "click and drag" mode only; the release ends the gesture.
TEST_F(CanvasMouse, DragsFeedTheToolOnlyInClickAndDragMode)
{
    tool(2, 256);
    press(QPoint(10, 10));
    QTest::mouseMove(w().Canvas1, QPoint(11, 11));
    QTest::mouseMove(w().Canvas1, QPoint(30, 30));
    ASSERT_EQ(w().Dim_Liste, 1);
    EXPECT_EQ(w().Liste_Objet(1)->LPointsX(1), 30);
    EXPECT_EQ(w().XPre, 30);
    release(QPoint(30, 30));
    EXPECT_EQ(w().MMouseDown, 0);

    Module1::Fl_ClicClic = true;
    pause();
    press(QPoint(10, 10));
    QTest::mouseMove(w().Canvas1, QPoint(40, 40));
    ASSERT_EQ(w().Dim_Liste, 2);
    EXPECT_EQ(w().Liste_Objet(2)->LPointsX(1), 10);
    EXPECT_EQ(w().XPre, 40);
    release(QPoint(40, 40));
    EXPECT_EQ(w().MMouseDown, 1);
}

// Alt with the arrow tool on a handle of the frame of two selected objects scales them: the
// press is taken at the handle, with no snapping.
TEST_F(CanvasMouse, AltOnAHandleOfTheSelectionFrameStartsScaling)
{
    tool(0, 0);
    addLine(w(), 20, 20, 60, 60);
    addLine(w(), 100, 40, 200, 120);
    w().NbSelected = 2;
    w().Liste_Selected.ResizeTo(2);
    w().Liste_Selected(1) = 1;
    w().Liste_Selected(2) = 2;
    const std::shared_ptr<Objet_Dessin>& frame = w().Liste_Objet(0);
    frame->LPointsX(0) = 20;
    frame->LPointsY(0) = 20;
    frame->LPointsX(1) = 200;
    frame->LPointsY(1) = 120;
    frame->Min_Max();
    QTest::mousePress(w().Canvas1, Qt::LeftButton, Qt::AltModifier, QPoint(201, 121));
    EXPECT_EQ(Geometrie::X_Curseur, 200);
    EXPECT_EQ(Geometrie::Y_Curseur, 120);
    EXPECT_EQ(Module1::X_Precedent, 200);
    QTest::mouseRelease(w().Canvas1, Qt::LeftButton, Qt::AltModifier, QPoint(201, 121));
}

// A pending selection by criteria starts its rectangle at the press, unsnapped; the drag then
// moves the rectangle's second corner.
TEST_F(CanvasMouse, ASelectionByCriteriaStartsItsRectangleAtThePress)
{
    tool(2, 256);
    w().Fl_SelectSpecial = true;
    w().deltax = -10;
    press(QPoint(50, 40));
    const std::shared_ptr<Objet_Dessin>& frame = w().Liste_Objet(0);
    EXPECT_EQ(frame->LPointsX(0), 60);
    EXPECT_EQ(frame->LPointsX(1), 60);
    EXPECT_EQ(frame->LPointsY(1), 40);
    EXPECT_TRUE(frame->isModif);
    EXPECT_EQ(frame->HandleX(), 1);
    EXPECT_EQ(w().Dim_Liste, 0);
    release(QPoint(50, 40));
    EXPECT_EQ(w().MMouseDown, 0);
}

// Leaving the surface while the move-points window shows restores the pointer, no redraw.
TEST_F(CanvasMouse, LeavingTheSurfaceUnderTheMovePointsWindowDoesNotRedraw)
{
    DialogMovePoints::Instance().show();
    Module1::Curseur_Affiche = 256;
    w().Canvas1_MouseExit(w().Canvas1);
    EXPECT_EQ(Module1::Curseur_Affiche, -1);
    DialogMovePoints::Instance().Close();
}
