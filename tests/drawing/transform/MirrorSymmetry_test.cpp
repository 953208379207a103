// The horizontal and vertical mirrors chosen in the Action menu, and the symmetry about an axis
// drawn on the canvas after its menu item, on a real drawing window.

#include "drawing/transform/TransformFixture.h"

#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_4Poignees.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TArrow.h"

namespace {

class MirrorSymmetry : public TransformFixture {
protected:
    MirrorSymmetry() { w->w_Data_Prefs->fl_Rulers = false; }
    // Symmetry with an axis, then the axis drawn from a to b.
    void symmetry(QPoint a, QPoint b)
    {
        choose("ActionSymetrie");
        ASSERT_EQ(currentTool(), -1001);
        drag(a, { b });
    }
};

} // namespace

// The axis is the middle of the selection's frame, taken once; twice gives the objects back; a
// locked object stays, with one beep, but still counts for the axis; one undo state each.
TEST_F(MirrorSymmetry, TheMirrorsReflectTheSelectionAboutItsFrameCentre)
{
    const int64_t a = line(0, 0, 10, 0);
    const int64_t b = line(20, 0, 30, 10);
    const int64_t undo = undoCount();
    choose("ActionMirrorhorizontal");
    EXPECT_TRUE(samePoints(ends(a), { { 30, 0 }, { 20, 0 } }));
    EXPECT_TRUE(samePoints(ends(b), { { 10, 0 }, { 0, 10 } }));
    EXPECT_EQ(undoCount(), undo + 1);
    choose("ActionMirrorhorizontal");
    EXPECT_TRUE(samePoints(ends(a), { { 0, 0 }, { 10, 0 } }));
    EXPECT_TRUE(samePoints(ends(b), { { 20, 0 }, { 30, 10 } }));

    choose("ActionMirrorvertical");
    EXPECT_TRUE(samePoints(ends(a), { { 0, 10 }, { 10, 10 } }));
    EXPECT_TRUE(samePoints(ends(b), { { 20, 10 }, { 30, 0 } }));
    EXPECT_EQ(undoCount(), undo + 3);

    // With the Edit palette shown, it ends showing the last selected object, whose scale becomes
    // the drawing's.
    QAction* editPalette = w->WindowsEdit();
    ASSERT_NE(editPalette, nullptr);
    editPalette->setCheckable(true);
    editPalette->setChecked(true);
    w->Liste_Objet(b)->Ech_Obj = 3;
    w->Liste_Objet(b)->isLocked = true;
    const int64_t beeps = ui->beepCount();
    choose("ActionMirrorhorizontal");
    EXPECT_EQ(w->w_Data_Prefs->echelle, 3);
    editPalette->setChecked(false);
    EXPECT_TRUE(samePoints(ends(a), { { 30, 10 }, { 20, 10 } }));
    EXPECT_TRUE(samePoints(ends(b), { { 20, 10 }, { 30, 0 } }));
    EXPECT_EQ(ui->beepCount(), beeps + 1);
}

// A script may mirror with nothing selected: nothing changes, and the undo state is still taken.
TEST_F(MirrorSymmetry, AMirrorWithNothingSelectedOnlyRecords)
{
    const int64_t a = line(5, 5, 10, 0, false);
    const int64_t undo = undoCount();
    w->DoMirrorH();
    w->DoMirrorV();
    EXPECT_TRUE(samePoints(ends(a), { { 5, 5 }, { 10, 0 } }));
    EXPECT_EQ(undoCount(), undo + 2);
    EXPECT_TRUE(errors.isEmpty());
}

// A rectangle about a level axis: its centre is reflected and it takes the mirrored angle. The
// arrow tool is back, with one undo state, and the axis is gone.
TEST_F(MirrorSymmetry, ABoxMovesItsCentreAndTakesTheMirroredAngle)
{
    const int64_t r = rect(100, 100, 110, 104);
    const int64_t count = w->Dim_Liste;
    const int64_t undo = undoCount();
    symmetry(QPoint(100, 110), QPoint(150, 110));
    EXPECT_EQ(w->Dim_Liste, count);
    EXPECT_TRUE(samePoints(ends(r), { { 100, 116 }, { 110, 120 } }));
    EXPECT_EQ(static_cast<const Objet_4Poignees&>(*w->Liste_Objet(r)).angle, 180);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->NbSelected, 1);
}

