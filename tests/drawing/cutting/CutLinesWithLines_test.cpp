// The command "Cut lines with lines..." chosen in the Action menu of a real drawing window, its
// window answered as the user answers it: the lines split, lengthened or left, the pieces filed
// after their layers' last objects, the selection emptied and one undo step for both passes.

#include "drawing/cutting/CuttingFixture.h"

#include "model/composed/Objet_ComposedLine.h"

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
    w->Array_UndoData.Append(w->Enregistre_Undo(true));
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
