// Extending and cutting a line at another object: the drawing-window call that user scripts
// make, by the other object's kind and the cut-lines mode, and the cut-and-extend tool reached
// through Action > Construct.

#include "drawing/LayerListCheck.h"
#include "drawing/construction/ConstructionToolsFixture.h"

#include "app/menus/Menu.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The fixture pins the module-wide settings these tests depend on. GoogleTest builds a new fixture
// for each test, so the constructor sets them every time.
class ExtendAndCutLine : public ConstructionTools {
protected:
    // Keeps the handle setting found on entry, read before the body overwrites it with 3, so that
    // the destructor can put it back for later tests.
    ExtendAndCutLine()
        : handles(Module1::Demi_Poignee)
    {
        Module1::Demi_Poignee = 3;
        Module1::Fl_CutLines_Second = true;
    }
    ~ExtendAndCutLine() override { Module1::Demi_Poignee = handles; }

    // Files a polygon point by point: Add_Polygon starts it at the first point and each later one
    // is appended. The list must not be empty, since its first element is read unconditionally. To
    // close the polygon, repeat the first point at the end.
    int64_t filePolygon(std::initializer_list<QPointF> points)
    {
        const QPointF first = *points.begin();
        w->Add_Polygon(first.x(), first.y(), 1, 7, 0, false, false, 100, 100);
        for (auto p = points.begin() + 1; p != points.end(); ++p)
            w->Add_PointToPolygon(p->x(), p->y());
        return fileLast();
    }

    int64_t handles;
};

} // namespace

// What a call with the line's point and the other point does, by the other object and the mode.
TEST_F(ExtendAndCutLine, TheLineMeetsTheOtherObjectByTheMode)
{
    struct Case {
        const char* what;
        int64_t mode;
        // The drawing order matters: the call below names its objects by the fixed indices 1 and
        // 2.
        std::function<void()> draw; // object 1, then object 2
        QPointF p1, p2; // the points given with objects 1 and 2
        // For a rectangle these are two opposite corners, for a polygon its first edge, for an arc
        // its centre, then radius and start angle. The length of the list is also the expected
        // object count.
        std::vector<QLineF> lines; // every object's first two points afterwards, by index
        int64_t undo;
    };
    const auto lines = [this](std::initializer_list<QLineF> given) {
        // The segments are copied into a vector because the array behind an initializer_list is
        // gone by the time draw runs.
        return [this, l = std::vector<QLineF>(given)] {
            for (const QLineF& s : l)
                fileLine(s.x1(), s.y1(), s.x2(), s.y2());
        };
    };
    const QLineF rectBox(0, 0, 100, 50);
    // Height at x = 50 on a circle of radius 100 about the origin: acos(0.5) is 60 degrees, so
    // about 86.6.
    const double onArc = 100 * std::sin(std::acos(0.5));
    const Case cases[] = {
        { "extended to a line that the crossing lies on", 1,
            lines({ QLineF(0, 0, 40, 0), QLineF(50, -10, 50, 10) }), { 20, 0 }, { 50, 5 },
            { QLineF(0, 0, 50, 0), QLineF(50, -10, 50, 10) }, 1 },
        { "both lines split, the other's copy first", 2,
            lines({ QLineF(0, 0, 100, 100), QLineF(0, 100, 100, 0) }), { 20, 20 }, { 80, 20 },
            { QLineF(0, 0, 50, 50), QLineF(0, 100, 50, 50), QLineF(50, 50, 100, 0),
                QLineF(50, 50, 100, 100) },
            1 },
        { "parallel lines", 3, lines({ QLineF(0, 0, 100, 0), QLineF(0, 10, 100, 10) }), { 50, 0 }, { 50, 10 },
            { QLineF(0, 0, 100, 0), QLineF(0, 10, 100, 10) }, 0 },
        { "a rectangle, mode 3: the line's side stays", 3,
            [&] {
                // The second point lies on the side x = 100, so the cut is there and not at the
                // nearer side x = 0. The first point, at x = -30, keeps the part that starts at
                // -50.
                fileLine(-50, 25, 150, 25);
                fileRect(0, 0, 100, 50);
            },
            { -30, 25 }, { 100, 30 }, { QLineF(-50, 25, 100, 25), rectBox }, 1 },
        { "the same dragged from the rectangle", 3,
            [&] {
                fileRect(0, 0, 100, 50);
                fileLine(-50, 25, 150, 25);
            },
            { 100, 30 }, { -30, 25 }, { rectBox, QLineF(-50, 25, 100, 25) }, 1 },
        { "a rectangle, mode 2", 2,
            [&] {
                // Here the second point is one unit from the side x = 0. The line is split there
                // and both pieces stay, the new one third in the list; the rectangle stays whole.
                fileLine(-50, 25, 150, 25);
                fileRect(0, 0, 100, 50);
            },
            { -30, 25 }, { 1, 30 }, { QLineF(-50, 25, 0, 25), rectBox, QLineF(0, 25, 150, 25) }, 1 },
        { "an arc: only its own crossing counts", 3,
            [&] {
                // The second point is close to the circle's crossing at y = -86.6, but the arc
                // does not pass there. The line is extended past it to y = +86.6, which the arc
                // does reach.
                fileLine(50, -200, 50, -150);
                fileArc(0, 180);
            },
            { 50, -180 }, { 55, -85 }, { QLineF(50, -200, 50, onArc), QLineF(0, 0, 100, 0) }, 1 },
        { "a polygon's edge under the point", 3,
            [&] {
                fileLine(50, -100, 50, -60);
                filePolygon({ { 0, 0 }, { 100, 0 }, { 100, 100 } });
            },
            { 50, -80 }, { 50, 1 }, { QLineF(50, -100, 50, 0), QLineF(0, 0, 100, 0) }, 1 },
        { "a closed polygon's closing side under the point", 3,
            [&] {
                // The fifth point repeats the first, so the side x = 0 is the fourth edge, from
                // (0, 100) back to (0, 0).
                fileLine(-100, 50, -60, 50);
                filePolygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 } });
            },
            { -80, 50 }, { 0, 50 }, { QLineF(-100, 50, 0, 50), QLineF(0, 0, 100, 0) }, 1 },
        { "a polygon's first edge at a vertex is parallel", 3,
            [&] {
                // The vertex (100, 0) belongs to two edges. The first, along y = 0, is the one
                // taken; it is parallel to the line, so nothing changes, although the edge x = 100
                // could be reached.
                fileLine(0, -50, 50, -50);
                filePolygon({ { 0, 0 }, { 100, 0 }, { 100, 100 } });
            },
            { 20, -50 }, { 100, 0 }, { QLineF(0, -50, 50, -50), QLineF(0, 0, 100, 0) }, 0 },
        { "no line", 3,
            [&] {
                fileRect(0, 0, 100, 50);
                fileRect(200, 0, 300, 50);
            },
            { 100, 30 }, { 200, 30 }, { rectBox, QLineF(200, 0, 300, 50) }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyDrawing();
        c.draw();
        Module1::Mode_Coupe = c.mode;
        // Read after drawing, so that only what the call adds is counted.
        const int64_t undo = undoCount();
        w->ProlongAndCutLines(c.p1.x(), c.p1.y(), c.p2.x(), c.p2.y(), 1, 2);
        // Stops the test on a wrong count, so the loop below never asks for an index past the end
        // of the list.
        ASSERT_EQ(w->Dim_Liste, static_cast<int64_t>(c.lines.size())) << errors.join(u' ').toStdString();
        for (size_t k = 0; k < c.lines.size(); ++k)
            EXPECT_TRUE(sameSegment(segment(static_cast<int64_t>(k) + 1), c.lines[k])) << k + 1;
        EXPECT_EQ(undoCount(), undo + c.undo);
        EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    }

    // An index outside the list, or a text as the other object: nothing.
    emptyDrawing();
    fileLine(0, 0, 40, 0);
    w->Add_String(QStringLiteral("Note"), 50, 0, 24, 0, false, false, false, 7, 0,
        QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    noSelection();
    w->Hierarchise_Objets(2);
    const int64_t undo = undoCount();
    // The list holds two objects numbered from 1, so 0 falls before it and 3 after it; object 2 is
    // the text.
    for (const auto& [n, m] : { std::pair<int64_t, int64_t> { 0, 1 }, { 1, 3 }, { 1, 2 } })
        w->ProlongAndCutLines(20, 0, 50, 0, n, m);
    EXPECT_TRUE(sameSegment(segment(1), QLineF(0, 0, 40, 0)));
    EXPECT_EQ(undoCount(), undo);
}

