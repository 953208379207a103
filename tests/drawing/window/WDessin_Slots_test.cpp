// The binding of the drawing window's menu items to its commands: items reach the window's
// commands by their names with the case ignored, and only the front drawing answers the shared
// menu bar. The items are followed through the commands they run: the breakdown of a composed
// line, an alignment. The control events are followed through their real handlers in the tests of
// each handler's topic.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/segments/Objet_Line.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/base/Timer.h"
#include "support/TestDrawing.h"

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

// Captures the tags of the errors reported.
struct ErrorTags {
    // Tags are kept in the order they were reported, so a test can compare the whole list and so
    // also check that nothing else was reported.
    QStringList tags;
    ErrorTags()
    {
        // The reporter captures this object, so it has to be uninstalled before the object goes.
        // The exception itself is ignored: only the tag is looked at.
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags << tag; });
    }
    // Installing an empty reporter drops the lambda that points at this object. Without it, an
    // error reported after the test would write into a destroyed list.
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
    // The table pairs a name with a pointer to a member function, so Bind is checked for the exact
    // command and not just for finding one. A null handler means that the drawing window does not
    // answer the name. Two of these names are the handler's own name, whole or without its
    // underscore: only the item's name may match.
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
    // The comparison is made inside EXPECT_TRUE and the item's name is streamed, because a pointer
    // to member has no readable form in a failure message.
    for (const auto& c : cases)
        EXPECT_TRUE(WDessin::Bind(QString::fromLatin1(c.item)) == c.handler) << c.item;
}

// Each command but one reaches an item of the bar, and no two items share a command: a command
// whose name does not match its item's would leave that item dead.
TEST(WDessinMenuBinding, EveryCommandButTheMergeReachesOneItemOfTheBar)
{
    // Names are kept beside the count so that single items can be asked for below, when the total
    // alone would not tell which item gained or lost its command.
    QSet<QString> itemsWithCommand;
    int boundItems = 0;
    for (const char* item : menuItems) {
        if (WDessin::Bind(QString::fromLatin1(item)) != nullptr) {
            ++boundItems;
            itemsWithCommand << QString::fromLatin1(item);
        }
    }
    // This is the number of entries in menuItems for which Bind finds a handler. It has to change
    // whenever a listed item gains or loses its command, or when an item with a command is added
    // to the list.
    EXPECT_EQ(boundItems, 112);
    EXPECT_TRUE(itemsWithCommand.contains(QStringLiteral("ActionDecomposeCL")));
    // This item is in the bar but has no command in the window. Its name is spelled with the digit
    // 0, here and in the list.
    EXPECT_FALSE(itemsWithCommand.contains(QStringLiteral("ActionPut0nLayer")));
}

// Two drawings share one small menu bar, as windows do in the application. The tests trigger an
// item and then look at which drawing changed, with Module1::Dessin_Courant choosing the one that
// may answer.
class WDessinMenuHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
        QMenu* action = bar.addMenu(QStringLiteral("Action"));
        decompose = action->addAction(QStringLiteral("Decompose composed line"));
        // The object name ties the item to its command. The visible text plays no part, so it may
        // differ from the name.
        decompose->setObjectName(QStringLiteral("ActionDecomposeCL"));
        // The item held in this pointer is the centering alignment: triggering it runs an
        // alignment, which leaves an undo state that the tests can count.
        undo = action->addAction(QStringLiteral("H + V centered"));
        undo->setObjectName(QStringLiteral("AlignHVCenter"));
        quit = action->addAction(QStringLiteral("Quit"));
        quit->setObjectName(QStringLiteral("FileQuit"));
        // Both windows are attached to the same bar, once the items exist and have their names. A
        // trigger could therefore reach either of them, which is what the front drawing test
        // needs.
        first->AddMenuHandlers(&bar);
        second->AddMenuHandlers(&bar);
    }
    void TearDown() override
    {
        // The globals are cleared here because TearDown runs before the fixture's members are
        // destroyed. A reference left in them would carry a window or the palette into the next
        // test.
        Module1::Dessin_Courant = nullptr;
        Module1::Palette_Edit = nullptr;
    }

    // A selected composed line whose layout placed a segment and a rectangle.
    static void composedLine(WDessin& w)
    {
        // The objects are built in two steps, allocation and then Constructor, and the pieces need
        // the second step as much as the line does. The loop below gives it to them.
        auto line = std::make_shared<Objet_ComposedLine>();
        line->Constructor(nullptr);
        line->drawnObjects.Append(vk::Ref<Objet_Line>::make());
        line->drawnObjects.Append(vk::Ref<Objet_Rect>::make());
        for (const vk::Ref<Objet_Dessin>& piece : line->drawnObjects)
            piece->Constructor(nullptr);
        w.Liste_Objet.Append(line);
        // Dim_Liste is counted by hand beside the array, so it must go up with the append and
        // before the two calls that follow. Objects are numbered from 1, which makes the new
        // Dim_Liste the index of the line just added, the one to select.
        w.Dim_Liste += 1;
        w.Ordonne_Liste();
        w.Selectionne_Objet(w.Dim_Liste, true);
    }
    // The type codes of the objects, 15 for a composed line.
    static std::vector<int64_t> kinds(WDessin& w)
    {
        std::vector<int64_t> result;
        for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
            const auto& o = w.Liste_Objet(i);
            // A composed line is recognised by its class and given 15 here, without asking its
            // Return_type. The others answer for themselves: 1 for the segment and 2 for the
            // rectangle.
            result.push_back(std::dynamic_pointer_cast<Objet_ComposedLine>(o) ? 15 : o->Return_type());
        }
        return result;
    }

    // Members are destroyed in reverse order. Declared first, the globals are set up before the
    // drawings and outlive them, and the bar too is still there when the two windows go.
    vktest::DrawingGlobals drawingGlobals;
    QMenuBar bar;
    QAction* decompose = nullptr;
    QAction* undo = nullptr;
    QAction* quit = nullptr;
    std::shared_ptr<WDessin> first = vktest::newDrawing();
    std::shared_ptr<WDessin> second = vktest::newDrawing();
};

