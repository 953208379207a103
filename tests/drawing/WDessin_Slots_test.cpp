// The binding of the drawing window's menu items to its commands: items reach the window's
// commands by their names with the case ignored, and only the front drawing answers the shared
// menu bar. The commands' own bodies are still stand-ins that report their calls, which is what
// these tests follow. The control events are followed through their real handlers in the tests
// of each handler's topic.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "platform/Canvas.h"
#include "platform/ErrorGuard.h"
#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Timer.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Records the stand-in handlers that run and gives the answer a test asks for.
struct HandlerLog : StandIns::Witness {
    QStringList calls;
    bool answer = false;
    QString failing; // a handler of this name raises

    HandlerLog() { StandIns::install(this); }
    ~HandlerLog() override { StandIns::install(nullptr); }

    bool handlerRan(const QString& handler) override
    {
        calls << handler;
        if (handler == failing)
            throw vk::RuntimeException(QStringLiteral("failed"));
        return answer;
    }
    void windowMade(const std::type_info&) override { }
    void windowShown(const std::type_info&, void*) override { }
};

// Captures the tags of the errors reported.
struct ErrorTags {
    QStringList tags;
    ErrorTags()
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags << tag; });
    }
    ~ErrorTags() { vk::setErrorReporter({}); }
};

// Every item of the shared menu bar that the drawing window reaches, by name.
const char* const menuItems[] = {
    "MenuLayersLayout",
    "MenuViews",
    "dc_viewsdc_Aucun",
    "UntitledSeparator",
    "MViews_Delete",
    "MViews_Add",
    "MenuWindows",
    "AppleAbout",
    "UntitledMenu0",
    "MZoomObjects",
    "MZoomDrawing",
    "MZoomOut",
    "MZoomIn",
    "UntitledMenu1",
    "WindowsInfo",
    "WindowsCommandLine",
    "WindowsLibrary",
    "WindowsComposedLines",
    "WindowsText",
    "WindowScript",
    "WindowsLayers",
    "WindowsMouseposition",
    "WindowsAttirances",
    "WindowsEdit",
    "WindowAttribut",
    "WindowsTools",
    "MenuText",
    "MTextFind",
    "TextTransforms",
    "TransformCapitalise",
    "TransformLowercase",
    "TransformUppercase",
    "TextStyle",
    "TextSize",
    "TextFont",
    "MenuAction",
    "ActionPut0nLayer",
    "UntitledSeparator0",
    "ActionSendToFront",
    "ActionSendForward",
    "ActionSendBackward",
    "ActionSendToBack",
    "UntitledMenu3",
    "ActionDecomposeCL",
    "ActionConverttoSpline",
    "ActionConverttopolygon",
    "ActionConverttolines",
    "UntitledMenu4",
    "ActionSelectjoinedlines",
    "ActionDivise",
    "ActionCutlineswithlines",
    "ActionCutlinesWRO",
    "UntitledMenu5",
    "ActionTextures",
    "ActionHachures",
    "ActionParallels",
    "UntitledMenu6",
    "Action_UnLock",
    "Action_Lock",
    "ActionUnGroup",
    "ActionGroup",
    "UntitledMenu7",
    "Action_Apply_Attributes",
    "ActionLengthArea",
    "ActionScale",
    "ActionDistribute",
    "DistributeBottom",
    "DistributeVcenter",
    "DistributeTop",
    "DistributeRight",
    "DistributeHcenter",
    "DistributeLeft",
    "ActionAlign",
    "AlignHVCenter",
    "AlignBottom",
    "AlignVcenter",
    "AlignTop",
    "AlignRight",
    "AlignHcenter",
    "AlignLeft",
    "ActionSymetrie",
    "ActionRotate",
    "ActionMirrorvertical",
    "ActionMirrorhorizontal",
    "UntitledMenu8",
    "ActionMoveandDuplicate",
    "ActionDuplicate",
    "ToolsMenu",
    "Tools_Construct",
    "Construct_Rotate",
    "Construct_Scissors",
    "Construct_CutLines",
    "Construct_Parallels",
    "Construct_With_Fillet",
    "Construct_With_Chamfer",
    "Construct_CoupeProlonge",
    "UntitledSeparator3",
    "Tools_Dimension",
    "Dimension_Angular",
    "Dimension_Diameter",
    "Dimension_Radius",
    "Dimension_Mesure",
    "Dimension_Multiple",
    "Dimension_Single",
    "Tools_Polygon",
    "Polygon_Pencil",
    "Polygon_Spline",
    "Polygon_Regular",
    "Polygon_Bezier",
    "Polygon_Polygon",
    "Tools_Arc",
    "Arc_E",
    "Arc_D",
    "Arc_3P",
    "Arc_CRA",
    "Tools_Oval",
    "Oval_3P",
    "Oval_R",
    "Oval_D",
    "Oval_2E",
    "Tools_Rect",
    "Rect_R_CE",
    "Rect_R_2E",
    "Rect_CE",
    "Rect_2E",
    "Tools_Line",
    "Line_C_CE",
    "Line_C_2E",
    "Line_free_CE",
    "Line_free_2E",
    "Tools_Text",
    "Text_Textwithline",
    "Text_Text",
    "Tools_select",
    "Select_Zoom",
    "Select_Hand",
    "Select_Lasso",
    "Select_Arrow",
    "MenuEdit",
    "EditDrawingsize",
    "EditPref",
    "EditTextures",
    "EditHatch",
    "EditDottedlines",
    "EditArrow",
    "EditParallels",
    "EditFontMenu",
    "EditTextSizes",
    "EditLinesthickness",
    "UntitledMenu9",
    "EditSelectSpecial",
    "EditSelectAll",
    "UntitledMenu10",
    "EditClear",
    "EditPasteSpecial",
    "EditPaste",
    "EditCopy",
    "EditCut",
    "UntitledMenu11",
    "EditRedo",
    "EditUndo",
    "MenuFile",
    "FileQuit",
    "UntitledMenu12",
    "FileImp",
    "FileFimp",
    "UntitledMenu13",
    "FilePDF",
    "FileExportPDF",
    "FileExtractDF",
    "FileAnnotadePDF",
    "FileImportPicture",
    "UntitledSeparator2",
    "FileConvert",
    "FileSaveas",
    "SaveasOther",
    "SaveasDXFfile",
    "SaveasDWGfile",
    "SaveasVorkandamodel",
    "SaveasVorkandafile",
    "FileSave",
    "UntitledSeparator1",
    "FileClose",
    "FileOpenR",
    "FileOpen",
    "FileNew",
    "CNewCahier",
    "CNewPlan",
};

} // namespace

