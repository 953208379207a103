// The rubber bands of the single dimension and of the next link of a chain, read back from a
// recording graphics context: which case the cursor chooses, the extension lines of the fixed and
// the free style, the isometric grid, the zoom, the pen and the colour.

#include "drawing/dimensions/DimensionToolsFixture.h"

#include <QtMath>

namespace {

// One row of a table. The measured segment, the cursor and two settings go in; the expected
// segments list the dimension line first, then the extension lines, two for a single dimension and
// one for a chain link. An empty list means that the preview draws nothing.
struct PreviewCase {
    const char* what;
    QLineF measured; // P1 to P2, or the chain's far end to its attach end
    QPointF cursor;
    bool fixed;
    bool isometric;
    std::vector<QLineF> drawn;
};

class LinearPreviews : public DimensionTools {
protected:
    // How the three lengths show in the tables: for a measured point at y = 0 and a dimension line
    // at y = 80, a free extension line runs from 2 (Cote_L3 off the point) to 83 (Cote_L1 past the
    // line). A fixed one runs from 83 back to 70, which is Cote_L2 on the near side of the line,
    // wherever the point is.
    LinearPreviews()
    {
        style().Cote_L1 = 3;
        style().Cote_L2 = 10;
        style().Cote_L3 = 2;
    }
    // Writes both flags for each row, so that no row inherits them from the one before. The three
    // lengths are left alone: a test that changes one keeps the change through later calls.
    void setUp(const PreviewCase& c)
    {
        setClicks(c.measured.x1(), c.measured.y1(), c.measured.x2(), c.measured.y2());
        style().Cote_L2Fixed = c.fixed;
        prefs().fl_Grid_Isometric = c.isometric;
    }
    // Draws with the clicks and style already set. The recorder is new at each call, so the result
    // holds this preview alone.
    std::vector<QLineF> single(QPointF cursor)
    {
        RecordingGraphics r;
        w->Dessine_CoteS_Temp(r.g(), cursor.x(), cursor.y());
        return lines(r);
    }
    std::vector<QLineF> chained(QPointF cursor)
    {
        RecordingGraphics r;
        w->Dessine_CoteM_Temp(r.g(), cursor.x(), cursor.y());
        return lines(r);
    }
};

// Cosine and sine of 30 degrees, in radians. The point (100 * co, 100 * si), about (86.6, 50),
// therefore lies on an isometric axis through the origin.
const double co = std::cos(0.5235987756);
const double si = std::sin(0.5235987756);

} // namespace

