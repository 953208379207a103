// One line cut against the pie slice of an arc: the line changed in place, the copies appended
// in order, and the removal mark; a straight line through the arc's centre, where the two radii
// meet, is cut without any error.

#include "drawing/cutting/CuttingFixture.h"

#include <vector>

namespace {

struct Case {
    const char* name;
    double sweep;
    QLineF line;
    bool inGoes;
    bool extend;
    QLineF expected;
    std::vector<QLineF> copies;
    bool marked;
};

class CutLineWithArc : public CuttingFixture { };

// The arc of radius 100 about the origin from 0 over 270 degrees (the quarter with x > 0 and
// y < 0 is its missing wedge); every line but the last lies on y = x - 20, which crosses the
// curve at (80, 60) and (-60, -80), the start radius at (20, 0) and the end radius at (0, -20).
TEST_F(CutLineWithArc, CasesOfTheSlice)
{
    const Case cases[] = {
        { "through, in", 270, { -100, -120, 120, 100 }, true, false, { -100, -120, -60, -80 },
            { { 80, 60, 120, 100 }, { 20, 0, 0, -20 } }, false },
        { "through, out", 270, { -100, -120, 120, 100 }, false, false, { 80, 60, 20, 0 },
            { { 0, -20, -60, -80 } }, false },
        { "through, out, extended", 270, { -100, -120, 120, 100 }, false, true, { 80, 60, 20, 0 },
            { { 0, -20, -60, -80 } }, false },
        { "inside across the wedge, in", 270, { -40, -60, 40, 20 }, true, false, { 20, 0, 0, -20 }, {},
            false },
        { "inside across the wedge, out", 270, { -40, -60, 40, 20 }, false, false, { -40, -60, 0, -20 },
            { { 20, 0, 40, 20 } }, false },
        { "inside across the wedge, out, extended", 270, { -40, -60, 40, 20 }, false, true, { 80, 60, 20, 0 },
            { { 0, -20, -60, -80 } }, false },
        { "start inside, in", 270, { -40, -60, 120, 100 }, true, false, { 80, 60, 120, 100 },
            { { 20, 0, 0, -20 } }, false },
        { "start inside, out", 270, { -40, -60, 120, 100 }, false, false, { -40, -60, 0, -20 },
            { { 20, 0, 80, 60 } }, false },
        { "from the wedge, in", 270, { 10, -10, 30, 10 }, true, false, { 10, -10, 20, 0 }, {}, false },
        { "from the wedge, out", 270, { 10, -10, 30, 10 }, false, false, { 20, 0, 30, 10 }, {}, false },
        { "outside, in", 270, { -120, -140, -100, -120 }, true, false, { -120, -140, -100, -120 }, {},
            false },
        { "outside, in, extended: the nearest end", 270, { -120, -140, -100, -120 }, true, true,
            { -120, -140, -60, -80 }, {}, false },
        { "outside, out", 270, { -120, -140, -100, -120 }, false, true, { -120, -140, -100, -120 }, {},
            true },
        { "ending on the start radius, out", 270, { -40, -60, 20, 0 }, false, false, { -40, -60, 0, -20 },
            { { 20, 0, 20, 0 } }, false },
        { "missing everything, in", 270, { 150, 0, 150, 50 }, true, true, { 150, 0, 150, 50 }, {}, false },
        { "missing everything, out", 270, { 150, 0, 150, 50 }, false, true, { 150, 0, 150, 50 }, {}, true },
        { "a quarter, in", 90, { -50, 50, 150, 50 }, true, false, { -50, 50, 0, 50 },
            { { 86.602540378443865, 50, 150, 50 } }, false },
        { "a quarter, out: reversed", 90, { -50, 50, 150, 50 }, false, false,
            { 86.602540378443865, 50, 0, 50 }, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t a = arc(100, 0, c.sweep);
        const int64_t l = line(c.line);
        const int64_t before = w->Dim_Liste;
        w->CutLinesWithArc(l, w->Liste_Objet(a), c.inGoes, !c.inGoes, c.extend, 0.001);
        EXPECT_TRUE(sameSegment(segment(l), c.expected));
        EXPECT_EQ(w->Liste_Objet(l)->isSelected, c.marked);
        std::vector<QLineF> copies;
        for (int64_t i = before + 1; i <= w->Dim_Liste; ++i)
            copies.push_back(segment(i));
        EXPECT_TRUE(sameSegments(copies, c.copies));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
        clear();
    }
}

// The straight line y = -x runs through the centre, where both radii cross it, and its second
// crossing with the circle lies in the missing wedge: three crossings. The slice along it runs
// from the curve at 135 degrees to the centre.
TEST_F(CutLineWithArc, ALineThroughTheCentreIsCutWithoutAnError)
{
    const double r = 100 / std::sqrt(2.0);
    for (const bool inGoes : { true, false }) {
        SCOPED_TRACE(inGoes ? "in" : "out");
        const int64_t a = arc(100, 0, 270);
        const int64_t l = line(-100, 100, 100, -100);
        const int64_t before = w->Dim_Liste;
        w->CutLinesWithArc(l, w->Liste_Objet(a), inGoes, !inGoes, false, 0.001);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
        EXPECT_FALSE(w->Liste_Objet(l)->isSelected);
        if (inGoes) {
            // The stretch from the curve to the centre goes; what crosses the wedge stays.
            EXPECT_TRUE(sameSegment(segment(l), { -100, 100, -r, r }));
            ASSERT_GE(w->Dim_Liste, before + 1);
            EXPECT_TRUE(sameSegment(segment(before + 1), { 0, 0, 100, -100 }));
        } else {
            EXPECT_TRUE(sameSegment(segment(l), { -r, r, 0, 0 }));
        }
        // Anything else made is a point at the centre.
        for (int64_t i = before + (inGoes ? 2 : 1); i <= w->Dim_Liste; ++i)
            EXPECT_TRUE(sameSegment(segment(i), { 0, 0, 0, 0 }));
        clear();
    }
}

} // namespace
