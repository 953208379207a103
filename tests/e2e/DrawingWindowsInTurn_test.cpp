// The drawing windows one after another in the running program: File > New opens the second
// drawing off the first, the quit's question about a drawing behind brings it to the front first,
// and a drawing opened from the recent files takes the place of the empty drawing of the start.

#include "e2e/RunningProgram.h"

#include "app/menus/Menu_ItemClasses.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/composed/Composed_Lines_Model.h"
#include "palettes/layers/DialogLayers.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

class DrawingWindowsInTurn : public vktest::RunningProgram {
protected:
    static QMdiArea& area() { return *App().MDI_Area; }
    // The frame of a drawing window in the window area.
    static QRect frameOf(const WDessin& drawing) { return drawing.parentWidget()->geometry(); }
    // A line in the drawing, as a change of the user's.
    static void drawALine(WDessin& drawing)
    {
        drawing.Add_Line(100, 100, 300, 200, 1, 0, false, false, false, 100);
        drawing.Ordonne_Liste();
        drawing.Empile_Undo();
        drawing.Marque_Modification();
    }
    // What stood in front of the window area at each question, and what it asked about.
    class FrontAtEachQuestion : public vk::ScriptedUi {
    public:
        vk::MessageButton showMessage(const vk::MessageDialog& dialog) override
        {
            const QList<QMdiSubWindow*> stacked = App().MDI_Area->subWindowList(QMdiArea::StackingOrder);
            const QMdiSubWindow* current = App().MDI_Area->currentSubWindow();
            front.append(stacked.isEmpty() || stacked.last() != current ? nullptr : current->widget());
            about.append(dialog.About);
            return vk::ScriptedUi::showMessage(dialog);
        }
        QList<QPointer<QWidget>> front;
        QList<QPointer<QWidget>> about;
    };
    // File > Quit under a user interface that notes each question, answering them in turn.
    std::unique_ptr<FrontAtEachQuestion> quitAnswering(std::initializer_list<vk::MessageButton> answers)
    {
        auto own = std::make_unique<FrontAtEachQuestion>();
        FrontAtEachQuestion* asked = own.get();
        for (const vk::MessageButton answer : answers)
            asked->answerMessage(answer);
        std::unique_ptr<vk::Ui> previous = vk::setUi(std::move(own));
        choose("FileQuit");
        std::unique_ptr<vk::Ui> taken = vk::setUi(std::move(previous));
        return std::unique_ptr<FrontAtEachQuestion>(static_cast<FrontAtEachQuestion*>(taken.release()));
    }
    // The first drawing of the recent files, chosen from the File menu.
    void chooseTheFirstRecentDrawing()
    {
        for (QAction* item : App().Menus->FileOpenR->actions()) {
            if (auto* entry = dynamic_cast<MOpenRecent*>(item); entry != nullptr && entry->mIndex == 0) {
                ASSERT_TRUE(choose(*entry));
                return;
            }
        }
        FAIL() << "no recent drawing in the menu";
    }
};

// A new drawing opened where the one before stands would hide it wholly, its title bar too: it
// opens a title bar's height down and to the right, inside the window area, and a third steps on
// from the second.
TEST_F(DrawingWindowsInTurn, FileNewOpensEachDrawingOffTheOneBefore)
{
    ASSERT_EQ(drawings().size(), 1);
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_TRUE(choose("CNewPlan"));
    const QList<WDessin*> windows = drawings();
    ASSERT_EQ(windows.size(), 3);
    const QRect area(QPoint(0, 0), DrawingWindowsInTurn::area().viewport()->size());
    for (qsizetype i = 1; i < windows.size(); ++i) {
        const QRect before = frameOf(*windows.at(i - 1));
        const QRect now = frameOf(*windows.at(i));
        EXPECT_GT(now.top(), before.top()) << "drawing " << i + 1 << " hides the title bar of the one before";
        EXPECT_GT(now.left(), before.left());
        EXPECT_TRUE(area.contains(now)) << "drawing " << i + 1 << " passes the window area";
    }
}

