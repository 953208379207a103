// Editing a point list through its handles: grabbing and inserting points, free and constrained
// dragging, the regular polygon drawn out by its tool, and the handles on screen.

#include "model/ModelWindowTestSupport.h"
#include "model/pointlists/Objet_BasePolygon_TestSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Graphics.h"
#include "support/TestDrawing.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

using polytest::carreFerme;
using polytest::liste;
using polytest::points;

// The handle code reaches the drawing, the palettes and the constraint angles through Module1
// globals, so every test gets new ones and leaves none behind.
class BasePolygonHandles : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        Module1::Dessin_Courant = vktest::newDrawing();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        // The angle list is global and some tests replace it; it is kept here so that TearDown can
        // put it back. An angle stands for a whole line, not a half-line: 0 also covers a drag
        // towards 180.
        savedAngles = Module1::Tab_ConstrainAngles;
        Module1::Tab_ConstrainAngles = vk::Array<double> { 0, 45, 90, 135 };
    }
    void TearDown() override
    {
        // A failed ASSERT can leave a test before it lets go of Alt, so the key is released here
        // in any case.
        alt(false);
        Module1::Dessin_Courant.reset();
        Module1::Palette_Outils.reset();
        Module1::Palette_Edit.reset();
        Module1::Tab_ConstrainAngles = savedAngles;
        ObjetTest::TearDown();
    }

    // Gives a list in the state a successful grab leaves, without going through Clic_On_Poignees,
    // so the drag tests do not depend on hit testing.
    static vk::Ref<polytest::Liste_Essai> tenu(const std::vector<QPointF>& pts, int64_t index)
    {
        auto o = liste(pts);
        o->isModif = true;
        o->SetHandle(index, index);
        return o;
    }

    // A regular polygon of `sides` vertices being drawn out about (50, 50) in the tool's mode.
    vk::Ref<polytest::Liste_Essai> regulier(int sides, int64_t mode, double value, int64_t kind)
    {
        // One point more than there are sides, because the last point repeats the first to close
        // the outline. All of them start at the centre; the first Modifie spreads them out.
        std::vector<QPointF> pts(static_cast<size_t>(sides + 1), QPointF(50, 50));
        // -2 is no point index: with it Modifie rebuilds the whole outline as a regular polygon
        // instead of moving one vertex.
        auto o = tenu(pts, -2);
        Module1::XClic = 50;
        Module1::YClic = 50;
        // Mode 0 puts a vertex at the cursor, 1 puts the middle of a side there, and 2 takes the
        // size from the typed value. In mode 2 the kind says what was typed: 0 the distance to a
        // vertex, 1 the distance to a side's middle, 2 the length of a side.
        Module1::Dessin_Courant->regPoly_modeDrawing = mode;
        Module1::Dessin_Courant->regPoly_XValue = value;
        Module1::Dessin_Courant->regPoly_XType = kind;
        return o;
    }

    static double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

    vk::Array<double> savedAngles;
    modeltest::ToucheAlt alt;
};

TEST_F(BasePolygonHandles, AClickAtTheToleranceGrabsTheFirstHandleAndShowsItsSegment)
{
    auto o = liste(carreFerme());
    // In a straight line this click is about 2.83 away, more than 2, so the tolerance holds for x
    // and y separately and includes its limit.
    EXPECT_TRUE(o->Clic_On_Poignees(12, 8, 2)); // 2 right of and 2 above (10, 10)
    EXPECT_TRUE(o->isModif);
    EXPECT_EQ(o->HandleX(), 2);
    EXPECT_EQ(o->HandleY(), 2);
    // Segments count from 1 and points from 0, so segment 2 runs from point 1 to point 2 and the
    // grabbed point is its end.
    EXPECT_EQ(Module1::Palette_Edit->SegmentEdit, 2);

    // Points 0 and 4 of the closed outline coincide: point 0 is grabbed.
    EXPECT_TRUE(o->Clic_On_Poignees(0, 0, 2));
    EXPECT_EQ(o->HandleX(), 0);

    // The square's centre is 5 away from each corner on both axes. A miss must also clear the grab
    // left by the click before.
    EXPECT_FALSE(o->Clic_On_Poignees(5, 5, 2));
    EXPECT_FALSE(o->isModif);
    EXPECT_EQ(o->HandleX(), -1);
    EXPECT_EQ(o->HandleY(), -1);
}