// Action > Construct > Cut and extend, a drag from a line to a rectangle it stops short of: the
// line reaches the rectangle's near side; Edit > Undo gives the line back as it was.
TEST_F(ExtendAndCutLine, TheMenuItemsToolExtendsALineToARectangle)
{
    const int64_t line = fileLine(100, 150, 200, 150);
    fileRect(300, 100, 400, 200);
    // Stacks the state with the short line and the rectangle, which is what the undo at the end
    // must return to.
    w->Empile_Undo();
    // The whole object as text, so the comparison after the undo covers more than the two end
    // points.
    const QString before = w->Liste_Objet(line)->Return_As_String();
    Menu& bar = *app.Menus->Bar;
    bar.Refresh();
    bar.Item(QStringLiteral("Construct_CoupeProlonge"))->trigger();
    ASSERT_EQ(currentTool(), 12);
    const int64_t undo = undoCount();
    // The drag ends on the side x = 300 at y = 140, but the line keeps its own height and ends at
    // (300, 150).
    drag(QPoint(150, 150), { QPoint(250, 140), QPoint(300, 140) });
    ASSERT_EQ(w->Dim_Liste, 2) << errors.join(u' ').toStdString();
    EXPECT_TRUE(sameSegment(segment(line), QLineF(100, 150, 300, 150)));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 12);

    bar.Refresh();
    bar.Item(QStringLiteral("EditUndo"))->trigger();
    // Runs the events still queued after the trigger before the line is read again.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Liste_Objet(line)->Return_As_String(), before);
}
