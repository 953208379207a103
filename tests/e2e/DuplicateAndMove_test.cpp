// Duplicate and move in the running program: a line drawn on the canvas, Ctrl+M answered in the
// duplicate-and-move window with a row of copies, undone in one step, then a circular copy about
// the next click; a rectangle moved and copied by each option of the window's first page, each
// undone and redone; where the window opens; and the fillet tool's options opened by a double
// click on its button.

#include "e2e/DrawingBytes.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "ApplicationAsFound.h"

#include "app/Vorkanda.h"
#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogMove.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/tools/Tools_Palette.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <vector>

namespace {

class DuplicateAndMoveInTheProgram : public vktest::RunningProgram {
protected:
    ~DuplicateAndMoveInTheProgram() override
    {
        // The window lives with the process: the next start of the program must not find it.
        if (DialogMove::Existe())
            DialogMove::Instance().Close();
        Module1::Conge_Type = mFilletType;
        Module1::Valeur_Conge = mFillet;
        Module1::Mode_Coupe = mMode;
    }
    // One object drawn with `tool` from `from` to `to` on the canvas, the one object of the
    // drawing and selected; lengths typed in drawing units.
    void drawOne(int64_t tool, QPoint from, QPoint to)
    {
        WDessin& w = user.drawing();
        w.w_Data_Prefs->unite = -1;
        w.w_Data_Prefs->echelle = 1;
        user.chooseTool(tool);
        user.drag(from, to);
        ASSERT_EQ(w.Dim_Liste, 1);
        ASSERT_EQ(w.NbSelected, 1);
    }
    // The top left corner of each object's box, in list order.
    std::vector<QPointF> corners() const
    {
        std::vector<QPointF> result;
        const WDessin& w = user.drawing();
        for (int64_t i = 1; i <= w.Dim_Liste; ++i)
            result.emplace_back(w.Liste_Objet(i)->Min_x, w.Liste_Objet(i)->Min_y);
        return result;
    }
    // The left end of each object, in list order.
    std::vector<double> lefts() const
    {
        std::vector<double> result;
        const WDessin& w = user.drawing();
        for (int64_t i = 1; i <= w.Dim_Liste; ++i)
            result.push_back(w.Liste_Objet(i)->Min_x);
        return result;
    }
    road::User user;

private:
    const int64_t mFilletType = Module1::Conge_Type;
    const double mFillet = Module1::Valeur_Conge;
    const int64_t mMode = Module1::Mode_Coupe;
};

TEST_F(DuplicateAndMoveInTheProgram, CtrlMMakesTheCopiesTypedInItsWindow)
{
    WDessin& w = user.drawing();
    // Angles in degrees.
    w.w_Data_Prefs->unite_Angle = 2;
    ASSERT_NO_FATAL_FAILURE(drawOne(Tools_Palette::Outil_Ligne, QPoint(200, 200), QPoint(220, 200)));
    const double x = w.Liste_Objet(1)->Min_x;
    const int64_t undo = w.Array_UndoData.Count();

    ui->answerWindow(QStringLiteral("DialogMove"))
        .check(QStringLiteral("RadioButton2"))
        .fill(QStringLiteral("EditField4"), QStringLiteral("3"))
        .fill(QStringLiteral("EditField5"), QStringLiteral("10"))
        .fill(QStringLiteral("EditField22"), QStringLiteral("5"))
        .press(QStringLiteral("PushButton1"));
    user.key(Qt::Key_M, Qt::ControlModifier);
    // The user lets Control go (the test's key events leave it held for the application).
    vktest::releaseHeldInput();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(lefts(), (std::vector<double> { x, x + 10, x + 25, x + 45 }));
    EXPECT_EQ(w.Array_UndoData.Count(), undo + 1);
    // The window shows the drawing's unit and keeps what was typed.
    EXPECT_EQ(DialogMove::Instance().StaticLUnit(4).text(), "pixel");

    // One undo step takes every copy away.
    user.menu("EditUndo");
    EXPECT_EQ(w.Dim_Liste, 1);
    EXPECT_EQ(w.Array_UndoData.Count(), undo);
    w.Selectionne_Objet(1, false);

    // Four copies round the next click, a full turn: the last lies on the line itself.
    ui->answerWindow(QStringLiteral("DialogMove"))
        .fill(QStringLiteral("TabPanel1"), QStringLiteral("Circular"))
        .fill(QStringLiteral("EditField13"), QStringLiteral("4"))
        .check(QStringLiteral("CheckBox2"), false)
        .press(QStringLiteral("PushButton1"));
    user.menu("ActionMoveandDuplicate");
    EXPECT_EQ(DialogMove::Instance().EditField4.text(), "3");
    EXPECT_TRUE(DialogMove::Instance().CheckBox1.isChecked());
    EXPECT_TRUE(w.Fl_DuplicCircular);
    EXPECT_EQ(w.Dim_Liste, 1);
    // Until the click, the pointer over the drawing shows the cursor of a centre to click.
    user.hover(QPoint(210, 250));
    EXPECT_EQ(Module1::Curseur_Affiche, 415);
    user.click(QPoint(210, 250));
    EXPECT_FALSE(w.Fl_DuplicCircular);
    ASSERT_EQ(w.Dim_Liste, 5);
    const Objet_Dessin& line = *w.Liste_Objet(1);
    const Objet_Dessin& last = *w.Liste_Objet(5);
    EXPECT_NEAR(last.Min_x, line.Min_x, 1e-9);
    EXPECT_NEAR(last.Min_y, line.Min_y, 1e-9);
    EXPECT_EQ(w.Array_UndoData.Count(), undo + 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
}

// The first page's two options, as the window names them: "Move and duplicate" moves the
// selection itself by the step and copies it from there, so that its first place is left empty;
// "Duplicate and move" leaves it in place and puts the copies after it. The last copy ends
// selected, and one Edit > Undo gives back the drawing as it was, the rectangle at its place
// (with nothing selected, as after every undo), and one Edit > Redo the moves and copies again.
TEST_F(DuplicateAndMoveInTheProgram, EachOptionMovesAndCopiesAsItSaysAndOneUndoPutsEverythingBack)
{
    WDessin& w = user.drawing();
    ASSERT_NO_FATAL_FAILURE(drawOne(Tools_Palette::Outil_Rect, QPoint(200, 200), QPoint(240, 230)));
    const QPointF at(w.Liste_Objet(1)->Min_x, w.Liste_Objet(1)->Min_y);
    const struct {
        const char* name;
        bool moveFirst;
        const char *n, *dx, *dy;
        std::vector<QPointF> offsets; // from the rectangle's place, in list order
    } cases[] = {
        { "move and duplicate, dx", true, "1", "5", "", { { 5, 0 }, { 10, 0 } } },
        { "duplicate and move, dx", false, "1", "5", "", { { 0, 0 }, { 5, 0 } } },
        { "duplicate and move, dy", false, "1", "", "7", { { 0, 0 }, { 0, 7 } } },
        { "move and duplicate, dy", true, "1", "", "-7", { { 0, -7 }, { 0, -14 } } },
        { "move and duplicate, both", true, "1", "5", "7", { { 5, 7 }, { 10, 14 } } },
        { "duplicate and move, three copies", false, "3", "5", "-2",
            { { 0, 0 }, { 5, -2 }, { 10, -4 }, { 15, -6 } } },
        { "move and duplicate, two copies", true, "2", "5", "5", { { 5, 5 }, { 10, 10 }, { 15, 15 } } },
        { "move and duplicate, no count: a move", true, "", "5", "", { { 5, 0 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = vktest::drawingBytes(w);
        const int64_t undo = w.Array_UndoData.Count();
        vk::WindowScript& script
            = ui->answerWindow(QStringLiteral("DialogMove"))
                  .fill(QStringLiteral("TabPanel1"), QStringLiteral("One direction"))
                  .check(c.moveFirst ? QStringLiteral("RadioButton1") : QStringLiteral("RadioButton2"));
        const char* upper[] = { "EditField1", "EditField2", "EditField3", "EditField20", "EditField21" };
        const char* lower[] = { "EditField4", "EditField5", "EditField6", "EditField22", "EditField23" };
        const char* texts[] = { c.n, c.dx, c.dy, "", "" };
        for (int k = 0; k < 5; ++k)
            script.fill(QString::fromLatin1((c.moveFirst ? upper : lower)[k]), QString::fromLatin1(texts[k]));
        script.press(QStringLiteral("PushButton1"));
        user.menu("ActionMoveandDuplicate");
        ASSERT_EQ(ui->unansweredCount(), 0);

        std::vector<QPointF> expected;
        for (const QPointF& offset : c.offsets)
            expected.push_back(at + offset);
        EXPECT_EQ(corners(), expected);
        ASSERT_EQ(w.NbSelected, 1);
        EXPECT_EQ(w.Liste_Selected(1), w.Dim_Liste);
        EXPECT_EQ(w.Array_UndoData.Count(), undo + 1);
        const QByteArray after = vktest::drawingBytes(w);

        user.menu("EditUndo");
        EXPECT_TRUE(vktest::drawingBytes(w) == before) << "undo";
        EXPECT_EQ(corners(), std::vector<QPointF> { at });
        EXPECT_EQ(w.NbSelected, 0);
        user.menu("EditRedo");
        EXPECT_TRUE(vktest::drawingBytes(w) == after) << "redo";
        // Back to the rectangle alone, selected, for the next case.
        user.menu("EditUndo");
        ASSERT_EQ(corners(), std::vector<QPointF> { at });
        user.menu("EditSelectAll");
        ASSERT_EQ(w.NbSelected, 1);
    }
}

// A double click on the fillet tool's button opens its options, which then hold what was chosen.
TEST_F(DuplicateAndMoveInTheProgram, ADoubleClickOnTheFilletToolOpensItsOptions)
{
    user.drawing().w_Data_Prefs->unite = -1;
    user.drawing().w_Data_Prefs->echelle = 1;
    Module1::Conge_Type = 2;
    Module1::Valeur_Conge = 10;
    Module1::Mode_Coupe = 3;
    ui->answerWindow(QStringLiteral("DialOptionToolConge"))
        .check(QStringLiteral("RadioButton1"))
        .check(QStringLiteral("RadioButton4"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("12"))
        .press(QStringLiteral("PushButton1"));
    // Press, release, the press that the window system reports as a double click, release.
    QWidget& button = Module1::Palette_Outils->Tools(Tools_Palette::Outil_Conge);
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease }) {
        const bool held = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, QPointF(14, 12), button.mapToGlobal(QPointF(14, 12)), Qt::LeftButton,
            held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
    // The options follow the choice by a tenth of a second.
    road::User::waitForToolOptions();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, Tools_Palette::Outil_Conge);
    EXPECT_EQ(Module1::Mode_Coupe, 1);
    EXPECT_EQ(Module1::Conge_Type, 1);
    EXPECT_EQ(Module1::Valeur_Conge, 12);
}

// The tools palette dragged up over the frame's menu bar, down to the screen's bottom, or over to
// the screen's right half: the duplicate-and-move window first opens beside it, on its right or,
// in the right half, on its left, below the menu bar and inside the screen's available area,
// with the size it shows with once its texts have widened it (a window placed for the size it
// was built with covered the palette's edge).
TEST_F(DuplicateAndMoveInTheProgram, ItsWindowOpensBelowTheMenuBarAndInsideTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(drawOne(Tools_Palette::Outil_Ligne, QPoint(200, 200), QPoint(220, 200)));
    QWidget& tools = *Module1::Palette_Outils;
    const auto putBack = qScopeGuard([&tools, was = tools.pos()] { tools.move(was); });
    const QWidget& bar = *App().Menus->Bar;
    const int barBottom = bar.mapToGlobal(QPoint(0, bar.height())).y();
    const QRect screen = tools.screen()->availableGeometry();
    const struct {
        const char* name;
        QPoint place;
        bool onItsRight;
    } cases[] = {
        { "over the menu bar", QPoint(tools.x(), bar.mapToGlobal(QPoint()).y() - 10), true },
        { "at the screen's bottom", QPoint(tools.x(), screen.bottom() - 40), true },
        { "in the right half", QPoint(screen.center().x() + 100, screen.top() + 200), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window takes its place when it is first opened.
        if (DialogMove::Existe())
            DialogMove::Instance().Close();
        settle();
        tools.move(c.place);
        settle();
        ui->answerWindow(QStringLiteral("DialogMove")).press(QStringLiteral("PushButton2"));
        user.menu("ActionMoveandDuplicate");
        ASSERT_EQ(ui->unansweredCount(), 0);
        const QRect opened = DialogMove::Instance().frameGeometry();
        const QRect palette = tools.frameGeometry();
        EXPECT_GE(opened.top(), barBottom) << "over the menu bar";
        EXPECT_TRUE(screen.contains(opened))
            << opened.top() << " to " << opened.bottom() << " on a screen of " << screen.top() << " to "
            << screen.bottom();
        if (c.onItsRight)
            EXPECT_GT(opened.left(), palette.right()) << "beside the tools palette";
        else
            EXPECT_LT(opened.right(), palette.left()) << "beside the tools palette";
    }
}

} // namespace