// ---------------------------------------------------------------------------------------
// Menu items
// ---------------------------------------------------------------------------------------

TEST(WDessinMenuBinding, FindsTheCommandOfAnItemWhateverTheCaseOfItsName)
{
    const struct {
        const char* item;
        WDessin::MenuHandler handler;
    } cases[] = {
        { "FileSave", &WDessin::_FileSave_Action },
        { "filesave", &WDessin::_FileSave_Action },
        { "EDITUNDO", &WDessin::_EditUndo_Action },
        { "Select_Arrow", &WDessin::_Select_Arrow_Action },
        { "FileExportPDF", &WDessin::_FileExportPDF_Action },
        { "ActionFusionner", &WDessin::_ActionFusionner_Action },
        // The item whose command was written with a small first letter.
        { "ActionDecomposeCL", &WDessin::_actionDecomposeCL_Action },
        { "actionDecomposeCL", &WDessin::_actionDecomposeCL_Action },
        // Items the application answers, and names of no item.
        { "FileQuit", nullptr },
        { "MenuViews", nullptr },
        { "FileSave_Action", nullptr },
        { "_FileSave_Action", nullptr },
        { "", nullptr },
    };
    for (const auto& c : cases)
        EXPECT_TRUE(WDessin::Bind(QString::fromLatin1(c.item)) == c.handler) << c.item;
}

