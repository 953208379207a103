// Point queries of scripts, shared line ends of the selection, and lines kept tangent to circles,
// ellipses and arcs.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/intersections/Ellipse_Solvers.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PointsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
        // The window made for the test is not the front drawing: the tests choose one.
        Module1::Dessin_Courant = nullptr;
        w.Dim_Liste = 0;
        w.NbSelected = 0;
        w.Liste_Selected = vk::Array<int64_t> { 0 };
    }
    void TearDown() override { vk::setErrorReporter({}); }

    template <class T> std::shared_ptr<T> ajoute(const std::vector<double>& xs, const std::vector<double>& ys)
    {
        auto o = vk::Ref<T>::make();
        o->Constructor(nullptr);
        o->LPointsX = vk::Array<double>(xs.begin(), xs.end());
        o->LPointsY = vk::Array<double>(ys.begin(), ys.end());
        o->Min_Max();
        w.Liste_Objet.Append(o);
        w.Dim_Liste += 1;
        return o.shared();
    }
    std::shared_ptr<Objet_Line> ligne(double x1, double y1, double x2, double y2)
    {
        return ajoute<Objet_Line>({ x1, x2 }, { y1, y2 });
    }
    // A circular arc of centre (cx, cy) and radius r from start to start + sweep (degrees).
    std::shared_ptr<Objet_Arc> arc(double cx, double cy, double r, double start, double sweep)
    {
        return ajoute<Objet_Arc>({ cx, r, sweep }, { cy, start, r });
    }
    std::shared_ptr<Objet_Oval> cercle(double cx, double cy, double r)
    {
        return ajoute<Objet_Oval>({ cx - r, cx + r }, { cy - r, cy + r });
    }
    void selectionne(std::initializer_list<int64_t> indices)
    {
        w.Liste_Selected = vk::Array<int64_t> { 0 };
        for (const int64_t i : indices)
            w.Liste_Selected.Append(i);
        w.NbSelected = static_cast<int64_t>(indices.size());
    }

    vk::ScopedUi ui;
    QStringList tags;
    const vktest::ScopedDrawing drawing;
    WDessin& w = *drawing;
};

// ---- Point queries

TEST_F(PointsTest, CoordinatesInTheUnitAsked)
{
    auto o = ligne(2834.6456692913384, 5, 7, 8);
    o->Ech_Obj = 100;
    EXPECT_DOUBLE_EQ(w.XValueObjet_Point(1, 0, 1), 100);
    EXPECT_NEAR(w.XValueObjet_Point(1, 0, -2), 328.084, 1e-3);
    EXPECT_NEAR(w.XValueObjet_Point(1, 0, -3), 3937.008, 1e-3);
    EXPECT_EQ(w.XValueObjet_Point(1, 0, 0), 2834.6456692913384);
    EXPECT_EQ(w.XValueObjet_Point(1, 0, -1.5), 2834.6456692913384);
    EXPECT_DOUBLE_EQ(w.XValueObjet_Point(1, 0, -1), 283464.56692913384);
    EXPECT_EQ(w.YValueObjet_Point(1, 1, 0), 8);
    for (const auto& [index, point] : { std::pair { 0, 0 }, { 2, 0 }, { 1, 2 }, { 1, -1 } }) {
        EXPECT_EQ(w.XValueObjet_Point(index, point, 1), -1) << index << " " << point;
        EXPECT_EQ(w.YValueObjet_Point(index, point, 1), -1) << index << " " << point;
    }
    // An arc's entry 1 holds its start angle in Y.
    arc(0, 0, 10, 30, 90);
    EXPECT_EQ(w.YValueObjet_Point(2, 1, 0), 30);
}

// ---- Shared ends of selected lines

TEST_F(PointsTest, SharedEndsOfSelectedLines)
{
    ligne(0, 0, 10, 0); // 1
    ligne(10, 0, 10, 10); // 2
    ligne(10, 10, 0, 10); // 3
    ajoute<Objet_Rect>({ 0, 5 }, { 0, 5 }); // 4, touches line 1: does not count
    selectionne({ 1, 2, 3, 4 });
    EXPECT_EQ(w.NbSommetsCommuns(1), 11);
    EXPECT_EQ(w.NbSommetsCommuns(2), 2);
    EXPECT_EQ(w.NbSommetsCommuns(3), 10);
    selectionne({ 1 });
    EXPECT_EQ(w.NbSommetsCommuns(1), 0);

    // The tolerance follows the front drawing's zoom.
    ligne(0.005, 0, -5, 0); // 5
    selectionne({ 1, 5 });
    EXPECT_EQ(w.NbSommetsCommuns(1), 10);
    const vktest::ScopedDrawing front;
    front->Coef_Zoom = 4;
    EXPECT_EQ(w.NbSommetsCommuns(1), 0);
    Module1::Dessin_Courant = nullptr;

    EXPECT_EQ(w.NbSommetsCommuns(7), 0);
    EXPECT_EQ(tags, QStringList { "WDessin:NbSommetsCommuns" });
}

// ---- Tangent lines