// Inside the box the nearest side decides: at (10, 25) the left side is 10 away and the top 25, so
// the dimension is vertical, while the tie at (25, 25) goes to horizontal. Outside the box, a
// cursor within the x range gives a horizontal dimension and one within the y range a vertical
// one; beyond both ranges it is aligned.
TEST_F(LinearPreviews, TheSingleDimensionFollowsTheCursor)
{
    // In the aligned rows the segment is 50 long with direction (0.6, 0.8), and the cursor lies 60
    // from it along (-0.8, 0.6), which moves the first end to (-48, 36). In the upright isometric
    // rows the cursor is 40 to the right, so the line shifts up by 40 * tan 30° = 23.094.
    const std::vector<PreviewCase> cases = {
        { "below the box: horizontal", { 0, 0, 100, 50 }, { 40, 80 }, false, false,
            { { 0, 80, 100, 80 }, { 0, 2, 0, 83 }, { 100, 52, 100, 83 } } },
        { "below the box, fixed", { 0, 0, 100, 50 }, { 40, 80 }, true, false,
            { { 0, 80, 100, 80 }, { 0, 83, 0, 70 }, { 100, 83, 100, 70 } } },
        { "inside, nearer the left side: vertical", { 0, 0, 100, 50 }, { 10, 25 }, false, false,
            { { 10, 0, 10, 50 }, { 2, 0, 13, 0 }, { 98, 50, 7, 50 } } },
        { "inside, fixed, left point upper", { 0, 0, 100, 50 }, { 10, 25 }, true, false,
            { { 10, 0, 10, 50 }, { 0, 0, 13, 0 }, { 7, 50, 20, 50 } } },
        { "inside, nearer the top: horizontal", { 0, 0, 100, 50 }, { 50, 25 }, false, false,
            { { 0, 25, 100, 25 }, { 0, 2, 0, 28 }, { 100, 48, 100, 22 } } },
        { "inside, equal distances: horizontal", { 0, 0, 100, 50 }, { 25, 25 }, false, false,
            { { 0, 25, 100, 25 }, { 0, 2, 0, 28 }, { 100, 48, 100, 22 } } },
        { "inside, fixed, left point lower", { 0, 50, 100, 0 }, { 10, 25 }, true, false,
            { { 10, 50, 10, 0 }, { 7, 0, 20, 0 }, { 0, 50, 13, 50 } } },
        { "above the box, fixed", { 0, 0, 100, 50 }, { 40, -20 }, true, false,
            { { 0, -20, 100, -20 }, { 0, -23, 0, -10 }, { 100, -23, 100, -10 } } },
        { "left of the box, fixed", { 0, 0, 100, 50 }, { -30, 20 }, true, false,
            { { -30, 0, -30, 50 }, { -33, 0, -20, 0 }, { -33, 50, -20, 50 } } },
        { "right of the box, fixed", { 0, 0, 100, 50 }, { 130, 20 }, true, false,
            { { 130, 0, 130, 50 }, { 120, 50, 133, 50 }, { 120, 0, 133, 0 } } },
        { "on a side of the box counts inside it", { 0, 0, 100, 50 }, { 100, 20 }, false, false,
            { { 100, 0, 100, 50 }, { 2, 0, 103, 0 }, { 102, 50, 103, 50 } } },
        { "outside both ranges: aligned", { 0, 0, 30, 40 }, { -24, 68 }, false, false,
            { { -48, 36, -18, 76 }, { -50.4, 37.8, -1.6, 1.2 }, { -20.4, 77.8, 28.4, 41.2 } } },
        { "aligned, fixed", { 0, 0, 30, 40 }, { -24, 68 }, true, false,
            { { -48, 36, -18, 76 }, { -50.4, 37.8, -40, 30 }, { -20.4, 77.8, -10, 70 } } },
        { "vertical segment, cursor outside both ranges: nothing", { 0, 0, 0, 50 }, { 20, 80 }, false, false,
            {} },
        { "vertical segment, cursor within its height: vertical", { 0, 0, 0, 50 }, { 20, 30 }, false, false,
            { { 20, 0, 20, 50 }, { 2, 0, 23, 0 }, { 2, 50, 23, 50 } } },
        { "isometric, vertical segment", { 0, 0, 0, 100 }, { 40, 20 }, false, true,
            { { 40, -23.094, 40, 76.906 }, { 1.7321, -1, 42.5981, -24.594 },
                { 1.7321, 99, 42.5981, 75.406 } } },
        { "isometric, vertical segment, fixed", { 0, 0, 0, 100 }, { 40, 20 }, true, true,
            { { 40, -23.094, 40, 76.906 }, { 31.3397, -18.094, 42.5981, -24.594 },
                { 31.3397, 81.906, 42.5981, 75.406 } } },
        { "isometric, segment along an axis", { 0, 0, 100 * co, 100 * si }, { 50, 0 }, false, true,
            { { 25, -14.4338, 111.6025, 35.5662 }, { 1.7321, -1, 27.5981, -15.9338 },
                { 88.3346, 49, 114.2006, 34.0662 } } },
        { "isometric, level segment: nothing", { 0, 10, 100, 10 }, { 50, 40 }, false, true, {} },
    };
    for (const PreviewCase& c : cases) {
        setUp(c);
        EXPECT_TRUE(sameLines(single(c.cursor), c.drawn)) << c.what;
    }
}

