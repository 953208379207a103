// Convert to polygon and Convert to spline: one segment cut into the number of segments asked
// (shared by both commands and kept in the window), shapes turned into polygons in place, the
// joining of segments that meet end to end, and the splines made from segments and polygons.

#include "drawing/conversion/ConversionFixture.h"

#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"

namespace {

using Points = std::vector<QPointF>;

class ConvertToPolygon : public vktest::ConversionFixture {
protected:
    void line(double x1, double y1, double x2, double y2, double width = 1)
    {
        d->Add_Line(x1, y1, x2, y2, width, 7, false, false, false, 100);
        added();
    }
};

TEST_F(ConvertToPolygon, OneSegmentIsCutIntoTheNumberAskedWhichBothCommandsOfferNext)
{
    line(0, 0, 8, 4);
    const int64_t states = undoStates();
    answer("4");
    choose("ActionConverttopolygon");
    EXPECT_EQ(kinds(), std::vector<int64_t> { 7 });
    EXPECT_EQ(points(1), (Points { { 0, 0 }, { 2, 1 }, { 4, 2 }, { 6, 3 }, { 8, 4 } }));
    EXPECT_TRUE(at(1).isSelected);
    EXPECT_EQ(undoStates(), states + 1);
    EXPECT_EQ(WDessinConversionProbe::nbSeg(*d), 4);

    // The spline conversion offers the same number: OK on it cuts the next segment into 4.
    line(0, 10, 4, 10);
    d->Deselect_All(true);
    select({ 2 });
    answer();
    choose("ActionConverttoSpline");
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 7, 9 }));
    EXPECT_EQ(points(2), (Points { { 0, 10 }, { 1, 10 }, { 2, 10 }, { 3, 10 }, { 4, 10 } }));
    EXPECT_EQ(d->NbSelected, 1) << "only the spline stays selected";
    EXPECT_EQ(WDessinConversionProbe::nbSeg(*vktest::newDrawing()), 2) << "a new window offers 2";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Whatever closes the prompt, its number is kept; below 2 a segment keeps its two ends only, and
// Cancel converts nothing. A number too large to make is refused with a beep and changes nothing.
TEST_F(ConvertToPolygon, TheCountTypedDecidesAndCancelOrTooManyConvertNothing)
{
    const struct {
        const char* name;
        const char* typed; // null: Cancel
        int64_t kind;
        size_t points;
        int64_t nbSeg;
        int64_t newStates;
        int beeps;
    } cases[] = {
        { "3.9", "3.9", 7, 4, 3, 1, 0 },
        { "one", "1", 7, 2, 1, 1, 0 },
        { "negative", "-3", 7, 2, -3, 1, 0 },
        { "words", "ab", 7, 2, 0, 1, 0 },
        { "cancel", nullptr, 1, 2, 1, 1, 0 },
        { "too many", "100000000", 1, 2, 2, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d = vktest::newDrawing();
        line(0, 0, 10, 0);
        const int64_t states = undoStates();
        const int beeps = ui->beepCount();
        if (c.typed)
            answer(c.typed);
        else
            cancel();
        choose("ActionConverttopolygon");
        EXPECT_EQ(kinds(), std::vector<int64_t> { c.kind });
        EXPECT_EQ(points(1).size(), c.points);
        EXPECT_EQ(WDessinConversionProbe::nbSeg(*d), c.nbSeg);
        EXPECT_EQ(undoStates(), states + c.newStates);
        EXPECT_EQ(ui->beepCount() - beeps, c.beeps);
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Chains start at a free end (or at the last segment of a loop) and grow by the first selected
// segment that touches their last point; each polygon takes its first segment's place and look.
TEST_F(ConvertToPolygon, SegmentsThatMeetEndToEndBecomeOnePolygonEachChain)
{
    const struct {
        const char* name;
        std::vector<std::pair<QPointF, QPointF>> lines;
        std::vector<Points> polygons;
    } cases[] = {
        { "two", { { { 0, 0 }, { 10, 0 } }, { { 10, 0 }, { 10, 10 } } },
            { { { 0, 0 }, { 10, 0 }, { 10, 10 } } } },
        { "reversed second", { { { 0, 0 }, { 10, 0 } }, { { 10, 10 }, { 10, 0 } } },
            { { { 0, 0 }, { 10, 0 }, { 10, 10 } } } },
        { "triangle", { { { 0, 0 }, { 10, 0 } }, { { 10, 0 }, { 0, 10 } }, { { 0, 10 }, { 0, 0 } } },
            { { { 0, 10 }, { 0, 0 }, { 10, 0 }, { 0, 10 } } } },
        // Three spokes from J: the last starts a chain alone, then the first two join.
        { "knot", { { { 5, 5 }, { 0, 0 } }, { { 5, 5 }, { 10, 0 } }, { { 5, 5 }, { 5, 10 } } },
            { { { 0, 0 }, { 5, 5 }, { 10, 0 } }, { { 5, 5 }, { 5, 10 } } } },
        { "within the tolerance", { { { 0, 0 }, { 10, 0 } }, { { 10.005, 0 }, { 10, 10 } } },
            { { { 0, 0 }, { 10, 0 }, { 10, 10 } } } },
        { "apart", { { { 0, 0 }, { 10, 0 } }, { { 10.02, 0 }, { 10, 10 } } }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d = vktest::newDrawing();
        double width = 1;
        for (const auto& [a, b] : c.lines)
            line(a.x(), a.y(), b.x(), b.y(), width++);
        const int64_t states = undoStates();
        choose("ActionConverttopolygon");
        std::vector<Points> polygons;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i) {
            if (at(i).Return_type() == 7)
                polygons.push_back(points(i));
        }
        std::sort(polygons.begin(), polygons.end(),
            [](const Points& a, const Points& b) { return a.size() > b.size(); });
        EXPECT_EQ(polygons, c.polygons);
        EXPECT_EQ(undoStates(), states + 1);
        if (!c.polygons.empty()) {
            EXPECT_EQ(d->Dim_Liste, static_cast<int64_t>(c.polygons.size())) << "the segments are gone";
            EXPECT_EQ(d->NbSelected, d->Dim_Liste);
        } else {
            EXPECT_EQ(kinds(), (std::vector<int64_t> { 1, 1 }));
            EXPECT_EQ(d->NbSelected, 0);
        }
    }
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
}

// The fill commands keep the segments, deselected, and get the polygons on the active layer.
TEST_F(ConvertToPolygon, JoiningCanKeepTheSegments)
{
    line(0, 0, 10, 0, 2);
    line(10, 0, 10, 10, 3);
    d->DoConverttoPolygon(false, true);
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 1, 1, 7 }));
    EXPECT_EQ(points(3), (Points { { 0, 0 }, { 10, 0 }, { 10, 10 } }));
    EXPECT_EQ(at(3).Ep_Trait, 2);
    EXPECT_EQ(selection(), std::vector<int64_t> { 3 });
}