// Each command but one reaches an item of the bar, and no two items share a command: a command
// whose name does not match its item's would leave that item dead.
TEST(WDessinMenuBinding, EveryCommandButTheMergeReachesOneItemOfTheBar)
{
    QSet<QString> itemsWithCommand;
    int boundItems = 0;
    for (const char* item : menuItems) {
        if (WDessin::Bind(QString::fromLatin1(item)) != nullptr) {
            ++boundItems;
            itemsWithCommand << QString::fromLatin1(item);
        }
    }
    EXPECT_EQ(boundItems, 112);
    EXPECT_TRUE(itemsWithCommand.contains(QStringLiteral("ActionDecomposeCL")));
    EXPECT_FALSE(itemsWithCommand.contains(QStringLiteral("ActionPut0nLayer")));
}

class WDessinMenuHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        QMenu* action = bar.addMenu(QStringLiteral("Action"));
        decompose = action->addAction(QStringLiteral("Decompose composed line"));
        decompose->setObjectName(QStringLiteral("ActionDecomposeCL"));
        undo = action->addAction(QStringLiteral("Select all"));
        undo->setObjectName(QStringLiteral("EditSelectAll"));
        quit = action->addAction(QStringLiteral("Quit"));
        quit->setObjectName(QStringLiteral("FileQuit"));
        first->AddMenuHandlers(&bar);
        second->AddMenuHandlers(&bar);
    }
    void TearDown() override { Module1::Dessin_Courant = nullptr; }

    HandlerLog log;
    QMenuBar bar;
    QAction* decompose = nullptr;
    QAction* undo = nullptr;
    QAction* quit = nullptr;
    std::shared_ptr<WDessin> first = std::make_shared<WDessin>();
    std::shared_ptr<WDessin> second = std::make_shared<WDessin>();
};

TEST_F(WDessinMenuHandlers, OnlyTheFrontDrawingAnswersAnItem)
{
    Module1::Dessin_Courant = second;
    decompose->trigger();
    undo->trigger();
    quit->trigger();
    EXPECT_EQ(log.calls, QStringList({ "_actionDecomposeCL_Action", "_EditSelectAll_Action" }));

    log.calls.clear();
    Module1::Dessin_Courant = nullptr;
    decompose->trigger();
    EXPECT_TRUE(log.calls.isEmpty());
}

TEST_F(WDessinMenuHandlers, ACommandThatFailsIsReportedUnderItsOwnName)
{
    ErrorTags errors;
    log.failing = QStringLiteral("_actionDecomposeCL_Action");
    Module1::Dessin_Courant = first;
    decompose->trigger();
    EXPECT_EQ(errors.tags, QStringList({ "WDessin:_actionDecomposeCL_Action" }));
}

TEST_F(WDessinMenuHandlers, AClosedWindowAnswersNoMore)
{
    Module1::Dessin_Courant = nullptr;
    first.reset();
    Module1::Dessin_Courant = second;
    decompose->trigger();
    EXPECT_EQ(log.calls, QStringList({ "_actionDecomposeCL_Action" }));
}

// ---------------------------------------------------------------------------------------
// Control events
// ---------------------------------------------------------------------------------------

class WDessinControlBinding : public ::testing::Test {
protected:
    void SetUp() override { log.calls.clear(); }

    HandlerLog log;
    std::shared_ptr<WDessin> window = std::make_shared<WDessin>();
    WDessin& w = *window;
};