TEST_F(BasePolygonHandles, AltClickInsertsACopyThatTheDragMoves)
{
    auto o = liste({ { 0, 0 }, { 10, 0 }, { 20, 0 }, { 30, 0 }, { 40, 0 } });
    alt(true);
    // Alt counts at the moment of the click; the drag below runs with the key up.
    ASSERT_TRUE(o->Clic_On_Poignees(20, 0, 1));
    alt(false);
    EXPECT_EQ(points(*o),
        (std::vector<QPointF> { { 0, 0 }, { 10, 0 }, { 20, 0 }, { 20, 0 }, { 30, 0 }, { 40, 0 } }));
    // The copy and the original lie at indices 2 and 3 and look alike until the drag, which moves
    // index 2 and leaves (20, 0) behind it.
    EXPECT_EQ(o->HandleX(), 2);
    o->Modifie(15, 5);
    EXPECT_EQ(points(*o),
        (std::vector<QPointF> { { 0, 0 }, { 10, 0 }, { 15, 5 }, { 20, 0 }, { 30, 0 }, { 40, 0 } }));
}

TEST_F(BasePolygonHandles, DraggingMovesTheGrabbedPointOnly)
{
    auto o = tenu({ { 0, 0 }, { 10, 0 }, { 10, 10 } }, 1);
    // Any value other than -1 would do: it makes the reset by the drag visible.
    o->Rares_Ecrits().baseX0 = 3;
    o->Modifie(20, -5);
    EXPECT_EQ(points(*o), (std::vector<QPointF> { { 0, 0 }, { 20, -5 }, { 10, 10 } }));
    EXPECT_EQ(o->Rares().baseX0, -1);
    // The bounds follow within Modifie itself; the test does not call Min_Max after the drag.
    EXPECT_EQ(o->Max_x, 20);
    EXPECT_EQ(o->Min_y, -5);

    o->isLocked = true;
    o->Modifie(0, 0);
    o->Modifie_Contraint(0, 0);
    // One beep for each refused call, which also shows that the earlier unlocked drag made none.
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(o->LPointsX(1), 20);
}

