// One line cut against an oval, a rectangle and a rounded rectangle: the line changed in place,
// the copy a split appends at the end of the list, and the removal mark, for the pieces inside
// going ("in") and the pieces outside going ("out"), with and without prolongation.

#include "drawing/cutting/CuttingFixture.h"

#include "model/object/Objet_4Poignees.h"

#include <optional>

namespace {

// Circle is cut through CutLinesWithOval; Box and RoundedBox share CutLinesWithRect. The one
// rounded case, at y = 9.9, expects its crossings at x = -10 and x = 10, where the sides of the
// plain box are.
enum class Shape { Circle, Box, RoundedBox };

struct Case {
    const char* name;
    Shape shape;
    QLineF line;
    bool inGoes;
    bool extend;
    // The source line after the cut. In the cases that set `marked` it equals `line`, since a line
    // due for removal keeps its coordinates.
    QLineF expected;
    // Empty means the cut must append nothing. One optional is enough here, as a straight line
    // leaves at most two pieces outside a convex outline and the source line itself becomes one of
    // them.
    std::optional<QLineF> copy;
    bool marked;
};

class CutLineWithBox : public CuttingFixture {
protected:
    // Files the outline and then the line, cuts, and compares the line, its mark and the growth of
    // the list. A failed ASSERT_EQ returns from here only, so the caller still goes on to its
    // clear() and the next case.
    void run(const Case& c)
    {
        SCOPED_TRACE(c.name);
        const int64_t outline = c.shape == Shape::Circle ? oval(-10, -10, 10, 10)
            : c.shape == Shape::Box                      ? rect(-10, -10, 10, 10)
                                                         : [this] {
                                          // Filing a rounded rectangle takes two calls; the
                                          // lambda, called on the spot, turns them into one value
                                          // for the conditional.
                                          w->Add_RRect(-10, -10, 10, 10, 8, 8, 1, 7, 0, false, 100, 100);
                                          return file();
                                      }();
        const int64_t l = line(c.line);
        // Read once both objects are in the list, so that any growth after this comes from the cut
        // alone.
        const int64_t before = w->Dim_Liste;
        // The second flag is the negation of the first, so each case removes either the inside or
        // the outside, never both or neither.
        if (c.shape == Shape::Circle)
            w->CutLinesWithOval(l, w->Liste_Objet(outline), c.inGoes, !c.inGoes, c.extend, 0.001);
        else
            w->CutLinesWithRect(l, w->Liste_Objet(outline), c.inGoes, !c.inGoes, c.extend, 0.001);
        EXPECT_TRUE(sameSegment(segment(l), c.expected));
        EXPECT_EQ(w->Liste_Objet(l)->isSelected, c.marked);
        // Must be fatal: without the expected copy, the last entry would be the source line, and
        // the checks below would read that instead.
        ASSERT_EQ(w->Dim_Liste, before + (c.copy ? 1 : 0));
        if (c.copy) {
            // Dim_Liste is both the count and the position of the last object, because positions
            // start at 1.
            EXPECT_TRUE(sameSegment(segment(w->Dim_Liste), *c.copy));
            EXPECT_FALSE(w->Liste_Objet(w->Dim_Liste)->isSelected);
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    }
};

// The circle of radius 10 about the origin, whose crossings with y = 0 come as (10, 0) then
// (-10, 0); the box (-10, -10)-(10, 10), whose left side comes first.
TEST_F(CutLineWithBox, CasesOfTheCircleAndTheBox)
{
    // Where the outside goes with extension, the result is the whole chord in the order of the
    // crossings, not of the line: (0, 0)-(20, 0) gives (10, 0)-(-10, 0), but only (0, 0)-(10, 0)
    // without it. Where the inside goes, only the nearer end moves: (-30, 0)-(-20, 0) ends at
    // (-10, 0). A single contact point still counts as a crossing for the vertical tangent and the
    // box corner, leaving an unmarked line of no length when the outside goes, whereas the
    // horizontal tangent is treated as a miss.
    const Case cases[] = {
        { "through the circle, in", Shape::Circle, { -20, 0, 20, 0 }, true, false, { -20, 0, -10, 0 },
            QLineF(10, 0, 20, 0), false },
        { "drawn the other way, in", Shape::Circle, { 20, 0, -20, 0 }, true, false, { 20, 0, 10, 0 },
            QLineF(-10, 0, -20, 0), false },
        { "through the circle, out: reversed", Shape::Circle, { -20, 0, 20, 0 }, false, false,
            { 10, 0, -10, 0 }, {}, false },
        { "from the centre, in", Shape::Circle, { 0, 0, 20, 0 }, true, false, { 10, 0, 20, 0 }, {}, false },
        { "from the centre, out", Shape::Circle, { 0, 0, 20, 0 }, false, false, { 0, 0, 10, 0 }, {}, false },
        { "from the centre, out, extended", Shape::Circle, { 0, 0, 20, 0 }, false, true, { 10, 0, -10, 0 },
            {}, false },
        { "inside, in", Shape::Circle, { -5, 0, 5, 0 }, true, false, { -5, 0, 5, 0 }, {}, true },
        { "inside, out", Shape::Circle, { -5, 0, 5, 0 }, false, false, { -5, 0, 5, 0 }, {}, false },
        { "inside, out, extended", Shape::Circle, { -5, 0, 5, 0 }, false, true, { 10, 0, -10, 0 }, {},
            false },
        { "short of it, in", Shape::Circle, { -30, 0, -20, 0 }, true, false, { -30, 0, -20, 0 }, {}, false },
        { "short of it, in, extended: the nearest end", Shape::Circle, { -30, 0, -20, 0 }, true, true,
            { -30, 0, -10, 0 }, {}, false },
        { "short of it, out", Shape::Circle, { -30, 0, -20, 0 }, false, false, { -30, 0, -20, 0 }, {}, true },
        { "short of it, out, extended: the chord", Shape::Circle, { -30, 0, -20, 0 }, false, true,
            { 10, 0, -10, 0 }, {}, false },
        { "missing it, in", Shape::Circle, { -30, 20, 30, 20 }, true, true, { -30, 20, 30, 20 }, {}, false },
        { "missing it, out", Shape::Circle, { -30, 20, 30, 20 }, false, true, { -30, 20, 30, 20 }, {}, true },
        { "horizontal tangent, out", Shape::Circle, { -30, 10, 30, 10 }, false, false, { -30, 10, 30, 10 },
            {}, true },
        { "vertical tangent, in: split at the contact", Shape::Circle, { 10, -20, 10, 20 }, true, false,
            { 10, -20, 10, 0 }, QLineF(10, 0, 10, 20), false },
        { "vertical tangent, out: shrinks to the contact", Shape::Circle, { 10, -20, 10, 20 }, false, false,
            { 10, 0, 10, 0 }, {}, false },

        { "through the box, in", Shape::Box, { -20, 0, 20, 0 }, true, false, { -20, 0, -10, 0 },
            QLineF(10, 0, 20, 0), false },
        { "through the box, out", Shape::Box, { -20, 0, 20, 0 }, false, false, { -10, 0, 10, 0 }, {}, false },
        { "drawn the other way, out: reversed", Shape::Box, { 20, 0, -20, 0 }, false, false,
            { -10, 0, 10, 0 }, {}, false },
        { "inside the box, in", Shape::Box, { -5, 0, 5, 0 }, true, false, { -5, 0, 5, 0 }, {}, true },
        { "inside the box, out", Shape::Box, { -5, 0, 5, 0 }, false, false, { -5, 0, 5, 0 }, {}, false },
        { "inside the box, out, extended", Shape::Box, { -5, 0, 5, 0 }, false, true, { -10, 0, 10, 0 }, {},
            false },
        { "from the centre, out", Shape::Box, { 0, 0, 20, 0 }, false, false, { 0, 0, 10, 0 }, {}, false },
        { "from the centre, in", Shape::Box, { 0, 0, 20, 0 }, true, false, { 10, 0, 20, 0 }, {}, false },
        // Only its start touches the box: nothing of it is inside, so it goes with the outside.
        { "from the side outwards, out", Shape::Box, { 10, 0, 20, 0 }, false, false, { 10, 0, 20, 0 }, {},
            true },
        { "through a corner only, in: split there", Shape::Box, { -20, 0, 0, 20 }, true, false,
            { -20, 0, -10, 10 }, QLineF(-10, 10, 0, 20), false },
        { "through a corner only, out: shrinks to it", Shape::Box, { -20, 0, 0, 20 }, false, false,
            { -10, 10, -10, 10 }, {}, false },
        { "missing the box, out", Shape::Box, { -30, 20, 30, 20 }, false, false, { -30, 20, 30, 20 }, {},
            true },
        { "along a side, in", Shape::Box, { -30, 10, 30, 10 }, true, false, { -30, 10, -10, 10 },
            QLineF(10, 10, 30, 10), false },
        { "by a rounded corner, outside the rounding", Shape::RoundedBox, { -20, 9.9, 20, 9.9 }, true, false,
            { -20, 9.9, -10, 9.9 }, QLineF(10, 9.9, 20, 9.9), false },
    };
    for (const Case& c : cases) {
        run(c);
        // Kept out of run() so that it is reached even when a case stops early.
        clear();
    }
}

// A turned oval is cut in its own axes: a circle turned stays the same circle, but an ellipse
// turned by 90 degrees about its centre cuts a horizontal line where its short axis now lies.
TEST_F(CutLineWithBox, ATurnedOvalCutsWhereItIsDrawn)
{
    const int64_t o = oval(-20, -10, 20, 10);
    // The oval is 40 wide and 20 high before the turn, so y = 0 would cross it at x = -20 and 20;
    // after 90 degrees the crossings move to -10 and 10.
    std::dynamic_pointer_cast<Objet_4Poignees>(w->Liste_Objet(o))->angle = 90;
    // The angle is written straight into the object, so Min_Max() is called before the cut uses
    // it.
    w->Liste_Objet(o)->Min_Max();
    const int64_t l = line(-30, 0, 30, 0);
    w->CutLinesWithOval(l, w->Liste_Objet(o), false, true, false, 0.001);
    const QLineF kept = segment(l);
    // Absolute values accept the kept piece in either direction.
    EXPECT_NEAR(std::abs(kept.x1()), 10, 1e-9);
    EXPECT_NEAR(std::abs(kept.x2()), 10, 1e-9);
    // Rules out both ends landing on the same side, which the two checks above would let through:
    // (10, 0)-(10, 0) passes them but has length 0.
    EXPECT_NEAR(kept.length(), 20, 1e-9);
}

} // namespace