// The canvases' events, each reaching the handler of its canvas and event; the handlers that
// share another's body run that body.
TEST_F(WDessinControlBinding, CanvasEventsReachTheirHandlers)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    vk::Graphics g(&image);
    const vk::Array<QRect> areas;
    const struct {
        vk::Canvas* canvas;
        const char* first; // the handlers of MouseDown, MouseDrag, MouseUp and Paint, in turn
        QStringList expected;
    } cases[] = {
        { w.Canvas1, "Canvas1",
            { "Canvas1_MouseDown", "Canvas1_MouseDrag", "Canvas1_MouseUp", "Canvas1_Paint" } },
        { w.Canvas2, "Canvas2",
            { "Canvas2_MouseDown", "Canvas2_MouseDrag", "Canvas2_MouseUp", "Canvas2_Paint" } },
        { w.Canvas3, "Canvas3",
            { "Canvas3_MouseDown", "Canvas3_MouseDrag", "Canvas3_MouseUp", "Canvas3_Paint" } },
        { w.Canvas4, "Canvas4",
            { "Canvas4_MouseDown", "Canvas4_MouseDrag", "Canvas4_MouseUp", "Canvas4_Paint" } },
        { w.Canvas5, "Canvas5",
            { "Canvas5_MouseDown", "Canvas5_MouseDrag", "Canvas5_MouseUp", "Canvas5_Paint" } },
        { w.Originator, "Originator",
            { "Originator_MouseDown", "Originator_MouseDrag", "Originator_MouseUp", "Originator_Paint" } },
        // The toggle buttons do nothing on release and drag.
        { w.Canvas6, "Canvas6", { "Canvas6_MouseDown", "Canvas6_Paint" } },
        { w.Canvas7, "Canvas7", { "Canvas7_MouseDown", "Canvas7_Paint" } },
        { w.Canvas8, "Canvas8", { "Canvas8_MouseDown", "Canvas8_Paint" } },
        { w.Canvas9, "Canvas9", { "Canvas9_MouseDown", "Canvas9_Paint" } },
    };
    for (const auto& c : cases) {
        log.calls.clear();
        ASSERT_TRUE(c.canvas->MouseDown && c.canvas->MouseDrag && c.canvas->MouseUp && c.canvas->Paint)
            << c.first;
        c.canvas->MouseDown(1, 2);
        c.canvas->MouseDrag(3, 4);
        c.canvas->MouseUp(5, 6);
        c.canvas->Paint(g, areas);
        EXPECT_EQ(log.calls, c.expected) << c.first;
    }

    log.calls.clear();
    w.Canvas1->MouseMove(1, 1);
    w.Canvas1->MouseEnter();
    w.Canvas1->MouseExit();
    w.Canvas1->DoublePressed(1, 1);
    w.Canvas1->DropObject(nullptr, Qt::CopyAction);
    QMenu menu;
    w.Canvas1->ConstructContextualMenu(&menu, 1, 1);
    w.Canvas1->ContextualMenuItemSelected(nullptr);
    EXPECT_EQ(log.calls,
        QStringList({ "Canvas1_MouseMove", "Canvas1_MouseEnter", "Canvas1_MouseExit", "Canvas1_DoublePressed",
            "Canvas1_DropObject", "Canvas1_ConstructContextualMenu", "Canvas1_ContextualMenuItemSelected" }));
}

TEST_F(WDessinControlBinding, AHandlersAnswerDecidesWhetherTheGestureFollows)
{
    log.answer = true;
    EXPECT_TRUE(w.Canvas1->MouseDown(1, 1));
    EXPECT_TRUE(w.Canvas2->MouseDown(1, 1));
    log.answer = false;
    EXPECT_FALSE(w.Canvas1->MouseDown(1, 1));
}

// A failing handler is reported under its own name; a press it failed on is not taken.
TEST_F(WDessinControlBinding, AFailingHandlerIsReportedUnderItsName)
{
    ErrorTags errors;
    log.answer = true;
    log.failing = QStringLiteral("Canvas1_MouseDown");
    EXPECT_FALSE(w.Canvas1->MouseDown(1, 1));
    log.failing = QStringLiteral("ScrollBar1_ValueChanged");
    w.ScrollBar1->setMaximum(100);
    w.ScrollBar1->setValue(40);
    EXPECT_EQ(errors.tags, QStringList({ "WDessin:Canvas1_MouseDown", "WDessin:ScrollBar1_ValueChanged" }));
}

