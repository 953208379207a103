// The command "Cut lines with object..." chosen in the Action menu of a real drawing window, its
// window answered as the user answers it: which lines are cut, by which outline, what remains
// selected, where the pieces are filed, the one undo step, and the drawing saved and opened again.

#include "drawing/cutting/CuttingFixture.h"

#include "app/menus/Menu.h"
#include "model/pointlists/Objet_Spline.h"

namespace {

using Script = std::function<void(vk::WindowScript&)>;

class CutLinesWithObject : public CuttingFixture {
protected:
    void cut(const Script& answer) { choose("ActionCutlinesWRO", answer, "DialogCutLinesWRO"); }
    // What the user picks; the window opens with "Cut and delete lines in" and "All lines".
    static Script options(bool outGoes, bool onlySelected, bool extend = false)
    {
        return [=](vk::WindowScript& s) {
            if (outGoes)
                s.check(QStringLiteral("RadioButton2"));
            if (onlySelected)
                s.check(QStringLiteral("RadioButton4"));
            if (extend)
                s.check(QStringLiteral("CheckBox1"));
            s.press(QStringLiteral("PushButton1"));
        };
    }
    void undo() { choose("EditUndo", {}, ""); }
};

TEST_F(CutLinesWithObject, CancelChangesNothing)
{
    const int64_t r = rect(-10, -10, 10, 10);
    const int64_t l = line(-20, 0, 20, 0);
    select({ r, l });
    const int64_t undos = undoCount();
    cut([](vk::WindowScript& s) { s.key(Qt::Key_Escape); });
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_TRUE(sameSegments(lines(), { { -20, 0, 20, 0 } }));
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_EQ(undoCount(), undos);
}

// "All lines": every line on a visible layer is cut, selected or not; a hidden layer's line is
// left; the outline stays, and nothing is selected. One undo gives the lines back whole.
TEST_F(CutLinesWithObject, AllLinesCutsEveryVisibleLineAndOneUndoTakesItBack)
{
    const int64_t r = rect(-10, -10, 10, 10);
    const int64_t selected = line(-20, 0, 20, 0);
    line(-20, 5, 20, 5);
    const int64_t hidden = lineOn(1, -20, -5, 20, -5);
    w->Tab_Layers(1)->Fl_Visible = false;
    select({ r, selected });
    const std::vector<QLineF> before = lines();
    // The state the drawing was in, as its last change recorded it.
    w->Empile_Undo();
    const int64_t undos = undoCount();

    cut(options(false, false));

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    // Layer 0 holds the box, both lines (each keeping its start side) and their end pieces; the
    // hidden layer's line comes last, untouched.
    EXPECT_TRUE(sameSegments(lines(),
        { { -20, 0, -10, 0 }, { -20, 5, -10, 5 }, { 10, 5, 20, 5 }, { 10, 0, 20, 0 }, { -20, -5, 20, -5 } }));
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 5);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 6);
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), -10); // the box, unselected
    EXPECT_EQ(w->NbSelected, 0);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_FALSE(w->Liste_Objet(i)->isSelected) << i;
    EXPECT_EQ(undoCount(), undos + 1);
    (void)hidden;

    undo();
    EXPECT_TRUE(sameSegments(lines(), before));
}

// "Only selected lines": an unselected line is left even where it crosses; a selected line on a
// hidden layer is cut; a second outline is only deselected; "with prolongation" brings the kept
// piece out to the outline on both sides.
TEST_F(CutLinesWithObject, OnlySelectedLinesWithTheFirstOutlineInSelectionOrder)
{
    const int64_t o = oval(-10, -10, 10, 10);
    const int64_t r = rect(-30, -30, 30, 30);
    const int64_t cutOne = line(0, 2, 20, 2);
    const int64_t left = line(-20, 0, 20, 0);
    const int64_t hidden = lineOn(1, -20, -3, 0, -3);
    w->Tab_Layers(1)->Fl_Visible = false;
    select({ o, r, cutOne, hidden });

    cut(options(true, true, true));

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    const double x2 = std::sqrt(100.0 - 4), x3 = std::sqrt(100.0 - 9);
    EXPECT_TRUE(sameSegments(lines(), { { x2, 2, -x2, 2 }, { -20, 0, 20, 0 }, { x3, -3, -x3, -3 } }));
    EXPECT_EQ(w->Dim_Liste, 5);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_FALSE(w->Liste_Objet(r)->isSelected);
    (void)left;
}

// Without an outline among the selected objects nothing is cut and the selection stays; the
// undo step is recorded all the same.
TEST_F(CutLinesWithObject, WithoutAnOutlineNothingIsCut)
{
    const int64_t a = line(-20, 0, 20, 0);
    const int64_t b = line(0, -20, 0, 20);
    select({ a, b });
    const int64_t undos = undoCount();
    cut(options(false, false));
    EXPECT_TRUE(sameSegments(lines(), { { -20, 0, 20, 0 }, { 0, -20, 0, 20 } }));
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_EQ(undoCount(), undos + 1);
}

