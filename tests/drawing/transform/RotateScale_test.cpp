// The rotation and resize windows on a real drawing window (chosen in the Action menu, the window
// answered by the scripted user), the turning of groups, the whole drawing's turn after an import and the quarter turn
// of a pasted page.

#include "drawing/transform/TransformFixture.h"

#include "model/object/Objet_4Poignees.h"
#include "model/texts/Objet_String.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

class RotateScale : public TransformFixture {
protected:
    // What the user does in the rotation window: types the angle, chooses the centre (1 each
    // object's, 2 the common one, 3 the next click) and presses OK or Cancel.
    void answerRotate(const QString& angle, int mode, bool ok = true)
    {
        ui->answerWindow(QStringLiteral("DialogRotate"))
            .fill(QStringLiteral("EditField1"), angle)
            .check(QStringLiteral("RadioButton%1").arg(mode))
            .press(ok ? QStringLiteral("PushButton1") : QStringLiteral("PushButton2"));
    }
    // In the resize window: X, then Y (typing X copies it into Y), then OK or Cancel.
    void answerScale(const QString& fx, const QString& fy, bool ok = true)
    {
        ui->answerWindow(QStringLiteral("DialogScale"))
            .fill(QStringLiteral("EditField1"), fx)
            .fill(QStringLiteral("EditField2"), fy)
            .press(ok ? QStringLiteral("PushButton1") : QStringLiteral("PushButton2"));
    }
    static void expectBounds(const std::vector<double>& actual, const std::vector<double>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t k = 0; k < actual.size(); ++k)
            EXPECT_NEAR(actual[k], expected[k], 1e-9) << k;
    }
};

} // namespace

// 90 degrees about the selection's centre: the rectangle keeps its corners and takes the angle,
// its box is the turned one; one undo state, and the window is closed.
TEST_F(RotateScale, TheRotationWindowTurnsTheSelectionAboutItsCentre)
{
    const int64_t r = rect(0, 0, 100, 50);
    const int64_t undo = undoCount();
    answerRotate(QStringLiteral("90"), 2);
    choose("ActionRotate");
    const auto& box = static_cast<const Objet_4Poignees&>(*w->Liste_Objet(r));
    EXPECT_TRUE(samePoints(ends(r), { { 0, 0 }, { 100, 50 } }));
    EXPECT_EQ(box.angle, 90);
    expectBounds(bounds(r), { 25, -25, 75, 75 });
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(WDessinToolsProbe::rotationAngle(*w), 0);
    EXPECT_FALSE(DialogRotate::Existe());

    // An angle that is no finite number ("1/0"): the beep, and nothing turns.
    const int64_t beeps = ui->beepCount();
    answerRotate(QStringLiteral("1/0"), 2);
    choose("ActionRotate");
    EXPECT_EQ(box.angle, 90);
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    EXPECT_EQ(undoCount(), undo + 1);

    // Cancel: nothing turns and nothing is recorded.
    answerRotate(QStringLiteral("90"), 2, false);
    choose("ActionRotate");
    EXPECT_EQ(box.angle, 90);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_FALSE(DialogRotate::Existe());
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// "All from the next click" keeps the angle in radians for the rotation tool, whatever the
// drawing's angle unit, with no turn and no undo state yet; the click then turns the selection.
TEST_F(RotateScale, TheNextClickModeHandsTheAngleToTheRotationTool)
{
    const struct {
        double unit;
        const char* typed;
        double radians;
    } cases[] = { { 2, "90", 1.5707963267948966 }, { 3, "100", 1.5707963267948966 },
        { 2, "450", 7.853981633974483 }, { 2, "-90", -1.5707963267948966 }, { 1, "0.5", 0.5 }, { 0, "2", 2 },
        { 2, "45*2", 1.5707963267948966 }, { 2, "90/2", 0.7853981633974483 },
        { 2, "45\u00B0", 0.7853981633974483 }, { 2, "abc", 0 } };
    const int64_t l = line(100, 100, 200, 100);
    const int64_t undo = undoCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->w_Data_Prefs->unite_Angle = c.unit;
        Module1::Palette_Outils->DoSelectTools(0);
        answerRotate(QString::fromUtf8(c.typed), 3);
        choose("ActionRotate");
        EXPECT_DOUBLE_EQ(WDessinToolsProbe::rotationAngle(*w), c.radians);
        EXPECT_EQ(currentTool(), 17);
        EXPECT_EQ(WDessinToolsProbe::rotationStep(*w), 6);
        EXPECT_EQ(undoCount(), undo);
        EXPECT_TRUE(samePoints(ends(l), { { 100, 100 }, { 200, 100 } }));
    }
    w->w_Data_Prefs->unite_Angle = 2;
    answerRotate(QStringLiteral("90"), 3);
    choose("ActionRotate");
    Module1::Time_Last_Clic = -1000;
    click(QPoint(100, 100));
    EXPECT_TRUE(samePoints(ends(l), { { 100, 100 }, { 100, 200 } }, 1e-9));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 0);
}

