// Convert to polygon and Convert to spline: one segment cut into the number of segments asked
// (shared by both commands and kept in the window), shapes turned into polygons in place, the
// joining of segments that meet end to end, and the splines made from segments and polygons.

#include "drawing/conversion/ConversionFixture.h"

#include "geometry/core/Geometrie_Points.h"

#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "platform/ui/KeyboardState.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

namespace {

using Points = std::vector<QPointF>;

// The joining as a plain model: the selection's segments in their order, a chain started at the
// first with one meeting end (or the last when every one meets two), grown by the first segment
// that touches its last point; a segment that meets nothing, and in the fill commands' form each
// segment joined, leaves the selection with every segment of its group.
struct JoinModel {
    struct Segment {
        QPointF a, b;
        int64_t group;
        bool grouped;
        int64_t index;
    };
    std::vector<Segment> segments;
    std::vector<size_t> selected; // positions in `segments`
    double tolerance;
    bool keepSegments;
    std::vector<Points> polygons;
    std::vector<int64_t> polygonAt; // replacing: the index of each chain's first segment
    std::vector<int64_t> joined; // replacing: the indices of the segments that left the drawing

    bool meet(QPointF p, QPointF q) const
    {
        return Geometrie::Points_egal_A(p.x(), p.y(), q.x(), q.y(), tolerance);
    }
    // 0 no end shared, 10 only the first end, 11 only the second, 2 more than one meeting.
    int code(size_t position) const
    {
        const Segment& s = segments[selected[position]];
        int meetings = 0;
        int found = 0;
        for (size_t i = 0; i < selected.size(); ++i) {
            if (i == position)
                continue;
            const Segment& o = segments[selected[i]];
            if (meet(s.a, o.a) || meet(s.a, o.b))
                ++meetings, found = 10;
            if (meet(s.b, o.a) || meet(s.b, o.b))
                ++meetings, found = 11;
        }
        return meetings >= 2 ? 2 : meetings == 0 ? 0 : found;
    }
    void deselect(size_t position)
    {
        const Segment& s = segments[selected[position]];
        if (!s.grouped) {
            selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(position));
            return;
        }
        const int64_t group = s.group;
        std::erase_if(selected, [&](size_t k) { return segments[k].group == group; });
    }
    void run()
    {
        for (size_t p = selected.size(); p-- > 0;)
            if (code(p) == 0)
                selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(p));
        while (!selected.empty()) {
            size_t start = selected.size() - 1;
            int c = 0;
            bool restart = false;
            for (size_t p = 0; p < selected.size(); ++p) {
                c = code(p);
                if (c == 0) {
                    deselect(p);
                    restart = true;
                    break;
                }
                if (c != 2 || p + 1 == selected.size()) {
                    start = p;
                    break;
                }
            }
            if (restart)
                continue;
            const Segment& first = segments[selected[start]];
            QPointF last = c == 10 ? first.a : first.b;
            polygons.push_back({ c == 10 ? first.b : first.a, last });
            polygonAt.push_back(first.index);
            if (keepSegments)
                deselect(start);
            else
                selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(start));
            for (bool grown = true; grown;) {
                grown = false;
                for (size_t j = 0; j < selected.size() && !grown; ++j) {
                    const Segment& next = segments[selected[j]];
                    const bool atStart = meet(next.a, last);
                    if (!atStart && !meet(next.b, last))
                        continue;
                    last = atStart ? next.b : next.a;
                    polygons.back().push_back(last);
                    grown = true;
                    if (keepSegments) {
                        deselect(j);
                    } else {
                        joined.push_back(next.index);
                        selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(j));
                    }
                }
            }
        }
    }
};