// A circular arc keeps its radius and sweep and runs from the image of its end, so its arrow head
// goes with that end; an elliptic arc becomes its polygon at the same place; a Bezier curve
// reflects its control points and shows its curve at once; a locked object stays, with the beep.
TEST_F(MirrorSymmetry, EachKindIsReflectedByItsOwnRule)
{
    w->Add_Arc(100, 100, 10, 10, 0, 90, 1, 7, 0, false, true, false, false, 100, 100);
    w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
    const int64_t circular = w->Dim_Liste;
    auto& arc = static_cast<Objet_Arc&>(*w->Liste_Objet(circular));
    arc.Pose_Fleches(vk::Ref<TArrow>::make(), nullptr);
    w->Add_Arc(100, 100, 10, 12, 0, 90, 1, 7, 0, false, true, false, false, 100, 100);
    w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
    const int64_t elliptic = w->Dim_Liste;
    auto curve = std::make_shared<Objet_Bezier>();
    curve->mPtsX = { 100, 100, 110, 130, 140, 140 };
    curve->mPtsY = { 100, 100, 90, 90, 100, 100 };
    curve->CalculCubicBezier();
    const int64_t bezier = file(curve);
    const int64_t locked = line(90, 90, 95, 95);
    w->Liste_Objet(locked)->isLocked = true;
    const int64_t beeps = ui->beepCount();

    symmetry(QPoint(120, 100), QPoint(120, 150));

    const auto& turned = static_cast<const Objet_Arc&>(*w->Liste_Objet(circular));
    EXPECT_EQ(turned.LPointsX(0), 140);
    EXPECT_EQ(turned.LPointsY(0), 100);
    EXPECT_EQ(turned.LPointsY(1), 1.5707963267949 * 57.29577951308232);
    EXPECT_EQ(turned.LPointsX(1), 10);
    EXPECT_EQ(turned.LPointsX(2), 90);
    EXPECT_FALSE(turned.FlecheD());
    EXPECT_TRUE(turned.FlecheF());

    EXPECT_NE(dynamic_cast<const Objet_Polygon*>(w->Liste_Objet(elliptic).get()), nullptr);
    EXPECT_EQ(dynamic_cast<const Objet_Arc*>(w->Liste_Objet(elliptic).get()), nullptr);
    EXPECT_TRUE(w->Liste_Objet(elliptic)->isSelected);
    EXPECT_GE(w->Liste_Objet(elliptic)->Min_x, 128 - 1e-9);
    EXPECT_LE(w->Liste_Objet(elliptic)->Max_x, 140 + 1e-9);

    const auto& reflected = static_cast<const Objet_Bezier&>(*w->Liste_Objet(bezier));
    EXPECT_EQ(reflected.mPtsX(1), 140);
    EXPECT_EQ(reflected.mPtsX(2), 130);
    EXPECT_EQ(reflected.mPtsX(4), 100);
    EXPECT_EQ(reflected.mPtsY(2), 90);
    EXPECT_EQ(reflected.LPointsX(0), 140);
    EXPECT_EQ(reflected.LPointsX(reflected.LPointsX.LastIndex()), 100);

    EXPECT_TRUE(samePoints(ends(locked), { { 90, 90 }, { 95, 95 } }));
    EXPECT_EQ(ui->beepCount(), beeps + 1);
}

// With nothing selected but the axis, the symmetry keeps waiting for an axis.
TEST_F(MirrorSymmetry, WithNothingSelectedTheToolWaitsForAnotherAxis)
{
    const int64_t a = line(100, 100, 110, 100);
    choose("ActionSymetrie");
    w->Deselect_All(false);
    drag(QPoint(100, 120), { QPoint(150, 120) });
    EXPECT_EQ(currentTool(), -1001);
    EXPECT_TRUE(samePoints(ends(a), { { 100, 100 }, { 110, 100 } }));
}