// Dragging the vertex where a closed outline starts keeps it closed: the repeated last point
// follows, freely and constrained. An open list, or two coincident points (a polygon just
// started), leave the last point alone.
TEST_F(BasePolygonHandles, TheStartOfAClosedOutlineTakesItsLastPointAlong)
{
    auto closed = tenu(carreFerme(), 0);
    closed->Modifie(-3, -4);
    EXPECT_EQ(points(*closed).back(), QPointF(-3, -4));
    EXPECT_EQ(points(*closed).front(), QPointF(-3, -4));

    auto constrained = tenu(carreFerme(), 0);
    // From the anchor (10, 0) the cursor is at (-15, 1), about 176°. The 0° line is nearest, so x
    // stays -5 and y becomes 0.
    constrained->Modifie_Contraint(-5, 1); // along the bottom edge's line, from point 1
    EXPECT_EQ(points(*constrained).front(), QPointF(-5, 0));
    EXPECT_EQ(points(*constrained).back(), QPointF(-5, 0));

    auto open = tenu({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, 0);
    open->Modifie(-3, -4);
    EXPECT_EQ(points(*open).back(), QPointF(0, 10));

    auto started = tenu({ { 5, 5 }, { 5, 5 } }, 0);
    started->Modifie(8, 9);
    EXPECT_EQ(points(*started), (std::vector<QPointF> { { 8, 9 }, { 5, 5 } }));
}

TEST_F(BasePolygonHandles, ConstrainedDragFollowsTheNearestDirectionFromThePointBefore)
{
    struct Cas {
        const char* name;
        vk::Array<double> angles;
        int64_t grabbed;
        QPointF cursor;
        QPointF expected;
    };
    // Points (0,0), (100,0), (100,50), (200,50); grabbing point k uses point k - 1 as anchor
    // (point 1 for point 0).
    const auto from = [](QPointF a, double degrees, double r) {
        return QPointF(
            a.x() + r * std::cos(degrees / 180 * M_PI), a.y() + r * std::sin(degrees / 180 * M_PI));
    };
    // About (82.6, 148.5). 100° is 10° from the vertical, so x snaps to the anchor's 100 and the
    // cursor's y is kept.
    const QPointF at100 = from({ 100, 50 }, 100, 100);
    // About (137.1, 65.0). 22° lies just below 22.5°, the halfway mark between 0° and 45°, so it
    // checks that the nearest angle wins.
    const QPointF at22 = from({ 100, 50 }, 22, 40);
    // The larger of the two offsets is kept and the other one computed. In the 45° case the anchor
    // is (100, 0) and the offsets are 30 and 31: y leads, so x becomes 100 + 31 = 131.
    const Cas cases[] = {
        { "100° goes to 90°, at the cursor's y", { 0, 45, 90 }, 3, at100, { 100, at100.y() } },
        { "22° goes to 0°, at the cursor's x", { 0, 45 }, 3, at22, { at22.x(), 50 } },
        { "45° from point 1, y leading", { 0, 45, 90, 135 }, 2, { 130, 31 }, { 131, 31 } },
        { "point 0 from point 1", { 0, 45, 90, 135 }, 0, { 20, 3 }, { 20, 0 } },
        { "no angles: free", {}, 3, { 123, 77 }, { 123, 77 } },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::Tab_ConstrainAngles = c.angles;
        auto o = tenu({ { 0, 0 }, { 100, 0 }, { 100, 50 }, { 200, 50 } }, c.grabbed);
        o->Rares_Ecrits().baseX0 = 3;
        o->Modifie_Contraint(c.cursor.x(), c.cursor.y());
        EXPECT_NEAR(o->LPointsX(c.grabbed), c.expected.x(), 1e-9);
        EXPECT_NEAR(o->LPointsY(c.grabbed), c.expected.y(), 1e-9);
        EXPECT_EQ(o->Rares().baseX0, -1);
    }
}

TEST_F(BasePolygonHandles, ARegularHexagonHasItsFirstVertexAtTheCursorAndCloses)
{
    auto o = regulier(6, 0, 0, 0);
    // The cursor is 10 from the centre, which sets the radius. Vertex 1 is 60° further on, at (50
    // + 5, 50 + 8.66), and vertex 3 lies opposite the cursor at x = 40.
    o->Modifie(60, 50);
    const std::vector<QPointF> p = points(*o);
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0], QPointF(60, 50));
    // Compared exactly: the closing point has to equal the first to the last bit, with no rounding
    // difference.
    EXPECT_EQ(p[6], p[0]);
    EXPECT_NEAR(p[1].x(), 55, 1e-9);
    EXPECT_NEAR(p[1].y(), 50 + 5 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(o->Min_x, 40, 1e-9);
}

TEST_F(BasePolygonHandles, RegularPolygonSizes)
{
    const QPointF centre(50, 50);
    const QPointF cursor(50, 80); // straight down, 30 away
    const int k = 5;
    // Half the angle between neighbouring vertices, 36° here. It links the radius to a side's
    // middle, radius * cos(36°), and to half a side, radius * sin(36°).
    const double halfStep = M_PI / k;
    struct Cas {
        const char* name;
        int64_t mode;
        double value;
        int64_t kind;
        double radius;
        double firstDirection;
    };
    // The radii come to about 10.21, 14.83, 12 and 37.08. With a typed size the cursor's distance
    // of 30 plays no part, only its direction. Where a side's middle faces the cursor, the first
    // vertex is turned half a step on, from 90° to 126°.
    const Cas cases[] = {
        { "typed side", 2, 12, 2, 12 / (2 * std::sin(halfStep)), M_PI / 2 },
        { "typed side middle", 2, 12, 1, 12 / std::cos(halfStep), M_PI / 2 + halfStep },
        { "typed vertex", 2, 12, 0, 12, M_PI / 2 },
        { "cursor at a side's middle", 1, 0, 0, 30 / std::cos(halfStep), M_PI / 2 + halfStep },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = regulier(k, c.mode, c.value, c.kind);
        o->Modifie(cursor.x(), cursor.y());
        const std::vector<QPointF> p = points(*o);
        for (int j = 0; j < k; ++j)
            EXPECT_NEAR(distance(p[j], centre), c.radius, 1e-9) << j;
        EXPECT_NEAR(p[0].x(), 50 + c.radius * std::cos(c.firstDirection), 1e-9);
        EXPECT_NEAR(p[0].y(), 50 + c.radius * std::sin(c.firstDirection), 1e-9);
        EXPECT_EQ(p[k], p[0]);
    }
    // The typed side is the side; with the cursor at a side's middle, that middle is the cursor.
    auto side = regulier(k, 2, 12, 2);
    side->Modifie(cursor.x(), cursor.y());
    EXPECT_NEAR(distance(points(*side)[0], points(*side)[1]), 12, 1e-9);
    auto middle = regulier(k, 1, 0, 0);
    middle->Modifie(cursor.x(), cursor.y());
    // The side facing the cursor joins the last distinct vertex, at 54°, to the first, at 126°;
    // their middle direction is 90°, straight down.
    const QPointF m = (points(*middle)[k - 1] + points(*middle)[0]) / 2;
    EXPECT_NEAR(m.x(), 50, 1e-9);
    EXPECT_NEAR(m.y(), 80, 1e-9);
}

