// The stretch: a rubber-band frame dragged with Alt, or a lasso released with Alt, moves the
// points inside by the offset typed in the move-points window and the objects wholly inside as a
// whole; the rules of each kind of object partly inside.

#include "drawing/transform/TransformFixture.h"

#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"

namespace {

class Stretch : public TransformFixture {
protected:
    Stretch() { w->w_Data_Prefs->fl_Rulers = false; }
    // The region frame, as the arrow tool leaves it.
    void region(double x0, double y0, double x1, double y1)
    {
        Objet_Dessin& frame = *w->Liste_Objet(0);
        frame.LPointsX(0) = x0;
        frame.LPointsY(0) = y0;
        frame.LPointsX(1) = x1;
        frame.LPointsY(1) = y1;
        frame.Min_Max();
    }
    // A lasso outline through the points, closed, as the lasso tool leaves it last in the list.
    void lasso(std::initializer_list<QPointF> outline)
    {
        auto o = std::make_shared<Objet_Polygon>();
        for (const QPointF& p : outline) {
            o->LPointsX.Append(p.x());
            o->LPointsY.Append(p.y());
        }
        o->LPointsX.Append(o->LPointsX(0));
        o->LPointsY.Append(o->LPointsY(0));
        o->Min_Max();
        w->Liste_Objet.Append(o);
        w->Dim_Liste += 1;
    }
    template <class Kind> bool is(int64_t i) const
    {
        return dynamic_cast<const Kind*>(w->Liste_Objet(i).get());
    }
};

} // namespace

