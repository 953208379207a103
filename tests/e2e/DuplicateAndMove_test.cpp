// Duplicate and move in the running program: a line drawn on the canvas, Ctrl+M answered in the
// duplicate-and-move window with a row of copies, undone in one step, then a circular copy about
// the next click; and the fillet tool's options opened by a double click on its button.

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
#include <QScopeGuard>
#include <QScreen>
#include <QMouseEvent>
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
    // Lengths typed in drawing units; angles in degrees.
    w.w_Data_Prefs->unite = -1;
    w.w_Data_Prefs->echelle = 1;
    w.w_Data_Prefs->unite_Angle = 2;
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(220, 200));
    ASSERT_EQ(w.Dim_Liste, 1);
    ASSERT_EQ(w.NbSelected, 1);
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

// The tools palette dragged up over the frame's menu bar, or down to the screen's bottom: the
// duplicate-and-move window opens beside it, but below the menu bar and inside the screen's
// available area, over or beside the drawing.
TEST_F(DuplicateAndMoveInTheProgram, ItsWindowOpensBelowTheMenuBarAndInsideTheScreen)
{
    WDessin& w = user.drawing();
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(220, 200));
    ASSERT_EQ(w.NbSelected, 1);
    QWidget& tools = *Module1::Palette_Outils;
    const auto putBack = qScopeGuard([&tools, was = tools.pos()] { tools.move(was); });
    const QWidget& bar = *App().Menus->Bar;
    const int barBottom = bar.mapToGlobal(QPoint(0, bar.height())).y();
    const QRect screen = tools.screen()->availableGeometry();
    for (const int top : { bar.mapToGlobal(QPoint()).y() - 10, screen.bottom() - 40 }) {
        SCOPED_TRACE(top);
        tools.move(tools.x(), top);
        settle();
        ui->answerWindow(QStringLiteral("DialogMove")).press(QStringLiteral("PushButton2"));
        user.menu("ActionMoveandDuplicate");
        ASSERT_EQ(ui->unansweredCount(), 0);
        const QRect opened = DialogMove::Instance().frameGeometry();
        EXPECT_GE(opened.top(), barBottom) << "over the menu bar";
        EXPECT_TRUE(screen.contains(opened)) << opened.top() << " to " << opened.bottom() << " on a screen of "
                                             << screen.top() << " to " << screen.bottom();
        EXPECT_GT(opened.left(), tools.frameGeometry().right()) << "beside the tools palette";
    }
}

} // namespace