// Both drawings hold a selected composed line, so either one could carry out the breakdown. An
// item answered by the wrong window would show in its kinds or in its undo count.
TEST_F(WDessinMenuHandlers, OnlyTheFrontDrawingAnswersAnItem)
{
    composedLine(*first);
    composedLine(*second);
    Module1::Dessin_Courant = second;
    // The counts are taken after the lines are added, so that only states made by the triggered
    // items are measured.
    const int64_t firstStates = first->Array_UndoData.Count();
    const int64_t secondStates = second->Array_UndoData.Count();
    decompose->trigger();
    EXPECT_EQ(kinds(*second), (std::vector<int64_t> { 1, 2 })) << "broken down into its pieces";
    EXPECT_EQ(kinds(*first), std::vector<int64_t> { 15 });
    undo->trigger();
    // Quit has no command in the window (Bind gives null for it), so it adds no state: the two
    // expected below are one for the breakdown and one for the alignment.
    quit->trigger();
    // The breakdown and the alignment ran on the front drawing alone: their undo states are there.
    EXPECT_EQ(second->Array_UndoData.Count(), secondStates + 2);
    EXPECT_EQ(first->Array_UndoData.Count(), firstStates);

    // With no front drawing nobody may answer. The first drawing is the one to look at, since its
    // composed line is still whole, while the second was already broken down.
    Module1::Dessin_Courant = nullptr;
    decompose->trigger();
    EXPECT_EQ(kinds(*first), std::vector<int64_t> { 15 });
}

TEST_F(WDessinMenuHandlers, ACommandThatFailsIsReportedUnderItsOwnName)
{
    ErrorTags errors;
    composedLine(*first);
    // The null comes third, after a sound segment and a sound rectangle. The breakdown has to fail
    // without leaving those two in the drawing, which is why the kinds must still be a lone 15.
    std::dynamic_pointer_cast<Objet_ComposedLine>(first->Liste_Objet(1))->drawnObjects.Append(nullptr);
    Module1::Dessin_Courant = first;
    decompose->trigger();
    // Comparing the whole list also proves that the failure is reported once, under the command's
    // tag, and not again by a caller further out.
    EXPECT_EQ(errors.tags, QStringList({ "WDessin:DoDecomposeCL" }));
    EXPECT_EQ(kinds(*first), std::vector<int64_t> { 15 }) << "the drawing is as it was";
}

TEST_F(WDessinMenuHandlers, AClosedWindowAnswersNoMore)
{
    // The global is cleared first so that it holds no reference to the window and the reset can
    // destroy it.
    Module1::Dessin_Courant = nullptr;
    first.reset();
    composedLine(*second);
    Module1::Dessin_Courant = second;
    // The bar has outlived a window that was attached to it. A connection left behind would call
    // into the destroyed drawing here, while the second one must still answer.
    decompose->trigger();
    EXPECT_EQ(kinds(*second), (std::vector<int64_t> { 1, 2 }));
}