// On an isometric grid the preview leaves the side it chose for the placing click.
TEST_F(LinearPreviews, TheIsometricPreviewLeavesItsSides)
{
    prefs().fl_Grid_Isometric = true;
    setClicks(0, 0, 0, 100);
    // The cursor is right of the segment and above its middle at y = 50, hence 1 and -1. The next
    // call mirrors both.
    single({ 40, 20 });
    EXPECT_EQ(WDessinDimensionsProbe::sensx(*w), 1);
    EXPECT_EQ(WDessinDimensionsProbe::sensy(*w), -1);
    single({ -40, 80 });
    EXPECT_EQ(WDessinDimensionsProbe::sensx(*w), -1);
    EXPECT_EQ(WDessinDimensionsProbe::sensy(*w), 1);

    setClicks(0, 0, 100 * co, 100 * si);
    // At x = 50 the segment is at y = 28.9, so the cursor is above it. For a segment on this
    // rising axis that side is recorded as 1 and 1.
    single({ 50, 0 });
    EXPECT_EQ(WDessinDimensionsProbe::sensx(*w), 1);
    EXPECT_EQ(WDessinDimensionsProbe::sensy(*w), 1);
}

// The offsets grow with the zoom and the scroll moves the preview; the pen stays 1, black, or
// white in dark mode.
TEST_F(LinearPreviews, ThePenIsOneAtEveryZoomAndFollowsTheMode)
{
    setClicks(0, 0, 100, 50);
    style().Cote_L2Fixed = false;
    // Scroll is added before the zoom multiplies: x = 0 becomes (0 + 5) * 2 = 10 and x = 100
    // becomes 210. The cursor is given in drawing units, so y = 80 is drawn at 160, and the gap of
    // 2 becomes 4.
    w->Coef_Zoom = 2;
    w->deltax = 5;
    RecordingGraphics r;
    w->Dessine_CoteS_Temp(r.g(), 40, 80);
    EXPECT_TRUE(sameLines(lines(r), { { 10, 160, 210, 160 }, { 10, 4, 10, 166 }, { 210, 104, 210, 166 } }));
    for (const auto& s : r.segments()) {
        EXPECT_EQ(s.width, 1);
        EXPECT_EQ(s.colour.rgba(), qRgb(0, 0, 0));
    }

    Module1::Fl_DarkMode = true;
    RecordingGraphics dark;
    w->Dessine_CoteM_Temp(dark.g(), 40, 80);
    // Without this count the loop below would pass on an empty recording.
    ASSERT_EQ(dark.segments().size(), 2U);
    for (const auto& s : dark.segments()) {
        EXPECT_EQ(s.width, 1);
        EXPECT_EQ(s.colour.rgba(), qRgb(255, 255, 255));
    }
}