class ConvertToPolygon : public vktest::ConversionFixture {
protected:
    void line(double x1, double y1, double x2, double y2, double width = 1)
    {
        d->Add_Line(x1, y1, x2, y2, width, 7, false, false, false, 100);
        added();
    }
    // Selects the drawing's segments in that order and converts them in either form of the
    // command, keeping the segments or replacing them: the drawing, its selection and its first
    // layer's run are what the model makes of them.
    void joinAsTheModel(const std::vector<int64_t>& order, bool keep)
    {
        const int64_t count = d->Dim_Liste;
        d->Deselect_All(true);
        JoinModel model { {}, {}, Geometrie::Tolerance_Points_egal(Contexte_Dessin_Courant()), keep, {}, {},
            {} };
        for (int64_t i : order) {
            select({ i });
            const Objet_Dessin& o = at(i);
            model.selected.push_back(model.segments.size());
            model.segments.push_back({ { o.LPointsX(0), o.LPointsY(0) }, { o.LPointsX(1), o.LPointsY(1) },
                d->Liste_Objet(i)->LastGroupNumber(), o.isGrouped, i });
        }
        model.run();

        std::vector<Points> expected;
        if (keep) {
            for (int64_t i = 1; i <= count; ++i)
                expected.push_back(points(i));
            expected.insert(expected.end(), model.polygons.begin(), model.polygons.end());
            d->DoConverttoPolygon(false, true);
        } else {
            for (int64_t i = 1; i <= count; ++i) {
                const auto chain = std::find(model.polygonAt.begin(), model.polygonAt.end(), i);
                if (chain != model.polygonAt.end())
                    expected.push_back(model.polygons[static_cast<size_t>(chain - model.polygonAt.begin())]);
                else if (std::find(model.joined.begin(), model.joined.end(), i) == model.joined.end())
                    expected.push_back(points(i));
            }
            choose("ActionConverttopolygon");
        }
        std::vector<Points> found;
        std::vector<int64_t> selection;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i) {
            found.push_back(points(i));
            if (at(i).isSelected)
                selection.push_back(i);
            EXPECT_EQ(at(i).isSelected, at(i).Return_type() == 7) << i;
        }
        // Compared by their bits: an end that is no number equals itself.
        auto bits = [](const std::vector<Points>& lists) {
            std::vector<std::vector<std::pair<uint64_t, uint64_t>>> result;
            for (const Points& list : lists) {
                result.emplace_back();
                for (const QPointF& p : list)
                    result.back().emplace_back(
                        std::bit_cast<uint64_t>(p.x()), std::bit_cast<uint64_t>(p.y()));
            }
            return result;
        };
        EXPECT_EQ(bits(found), bits(expected));
        EXPECT_EQ(vec(d->Liste_Selected), [&] {
            std::vector<int64_t> listed { d->Liste_Selected(0) };
            listed.insert(listed.end(), selection.begin(), selection.end());
            return listed;
        }());
        EXPECT_EQ(d->Tab_Layers(0)->nombre_object, d->Dim_Liste);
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

// Drawings of segments on a small grid, so that ends meet by twos, threes and more, in loops and
// knots, some a little off within the tolerance or beyond it (about the width of the squares the
// ends are found by), some grouped, a few points apart and some segments left unselected; the
// selection in a shuffled order. Both forms of the command give what the model gives.
TEST_F(ConvertToPolygon, JoiningFollowsTheSelectionsOrderAsThePlainModelDoes)
{
    std::mt19937 random(20261231);
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const bool keep = round % 2 == 1;
        d = vktest::newDrawing();
        const int count = 3 + static_cast<int>(random() % 40);
        const double offsets[] = { 0, 0, 0, 0.004, -0.0099, 0.0101, 0.02, 1e-9 };
        // Every fifth drawing lies very far out, where some ends are too far for a square, and
        // has an end here and there that is no number.
        const double far = round % 5 == 4 ? 2.2e10 : 0;
        auto end = [&] {
            if (far > 0 && random() % 16 == 0)
                return QPointF(std::nan(""), 0);
            const double x = static_cast<double>(random() % 4) * 0.02 * (round % 3 == 0 ? 1 : 250);
            const double y = static_cast<double>(random() % 4) * 0.02 * (round % 3 == 0 ? 1 : 250);
            return QPointF(far + x + offsets[random() % 8], y + offsets[random() % 8]);
        };
        for (int i = 0; i < count; ++i) {
            const QPointF a = end();
            const QPointF b = random() % 10 == 0 ? a : end();
            line(a.x(), a.y(), b.x(), b.y());
            if (random() % 4 == 0) {
                at(d->Dim_Liste).isGrouped = true;
                at(d->Dim_Liste).Num_Group = { static_cast<int64_t>(1 + random() % 3) };
            }
        }
        std::vector<int64_t> order;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            if (random() % 8 != 0)
                order.push_back(i);
        std::shuffle(order.begin(), order.end(), random);
        joinAsTheModel(order, keep);
    }
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
}

