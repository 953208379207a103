// The rotation tool on a real window: the centre, the reference direction and the turning
// pointer with its live preview, the confirming click; the abandons; the temporary objects,
// which go whenever the tool stops; locked objects; the rotation by a typed angle about the next
// click.

#include "drawing/ToolsFixture.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/translation/Translation.h"
#include "drawing/LayerListCheck.h"
#include "drawing/dimensions/ReopenCheck.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "palettes/edit/Edit_Palette.h"

#include <QAction>
#include <QImage>
#include <QLineF>
#include <QtTest/QTest>

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

class RotationTool : public ToolsFixture {
protected:
    RotationTool() { Module1::Fl_ClicClic = true; }
    int64_t fileLine(double x1, double y1, double x2, double y2, bool selected = true)
    {
        w->Add_Line(x1, y1, x2, y2, 1, 7, QString(), false, false, false, 100);
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        if (selected)
            w->Selectionne_Objet(w->Dim_Liste, false);
        return w->Dim_Liste;
    }
    void choose()
    {
        QTest::mouseClick(&Module1::Palette_Outils->Tools(17), Qt::LeftButton, {}, QPoint(14, 12));
        ASSERT_EQ(currentTool(), 17);
    }
    // The pointer comes to p with no button held; the surface takes a move from where the
    // pointer was, so it comes from beside p.
    void hover(QPoint p)
    {
        move(p + QPoint(1, 1), Qt::NoModifier, false);
        move(p, Qt::NoModifier, false);
    }
    void tap(QPoint p)
    {
        Module1::Time_Last_Clic = -1000;
        click(p);
    }
    int64_t& step() { return WDessinToolsProbe::rotationStep(*w); }
    QLineF lineAt(int64_t i)
    {
        const Objet_Dessin& l = *w->Liste_Objet(i);
        return { l.LPointsX(0), l.LPointsY(0), l.LPointsX(1), l.LPointsY(1) };
    }
    // The same segment, whichever way round.
    static ::testing::AssertionResult sameSegment(QLineF a, QLineF b)
    {
        const auto near
            = [](QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()) < 1e-9; };
        if ((near(a.p1(), b.p1()) && near(a.p2(), b.p2())) || (near(a.p1(), b.p2()) && near(a.p2(), b.p1())))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "(" << a.x1() << ", " << a.y1() << ")-(" << a.x2() << ", " << a.y2() << ") is not (" << b.x1()
            << ", " << b.y1() << ")-(" << b.x2() << ", " << b.y2() << ")";
    }
};

} // namespace

// C, R on the direction 0, then the pointer at a quarter turn: the preview shows the turned
// copies after the gauge, replaced at each move; the third click turns the selection in place.
TEST_F(RotationTool, ThreeClicksTurnTheSelectionWithALivePreview)
{
    const int64_t first = fileLine(100, 100, 200, 100);
    const int64_t second = fileLine(100, 120, 200, 120);
    const int64_t before = w->Dim_Liste;
    const int64_t undo = undoCount();
    choose();
    tap(QPoint(100, 100));
    hover(QPoint(150, 100));
    hover(QPoint(200, 100));
    tap(QPoint(200, 100));
    ASSERT_EQ(step(), 4);
    ASSERT_EQ(w->Dim_Liste, before + 2);
    hover(QPoint(100, 150));
    hover(QPoint(100, 200));
    // Line, gauge, two copies; the originals as they were.
    ASSERT_EQ(w->Dim_Liste, before + 4);
    EXPECT_TRUE(vk::isa<Objet_Line>(w->Liste_Objet(before + 1)));
    const auto gauge = std::dynamic_pointer_cast<Objet_Arc>(w->Liste_Objet(before + 2));
    ASSERT_TRUE(gauge);
    EXPECT_NEAR(gauge->LPointsX(2), 90, 1e-9);
    EXPECT_TRUE(sameSegment(lineAt(first), { 100, 100, 200, 100 }));
    // The frame's centre (150, 110) goes to (90, 150) and each line turns about it.
    EXPECT_TRUE(sameSegment(lineAt(before + 3), { 100, 100, 100, 200 }));
    EXPECT_TRUE(sameSegment(lineAt(before + 4), { 80, 100, 80, 200 }));
    EXPECT_FALSE(w->Liste_Objet(before + 3)->isSelected);
    // The preview keeps the cached picture of the drawing: a paint that rebuilds it whole
    // shows the same pixels.
    const QImage kept = w->Canvas1->grab().toImage();
    w->WP_Coef_Zoom = -1;
    EXPECT_EQ(w->Canvas1->grab().toImage(), kept);

    tap(QPoint(100, 200));
    EXPECT_EQ(step(), 0);
    ASSERT_EQ(w->Dim_Liste, before);
    EXPECT_TRUE(sameSegment(lineAt(first), { 100, 100, 100, 200 }));
    EXPECT_TRUE(sameSegment(lineAt(second), { 80, 100, 80, 200 }));
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_TRUE(w->Liste_Objet(first)->isSelected);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 17);
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    // The file keeps the turned lines, and nothing of the tool's temporary objects.
    vktest::ExpectSameAfterReopen(*w, *ui);
}