// The cursor stands for the next measured point, so the free extension line starts Cote_L3 short
// of it and ends Cote_L1 past the chain's line: with the cursor at y = 40 and the chain at y = 10
// it runs from 38 to 7. In the aligned row (60, 20) projects 60 along (0.8, 0.6), which puts the
// new end at (48, 36).
TEST_F(LinearPreviews, TheNextLinkOfAChainContinuesItsLine)
{
    const std::vector<PreviewCase> cases = {
        { "horizontal chain, cursor beyond the attach end", { 0, 10, 50, 10 }, { 80, 40 }, false, false,
            { { 50, 10, 80, 10 }, { 80, 38, 80, 7 } } },
        { "horizontal chain, cursor beyond the far end", { 0, 10, 50, 10 }, { -20, 40 }, false, false,
            { { 0, 10, -20, 10 }, { -20, 38, -20, 7 } } },
        { "horizontal chain, cursor level with it", { 0, 10, 50, 10 }, { 80, 10 }, false, false,
            { { 50, 10, 80, 10 }, { 80, 12, 80, 13 } } },
        { "horizontal chain, fixed", { 0, 10, 50, 10 }, { 80, 40 }, true, false,
            { { 50, 10, 80, 10 }, { 80, 7, 80, 20 } } },
        { "vertical chain, fixed, cursor on its x", { 50, 0, 50, 40 }, { 50, 60 }, true, false,
            { { 50, 40, 50, 60 }, { 47, 60, 60, 60 } } },
        { "vertical chain, cursor to the left", { 50, 0, 50, 40 }, { 20, 60 }, false, false,
            { { 50, 40, 50, 60 }, { 22, 60, 53, 60 } } },
        { "aligned chain", { 0, 0, 40, 30 }, { 60, 20 }, false, false,
            { { 40, 30, 48, 36 }, { 46.2, 38.4, 58.8, 21.6 } } },
        { "aligned chain, cursor on its line", { 0, 0, 40, 30 }, { 80, 60 }, false, false,
            { { 40, 30, 80, 60 }, { 81.8, 57.6, 81.2, 58.4 } } },
        { "isometric vertical chain", { 10, 0, 10, 40 }, { -10, 60 }, false, true,
            { { 10, 40, 10, 71.547 }, { -8.268, 61.000, 12.598, 73.047 } } },
        { "isometric level chain: nothing", { 0, 10, 50, 10 }, { 80, 40 }, false, true, {} },
    };
    // The isometric rows take the slant of the extension line from these two signs. With both at 1
    // it descends to the right, so the cursor (-10, 60) meets the chain at x = 10 at y = 60 + 20 *
    // tan 30° = 71.547.
    WDessinDimensionsProbe::sensx(*w) = 1;
    WDessinDimensionsProbe::sensy(*w) = 1;
    for (const PreviewCase& c : cases) {
        setUp(c);
        EXPECT_TRUE(sameLines(chained(c.cursor), c.drawn)) << c.what;
    }
    // The fixed isometric extension line.
    setUp({ "", { 10, 0, 10, 40 }, { -10, 60 }, true, true, {} });
    // The extension line now starts 4 back from (10, 71.547) along the 30° axis, at (10 - 3.464,
    // 71.547 - 2).
    style().Cote_L2 = 4;
    EXPECT_TRUE(
        sameLines(chained({ -10, 60 }), { { 10, 40, 10, 71.547 }, { 6.536, 69.547, 12.598, 73.047 } }));
}

// On an isometric grid the attach end becomes the end nearer the cursor, for the next click too.
TEST_F(LinearPreviews, TheIsometricChainTakesTheNearerEnd)
{
    prefs().fl_Grid_Isometric = true;
    WDessinDimensionsProbe::sensx(*w) = 1;
    WDessinDimensionsProbe::sensy(*w) = 1;
    setClicks(10, 0, 10, 40);
    // The cursor is carried to y = -5 + 11.547 = 6.547 on the chain, between its ends but nearer
    // to y = 0. The ends are exchanged without the cursor having to pass one.
    chained({ -10, -5 });
    EXPECT_EQ(WDessinDimensionsProbe::clicks(*w), QLineF(10, 40, 10, 0));

    setClicks(0, 0, 100 * co, 100 * si);
    chained({ -20, 30 });
    EXPECT_EQ(WDessinDimensionsProbe::clicks(*w), QLineF(100 * co, 100 * si, 0, 0));
}

// The chain's dimensions so far, selected, are drawn under the two preview lines.
TEST_F(LinearPreviews, TheChainSoFarIsDrawnWithThePreview)
{
    const int64_t made = fileLine(200, 300, 260, 300);
    // The object's own flag, the selection list and its count are set together, so that they agree
    // on one selected object.
    w->Liste_Objet(made)->isSelected = true;
    w->Liste_Selected.Append(made);
    w->NbSelected = 1;
    setClicks(0, 10, 50, 10);
    style().Cote_L2Fixed = false;
    // The recorder is kept here because chained() returns plain segments and drops the count of
    // paths.
    RecordingGraphics r;
    w->Dessine_CoteM_Temp(r.g(), 80, 40);
    const std::vector<QLineF> drawn = lines(r);
    // The selected line may be recorded as a segment or as a path, so both are counted with the
    // two preview lines. Those two come last, which puts them on top.
    ASSERT_GE(drawn.size() + static_cast<size_t>(r.paths()), 3U);
    EXPECT_TRUE(sameLines({ drawn.end() - 2, drawn.end() }, { { 50, 10, 80, 10 }, { 80, 38, 80, 7 } }));
}