// Copies stacked in place, where every end meets every other copy's, segments apart, and both
// together with chains, ends a little off within the tolerance and beyond it, and segments whose
// two ends are one point: both forms of the command give what the model gives, the selection
// shuffled.
TEST_F(ConvertToPolygon, StackedCopiesJoinAsThePlainModelDoes)
{
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const auto stacked = [this](int copies, QPointF a, QPointF b) {
        for (int k = 0; k < copies; ++k)
            k % 3 == 2 ? line(b.x(), b.y(), a.x(), a.y()) : line(a.x(), a.y(), b.x(), b.y());
    };
    const std::vector<Case> cases = {
        { "stacked", [&] { stacked(60, { 0, 0 }, { 5, 2 }); } },
        { "apart",
            [this] {
                for (int k = 0; k < 60; ++k)
                    line(10.0 * k, 0, 10.0 * k + 5, 2);
            } },
        { "mixed",
            [&] {
                for (int k = 0; k < 10; ++k)
                    stacked(1 + k % 4, { 5.0 * k, 3.0 * (k % 2) }, { 5.0 * (k + 1), 3.0 * ((k + 1) % 2) });
                stacked(7, { 100, 100 }, { 104, 101 });
                line(100.004, 100, 110, 100);
                line(104.0099, 101, 110, 100);
                line(100.02, 100.01, 90, 90);
                stacked(3, { 50, 0 }, { 50, 0 });
                // A segment shorter than the tolerance meets one other by both its ends.
                line(400, 0, 410, 0);
                line(410.003, 0, 410.006, 0);
                for (int k = 0; k < 8; ++k)
                    line(300.0 + 10 * k, 0, 305.0 + 10 * k, 2);
            } },
    };
    std::mt19937 random(20270101);
    for (const Case& c : cases)
        for (const bool keep : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (keep ? " keeping the segments" : " replacing them"));
            d = vktest::newDrawing();
            c.make();
            std::vector<int64_t> order;
            for (int64_t i = 1; i <= d->Dim_Liste; ++i)
                order.push_back(i);
            std::shuffle(order.begin(), order.end(), random);
            joinAsTheModel(order, keep);
        }
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
}

// Escape pressed while the selection is converted, here before the conversion's first question,
// stops Convert to polygon and the Hatches fill with the drawing as it was: the rectangle already
// turned into a polygon and the lone segment already out of the selection are put back, and
// nothing is recorded or made.
TEST_F(ConvertToPolygon, EscapeStopsTheConversionWithTheDrawingAsItWas)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        bool keepsSelection;
    };
    const std::vector<Case> cases = {
        { "Convert to polygon", [this] { choose("ActionConverttopolygon"); }, true },
        { "Hatches", [this] { d->Hachure_Objets(0, 4, 0, 0, 0, 0, 0, 0); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d = vktest::newDrawing();
        d->Add_Rect(200, 0, 220, 10, 1, 7, 7, false, 100, 100);
        added();
        line(300, 0, 310, 10);
        // A square of sides stacked 60 times each: fewer objects than between two questions of
        // the first step, which turns the shapes, so the joining asks first.
        const QPointF corners[] = { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } };
        for (int k = 0; k < 60; ++k)
            for (int side = 0; side < 4; ++side) {
                const QPointF a = corners[side];
                const QPointF b = corners[(side + 1) % 4];
                d->Add_Line(a.x(), a.y(), b.x(), b.y(), 1, 7, false, false, false, 100);
            }
        d->Ordonne_Liste();
        std::vector<int64_t> order;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            order.push_back(i);
        d->Deselect_All(true);
        for (int64_t i : order)
            select({ i });
        const std::vector<int64_t> kindsBefore = kinds();
        std::vector<Points> pointsBefore;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            pointsBefore.push_back(points(i));
        const std::vector<int64_t> selection = vec(d->Liste_Selected);
        const int64_t states = undoStates();

        // A new operation, in which Escape is pressed.
        QEventLoop wait;
        QTimer::singleShot(5, &wait, &QEventLoop::quit);
        wait.exec();
        QCoreApplication::postEvent(d.operator->(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        c.run();
        EXPECT_TRUE(vk::UserCancelled());

        EXPECT_EQ(kinds(), kindsBefore);
        std::vector<Points> pointsAfter;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            pointsAfter.push_back(points(i));
        EXPECT_EQ(pointsAfter, pointsBefore);
        EXPECT_EQ(d->Tab_Layers(0)->nombre_object, d->Dim_Liste);
        EXPECT_EQ(undoStates(), states);
        if (c.keepsSelection) {
            EXPECT_EQ(vec(d->Liste_Selected), selection);
            EXPECT_EQ(d->NbSelected, d->Dim_Liste);
            for (int64_t i = 1; i <= d->Dim_Liste; ++i)
                EXPECT_TRUE(at(i).isSelected) << i;
        }
        QTimer::singleShot(5, &wait, &QEventLoop::quit);
        wait.exec();
        EXPECT_FALSE(vk::UserCancelled());
    }
    EXPECT_TRUE(reported.isEmpty()) << messages.join(", ").toStdString();
}

} // namespace