TEST_F(WDessinControlBinding, ChangesOfTheWidgetsReachTheirHandlers)
{
    w.ScrollBar1->setMaximum(100);
    w.ScrollBar2->setMaximum(100);
    const struct {
        std::function<void()> change;
        const char* handler;
    } cases[] = {
        { [&] { w.ScrollBar1->setValue(10); }, "ScrollBar1_ValueChanged" },
        { [&] { w.ScrollBar2->setValue(10); }, "ScrollBar2_ValueChanged" },
        { [&] { w.PopupMenuZoom->setCurrentIndex(2); }, "PopupMenuZoom_SelectionChanged" },
        { [&] { w.PopupMenu1->setCurrentIndex(1); }, "PopupMenu1_SelectionChanged" },
        { [&] { w.EditField1->setPlainText(QStringLiteral("a")); }, "EditField1_TextChanged" },
        { [&] { w.TextField1->setText(QStringLiteral("2")); }, "TextField1_TextChanged" },
        { [&] { w.EditField_NoStyled->setPlainText(QStringLiteral("a")); },
            "EditField_NoStyled_TextChanged" },
        { [&] { send(w.ScrollBar1, QEvent::Leave); }, "ScrollBar1_MouseExit" },
        // The vertical bar's exit has the horizontal bar's body.
        { [&] { send(w.ScrollBar2, QEvent::Leave); }, "ScrollBar1_MouseExit" },
        { [&] { send(w.EditField1, QEvent::Enter); }, "EditField1_MouseEnter" },
        // The plain editor's pointer handlers have the styled editor's bodies.
        { [&] { send(w.EditField_NoStyled, QEvent::Leave); }, "EditField1_MouseExit" },
        { [&] { press(w.EditField_NoStyled->viewport()); }, "EditField1_MouseDown" },
        { [&] { send(w.TextField1, QEvent::Leave); }, "TextField1_MouseExit" },
    };
    for (const auto& c : cases) {
        log.calls.clear();
        c.change();
        EXPECT_EQ(log.calls, QStringList({ c.handler })) << c.handler;
    }
}

// The disabled arrow-step field hears the press that enables it.
TEST_F(WDessinControlBinding, ThePressOnTheDisabledStepFieldReachesItsHandler)
{
    ASSERT_FALSE(w.TextField1->isEnabled());
    press(w.TextField1);
    EXPECT_EQ(log.calls, QStringList({ "TextField1_MouseDown" }));
}

// Keys reach the handlers as the framework names them; a key the handler takes does not reach
// the field.
TEST_F(WDessinControlBinding, KeysReachTheEditorsAndTheCommandBar)
{
    log.answer = true;
    type(w.EditField1, Qt::Key_Enter, QStringLiteral("\r"));
    type(w.EditField_NoStyled, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(log.calls, QStringList({ "EditField1_KeyDown", "EditField_NoStyled_KeyDown" }));
    EXPECT_TRUE(w.EditField_NoStyled->toPlainText().isEmpty());

    log.calls.clear();
    log.answer = false;
    for (int64_t i = 0; i <= 8; ++i)
        type(w.Command_Input(i), Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(log.calls.size(), 9);
    EXPECT_EQ(log.calls.count(QStringLiteral("Command_Input_KeyDown")), 9);
    EXPECT_EQ(w.Command_Input(8)->text(), QStringLiteral("7"));
}

TEST_F(WDessinControlBinding, TimersRunTheirActions)
{
    for (vk::Timer* timer : { w.TimerKeypressed.get(), w.TimerHideScrollBar.get() }) {
        timer->setPeriod(0);
        timer->setRunMode(vk::Timer::Single);
    }
    // Other events of the shown window (the pointer entering its canvas) may come in between.
    const auto timerCalls = [&] { return log.calls.filter(QStringLiteral("Timer")); };
    QElapsedTimer clock;
    clock.start();
    while (timerCalls().size() < 2 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Windows of earlier tests may still be waiting for their deletion, with timers of their own.
    QStringList actions = log.calls.filter(QStringLiteral("_Action"));
    actions.removeDuplicates();
    actions.sort();
    EXPECT_EQ(actions, QStringList({ "TimerHideScrollBar_Action", "TimerKeypressed_Action" }));
}

// Each control opens once, in the order in which the window makes its controls; every icon
// button's opening has the body of Canvas2's.
TEST(WDessinControlOpening, ControlsOpenInTheOrderTheyAreMade)
{
    HandlerLog log;
    auto window = std::make_shared<WDessin>();
    if (log.calls.filter(QStringLiteral("_Opening")).isEmpty())
        window->Open_Controls();
    EXPECT_EQ(log.calls.filter(QStringLiteral("_Opening")),
        QStringList({ "Canvas1_Opening", "Canvas2_Opening", "Canvas2_Opening", "Canvas2_Opening",
            "Canvas2_Opening", "topRuler_Opening", "leftRuler_Opening", "Originator_Opening",
            "Canvas2_Opening", "Canvas2_Opening", "PopupMenu1_Opening", "Canvas2_Opening",
            "TextField1_Opening", "Canvas2_Opening" }));
}
