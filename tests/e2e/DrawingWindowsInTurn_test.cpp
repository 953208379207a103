// The drawing windows one after another in the running program: File > New opens the second
// drawing off the first, the quit's question about a drawing behind brings it to the front first,
// and a drawing opened from the recent files takes the place of the empty drawing of the start.

#include "e2e/RunningProgram.h"

#include "app/menus/Menu_ItemClasses.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "palettes/layers/DialogLayers.h"
#include "platform/ui/Ui.h"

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
    WDessin& behind = *drawings().first();
    drawALine(behind);
    ASSERT_TRUE(choose("CNewPlan"));
    WDessin& inFront = *Module1::Dessin_Courant;
    ASSERT_NE(&inFront, &behind);
    drawALine(inFront);

    auto own = std::make_unique<FrontAtEachQuestion>();
    FrontAtEachQuestion& asked = *own;
    std::unique_ptr<vk::Ui> previous = vk::setUi(std::move(own));
    asked.answerMessage(vk::MessageButton::Alternate);
    asked.answerMessage(vk::MessageButton::Cancel);
    choose("FileQuit");
    const std::unique_ptr<vk::Ui> taken = vk::setUi(std::move(previous));

    ASSERT_EQ(asked.about.size(), 2) << "a question for each drawing, the second cancelled";
    for (qsizetype i = 0; i < asked.about.size(); ++i) {
        ASSERT_TRUE(asked.about.at(i)) << "question " << i + 1 << " named no drawing";
        EXPECT_EQ(asked.front.at(i), asked.about.at(i))
            << "question " << i + 1 << " asked about a drawing that was not in front";
    }
    EXPECT_NE(asked.about.first(), asked.about.last());
    EXPECT_EQ(drawings().size(), 2) << "Cancel keeps every drawing";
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
