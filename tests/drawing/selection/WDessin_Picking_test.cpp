// Picking with the arrow tool, plain and with Shift, and the pick of the edit tools.

#include "drawing/SelectionTestSupport.h"

#include "palettes/attributes/Attribut_Palette.h"

#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace seltest;

namespace {

class Picking : public SelectionTest {
protected:
    // A press at (x, y) in drawing units, the hover search having found `hover`.
    void press(double x, double y, int64_t hover)
    {
        Geometrie::X_Curseur = x + w->deltax;
        Geometrie::Y_Curseur = y + w->deltay;
        w->First_Attirant = hover;
        w->Last_Attirant = hover;
        w->Objet_Drag = 0;
    }
    Objet_Dessin& frame() { return *w->Liste_Objet(0); }
};

} // namespace

TEST_F(Picking, APlainPressMakesTheHoverObjectTheSelection)
{
    add(line(0, 0, 100, 0));
    add(line(0, 50, 100, 50));
    select({ 1 });
    press(50, 50, 2);
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
    EXPECT_EQ(w->Objet_Drag, 2);
    EXPECT_FALSE(frame().isModif);
    EXPECT_TRUE(flagsMatchList());
}

TEST_F(Picking, APressOnNothingReportedStartsTheRubberBandAndClearsTheSelection)
{
    add(line(0, 0, 100, 0));
    select({ 1 });
    w->Coef_Zoom = 2;
    press(50, 0, 0); // over the line, but the hover search found nothing
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_TRUE(frame().isModif);
    EXPECT_EQ(frame().HandleX(), 1);
    EXPECT_EQ(frame().HandleY(), 1);
    EXPECT_EQ(
        (std::vector<double> { frame().LPointsX(0), frame().LPointsX(1) }), (std::vector<double> { 50, 50 }));
    EXPECT_EQ(valeursPointille(frame()), (std::vector<double> { 5, 5 }));
    // Beyond a zoom of 20 the dashes round to nothing: the band is drawn solid.
    w->Coef_Zoom = 25;
    press(10, 10, 0);
    w->ClicWithArrowNoShift();
    EXPECT_TRUE(valeursPointille(frame()).empty());
}

TEST_F(Picking, WhenTheHoverObjectFailsTheWalksDecide)
{
    layer(false, false); // hidden and inactive: never picked
    add(line(0, 0, 100, 0), 0);
    add(line(0, 0, 100, 0), 0); // on top of the first
    add(line(0, 0, 100, 0), 1);
    // The hover object lies on a layer that cannot be picked: the topmost pickable one wins.
    press(50, 0, 3);
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
    EXPECT_EQ(w->Objet_Drag, 2);
    // A selected object is found even on a layer that cannot be picked; its handle is tested.
    w->Deselect_All(true);
    select({ 3 });
    press(100, 0, 1);
    w->Liste_Objet(1)->LPointsY(1) = 40; // the hover object no longer passes there
    w->Liste_Objet(1)->Min_Max();
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(w->Objet_Drag, 3);
    EXPECT_TRUE(w->Liste_Objet(3)->isModif);
    EXPECT_EQ(w->Liste_Objet(3)->HandleX(), 1);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3 }));
}

// Each click sees the drawing as it is: objects moved, deleted and added since the last click.
TEST_F(Picking, TheWalkSeesTheChangesSinceTheLastClick)
{
    add(line(0, 0, 100, 0));
    add(line(0, 0, 100, 0));
    add(line(0, 50, 100, 50));
    press(50, 0, 3);
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
    w->Deselect_All(true);
    w->Liste_Objet(2)->Deplace(0, 200); // the top one goes away
    press(50, 0, 3);
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    w->Deselect_All(true);
    w->Liste_Objet.Remove(1); // the one below is deleted, the others move down the list
    w->Dim_Liste -= 1;
    ranges();
    add(line(40, -10, 60, 10));
    press(50, 200, 2);
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    w->Deselect_All(true);
    press(50, 0, 2);
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3 }));
}

// A hover index left from objects deleted since is no object: the walk over the list decides.
TEST_F(Picking, AStaleHoverIndexLeavesTheChoiceToTheWalks)
{
    add(line(0, 0, 100, 0));
    for (bool shifted : { false, true }) {
        w->Deselect_All(true);
        press(50, 0, 7);
        EXPECT_TRUE(shifted ? w->ClicWithArrowAndShift() : w->ClicWithArrowNoShift());
        EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    }
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(Picking, ADoublePressOnASelectedTextOpensItAlone)
{
    add(line(0, 0, 100, 0));
    add(text(0, 10, 100, 40, 12));
    select({ 1, 2 });
    w->MMouseDown = 2;
    WDessinSelectionProbe::SetDoubleClick(*w, true);
    press(50, 20, 2);
    EXPECT_FALSE(w->ClicWithArrowNoShift());
    EXPECT_EQ(w->NumStringEdit, 2);
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
    EXPECT_TRUE(flagsMatchList());
    EXPECT_EQ(w->MMouseDown, 0);
    // On a line a double press is a single press.
    press(50, 0, 1);
    select({ 1 });
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(w->Objet_Drag, 1);
}

TEST_F(Picking, ShiftAddsRemovesOrKeeps)
{
    add(line(0, 0, 100, 0));
    add(line(0, 50, 100, 50));
    auto g1 = add(line(0, 80, 100, 80));
    auto g2 = add(line(0, 90, 100, 90));
    group(*g1, { 3 });
    group(*g2, { 3 });
    // Added.
    press(50, 0, 1);
    EXPECT_TRUE(w->ClicWithArrowAndShift());
    EXPECT_EQ(w->Objet_Drag, 1);
    press(50, 80, 3);
    EXPECT_TRUE(w->ClicWithArrowAndShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 3, 4 }));
    // The hover object, selected, goes with its group; the press stays tracked.
    press(50, 90, 4);
    EXPECT_TRUE(w->ClicWithArrowAndShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    // Found only by the walk over the selection: removed, and the press ends.
    press(50, 0, 2);
    EXPECT_FALSE(w->ClicWithArrowAndShift());
    EXPECT_EQ(w->NbSelected, 0);
    // Empty space keeps the selection and shows the finger pointer.
    select({ 2 });
    press(50, 300, 0);
    EXPECT_TRUE(w->ClicWithArrowAndShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
    EXPECT_TRUE(frame().isModif);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Module1::X_Precedent, -1);
}