// With more than a segment selected there is no prompt: shapes become polygons in place, a
// segment that meets no other leaves the selection, and only polygons stay selected.
TEST_F(ConvertToPolygon, ShapesBecomePolygonsInTheirPlaces)
{
    d->Add_Rect(0, 0, 10, 5, 1, 7, 0, false, 100, 100);
    added();
    line(50, 50, 60, 60);
    choose("ActionConverttopolygon");
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 7, 1 }));
    EXPECT_EQ(points(1), (Points { { 0, 0 }, { 10, 0 }, { 10, 5 }, { 0, 5 }, { 0, 0 } }));
    EXPECT_EQ(selection(), std::vector<int64_t> { 1 });
    EXPECT_EQ(ui->requests().size(), 0) << "no prompt";

    // Direct calls outside the list, or on a kind without a polygon form, change nothing.
    const std::shared_ptr<Objet_Dessin> segment = d->Liste_Objet(2);
    for (int64_t index : { int64_t { -1 }, int64_t { 0 }, int64_t { 2 }, int64_t { 3 } })
        d->DoConvertObjectToPolygon(index);
    EXPECT_EQ(d->Liste_Objet(2), segment);
    EXPECT_EQ(d->Dim_Liste, 2);
}

// A polygon becomes a spline through its points with its look, fill and heads; other kinds leave
// the selection; with nothing selected there is no prompt and still one undo state.
TEST_F(ConvertToPolygon, PolygonsBecomeSplinesThroughTheirPoints)
{
    d->Add_Polygon(0, 0, 2, 7, QString(), 5, QString(), true, false, false, false, 100, 100);
    d->Add_PointToPolygon(10, 0);
    d->Add_PointToPolygon(10, 10);
    d->Add_PointToPolygon(0, 0);
    heads(at(d->Dim_Liste));
    added();
    d->Add_Rect(20, 20, 30, 30, 1, 7, 0, false, 100, 100);
    added();
    choose("ActionConverttoSpline");
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 9, 2 }));
    const auto& spline = dynamic_cast<Objet_Spline&>(at(1));
    EXPECT_EQ(points(1), (Points { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 0 } }));
    EXPECT_TRUE(spline.isRempli);
    EXPECT_EQ(spline.CFond, 5);
    EXPECT_TRUE(spline.FlecheD);
    EXPECT_TRUE(spline.FlecheF);
    EXPECT_EQ(selection(), std::vector<int64_t> { 1 });
    EXPECT_EQ(ui->requests().size(), 0) << "no segment, no prompt";

    d->Deselect_All(true);
    const int64_t states = undoStates();
    choose("ActionConverttoSpline");
    EXPECT_EQ(undoStates(), states + 1);
    EXPECT_EQ(d->NbSelected, 0);
}

// A selected segment asks for its count of segments first; Cancel converts nothing at all.
TEST_F(ConvertToPolygon, CancelAtTheSegmentsCountConvertsNothingToSplines)
{
    line(0, 0, 10, 0);
    d->Add_Polygon(0, 0, 2, 7, QString(), 5, QString(), false, false, false, false, 100, 100);
    d->Add_PointToPolygon(10, 10);
    added();
    const int64_t countBefore = WDessinConversionProbe::nbSeg(*d);
    cancel();
    choose("ActionConverttoSpline");
    EXPECT_EQ(kinds(), (std::vector<int64_t> { 1, 7 }));
    EXPECT_EQ(WDessinConversionProbe::nbSeg(*d), countBefore);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