// Each from its centre: a lone object about its own box, a group as one piece about the box of
// its selected members, fixed before any of them turns.
TEST_F(RotateScale, EachObjectAndEachGroupTurnsAboutItsOwnCentre)
{
    const int64_t a = line(0, 0, 20, 0);
    const int64_t b = line(0, 40, 20, 40);
    w->Group_Selection();
    w->Deselect_All(false);
    const int64_t lone = line(100, 0, 120, 0, false);
    for (const int64_t i : { a, b, lone })
        w->Selectionne_Objet(i, false);
    w->DoRotate(Pi / 2, false, false);
    // The group's box is (0, 0)-(20, 40): it turns about (10, 20).
    EXPECT_TRUE(samePoints(ends(a), { { 30, 10 }, { 30, 30 } }, 1e-9));
    EXPECT_TRUE(samePoints(ends(b), { { -10, 10 }, { -10, 30 } }, 1e-9));
    EXPECT_TRUE(samePoints(ends(lone), { { 110, -10 }, { 110, 10 } }, 1e-9));
}

// The resize keeps the frame's top-left corner; factors that are not positive numbers are refused
// with two beeps and change nothing; a locked object is left out, with the beep.
TEST_F(RotateScale, TheResizeWindowScalesFromTheTopLeftCorner)
{
    const int64_t a = line(10, 20, 30, 40);
    const int64_t undo = undoCount();
    answerScale(QStringLiteral("2"), QStringLiteral("0.5"));
    choose("ActionScale");
    EXPECT_TRUE(samePoints(ends(a), { { 10, 20 }, { 50, 30 } }));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_FALSE(DialogScale::Existe());

    for (const char* typed : { "0", "-2", "abc", "1e999" }) {
        SCOPED_TRACE(typed);
        const int64_t beeps = ui->beepCount();
        answerScale(QString::fromLatin1(typed), QStringLiteral("1"));
        choose("ActionScale");
        EXPECT_EQ(ui->beepCount(), beeps + 2);
        EXPECT_TRUE(samePoints(ends(a), { { 10, 20 }, { 50, 30 } }));
        EXPECT_EQ(undoCount(), undo + 1);
        EXPECT_FALSE(DialogScale::Existe());
    }

    // Factors 1 and 1 change nothing but still make one undo state.
    answerScale(QStringLiteral("1"), QStringLiteral("1"));
    choose("ActionScale");
    EXPECT_TRUE(samePoints(ends(a), { { 10, 20 }, { 50, 30 } }));
    EXPECT_EQ(undoCount(), undo + 2);

    const int64_t locked = line(0, 0, 10, 0);
    w->Liste_Objet(locked)->isLocked = true;
    const int64_t beeps = ui->beepCount();
    answerScale(QStringLiteral("2"), QStringLiteral("2"));
    choose("ActionScale");
    EXPECT_TRUE(samePoints(ends(locked), { { 0, 0 }, { 10, 0 } }));
    EXPECT_TRUE(samePoints(ends(a), { { 20, 40 }, { 100, 60 } }));
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// A damaged object of the selection (a coordinate that is no number, or infinite, as a file can
// hold) takes the others nowhere: the resize keeps the corner of the sound objects' frame, a turn
// about the common centre turns them about theirs, and the mirror flips them within it.
TEST_F(RotateScale, ADamagedObjectOfTheSelectionLeavesTheOthersWhereTheyBelong)
{
    for (const double damage : { std::nan(""), double(INFINITY) }) {
        SCOPED_TRACE(damage);
        w->Deselect_All(false);
        line(damage, damage, damage, -damage);
        const int64_t a = line(10, 20, 30, 40);
        answerScale(QStringLiteral("2"), QStringLiteral("2"));
        choose("ActionScale");
        EXPECT_TRUE(samePoints(ends(a), { { 10, 20 }, { 50, 60 } }));

        answerRotate(QStringLiteral("180"), 2);
        choose("ActionRotate");
        EXPECT_TRUE(samePoints(ends(a), { { 50, 60 }, { 10, 20 } }));

        choose("ActionMirrorvertical");
        EXPECT_TRUE(samePoints(ends(a), { { 50, 20 }, { 10, 60 } }));
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The window's OK stores its two boxes into the resize options even when the command then
// refuses the factors.
TEST_F(RotateScale, TheResizeOptionsAreStoredByOkEvenWhenTheFactorsAreRefused)
{
    const int64_t a = line(10, 20, 30, 40);
    Module1::Fl_Scale_TextSize = true;
    Module1::Fl_Scale_Arrows = true;
    const int64_t undo = undoCount();
    ui->answerWindow(QStringLiteral("DialogScale"))
        .check(QStringLiteral("CheckBox1"), false)
        .fill(QStringLiteral("EditField2"), QStringLiteral("0"))
        .press(QStringLiteral("PushButton1"));
    choose("ActionScale");
    EXPECT_FALSE(Module1::Fl_Scale_TextSize);
    EXPECT_TRUE(Module1::Fl_Scale_Arrows);
    EXPECT_TRUE(samePoints(ends(a), { { 10, 20 }, { 30, 40 } }));
    EXPECT_EQ(undoCount(), undo);
    EXPECT_FALSE(DialogScale::Existe());
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// After an import the whole drawing turns about the centre of its extent, unselected objects and
// objects of hidden layers too; an empty drawing is left alone.
TEST_F(RotateScale, TheWholeDrawingTurnsAboutTheCentreOfItsExtent)
{
    w->DoRotateAll(Pi / 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(' ')).toStdString();

    const int64_t a = line(0, 0, 100, 0, false);
    w->New_Layer(true, true);
    w->Set_Activ_Layer(1);
    const int64_t b = line(0, 50, 100, 50, false);
    w->Tab_Layers(0)->Fl_Visible = false;
    w->DoRotateAll(Pi / 2);
    EXPECT_TRUE(samePoints(ends(a), { { 75, -25 }, { 75, 75 } }, 1e-9));
    EXPECT_TRUE(samePoints(ends(b), { { 25, -25 }, { 25, 75 } }, 1e-9));
}

// The quarter turn of a pasted page: counter-clockwise about the selection's centre, then the
// page's offset, another for texts.
TEST_F(RotateScale, APastedPageTakesAQuarterTurnAndItsOffset)
{
    const int64_t l = line(0, 0, 200, 0);
    w->DoRotatePaysagePortrait();
    EXPECT_TRUE(samePoints(ends(l), { { 6, 210 }, { 6, 10 } }, 1e-9));

    w->Deselect_All(false);
    auto text = std::make_shared<Objet_String>();
    text->LPointsX = { 0, 40 };
    text->LPointsY = { 0, 20 };
    const int64_t t = file(text);
    const std::vector<QPointF> before = ends(t);
    w->DoRotatePaysagePortrait();
    // Alone, it turns about its own centre, which keeps its corners; then it moves by (-90.5, 104.5).
    EXPECT_TRUE(
        samePoints(ends(t), { before[0] + QPointF(-90.5, 104.5), before[1] + QPointF(-90.5, 104.5) }, 1e-9));
    EXPECT_EQ(static_cast<const Objet_4Poignees&>(*w->Liste_Objet(t)).angle, -90);
}
