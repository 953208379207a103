// The command "Cut lines with lines..." chosen in the Action menu of a real drawing window, its
// window answered as the user answers it: the lines split, lengthened or left, the pieces filed
// after their layers' last objects, the selection emptied and one undo step for both passes.

#include "drawing/cutting/CuttingFixture.h"

#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Geometrie_LineCrossings.h"
#include "model/composed/Objet_ComposedLine.h"

#include <algorithm>
#include <random>

namespace {

using Script = std::function<void(vk::WindowScript&)>;

class CutLinesWithLines : public CuttingFixture {
protected:
    // The window opens with "Cut" and "All with all".
    void cut(const char* mode = nullptr, bool withLast = false)
    {
        choose(
            "ActionCutlineswithlines",
            [=](vk::WindowScript& s) {
                if (mode)
                    s.check(QString::fromLatin1(mode));
                if (withLast)
                    s.check(QStringLiteral("RadioButton5"));
                s.press(QStringLiteral("PushButton1"));
            },
            "DialogCutLineswithLines");
        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    }
    static constexpr const char* Extend = "RadioButton2";
    static constexpr const char* ExtendAndCut = "RadioButton3";
};

TEST_F(CutLinesWithLines, TwoCrossingLinesBecomeFourAndOneUndoMakesThemWhole)
{
    const int64_t a = line(0, 50, 100, 50);
    const int64_t r = rect(200, 200, 300, 300); // after the first line, in its layer
    const int64_t b = lineOn(1, 50, 0, 50, 100);
    select({ a, b, r });
    const std::vector<QLineF> before = lines();
    // The state the drawing was in, as its last change recorded it.
    w->Empile_Undo();
    const int64_t undos = undoCount();

    cut();

    // Each line keeps the part from the crossing to its end 1; the pieces from end 0 come after
    // the last object of their line's layer.
    EXPECT_TRUE(sameSegments(
        lines(), { { 50, 50, 100, 50 }, { 0, 50, 50, 50 }, { 50, 50, 50, 100 }, { 50, 0, 50, 50 } }));
    EXPECT_EQ(w->Liste_Objet(2)->LPointsX(0), 200);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 3);
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 2);
    EXPECT_EQ(w->NbSelected, 0);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_FALSE(w->Liste_Objet(i)->isSelected) << i;
    EXPECT_EQ(undoCount(), undos + 1);

    choose("EditUndo", {}, "");
    EXPECT_TRUE(sameSegments(lines(), before));
}

TEST_F(CutLinesWithLines, CancelChangesNothing)
{
    select({ line(0, 50, 100, 50), line(50, 0, 50, 100) });
    const int64_t undos = undoCount();
    choose(
        "ActionCutlineswithlines", [](vk::WindowScript& s) { s.press(QStringLiteral("PushButton2")); },
        "DialogCutLineswithLines");
    EXPECT_TRUE(sameSegments(lines(), { { 0, 50, 100, 50 }, { 50, 0, 50, 100 } }));
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_EQ(undoCount(), undos);
}