// While the Edit palette is shown it follows the gauge arc, whose sweep is the angle; hidden,
// it never shows it (the selection is a line, so an arc there can only be the gauge).
TEST_F(RotationTool, TheEditPaletteFollowsTheGaugeOnlyWhenShown)
{
    fileLine(100, 100, 200, 100);
    Edit_Palette& palette = *Module1::Palette_Edit;
    for (const bool shown : { false, true }) {
        SCOPED_TRACE(shown);
        app.Menus->WindowsEdit->setChecked(shown);
        palette.Label15.Text.clear();
        choose();
        tap(QPoint(100, 100));
        hover(QPoint(200, 100));
        tap(QPoint(200, 100));
        hover(QPoint(100, 200));
        EXPECT_EQ(palette.Label15.Text == Translation::dc_Arc(), shown);
        tap(QPoint(100, 200));
        EXPECT_EQ(step(), 0);
    }
    app.Menus->WindowsEdit->setChecked(false);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// Press at C, drag to R and release: the next move fixes the direction; then a click confirms.
TEST_F(RotationTool, ClickAndDragFixesTheDirectionAtTheRelease)
{
    Module1::Fl_ClicClic = false;
    const int64_t line = fileLine(100, 100, 200, 100);
    const int64_t before = w->Dim_Liste;
    choose();
    drag(QPoint(100, 100), { QPoint(150, 100), QPoint(200, 100) });
    EXPECT_EQ(step(), 3);
    move(QPoint(200, 101), Qt::NoModifier, false);
    EXPECT_EQ(step(), 4);
    hover(QPoint(100, 200));
    tap(QPoint(100, 200));
    EXPECT_EQ(w->Dim_Liste, before);
    EXPECT_NEAR(lineAt(line).dx(), 0, 1e-6);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// The direction given on the centre itself turns nothing: the temporary line goes, the
// selection is emptied and the arrow tool comes back.
TEST_F(RotationTool, ADirectionOnTheCentreAbandons)
{
    fileLine(100, 100, 200, 100);
    const int64_t before = w->Dim_Liste;
    const int64_t undo = undoCount();
    choose();
    tap(QPoint(100, 100));
    tap(QPoint(100, 100));
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(w->Dim_Liste, before);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(undoCount(), undo);
}

// Whichever way the tool stops part-way, its gauge and copies go and the drawing is as it was;
// a confirming click before any preview turns nothing and reads nothing past the list.
TEST_F(RotationTool, TheTemporaryObjectsNeverOutliveTheTool)
{
    const int64_t line = fileLine(100, 100, 200, 100);
    const int64_t before = w->Dim_Liste;
    const auto toPreview = [&] {
        choose();
        tap(QPoint(100, 100));
        hover(QPoint(200, 100));
        tap(QPoint(200, 100));
        hover(QPoint(100, 200));
        ASSERT_GT(w->Dim_Liste, before);
    };

    toPreview();
    QTest::mouseClick(&Module1::Palette_Outils->Tools(3), Qt::LeftButton, {}, QPoint(14, 12));
    EXPECT_EQ(w->Dim_Liste, before);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(w->Objet_Drag, 0);

    w->Selectionne_Objet(line, false);
    toPreview();
    // A press with Shift selects as the arrow does.
    press(QPoint(500, 500), Qt::ShiftModifier);
    release(QPoint(500, 500), Qt::ShiftModifier);
    EXPECT_EQ(w->Dim_Liste, before);
    EXPECT_EQ(step(), 0);
    neutral();

    // A change recorded, or a save, in the middle of the preview ends the tool first: neither
    // the undo state nor the file holds its temporary objects.
    w->Selectionne_Objet(line, false);
    toPreview();
    w->Empile_Undo();
    EXPECT_EQ(w->Dim_Liste, before);
    EXPECT_EQ(step(), 0);
    neutral();
    w->Selectionne_Objet(line, false);
    toPreview();
    vktest::ExpectSameAfterReopen(*w, *ui);
    EXPECT_EQ(w->Dim_Liste, before);
    neutral();

    w->Selectionne_Objet(line, false);
    const int64_t undo = undoCount();
    choose();
    tap(QPoint(100, 100));
    hover(QPoint(200, 100));
    tap(QPoint(200, 100));
    tap(QPoint(200, 100));
    EXPECT_EQ(w->Dim_Liste, before);
    EXPECT_TRUE(sameSegment(lineAt(line), { 100, 100, 200, 100 }));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// A locked object stays where it is, locked; the others turn. The preview is silent, the
// confirming click beeps once; the typed angle's move and turn are each refused with a beep.
TEST_F(RotationTool, ALockedObjectStaysInPlaceAndLocked)
{
    const int64_t locked = fileLine(100, 100, 200, 100);
    const int64_t free = fileLine(100, 120, 200, 120);
    w->Liste_Objet(locked)->isLocked = true;
    choose();
    tap(QPoint(100, 100));
    hover(QPoint(200, 100));
    tap(QPoint(200, 100));
    const int64_t beeps = ui->beepCount();
    hover(QPoint(100, 150));
    hover(QPoint(100, 200));
    EXPECT_EQ(ui->beepCount(), beeps);
    tap(QPoint(100, 200));
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    EXPECT_TRUE(w->Liste_Objet(locked)->isLocked);
    EXPECT_TRUE(sameSegment(lineAt(locked), { 100, 100, 200, 100 }));
    EXPECT_TRUE(sameSegment(lineAt(free), { 80, 100, 80, 200 }));

    // The rotation by a typed angle leaves it too.
    w->Deselect_All(false);
    w->Selectionne_Objet(locked, false);
    step() = 6;
    WDessinToolsProbe::rotationAngle(*w) = Pi / 2;
    tap(QPoint(0, 0));
    EXPECT_TRUE(sameSegment(lineAt(locked), { 100, 100, 200, 100 }));
    EXPECT_EQ(ui->beepCount(), beeps + 3);
}

// "All from the next click" with 90 degrees, then a click at P: the selection turns as one
// rigid group about P and the arrow tool comes back.
TEST_F(RotationTool, ATypedAngleTurnsTheSelectionAboutTheNextClick)
{
    const int64_t a = fileLine(100, 100, 200, 100);
    const int64_t b = fileLine(100, 120, 200, 140);
    const int64_t undo = undoCount();
    choose();
    // What the rotation window leaves for its choice "All from the next click".
    step() = 6;
    WDessinToolsProbe::rotationAngle(*w) = Pi / 2;
    tap(QPoint(50, 50));
    // The frame's centre (150, 120) turns about (50, 50) to (-20, 150); each line turns about it.
    EXPECT_TRUE(sameSegment(lineAt(a), { -0, 100, -0, 200 }));
    EXPECT_TRUE(sameSegment(lineAt(b), { -20, 100, -40, 200 }));
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->NbSelected, 2);
}