// A quit with two changed drawings, the one in front and one behind it: each question comes with
// its drawing in front, so that the user sees what the answer keeps or loses.
TEST_F(DrawingWindowsInTurn, TheQuitsQuestionBringsItsDrawingToTheFront)
{
    WDessin& behind = *drawings().first();
    drawALine(behind);
    ASSERT_TRUE(choose("CNewPlan"));
    WDessin& inFront = *Module1::Dessin_Courant;
    ASSERT_NE(&inFront, &behind);
    drawALine(inFront);

    const auto questions = quitAnswering({ vk::MessageButton::Alternate, vk::MessageButton::Cancel });
    const FrontAtEachQuestion& asked = *questions;

    ASSERT_EQ(asked.about.size(), 2) << "a question for each drawing, the second cancelled";
    for (qsizetype i = 0; i < asked.about.size(); ++i) {
        ASSERT_TRUE(asked.about.at(i)) << "question " << i + 1 << " named no drawing";
        EXPECT_EQ(asked.front.at(i), asked.about.at(i))
            << "question " << i + 1 << " asked about a drawing that was not in front";
    }
    EXPECT_NE(asked.about.first(), asked.about.last());
    EXPECT_EQ(drawings().size(), 2) << "Cancel keeps every drawing";
}

// The quit asks about the drawing in front first, then those behind it from the top of the stack
// down, and last about a drawing in a window of its own, outside the window area.
TEST_F(DrawingWindowsInTurn, TheQuitAsksTheFrontDrawingFirstAndAWindowOfItsOwnLast)
{
    const QPointer<WDessin> own = drawings().first();
    drawALine(*own);
    ASSERT_TRUE(choose("CNewPlan"));
    const QPointer<WDessin> behind = Module1::Dessin_Courant.get();
    drawALine(*behind);
    ASSERT_TRUE(choose("CNewPlan"));
    const QPointer<WDessin> inFront = Module1::Dessin_Courant.get();
    drawALine(*inFront);
    auto* frame = qobject_cast<QMdiSubWindow*>(own->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->setWidget(nullptr);
    frame->hide();
    own->show();
    settle();
    // The frame back in front, the last drawing its current one.
    QWidget* top = inFront->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    area().setActiveSubWindow(nullptr);
    area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(inFront->parentWidget()));
    settle();
    ASSERT_EQ(Module1::Dessin_Courant.get(), inFront.data());

    const auto asked = quitAnswering(
        { vk::MessageButton::Alternate, vk::MessageButton::Alternate, vk::MessageButton::Cancel });
    ASSERT_EQ(asked->about.size(), 3);
    EXPECT_EQ(asked->about.at(0), inFront.data());
    EXPECT_EQ(asked->about.at(1), behind.data());
    EXPECT_EQ(asked->about.at(2), own.data());
    ASSERT_TRUE(own);
    own->close(); // the window of its own goes with the test
    settle();
}

// A composed-line model drawing behind a new drawing is brought to the front before the quit
// asks whether to store it.
TEST_F(DrawingWindowsInTurn, TheQuitsQuestionBringsAComposedLineModelForward)
{
    if (!Module1::Palette_ComposedLines->isVisible())
        ASSERT_TRUE(choose("WindowsComposedLines"));
    settle();
    QTest::mouseClick(&Module1::Palette_ComposedLines->Button1(), Qt::LeftButton);
    settle();
    const QPointer<WDessin> model = Module1::Dessin_Courant.get();
    ASSERT_GE(Style_Modele_Ligne_Composee(*model), 0);
    ASSERT_TRUE(choose("CNewPlan"));
    ASSERT_NE(Module1::Dessin_Courant.get(), model.data());

    const auto asked = quitAnswering({ vk::MessageButton::Cancel });
    ASSERT_EQ(asked->about.size(), 1);
    EXPECT_EQ(asked->about.at(0), model.data());
    EXPECT_EQ(asked->front.at(0), model.data()) << "asked about the model while another drawing was in front";
}