// On the canvas: a frame over one end of a line, dragged with Alt, and the offset typed: that end
// moves, the line wholly inside moves whole; one undo state.
TEST_F(Stretch, AFrameDraggedWithAltStretchesWhatItHolds)
{
    const int64_t crossing = line(100, 100, 200, 100, false);
    const int64_t inside = line(195, 95, 205, 95, false);
    ui->answerWindow(QStringLiteral("DialogMovePoints"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("0"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("20"))
        .press(QStringLiteral("PushButton1"));
    const int64_t undo = undoCount();
    tool(0);
    drag(QPoint(190, 90), { QPoint(200, 100), QPoint(210, 110) }, Qt::AltModifier);
    neutral();
    EXPECT_TRUE(samePoints(ends(crossing), { { 100, 100 }, { 200, 120 } }));
    EXPECT_TRUE(samePoints(ends(inside), { { 195, 115 }, { 205, 115 } }));
    EXPECT_EQ(bounds(crossing), (std::vector<double> { 100, 100, 200, 120 }));
    EXPECT_EQ(undoCount(), undo + 1);
}

// A rectangle whose side lies in the region moves that side when pushed straight across, and
// becomes the polygon of its outline otherwise, its corners inside moving; an oval moves its side
// only when pushed straight across and never becomes a polygon.
TEST_F(Stretch, BoxesMoveASideOrBecomePolygons)
{
    const struct {
        const char* name;
        double dx, dy;
        bool stays;
        std::vector<QPointF> expected; // the corners, or the polygon's points
    } cases[] = {
        { "across", 10, 0, true, { { 0, 0 }, { 110, 50 } } },
        { "along", 10, 5, false, { { 0, 0 }, { 110, 5 }, { 110, 55 }, { 0, 50 }, { 0, 0 } } },
        { "not at all", 0, 0, true, { { 0, 0 }, { 100, 50 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t r = rect(0, 0, 100, 50, false);
        region(90, -10, 120, 60);
        w->DoMovePoints(c.dx, c.dy, false);
        EXPECT_EQ(is<Objet_Rect>(r), c.stays);
        EXPECT_TRUE(samePoints(c.stays ? ends(r) : points(r), c.expected));
        w->Liste_Objet(r)->LPointsX = { -1000, -1000 };
        w->Liste_Objet(r)->LPointsY = { -1000, -1000 };
        w->Liste_Objet(r)->Min_Max();
    }
    // One corner in the region: a polygon, even with no offset.
    const int64_t corner = rect(300, 300, 400, 350, false);
    region(390, 290, 410, 310);
    w->DoMovePoints(0, 0, false);
    EXPECT_TRUE(is<Objet_Polygon>(corner));
    EXPECT_TRUE(
        samePoints(points(corner), { { 300, 300 }, { 400, 300 }, { 400, 350 }, { 300, 350 }, { 300, 300 } }));

    w->Add_Oval(500, 500, 600, 540, 1, 7, 0, false, 100, 100);
    w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
    const int64_t oval = w->Dim_Liste;
    region(590, 510, 610, 530);
    w->DoMovePoints(10, 0, false);
    EXPECT_TRUE(samePoints(ends(oval), { { 500, 500 }, { 610, 540 } }));
    w->DoMovePoints(10, 5, false);
    EXPECT_TRUE(is<Objet_Oval>(oval));
    EXPECT_TRUE(samePoints(ends(oval), { { 500, 500 }, { 610, 540 } }));
}

// Splines compute their curve again through the moved point; a Bezier curve moves an anchor in the
// region with its handles and samples its curve again, so that the change lasts.
TEST_F(Stretch, CurvesFollowTheirMovedPoints)
{
    auto spline = std::make_shared<Objet_Spline>();
    spline->LPointsX = { 0, 50, 100 };
    spline->LPointsY = { 0, 40, 0 };
    const int64_t s = file(spline, false);
    region(90, -10, 110, 10);
    w->DoMovePoints(0, 30, false);
    EXPECT_TRUE(samePoints(points(s), { { 0, 0 }, { 50, 40 }, { 100, 30 } }));
    auto fresh = std::make_shared<Objet_Spline>();
    fresh->LPointsX = { 0, 50, 100 };
    fresh->LPointsY = { 0, 40, 30 };
    fresh->Min_Max();
    EXPECT_EQ(bounds(s), (std::vector<double> { fresh->Min_x, fresh->Min_y, fresh->Max_x, fresh->Max_y }));

    auto curve = std::make_shared<Objet_Bezier>();
    curve->mPtsX = { 200, 200, 210, 290, 300, 310 };
    curve->mPtsY = { 0, 0, -20, -20, 0, 20 };
    curve->CalculCubicBezier();
    const int64_t b = file(curve, false);
    region(285, -5, 315, 25);
    w->DoMovePoints(10, 10, false);
    const auto& moved = static_cast<const Objet_Bezier&>(*w->Liste_Objet(b));
    std::vector<QPointF> controls;
    for (int64_t k = 0; k <= moved.mPtsX.LastIndex(); ++k)
        controls.emplace_back(moved.mPtsX(k), moved.mPtsY(k));
    // The last anchor and its two handles; the first anchor's handle stays.
    EXPECT_TRUE(samePoints(
        controls, { { 200, 0 }, { 200, 0 }, { 210, -20 }, { 300, -10 }, { 310, 10 }, { 320, 30 } }));
    EXPECT_EQ(moved.LPointsX(moved.LPointsX.LastIndex()), 310);
    EXPECT_EQ(moved.LPointsY(moved.LPointsY.LastIndex()), 10);
}

// The active layer is always visited, even hidden; another visible layer only when selections
// reach every visible layer. Locked objects stay, with the beep.
TEST_F(Stretch, OnlyTheLayersSelectionsReachAndNoLockedObjectChange)
{
    const int64_t other = line(0, 0, 100, 0, false);
    w->New_Layer(true, true);
    w->Set_Activ_Layer(1);
    const int64_t active = line(0, 10, 100, 10, false);
    const int64_t locked = line(0, 20, 100, 20, false);
    w->Liste_Objet(locked)->isLocked = true;
    w->Tab_Layers(w->Actif_Layer)->Fl_Visible = false;
    w->Fl_SelectWALayers = false;
    region(90, -5, 110, 25);
    const int64_t beeps = ui->beepCount();
    w->DoMovePoints(5, 0, false);
    EXPECT_TRUE(samePoints(ends(other), { { 0, 0 }, { 100, 0 } }));
    EXPECT_TRUE(samePoints(ends(active), { { 0, 10 }, { 105, 10 } }));
    EXPECT_TRUE(samePoints(ends(locked), { { 0, 20 }, { 100, 20 } }));
    EXPECT_EQ(ui->beepCount(), beeps + 1);

    w->Fl_SelectWALayers = true;
    w->DoMovePoints(5, 0, false);
    EXPECT_TRUE(samePoints(ends(other), { { 0, 0 }, { 105, 0 } }));
}

// With the lasso, a point inside its bounds but outside the outline stays; the objects after one
// moved whole are still tested against the outline; the outline leaves the drawing.
TEST_F(Stretch, TheLassoOutlineDecidesAndGoes)
{
    const int64_t whole = line(30, 10, 40, 10, false);
    const int64_t corner = line(5, 95, 200, 200, false);
    const int64_t reaching = line(90, 50, 200, 50, false);
    const int64_t count = w->Dim_Liste;
    // A triangle: (5, 95) lies in its bounds but not inside it.
    lasso({ { 0, 0 }, { 100, 0 }, { 100, 100 } });
    w->DoMovePoints(0, 7, true);
    EXPECT_EQ(w->Dim_Liste, count);
    EXPECT_TRUE(samePoints(ends(whole), { { 30, 17 }, { 40, 17 } }));
    EXPECT_TRUE(samePoints(ends(corner), { { 5, 95 }, { 200, 200 } }));
    EXPECT_TRUE(samePoints(ends(reaching), { { 90, 57 }, { 200, 50 } }));
    EXPECT_EQ(w->Liste_Objet(0)->Max_x, 100);
    EXPECT_TRUE(errors.isEmpty());
}

// On the canvas with the lasso tool and Alt: the outline goes and the points inside move.
TEST_F(Stretch, ALassoReleasedWithAltStretches)
{
    const int64_t l = line(50, 50, 300, 50, false);
    const int64_t count = w->Dim_Liste;
    ui->answerWindow(QStringLiteral("DialogMovePoints"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("-10"))
        .fill(QStringLiteral("EditField2"), QString())
        .press(QStringLiteral("PushButton1"));
    tool(14);
    press(QPoint(20, 20));
    move(QPoint(120, 20));
    move(QPoint(120, 120));
    move(QPoint(20, 120));
    release(QPoint(20, 120), Qt::AltModifier);
    neutral();
    EXPECT_EQ(w->Dim_Liste, count);
    EXPECT_TRUE(samePoints(ends(l), { { 40, 50 }, { 300, 50 } }));
}