// The modes and scopes on small figures: a bar (0, 50)-(100, 50) and a stem.
TEST_F(CutLinesWithLines, ModesAndScopes)
{
    const struct {
        const char* name;
        QLineF first, second; // selected in this order
        const char* mode;
        bool withLast;
        std::vector<QLineF> result;
    } cases[] = {
        { "a T: only the bar is split", { 0, 50, 100, 50 }, { 50, 50, 50, 100 }, nullptr, false,
            { { 50, 50, 100, 50 }, { 50, 50, 50, 100 }, { 0, 50, 50, 50 } } },
        { "a crossing beyond one segment: nothing", { 0, 50, 100, 50 }, { 50, 0, 50, 30 }, nullptr, false,
            { { 0, 50, 100, 50 }, { 50, 0, 50, 30 } } },
        { "with the last selected: the last is never split", { 0, 50, 100, 50 }, { 50, 0, 50, 100 }, nullptr,
            true, { { 50, 50, 100, 50 }, { 50, 0, 50, 100 }, { 0, 50, 50, 50 } } },
        { "extend: the stem reaches the bar", { 0, 50, 100, 50 }, { 50, 0, 50, 30 }, Extend, false,
            { { 0, 50, 100, 50 }, { 50, 0, 50, 50 } } },
        { "extend and cut: the bar is split, the stem only reaches it", { 0, 50, 100, 50 }, { 50, 0, 50, 30 },
            ExtendAndCut, false, { { 50, 50, 100, 50 }, { 50, 0, 50, 50 }, { 0, 50, 50, 50 } } },
        { "extend: both stop short of their corner", { 0, 0, 40, 0 }, { 50, 10, 50, 100 }, Extend, false,
            { { 0, 0, 50, 0 }, { 50, 0, 50, 100 } } },
        { "extend and cut with the last selected: the last lengthened, not split", { 0, 50, 100, 50 },
            { 50, 0, 50, 30 }, ExtendAndCut, true,
            { { 50, 50, 100, 50 }, { 50, 0, 50, 50 }, { 0, 50, 50, 50 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        select({ line(c.first), line(c.second) });
        cut(c.mode, c.withLast);
        EXPECT_TRUE(sameSegments(lines(), c.result));
        clear();
    }
}

// A line crossed by three others is split in order from its end 0, whatever the order in which
// the crossings were found; three lines through one point each give a piece of no length there.
TEST_F(CutLinesWithLines, CutPointsGoInOrderAndAreNeverMerged)
{
    const int64_t bar = line(0, 50, 100, 50);
    select({ line(70, 0, 70, 100), bar, line(20, 0, 20, 100), line(40, 0, 40, 100) });
    cut();
    std::vector<QLineF> fromBar;
    for (const QLineF& l : lines())
        if (l.y1() == 50 && l.y2() == 50)
            fromBar.push_back(l);
    EXPECT_TRUE(sameSegments(
        fromBar, { { 70, 50, 100, 50 }, { 0, 50, 20, 50 }, { 20, 50, 40, 50 }, { 40, 50, 70, 50 } }));

    clear();
    select({ line(0, 50, 100, 50), line(50, 0, 50, 100), line(0, 0, 100, 100) });
    cut();
    EXPECT_EQ(w->Dim_Liste, 9);
    int64_t points = 0;
    for (const QLineF& l : lines())
        points += l.p1() == l.p2() && l.p1() == QPointF(50, 50);
    EXPECT_EQ(points, 3);
}

// A cut point far from the line's end 0 is still found: a line a million units long is split.
TEST_F(CutLinesWithLines, ACutFarAlongAVeryLongLineIsMade)
{
    select({ line(0, 0, 1000000, 0), line(600000, -10, 600000, 10) });
    cut();
    EXPECT_TRUE(sameSegments(lines(),
        { { 600000, 0, 1000000, 0 }, { 600000, 0, 600000, 10 }, { 600000, -10, 600000, 0 },
            { 0, 0, 600000, 0 } }));
}

// A composed line is cut like a line, and its pieces are composed lines.
TEST_F(CutLinesWithLines, AComposedLineGivesComposedPieces)
{
    w->Add_ComposedLine(1, 0, 50, 100, 50, 7, QString(), 0, QString(), false, 100, 100);
    const int64_t composed = file();
    select({ composed, line(50, 0, 50, 100) });
    cut();
    int64_t composedPieces = 0;
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        composedPieces += std::dynamic_pointer_cast<Objet_ComposedLine>(w->Liste_Objet(i)) != nullptr;
    EXPECT_EQ(composedPieces, 2);
    EXPECT_EQ(w->Dim_Liste, 4);
}

} // namespace

namespace {

enum class Mode { Cut, Extend, ExtendAndCut };

// What the command gives, written here plainly: every pair in the command's order (the first line
// down the selection from its last entry, to its first with "All with all", the second down from
// the entry below it), the extension pass first where the mode has one, lengthening both lines of
// a pair to their crossing by the nearer end, then the cut points, then each line split from its
// end 0 at its nearest cut point first. `plain` holds the selection's lines, nil for an object
// that is no line; the result is its lines as they end, then the pieces in the order made.
std::vector<QLineF> byEveryPair(
    const std::vector<std::shared_ptr<Objet_Line>>& plain, Mode mode, bool withLast)
{
    constexpr double tolerance = 0.0001;
    const auto isOn = [&](QPointF p, size_t k) {
        return Geometrie::Point_In_Line(p.x(), p.y(), vk::Ref<Objet_Line>(plain[k]), tolerance);
    };
    const auto isEnd = [&](QPointF p, size_t k) {
        return Geometrie::Point_Extremite_Ligne(p.x(), p.y(), vk::Ref<Objet_Line>(plain[k]));
    };
    const size_t count = plain.size();
    const auto everyPair = [&](const std::function<void(size_t, size_t, QPointF)>& pair) {
        for (size_t i = count; i >= (withLast ? count : 1); --i) {
            if (!plain[i - 1])
                continue;
            for (size_t n = i - 1; n >= 1; --n) {
                if (plain[n - 1]
                    && Geometrie::Intersection_Ligne_Ligne(
                        vk::Ref<Objet_Dessin>(plain[i - 1]), vk::Ref<Objet_Dessin>(plain[n - 1])))
                    pair(i - 1, n - 1, QPointF(Geometrie::X_Inter1, Geometrie::Y_Inter1));
            }
        }
    };
    if (mode != Mode::Cut) {
        const auto extendTo = [&](size_t k, QPointF p) {
            if (isEnd(p, k) || isOn(p, k))
                return;
            Objet_Line& l = *plain[k];
            const QPointF d0 = QPointF(l.LPointsX(0), l.LPointsY(0)) - p;
            const QPointF d1 = QPointF(l.LPointsX(1), l.LPointsY(1)) - p;
            const int end = d0.x() * d0.x() + d0.y() * d0.y() < d1.x() * d1.x() + d1.y() * d1.y() ? 0 : 1;
            l.LPointsX(end) = p.x();
            l.LPointsY(end) = p.y();
            l.Min_Max();
        };
        everyPair([&](size_t a, size_t b, QPointF p) {
            extendTo(a, p);
            extendTo(b, p);
        });
    }
    struct Cut {
        size_t line;
        QPointF at;
        bool done = false;
    };
    std::vector<Cut> cuts;
    if (mode != Mode::Extend)
        everyPair([&](size_t a, size_t b, QPointF p) {
            const bool onBoth = mode == Mode::Cut ? isOn(p, a) && isOn(p, b) : true;
            if (onBoth && !withLast && !isEnd(p, a) && isOn(p, a))
                cuts.push_back({ a, p });
            if (onBoth && !isEnd(p, b) && isOn(p, b))
                cuts.push_back({ b, p });
        });
    std::vector<QLineF> pieces;
    for (size_t first = 0; first < cuts.size(); ++first) {
        if (cuts[first].done)
            continue;
        Objet_Line& l = *plain[cuts[first].line];
        for (;;) {
            const QPointF end0(l.LPointsX(0), l.LPointsY(0));
            Cut* nearest = nullptr;
            double best = 0;
            for (size_t r = first; r < cuts.size(); ++r) {
                if (cuts[r].done || cuts[r].line != cuts[first].line)
                    continue;
                const QPointF d = cuts[r].at - end0;
                const double squared = d.x() * d.x() + d.y() * d.y();
                if (!nearest || squared < best) {
                    best = squared;
                    nearest = &cuts[r];
                }
            }
            if (!nearest)
                break;
            pieces.emplace_back(end0, nearest->at);
            l.LPointsX(0) = nearest->at.x();
            l.LPointsY(0) = nearest->at.y();
            nearest->done = true;
        }
    }
    std::vector<QLineF> result;
    for (const auto& l : plain)
        if (l)
            result.emplace_back(l->LPointsX(0), l->LPointsY(0), l->LPointsX(1), l->LPointsY(1));
    result.insert(result.end(), pieces.begin(), pieces.end());
    return result;
}

// `count` short lines strewn over a square of 200 units.
std::vector<QLineF> strewn(int count, std::mt19937& random)
{
    std::uniform_real_distribution<double> at(0, 200);
    std::vector<QLineF> lines;
    for (int i = 0; i < count; ++i) {
        const double x = at(random), y = at(random);
        lines.emplace_back(x, y, x + at(random) / 8 - 12, y + at(random) / 8 - 12);
    }
    return lines;
}

std::shared_ptr<Objet_Line> plainCopy(QLineF l)
{
    auto copy = std::make_shared<Objet_Line>();
    copy->Constructor(nullptr);
    copy->LPointsX = { l.x1(), l.x2() };
    copy->LPointsY = { l.y1(), l.y2() };
    copy->Min_Max();
    return copy;
}

} // namespace

// "Cut" with "All with all" and with "All with last selected" on a heap of lines gives the
// pieces that trying every pair gives. The heap holds crossing lines, a line listed twice, lines
// meeting at their ends, vertical and horizontal lines, lines far apart, a comb of lines and,
// selected last, a long line across all of them.
TEST_F(CutLinesWithLines, AHeapOfLinesIsCutAsTryingEveryPairCutsIt)
{
    std::mt19937 random(20261231);
    std::vector<QLineF> heap = strewn(120, random);
    heap.push_back(heap[7]);
    heap.emplace_back(heap[9].p2(), QPointF(300, 300));
    heap.emplace_back(50, 0, 50, 200);
    heap.emplace_back(0, 100, 200, 100);
    heap.emplace_back(280, 0, 290, 5);
    // A comb across the long line, one tooth twice: many cut points on one line, two of them alike.
    for (int j = 0; j < 40; ++j)
        heap.emplace_back(3.0 + 4.7 * j, 4.7 * j - 6, 3.0 + 4.7 * j + 0.3, 4.7 * j + 9);
    heap.push_back(heap.back());
    std::shuffle(heap.begin(), heap.end(), random);
    heap.emplace_back(-10, -5, 210, 205); // selected last

    for (const bool withLast : { false, true }) {
        SCOPED_TRACE(withLast ? "with the last selected" : "all with all");
        clear();
        std::vector<std::shared_ptr<Objet_Line>> plain;
        for (const QLineF& l : heap) {
            select({ line(l) });
            plain.push_back(plainCopy(l));
        }
        const std::vector<QLineF> expected = byEveryPair(plain, Mode::Cut, withLast);
        ASSERT_GT(expected.size(), heap.size() + (withLast ? 2u : 40u));

        cut(nullptr, withLast);
        const std::vector<QLineF> made = lines();
        ASSERT_EQ(made.size(), expected.size());
        for (size_t k = 0; k < made.size(); ++k)
            EXPECT_EQ(made[k], expected[k]) << k;
    }
}

// "Extend" and "Extend and Cut", each with both scopes, on a heap of lines with a rectangle and
// an oval among them, which take no part, give what trying every pair gives, to the last bit:
// each line lengthened to its farthest crossings, each crossing taken on the lines as the pairs
// before left them. The heap holds a line listed twice, a pair of parallel lines, vertical and
// horizontal lines and lines meeting at their ends.
TEST_F(CutLinesWithLines, AHeapOfLinesIsExtendedAsTryingEveryPairExtendsIt)
{
    std::mt19937 random(20261231);
    std::vector<QLineF> heap = strewn(24, random);
    heap.push_back(heap[3]);
    heap.emplace_back(heap[5].p2(), QPointF(300, 300));
    heap.emplace_back(0, 10, 40, 30);
    heap.emplace_back(0, 20, 40, 40);
    heap.emplace_back(50, 0, 50, 20);
    heap.emplace_back(0, 100, 20, 100);
    std::shuffle(heap.begin(), heap.end(), random);
    const size_t rectangleAt = 4;
    const size_t ovalAt = 17;

    const struct {
        const char* name;
        Mode mode;
        bool withLast;
    } cases[] = {
        { "extend, all with all", Mode::Extend, false },
        { "extend, with the last selected", Mode::Extend, true },
        { "extend and cut, all with all", Mode::ExtendAndCut, false },
        { "extend and cut, with the last selected", Mode::ExtendAndCut, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        std::vector<std::shared_ptr<Objet_Line>> plain;
        for (size_t k = 0; k < heap.size(); ++k) {
            if (k == rectangleAt || k == ovalAt) {
                select({ k == ovalAt ? oval(10, 10, 60, 40) : rect(10, 10, 60, 40) });
                plain.push_back(nullptr);
            }
            select({ line(heap[k]) });
            plain.push_back(plainCopy(heap[k]));
        }
        const std::vector<QLineF> expected = byEveryPair(plain, c.mode, c.withLast);
        std::vector<QLineF> before;
        for (const QLineF& l : heap)
            before.push_back(l);
        ASSERT_NE(std::vector<QLineF>(expected.begin(), expected.begin() + heap.size()), before)
            << "no line was lengthened";
        if (c.mode == Mode::ExtendAndCut) {
            ASSERT_GT(expected.size(), heap.size() + 20);
        }

        cut(c.mode == Mode::Extend ? Extend : ExtendAndCut, c.withLast);
        const std::vector<QLineF> made = lines();
        ASSERT_EQ(made.size(), expected.size());
        for (size_t k = 0; k < made.size(); ++k)
            EXPECT_EQ(made[k], expected[k]) << k;
    }
}
