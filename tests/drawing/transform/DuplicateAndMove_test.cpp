// The duplicate-and-move window chosen in the Action menu on a real drawing window: rows and grids
// of copies, the circular copies about a typed centre or about the next click, "Again", the
// refusals, and a copy saved and read again.

#include "drawing/transform/TransformFixture.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

class DuplicateAndMove : public TransformFixture {
protected:
    // No object left.
    void clear()
    {
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        for (int64_t n = 0; n <= w->Tab_Layers.LastIndex(); ++n) {
            w->Tab_Layers(n)->first_object = 1;
            w->Tab_Layers(n)->nombre_object = 0;
        }
        w->NbSelected = 0;
        w->Liste_Selected.ResizeTo(0);
    }
    // A short line whose box starts at (x, y); selected.
    int64_t mark(double x = 100, double y = 100) { return line(x, y, x + 4, y); }
    // The offsets of every object's box from (100, 100), in list order.
    std::vector<QPointF> offsets() const
    {
        std::vector<QPointF> result;
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            result.emplace_back(w->Liste_Objet(i)->Min_x - 100, w->Liste_Objet(i)->Min_y - 100);
        return result;
    }
    // The centres of the objects' boxes, in list order.
    std::vector<QPointF> centres() const
    {
        std::vector<QPointF> result;
        for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
            const Objet_Dessin& o = *w->Liste_Objet(i);
            result.emplace_back((o.Min_x + o.Max_x) / 2, (o.Min_y + o.Max_y) / 2);
        }
        return result;
    }
    // The one-direction page, the block chosen and its fields typed.
    static void oneDirection(vk::WindowScript& s, bool moveFirst, const char* n, const char* dx,
        const char* dy = "", const char* incx = "", const char* incy = "")
    {
        s.fill(QStringLiteral("TabPanel1"), QStringLiteral("One direction"))
            .check(moveFirst ? QStringLiteral("RadioButton1") : QStringLiteral("RadioButton2"));
        const char* upper[] = { "EditField1", "EditField2", "EditField3", "EditField20", "EditField21" };
        const char* lower[] = { "EditField4", "EditField5", "EditField6", "EditField22", "EditField23" };
        const char* texts[] = { n, dx, dy, incx, incy };
        for (int k = 0; k < 5; ++k)
            s.fill(QString::fromLatin1((moveFirst ? upper : lower)[k]), QString::fromLatin1(texts[k]));
    }
    // The circular page about the typed centre (100, 100).
    static void circular(vk::WindowScript& s, const char* n, const char* angle, bool turn, const char* m = "")
    {
        s.fill(QStringLiteral("TabPanel1"), QStringLiteral("Circular"))
            .fill(QStringLiteral("EditField13"), QString::fromLatin1(n))
            .fill(QStringLiteral("EditField14"), QString::fromLatin1(angle))
            .check(QStringLiteral("CheckBox2"), turn)
            .fill(QStringLiteral("EditField16"), QString::fromLatin1(m))
            .check(QStringLiteral("CheckBox1"), false)
            .fill(QStringLiteral("EditField15"), QStringLiteral("100"))
            .fill(QStringLiteral("EditField19"), QStringLiteral("100"));
    }
    static void type(vk::WindowScript& s, const char* field, const char* text)
    {
        s.fill(QString::fromLatin1(field), QString::fromLatin1(text));
    }
};

} // namespace