// The empty "Untitled 1" of the start gives its place to a drawing opened from the recent files;
// one changed stays, by a line or by a layer without objects, and so does the empty one beside
// another drawing.
TEST_F(DrawingWindowsInTurn, ARecentDrawingTakesThePlaceOfTheEmptyDrawingOfTheStart)
{
    const QTemporaryDir plans;
    const QString file = plans.path() + QStringLiteral("/plan.vrkd");
    drawALine(*Module1::Dessin_Courant);
    ui->answerFile(file);
    ASSERT_TRUE(choose("SaveasVorkandafile"));
    // Closed, it is a recent drawing.
    const QPointer<WDessin> saved = Module1::Dessin_Courant.get();
    ASSERT_TRUE(choose("CNewPlan"));
    saved->close();
    settle();

    const struct {
        const char* name;
        std::function<void(WDessin&)> change; // none: untouched
    } changes[] = {
        { "the drawing of the start untouched", {} },
        { "a line in the drawing of the start", drawALine },
        { "a layer added to the drawing of the start, no object",
            [](WDessin&) { Module1::Palette_Layers->PushButton(1)->click(); } },
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const bool touched = static_cast<bool>(c.change);
        stop();
        start({}, 0);
        ASSERT_EQ(drawings().size(), 1);
        const QPointer<WDessin> untitled = drawings().first();
        ASSERT_FALSE(untitled->MyFile.isValid());
        if (touched) {
            c.change(*untitled);
            settle();
            ASSERT_TRUE(untitled->Fl_Fichiermodifie);
        }
        const qsizetype asked = ui->requests().size();
        chooseTheFirstRecentDrawing();
        settle();
        EXPECT_EQ(ui->requests().size(), asked) << "the opening asked a question";
        const QList<WDessin*> windows = drawings();
        ASSERT_EQ(windows.size(), touched ? 2 : 1);
        EXPECT_EQ(windows.contains(untitled.data()), touched);
        EXPECT_TRUE(Module1::Dessin_Courant->MyFile.isValid()) << "the opened drawing is in front";
    }

    // With a second drawing open, the empty one stays too.
    stop();
    start({}, 0);
    ASSERT_TRUE(choose("CNewPlan"));
    chooseTheFirstRecentDrawing();
    settle();
    EXPECT_EQ(drawings().size(), 3);
}

} // namespace

namespace {

// The program started in a per-user folder of its own, for a test that runs it more than once.
class ProgramOfAUser : public vktest::ProgramOfATest {
public:
    ProgramOfAUser()
        : ProgramOfATest(0)
    {
    }
};

QRect frameOfTheFrontDrawing()
{
    return Module1::Dessin_Courant ? Module1::Dessin_Courant->parentWidget()->geometry() : QRect();
}

// The drawing window of a first start stands where the palettes leave room, whatever the user
// before in the same test program kept: started again, that user's program took the window's
// frame from the preferences, and a new user's program has no preferences to find it in.
TEST(DrawingWindowOfANewUser, StandsWhereAFirstStartPutsIt)
{
    QRect first;
    {
        ProgramOfAUser before;
        first = frameOfTheFrontDrawing();
        ASSERT_TRUE(first.isValid());
        Module1::Dessin_Courant->parentWidget()->setGeometry(first.adjusted(60, 40, -20, -20));
        vktest::ProgramInProcess::settle();
        before.stop();
        before.start({}, 0);
        ASSERT_NE(frameOfTheFrontDrawing(), first) << "the restart keeps the frame the user left";
    }
    const ProgramOfAUser next;
    EXPECT_EQ(frameOfTheFrontDrawing(), first);
}

} // namespace
