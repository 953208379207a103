// The drag step on the frame object: the rubber band follows the pointer; a corner of the
// selection frame scales the selection about the opposite corner.

#include "drawing/SelectionTestSupport.h"

#include <cmath>

using namespace seltest;

namespace {

class FrameDrag : public SelectionTest {
protected:
    // The frame of the selection, with the corner (xCorner, yCorner) pressed for scaling.
    void pressCorner(double x0, double y0, double x1, double y1, int64_t xCorner, int64_t yCorner)
    {
        Objet_Dessin& f = *w->Liste_Objet(0);
        f.LPointsX(0) = x0;
        f.LPointsY(0) = y0;
        f.LPointsX(1) = x1;
        f.LPointsY(1) = y1;
        f.isModif = true;
        f.SetHandle(xCorner, yCorner);
        Module1::X_Precedent = xCorner == 0 ? x0 : x1;
        Module1::Y_Precedent = yCorner == 0 ? y0 : y1;
        WDessinSelectionProbe::SetScaling(*w, true);
    }
    // One drag step, as the dispatcher makes it.
    void drag(double x, double y)
    {
        w->DoMouseDrag_0(x, y);
        Module1::X_Precedent = x;
        Module1::Y_Precedent = y;
    }
    static std::vector<double> ends(const Objet_Dessin& o)
    {
        return { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
    }
};

} // namespace

TEST_F(FrameDrag, TheRubberBandFollowsWithTheArrowAndZoomToolsOnly)
{
    Objet_Dessin& f = *w->Liste_Objet(0);
    f.isModif = true;
    f.SetHandle(1, 1);
    Module1::X_Precedent = 10;
    Module1::Y_Precedent = 10;
    w->DoMouseDrag_0(10, 10); // the first step: unchanged
    EXPECT_FALSE(w->fl_Draw_Zero);
    for (int64_t tool : { 0, 9 }) {
        Module1::Palette_Outils->Tool_Selected = tool;
        w->fl_Draw_Zero = false;
        w->DoMouseDrag_0(40.0 + tool, 25);
        EXPECT_EQ(f.LPointsX(1), 40.0 + tool);
        EXPECT_EQ(f.LPointsY(1), 25);
        EXPECT_TRUE(w->fl_Draw_Zero);
    }
    Module1::Palette_Outils->Tool_Selected = 5;
    w->fl_Draw_Zero = false;
    w->DoMouseDrag_0(80, 80);
    EXPECT_EQ(f.LPointsX(1), 49);
    EXPECT_FALSE(w->fl_Draw_Zero);
}

TEST_F(FrameDrag, ACornerScalesTheSelectionAboutTheOppositeSide)
{
    auto a = add(line(100, 0, 300, 100));
    auto b = add(line(200, 50, 250, 100));
    select({ 1, 2 });
    pressCorner(100, 0, 300, 100, 1, 1);
    drag(350, 100);
    drag(400, 100);
    EXPECT_EQ(ends(*a), (std::vector<double> { 100, 0, 400, 100 }));
    EXPECT_EQ(ends(*b), (std::vector<double> { 250, 50, 325, 100 }));
    // Beyond the fixed side the selection is mirrored.
    pressCorner(100, 0, 400, 100, 0, 1);
    drag(500, 100);
    EXPECT_NEAR(a->LPointsX(0), 500, 1e-9);
    EXPECT_NEAR(a->LPointsX(1), 400, 1e-9);
}

TEST_F(FrameDrag, ShiftScalesBothWaysByTheMeanOfTheStep)
{
    auto a = add(line(0, 0, 200, 200));
    select({ 1 });
    pressCorner(0, 0, 200, 200, 1, 1);
    shift(true);
    drag(300, 100); // 1.5 across, 0.5 down: 1 both ways
    EXPECT_EQ(ends(*a), (std::vector<double> { 0, 0, 200, 200 }));
    drag(400, 150); // 400/300 and 150/100
    shift(false);
    const double f = (400.0 / 300.0 + 1.5) / 2.0;
    EXPECT_DOUBLE_EQ(a->LPointsX(1), 200 * f);
    EXPECT_DOUBLE_EQ(a->LPointsY(1), 200 * f);
}

// A selection without width has no factor across: that direction is left as it is, and no
// coordinate becomes infinite or not a number. The same after a step onto the fixed side.
TEST_F(FrameDrag, NoFactorWithoutADistanceFromTheFixedSide)
{
    auto a = add(line(100, 0, 100, 100));
    auto b = add(line(100, 50, 100, 80));
    select({ 1, 2 });
    pressCorner(100, 0, 100, 100, 1, 1);
    drag(150, 200);
    EXPECT_EQ(ends(*a), (std::vector<double> { 100, 0, 100, 200 }));
    pressCorner(100, 0, 300, 200, 1, 1);
    drag(100, 200); // onto the fixed side
    drag(160, 200);
    for (const auto& o : { a, b })
        for (double v : ends(*o))
            EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(reported.isEmpty());
}

// A locked object would be scaled without its compensating move and jump across the drawing:
// it stays where it is.
TEST_F(FrameDrag, LockedObjectsStayPut)
{
    auto free = add(line(100, 0, 300, 100));
    auto locked = add(line(150, 0, 200, 100));
    locked->isLocked = true;
    select({ 1, 2 });
    pressCorner(100, 0, 300, 100, 1, 1);
    drag(400, 100);
    EXPECT_EQ(ends(*locked), (std::vector<double> { 150, 0, 200, 100 }));
    EXPECT_EQ(ends(*free), (std::vector<double> { 100, 0, 400, 100 }));
    EXPECT_EQ(ui->beepCount(), 0);
}
