// The dash and arrow swatch: the pattern walked along the swatch, the arrow heads at its ends,
// the frame and the marks of the end zones.

#include "palettes/PaletteFixture.h"

#include "model/styles/TArrow.h"

#include <QImage>

#include <utility>
#include <vector>

using vktest::AttributesFixture;

namespace {

// The swatch is 142 x 20 pixels. Its line runs along row 10 from column 7 to 135, and the zone
// marks stand in columns 20 and 122. The tests set the palette's values directly, grab the widget
// and compare single pixels.
class DashSwatch : public AttributesFixture {
protected:
    QImage picture() { return p().CDottedLine.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    void pattern(const std::vector<double>& lengths)
    {
        // Fills the list in place, so that damaged patterns such as a lone length reach the
        // painting code as they are.
        p().DottedLine->valeurs.RemoveAll();
        for (double v : lengths)
            p().DottedLine->valeurs.Append(v);
    }
    // The runs of black pixels along row y, as [first, last] columns.
    static std::vector<std::pair<int, int>> runs(const QImage& image, int y, QRgb colour)
    {
        std::vector<std::pair<int, int>> result;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                continue;
            // A pixel right after the last run extends it; any gap, even one column, starts a new
            // run.
            if (!result.empty() && result.back().second == x - 1)
                result.back().second = x;
            else
                result.emplace_back(x, x);
        }
        return result;
    }
    static constexpr QRgb Black = qRgb(0, 0, 0);
    static constexpr QRgb Grey = qRgb(127, 127, 127);
};

using Runs = std::vector<std::pair<int, int>>;

TEST_F(DashSwatch, WalksThePatternAlongTheSwatch)
{
    // The line is white in the dark appearance, and the runs below are looked for in black.
    Module1::Fl_DarkMode = false;
    struct Case {
        std::vector<double> lengths;
        Runs expected;
    };
    // Both ends of a dash are painted: from 7, a length of 10 covers 7 to 17, and after a gap of
    // 10 the next starts at 27. The last one would reach 137 and is cut at 135.
    const std::vector<Case> cases = {
        { { 10, 10 },
            { { 7, 17 }, { 27, 37 }, { 47, 57 }, { 67, 77 }, { 87, 97 }, { 107, 117 }, { 127, 135 } } },
        { { 40, 5, 5, 5 }, { { 7, 47 }, { 52, 57 }, { 62, 102 }, { 107, 112 }, { 117, 135 } } },
        { {}, { { 7, 135 } } },
        { { 0 }, { { 7, 135 } } },
        // Damaged patterns end too: lengths of 0, and an odd length without its gap.
        { { 0, 0 }, { { 7, 135 } } },
        { { 5 }, { { 7, 135 } } },
    };
    for (const Case& c : cases) {
        pattern(c.lengths);
        const QImage image = picture();
        ASSERT_EQ(image.size(), QSize(142, 20));
        Runs line = runs(image, 10, Black);
        // The zone marks cross the line in grey.
        EXPECT_EQ(image.pixel(20, 10), Grey);
        EXPECT_EQ(image.pixel(122, 10), Grey);
        // Put the marks back into the runs they cut.
        Runs joined;
        // A mark at 20 cuts 7-47 into 7-19 and 21-47. A run starting at 21 or 123 is joined to its
        // neighbour only if that one ends two columns earlier, so a mark lying in a gap joins
        // nothing.
        for (const auto& r : line) {
            if (!joined.empty() && (r.first == 21 || r.first == 123) && joined.back().second == r.first - 2)
                joined.back().second = r.second;
            else
                joined.push_back(r);
        }
        EXPECT_EQ(joined, c.expected) << c.lengths.size();
        // Column 30 lies inside a dash in each case, so a line thicker than one pixel would show
        // in row 11.
        EXPECT_NE(image.pixel(30, 5), Black) << "nothing above the line";
        EXPECT_NE(image.pixel(30, 11), Black) << "nothing below the line";
    }

    pattern({ 5, 3 });
    const Runs dashes = runs(picture(), 10, Black);
    EXPECT_EQ(dashes.front(), std::make_pair(7, 12));
    EXPECT_EQ(dashes.back(), std::make_pair(127, 132));
    // Dashes start every 8 columns from 7 to 127, which makes 16; one at 135 would have no length
    // left. The mark at 122 parts 119-124 into two runs, while the mark at 20 only takes the last
    // pixel of 15-20.
    EXPECT_EQ(dashes.size(), 16u + 1u) << "the mark at 20 splits the dash 15-20";
}

TEST_F(DashSwatch, FrameAndZoneMarksAreGrey)
{
    const QImage image = picture();
    EXPECT_EQ(image.pixel(0, 0), Grey);
    EXPECT_EQ(image.pixel(70, 0), Grey);
    EXPECT_EQ(image.pixel(20, 3), Grey);
    EXPECT_EQ(image.pixel(122, 17), Grey);
    EXPECT_NE(image.pixel(21, 3), Grey);
    EXPECT_NE(image.pixel(19, 3), Grey);
}

TEST_F(DashSwatch, ArrowHeadsShowOnlyForObjectsThatCarryThem)
{
    Module1::Fl_DarkMode = false;
    p().SetContinuousLine();
    p().ArrowBegin->Type = 1;
    p().ArrowBegin->Longueur1 = 8;
    p().ArrowBegin->Longueur2 = 8;
    p().ArrowBegin->Angle = 30;
    // Counts black in the start zone only, left of the mark at 20 and above row 9, so the line
    // itself in row 10 never adds to the count.
    const auto blackAbove = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 1; x < 19; ++x)
                count += image.pixel(x, y) == Black;
        return count;
    };
    p().fl_ObjectWithArrow = false;
    EXPECT_EQ(blackAbove(picture()), 0);
    p().fl_ObjectWithArrow = true;
    EXPECT_GT(blackAbove(picture()), 0) << "the start head opens away from the line's start";
}

TEST_F(DashSwatch, TheLineIsWhiteInTheDarkAppearance)
{
    Module1::Fl_DarkMode = true;
    // Without gaps, column 60 is sure to be on the line, well away from both marks.
    p().SetContinuousLine();
    EXPECT_EQ(picture().pixel(60, 10), qRgb(255, 255, 255));
    Module1::Fl_DarkMode = false;
}

} // namespace