class BasePolygonHandleDrawing : public BasePolygonHandles {
protected:
    // A member is constructed before SetUp runs, so it receives the two colours before they are
    // overwritten below.
    vktest::Kept startColours { Module1::Couleur_Noir, Module1::Couleur_Blanc };
    void SetUp() override
    {
        BasePolygonHandles::SetUp();
        Module1::SetPalStandart();
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        // Fixed because the tests probe pixels at a distance of 3 from a point, which is this half
        // size.
        Module1::Taille_Poignee = 7;
        Module1::Demi_Poignee = 3;
    }

    void dessine(Objet_Dessin& o)
    {
        // Wiped for each drawing, or dark pixels of the previous one would still be found.
        image.fill(Qt::white);
        vk::Graphics g(&image);
        // With no offset and scale 1, a point's coordinates are also its pixel in the image.
        o.Dessine_Poignees(g, 0, 0, 1.0);
        g.Close();
    }
    bool noir(double x, double y) const
    {
        // Leaves room for smoothed edges, while blanc wants pure white; a mid-grey pixel is
        // neither, and fails both checks.
        return qGray(image.pixelColor(static_cast<int>(x), static_cast<int>(y)).rgb()) < 100;
    }
    bool blanc(double x, double y) const
    {
        return image.pixelColor(static_cast<int>(x), static_cast<int>(y)) == QColor(Qt::white);
    }

    QImage image { 120, 60, QImage::Format_ARGB32 };
};

// A handle is dark to its centre; the two ends of the shown segment carry a larger dark marker
// with a light centre. A segment number the list does not have marks segment 1.
TEST_F(BasePolygonHandleDrawing, HandlesOnEveryPointAndTheShownSegmentMarked)
{
    auto o = liste({ { 20, 20 }, { 40, 20 }, { 60, 20 }, { 80, 20 } });
    // Four points make segments 1 to 3, and segment n marks points n - 1 and n. The numbers 0, -4
    // and 4 test both sides of that range.
    const struct {
        int64_t segment;
        std::vector<int> marked;
    } cases[] = { { 2, { 1, 2 } }, { 3, { 2, 3 } }, { 0, { 0, 1 } }, { -4, { 0, 1 } }, { 4, { 0, 1 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        Module1::Palette_Edit->SegmentEdit = c.segment;
        // Drawing the handles sets this flag, so it is cleared in each round; otherwise the first
        // round would satisfy the check for the rest.
        o->isSelected = false;
        dessine(*o);
        for (int i = 0; i < 4; ++i) {
            const double x = 20 + 20 * i;
            const bool marked = std::find(c.marked.begin(), c.marked.end(), i) != c.marked.end();
            if (marked) {
                EXPECT_TRUE(blanc(x, 20) && noir(x + 3, 20)) << i;
            } else {
                EXPECT_TRUE(noir(x, 20) && blanc(x + 3, 20)) << i;
            }
        }
        EXPECT_TRUE(o->isSelected);
    }
}

TEST_F(BasePolygonHandleDrawing, NoHandlesWhileAnObjectIsDraggedButWithTheLasso)
{
    auto o = liste({ { 20, 20 }, { 40, 20 }, { 60, 20 } });
    Module1::Dessin_Courant->Objet_Drag = 1;
    dessine(*o);
    EXPECT_TRUE(blanc(60, 21));
    // The suppressed call leaves the selection flag alone as well, not just the image.
    EXPECT_FALSE(o->isSelected);
    // Objet_Drag is still 1 here, so the tool alone brings the handles back.
    Module1::Palette_Outils->Tool_Selected = Tools_Palette::Outil_Lasso;
    dessine(*o);
    EXPECT_TRUE(noir(60, 21));
}

} // namespace