class TangentTest : public PointsTest {
protected:
    // The line dragged from the reference object at `reference`, the cursor on `snapped`.
    void contraint(int64_t reference, int64_t snapped)
    {
        w.Ref_Perp = reference;
        w.Last_Attirant = snapped;
        w.FlDes_Ancrage = false;
    }
    static double dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }
};

TEST_F(TangentTest, OnTheReferenceItselfNothingMoves)
{
    cercle(0, 0, 10);
    auto l = ligne(1, 2, 3, 4);
    contraint(1, 1);
    w.Ligne_Tangente(2, 50, 50);
    EXPECT_EQ(l->LPointsX(0), 1);
    EXPECT_EQ(l->LPointsY(1), 4);
}

// Of the common tangents, the one nearest to the line's previous ends is taken; circular arcs
// count as whole circles.
TEST_F(TangentTest, CommonTangentOfTwoCircles)
{
    cercle(0, 0, 10); // 1, the reference
    arc(50, 0, 5, 180, 10); // 2, an arc far from the tangent points
    auto l = ligne(0, 10, 50, 5); // 3, near the upper outer tangent
    contraint(1, 2);
    w.Ligne_Tangente(3, 48, 2);
    const double s = 0.1;
    const double c = std::sqrt(1 - s * s);
    EXPECT_NEAR(l->LPointsX(0), 10 * s, 1e-9);
    EXPECT_NEAR(l->LPointsY(0), 10 * c, 1e-9);
    EXPECT_NEAR(l->LPointsX(1), 50 + 5 * s, 1e-9);
    EXPECT_NEAR(l->LPointsY(1), 5 * c, 1e-9);

    // Previous ends near an inner tangent pick it: it touches both circles.
    l->LPointsX(0) = 2;
    l->LPointsY(0) = -9.8;
    l->LPointsX(1) = 49;
    l->LPointsY(1) = 4.9;
    w.Ligne_Tangente(3, 48, 2);
    const double dx = l->LPointsX(1) - l->LPointsX(0);
    const double dy = l->LPointsY(1) - l->LPointsY(0);
    EXPECT_NEAR(dot(l->LPointsX(0), l->LPointsY(0), dx, dy), 0, 1e-6);
    EXPECT_NEAR(dot(l->LPointsX(1) - 50, l->LPointsY(1), dx, dy), 0, 1e-6);
    EXPECT_LT(l->LPointsY(0), 0);
    EXPECT_GT(l->LPointsY(1), 0);
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(TangentTest, EqualCirclesHaveTheirOuterTangents)
{
    cercle(0, 0, 10);
    cercle(50, 0, 10);
    auto l = ligne(0, 9, 50, 9);
    contraint(1, 2);
    w.Ligne_Tangente(3, 50, 0);
    EXPECT_NEAR(l->LPointsX(0), 0, 1e-12);
    EXPECT_NEAR(l->LPointsY(0), 10, 1e-12);
    EXPECT_NEAR(l->LPointsX(1), 50, 1e-12);
    EXPECT_NEAR(l->LPointsY(1), 10, 1e-12);
    EXPECT_EQ(ui->beepCount(), 0);
}

TEST_F(TangentTest, ACircleInsideTheOtherBeepsAndKeepsTheLine)
{
    cercle(0, 0, 20);
    cercle(2, 0, 5);
    auto l = ligne(1, 2, 3, 4);
    contraint(1, 2);
    w.Ligne_Tangente(3, 2, 0);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(l->LPointsX(0), 1);
    EXPECT_EQ(l->LPointsY(1), 4);
}

TEST_F(TangentTest, FromTheCursorToAnOval)
{
    cercle(0, 0, 10);
    auto l = ligne(0, 0, 0, 0);
    contraint(1, 0);
    Tang_Oval::TO_Init(10, 10, 5, 9, 0, 0, 0);
    w.Ligne_Tangente(2, 20, 0);
    EXPECT_NEAR(l->LPointsX(0), 5, 1e-9);
    EXPECT_NEAR(l->LPointsY(0), std::sqrt(75.0), 1e-9);
    EXPECT_EQ(l->LPointsX(1), 20);
    EXPECT_EQ(l->LPointsY(1), 0);
}

// A touching point off the arc: the line runs along the tangent at the nearer end, as far as
// the cursor's projection onto that tangent.
TEST_F(TangentTest, OffTheArcTheLineFollowsTheTangentAtItsNearerEnd)
{
    arc(0, 0, 10, 0, 90); // from (10, 0) to (0, 10)
    auto l = ligne(0, 0, 0, 0);
    contraint(1, 0);
    Tang_Oval::TO_Init(10, 10, 5, -9, 0, 0, 0);
    w.Ligne_Tangente(2, 20, -3); // touches at (5, -8.66), outside the arc
    EXPECT_NEAR(l->LPointsX(0), 10, 1e-9);
    EXPECT_NEAR(l->LPointsY(0), 0, 1e-9);
    EXPECT_NEAR(l->LPointsX(1), 10, 1e-9);
    EXPECT_NEAR(l->LPointsY(1), -3, 1e-9);
}

} // namespace