TEST_F(Picking, ThePressWaitsForNothingWhenTheButtonIsUpAndRestoresTheCursorPoint)
{
    add(line(0, 0, 100, 0));
    Geometrie::X_Curseur = 7;
    Geometrie::Y_Curseur = 8;
    w->First_Attirant = 1;
    EXPECT_TRUE(w->DoToolSelectWithArrow(50, 0));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1 }));
    EXPECT_EQ(Geometrie::X_Curseur, 7);
    EXPECT_EQ(Geometrie::Y_Curseur, 8);
}

// The pick of the edit tools: the snapped object first, then the topmost other one; nothing is
// marked selected.
TEST_F(Picking, EditToolsFindTheSnappedObjectThenTheTopmostOther)
{
    layer(true, false);
    w->Fl_SelectWALayers = false;
    add(line(0, 0, 100, 0), 0);
    add(line(50, -50, 50, 50), 0);
    add(line(0, 0, 100, 0), 0);
    add(line(0, 0, 100, 0), 1); // not selectable
    auto locked = w->Liste_Objet(1);
    locked->isLocked = true;
    select({ 2 });
    struct Case {
        int64_t snapped, count;
        std::vector<int64_t> found;
    };
    for (const Case& c : { Case { 1, 1, { 1 } }, Case { 1, 2, { 1, 3 } }, Case { 3, 2, { 3, 2 } },
             Case { 0, 2, {} }, Case { 4, 2, {} }, Case { 9, 1, {} } }) {
        press(50, 0, c.snapped);
        WDessinSelectionProbe::Find(*w, c.count);
        EXPECT_EQ(selection(), c.found) << c.snapped << " " << c.count;
        EXPECT_EQ(w->NbSelected, static_cast<int64_t>(c.found.size()));
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            EXPECT_FALSE(w->Liste_Objet(i)->isSelected);
        EXPECT_EQ(Module1::X_Precedent, 50);
        EXPECT_EQ(Module1::Y_Precedent, 0);
    }
}

// The walk's box test keeps what each kind answers outside its bounds: the centre of an arc.
TEST_F(Picking, TheWalkStillFindsAnArcByItsCentre)
{
    auto arc = std::make_shared<Objet_Arc>();
    arc->Constructor(nullptr);
    // Centre (100, 100), radii 50, from 20 degrees over 50 degrees.
    arc->LPointsX = vk::Array<double> { 100, 50, 50 };
    arc->LPointsY = vk::Array<double> { 100, 20, 50 };
    add(line(0, 0, 10, 0));
    add(arc);
    ASSERT_GT(arc->Min_x, 100.0 + 3.0); // its bounds miss its centre
    add(line(500, 500, 510, 510));
    press(100, 100, 1);
    EXPECT_TRUE(w->ClicWithArrowNoShift());
    EXPECT_EQ(selection(), (std::vector<int64_t> { 2 }));
}

// A quick drag: the pointer moves and the button is released while the press still holds the
// canvas (the press waits up to half a second for a slight shake to settle). The selection goes
// as far as the pointer went, as with a slower drag.
TEST_F(Picking, AQuickDragMovesTheSelectionAsFarAsThePointerWent)
{
    // The selection shows its attributes in the attributes palette.
    struct Attributes {
        Attributes() { Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make(); }
        ~Attributes() { Module1::Palette_Attributs = nullptr; }
    } attributes;
    add(line(100, 100, 200, 100));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), 30000));
    QWindow* window = w->windowHandle();
    const auto at = [&](int x, int y) { return w->Canvas1->mapTo(w.get(), QPoint(x, y)); };
    QTest::mouseMove(window, at(150, 101));
    QTest::mouseMove(window, at(150, 100));
    ASSERT_EQ(w->Last_Attirant, 1) << "the pointer rests on the line";
    QTimer::singleShot(30, window, [&] {
        QTest::mouseMove(window, at(250, 180));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(250, 180));
    });
    QTest::mousePress(window, Qt::LeftButton, {}, at(150, 100));
    QTest::qWait(20);
    ASSERT_EQ(selection(), (std::vector<int64_t> { 1 }));
    const Objet_Dessin& moved = *w->Liste_Objet(1);
    EXPECT_NEAR(moved.LPointsX(0), 200, 3);
    EXPECT_NEAR(moved.LPointsY(0), 180, 3);
    EXPECT_NEAR(moved.LPointsX(1) - moved.LPointsX(0), 100, 1e-9);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}