// Each kind of outline reaches its own cutter: a rounded rectangle cuts as its box, a Bezier
// curve as a polygon, an arc as its pie slice; the outline's fill plays no part.
TEST_F(CutLinesWithObject, EachKindOfOutlineCuts)
{
    const struct {
        const char* name;
        std::function<int64_t()> make;
        QLineF kept;
    } cases[] = {
        { "rounded rectangle",
            [this] {
                w->Add_RRect(-10, -10, 10, 10, 8, 8, 1, 7, 0, true, 100, 100);
                return file();
            },
            { -10, 9, 10, 9 } },
        { "polygon",
            [this] {
                return polygon({ { -10, -10 }, { 10, -10 }, { 10, 10 }, { -10, 10 } });
            },
            { -10, 9, 10, 9 } },
        { "arc", [this] { return arc(10, 0, 180); }, { std::sqrt(19.0), 9, -std::sqrt(19.0), 9 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t outline = c.make();
        const int64_t l = line(-20, 9, 20, 9);
        select({ outline, l });
        cut(options(true, true));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
        EXPECT_TRUE(sameSegments(lines(), { c.kept }));
        clear();
    }
}

// A spline cuts along its computed curve, not along its defining points: the kept piece ends
// where the curve's chords cross the line.
TEST_F(CutLinesWithObject, ASplineCutsAlongItsCurve)
{
    w->Add_Spline(-10, -10, 10, -10, 1, 7, 0, false, false, 100, 100);
    for (const QPointF p : { QPointF(10, 10), QPointF(-10, 10), QPointF(-10, -10) })
        w->Add_PointToPolygon(p.x(), p.y());
    w->Liste_Objet(w->Dim_Liste)->Min_Max();
    const int64_t s = file();
    const auto spline = std::dynamic_pointer_cast<Objet_Spline>(w->Liste_Objet(s));
    std::vector<double> crossings; // where the curve's chords cross y = 0
    const vk::Array<double>& X = spline->LocalPointsX;
    const vk::Array<double>& Y = spline->LocalPointsY;
    for (int64_t i = 1; i <= X.LastIndex(); ++i)
        if ((Y(i - 1) < 0) != (Y(i) < 0))
            crossings.push_back(X(i - 1) + (X(i) - X(i - 1)) * (0 - Y(i - 1)) / (Y(i) - Y(i - 1)));
    ASSERT_EQ(crossings.size(), 2u);
    ASSERT_GT(std::abs(crossings[0]), 10.01); // the curve bulges past its defining points
    const int64_t l = line(-30, 0, 30, 0);
    select({ s, l });
    cut(options(true, true));
    ASSERT_EQ(lines().size(), 1u);
    const QLineF kept = lines().front();
    EXPECT_NEAR(std::min(kept.x1(), kept.x2()), std::min(crossings[0], crossings[1]), 1e-9);
    EXPECT_NEAR(std::max(kept.x1(), kept.x2()), std::max(crossings[0], crossings[1]), 1e-9);
}

// A line on a layer the drawing does not have stops the pass halfway: the lines cut so far lose
// their inside pieces all the same, none stays beside its own pieces, nothing stays selected, and
// the undo step records that drawing.
TEST_F(CutLinesWithObject, AFailureHalfwayLeavesNoLineBesideItsPieces)
{
    const int64_t broken = line(-20, 7, 20, 7);
    const int64_t r = rect(-10, -10, 10, 10);
    line(-20, 0, 20, 0);
    line(-5, 3, 5, 3);
    w->Liste_Objet(broken)->Num_Layer = 5;
    select({ r });
    select({ broken });
    const int64_t undos = undoCount();
    cut(options(false, false));
    EXPECT_TRUE(errors.contains(QStringLiteral("WDessin:CutLinesWithRO"))) << errors.join(u' ').toStdString();
    EXPECT_TRUE(sameSegments(lines(), { { -20, 7, 20, 7 }, { -20, 0, -10, 0 }, { 10, 0, 20, 0 } }));
    EXPECT_EQ(undoCount(), undos + 1);
    EXPECT_EQ(w->NbSelected, 0);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_FALSE(w->Liste_Objet(i)->isSelected) << i;
}

// The cut drawing saved and opened again holds the pieces, and only them.
TEST_F(CutLinesWithObject, TheCutDrawingIsSavedAndOpensAgain)
{
    const int64_t s = square();
    const int64_t l = line(50, -20, 50, 120);
    select({ s, l });
    cut(options(true, true));
    const vk::Ref<WDessin> reopened = saveAndReopen(QStringLiteral("cut.vrkd"));
    ASSERT_TRUE(reopened);
    std::vector<QLineF> saved;
    for (int64_t i = 1; i <= reopened->Dim_Liste; ++i)
        if (std::dynamic_pointer_cast<Objet_Line>(reopened->Liste_Objet(i))) {
            const Objet_Dessin& o = *reopened->Liste_Objet(i);
            saved.push_back({ o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) });
        }
    EXPECT_TRUE(sameSegments(saved, { { 50, 0, 50, 100 } }));
    EXPECT_EQ(reopened->Dim_Liste, 2);
    reopened->Fl_Fichiermodifie = false;
    reopened->close();
}

} // namespace