// One direction: the copies follow each other, each moved from the one before by the step and its
// growing increment; the last copy is selected; one undo state for all.
TEST_F(DuplicateAndMove, RowsOfCopiesFollowTheTypedSteps)
{
    const struct {
        const char* name;
        bool moveFirst;
        const char *n, *dx, *dy, *incx;
        std::vector<QPointF> expected;
    } cases[] = {
        { "duplicate and move", false, "3", "10", "", "2", { { 0, 0 }, { 10, 0 }, { 22, 0 }, { 36, 0 } } },
        { "move and duplicate", true, "2", "10", "", "", { { 10, 0 }, { 20, 0 }, { 30, 0 } } },
        { "a count of 2.9", false, "2.9", "0", "5", "", { { 0, 0 }, { 0, 5 }, { 0, 10 } } },
        { "a count of -1", false, "-1", "10", "", "", { { 0, 0 } } },
        { "no count: a move", true, "", "10", "", "", { { 10, 0 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        mark();
        const int64_t undo = undoCount();
        answerMove([&c](vk::WindowScript& s) { oneDirection(s, c.moveFirst, c.n, c.dx, c.dy, c.incx); });
        choose("ActionMoveandDuplicate");
        EXPECT_TRUE(samePoints(offsets(), c.expected));
        EXPECT_EQ(selection(), std::vector<int64_t> { w->Dim_Liste });
        EXPECT_EQ(undoCount(), undo + 1);
    }
}

// Two directions: a grid of N1 x N2 elements, the selection among them, built row by row; the
// end of the last row is selected. With the Y axis shown upwards a typed dy goes up.
TEST_F(DuplicateAndMove, AGridOfCopiesAlongTwoDirections)
{
    mark();
    answerMove([](vk::WindowScript& s) {
        s.fill(QStringLiteral("TabPanel1"), QStringLiteral("Two directions"));
        type(s, "EditField7", "3");
        type(s, "EditField8", "10");
        type(s, "EditField10", "2");
        type(s, "EditField12", "5");
    });
    choose("ActionMoveandDuplicate");
    EXPECT_TRUE(samePoints(offsets(), { { 0, 0 }, { 10, 0 }, { 20, 0 }, { 0, 5 }, { 10, 5 }, { 20, 5 } }));
    EXPECT_EQ(selection(), std::vector<int64_t> { 6 });

    // The window shows the same page and texts again: OK alone repeats the grid.
    w->w_Data_Prefs->fl_invert_Y_axis = true;
    answerMove({});
    choose("ActionMoveandDuplicate");
    EXPECT_EQ(w->Liste_Objet(w->Dim_Liste)->Min_y - 100, 0);
    EXPECT_EQ(w->Dim_Liste, 11);
}

// "Again" brings the window back after each operation; Cancel on the second showing keeps the
// first operation and its undo state. The window shows the entries of its last use.
TEST_F(DuplicateAndMove, AgainRepeatsUntilCancelAndTheEntriesStay)
{
    mark();
    const int64_t undo = undoCount();
    answerMove([](vk::WindowScript& s) {
        oneDirection(s, false, "1", "10");
        s.check(QStringLiteral("CheckBox3"));
    });
    answerMove({}, false);
    choose("ActionMoveandDuplicate");
    EXPECT_EQ(moveShown(), 2);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(DialogMove::Instance().EditField5.text(), "10");
    EXPECT_TRUE(DialogMove::Instance().CheckBox3.isChecked());
    EXPECT_TRUE(samePoints(offsets(), { { 0, 0 }, { 10, 0 } }));
    EXPECT_EQ(undoCount(), undo + 1);
}

// A count typed by mistake is refused with a message before anything is made; an angle that is
// not a finite number is refused with the beep (the copy then makes nothing).
TEST_F(DuplicateAndMove, CountsAndLengthsOutOfReachAreRefused)
{
    mark();
    const int64_t undo = undoCount();
    const int64_t asked = ui->requests().size();
    answerMove([](vk::WindowScript& s) { oneDirection(s, false, "1e9", "10"); });
    choose("ActionMoveandDuplicate");
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(undoCount(), undo);
    // The window, then the message.
    ASSERT_EQ(ui->requests().size(), asked + 2);
    EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Message);
    EXPECT_TRUE(ui->requests().last().message.Message.contains(QStringLiteral("1,000,000,000")))
        << ui->requests().last().message.Message.toStdString();

    // With nothing selected (a script's call), any count makes nothing, at once.
    w->Deselect_All(false);
    answerMove([](vk::WindowScript& s) { oneDirection(s, false, "1e15", "10"); });
    w->DoMove();
    EXPECT_EQ(w->Dim_Liste, 1);
    w->Selectionne_Objet(1, false);

    const int64_t beeps = ui->beepCount();
    answerMove([](vk::WindowScript& s) { circular(s, "2", "1e999", false); });
    choose("ActionMoveandDuplicate");
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    // Every showing of the window took its script; only the message went unanswered.
    EXPECT_EQ(moveShown(), 3);
    EXPECT_EQ(ui->unansweredCount(), 1);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
}

// Copies of a group are new groups, one per step.
TEST_F(DuplicateAndMove, EachCopyOfAGroupIsANewGroup)
{
    mark(100, 100);
    mark(100, 110);
    w->Group_Selection();
    const int64_t group = w->Nb_groupe;
    answerMove([](vk::WindowScript& s) { oneDirection(s, false, "2", "20"); });
    choose("ActionMoveandDuplicate");
    ASSERT_EQ(w->Dim_Liste, 6);
    EXPECT_EQ(w->Nb_groupe, group + 2);
    const auto outer = [&](int64_t i) { return w->Liste_Objet(i)->LastGroupNumber(); };
    EXPECT_EQ(outer(3), outer(4));
    EXPECT_EQ(outer(5), outer(6));
    EXPECT_NE(outer(3), outer(1));
    EXPECT_NE(outer(5), outer(3));
    EXPECT_EQ(selection(), (std::vector<int64_t> { 5, 6 }));
}

// Circular copies about a typed centre, in degrees: spread over the angle from the sources' own
// place, the last of a full turn on the sources, turned with "Rotate copies"; nothing selected.
TEST_F(DuplicateAndMove, CircularCopiesAboutATypedCentre)
{
    const struct {
        const char* name;
        double unit;
        const char* angle;
        std::vector<QPointF> expected; // the centres of the copies
    } cases[] = {
        { "a full turn", 2, "360", { { 100, 200 }, { 0, 100 }, { 100, 0 }, { 200, 100 } } },
        { "half a turn", 2, "180",
            { { 100 + 100 * std::cos(0.7853981633974483), 100 + 100 * std::sin(0.7853981633974483) },
                { 100, 200 },
                { 100 + 100 * std::cos(2.356194490192345), 100 + 100 * std::sin(2.356194490192345) },
                { 0, 100 } } },
        { "grades", 3, "400", { { 100, 200 }, { 0, 100 }, { 100, 0 }, { 200, 100 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        w->w_Data_Prefs->unite_Angle = c.unit;
        line(198, 100, 202, 100);
        answerMove([&c](vk::WindowScript& s) { circular(s, "4", c.angle, false); });
        choose("ActionMoveandDuplicate");
        std::vector<QPointF> copies = centres();
        copies.erase(copies.begin());
        EXPECT_TRUE(samePoints(copies, c.expected, 1e-9));
        EXPECT_EQ(w->NbSelected, 0);
    }

    // Turned: the copy a quarter turn on is upright.
    clear();
    w->w_Data_Prefs->unite_Angle = 2;
    line(198, 100, 202, 100);
    answerMove([](vk::WindowScript& s) { circular(s, "4", "360", true); });
    choose("ActionMoveandDuplicate");
    EXPECT_TRUE(samePoints(ends(2), { { 100, 198 }, { 100, 202 } }, 1e-9));
}

// Further circles: the radius grows by its step, the step by its increment; N + M (N + 1) copies.
TEST_F(DuplicateAndMove, ConcentricCirclesGrowByTheirSteps)
{
    line(198, 100, 202, 100);
    answerMove([](vk::WindowScript& s) {
        circular(s, "1", "360", false, "3");
        type(s, "EditField17", "10");
        type(s, "EditField28", "5");
    });
    choose("ActionMoveandDuplicate");
    ASSERT_EQ(w->Dim_Liste, 1 + 1 + 3 * 2);
    std::vector<double> radii;
    for (const QPointF& c : centres())
        radii.push_back(std::round(std::hypot(c.x() - 100, c.y() - 100) * 1e9) / 1e9);
    EXPECT_EQ(radii, (std::vector<double> { 100, 100, 110, 110, 125, 125, 145, 145 }));
}

// With "Rotate copies" every copy turns by the angle of its place from the sources' place, also on
// circles whose shift grows: a line pointing away from the centre keeps pointing away from it.
TEST_F(DuplicateAndMove, TurnedCopiesFormARotationalPattern)
{
    line(198, 100, 202, 100);
    answerMove([](vk::WindowScript& s) {
        circular(s, "3", "360", true, "2");
        type(s, "EditField17", "20");
        type(s, "EditField18", "50");
        type(s, "EditField29", "25");
    });
    choose("ActionMoveandDuplicate");
    ASSERT_EQ(w->Dim_Liste, 1 + 3 + 2 * 4);
    for (int64_t i = 2; i <= w->Dim_Liste; ++i) {
        SCOPED_TRACE(i);
        const std::vector<QPointF> e = ends(i);
        const QPointF middle = (e[0] + e[1]) / 2;
        const double place = std::atan2(middle.y() - 100, middle.x() - 100);
        const double direction = std::atan2(e[1].y() - e[0].y(), e[1].x() - e[0].x());
        EXPECT_NEAR(std::remainder(direction - place, 2 * 3.141592653589793), 0, 1e-9);
    }
}

// "or next click": the command returns at once with the waiting cursor and no undo state; the
// click on the canvas is the centre and completes the copy with one undo state.
TEST_F(DuplicateAndMove, TheNextClickGivesTheCentre)
{
    w->w_Data_Prefs->fl_Rulers = false;
    line(198, 100, 202, 100);
    const int64_t undo = undoCount();
    answerMove([](vk::WindowScript& s) {
        circular(s, "2", "360", false);
        s.check(QStringLiteral("CheckBox1"));
    });
    choose("ActionMoveandDuplicate");
    EXPECT_TRUE(w->Fl_DuplicCircular);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(undoCount(), undo);

    click(QPoint(100, 100));
    EXPECT_FALSE(w->Fl_DuplicCircular);
    EXPECT_EQ(undoCount(), undo + 1);
    std::vector<QPointF> copies = centres();
    EXPECT_TRUE(samePoints(copies, { { 200, 100 }, { 0, 100 }, { 200, 100 } }, 1e-9));
}

// The copies are kept in the file: saved and opened again, they are where they were made.
TEST_F(DuplicateAndMove, CopiesAreSavedAndReadBack)
{
    mark();
    answerMove([](vk::WindowScript& s) { oneDirection(s, false, "2", "10", "5"); });
    choose("ActionMoveandDuplicate");
    const vk::Ref<WDessin> reopened = saveAndReopen(QStringLiteral("copies.vrkd"));
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->Dim_Liste, 3);
    for (int64_t i = 1; i <= 3; ++i) {
        const Objet_Dessin& o = *reopened->Liste_Objet(i);
        EXPECT_EQ(o.LPointsX(0), 100 + 10 * (i - 1));
        EXPECT_EQ(o.LPointsY(0), 100 + 5 * (i - 1));
        EXPECT_EQ(o.LPointsX(1), 104 + 10 * (i - 1));
    }
    reopened->Fl_Fichiermodifie = false;
    reopened->close();
}
