// The drawing window's menu commands: the constants each passes to its command, the guards of
// the Edit menu, the DXF export's questions, the view names, the working time and the case
// conversions.

#include "drawing/WindowEvents_TestSupport.h"

#include "dialogs/options/Dialog_Name_View.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "drawing/render/View_stored.h"
#include "model/texts/Objet_String.h"

#include <QTextCursor>
#include <QTextEdit>

namespace {

// The tests reach each command as the menu does: Bind turns an item's name into a pointer to a
// member of WDessin, which is then run on the fixture's window. Results are read from the window's
// object list, selection and undo states, from the shared tools palette, and from the scripted
// user interface, which counts beeps and answers messages.
class MenuCommands : public WindowEvents {
protected:
    // Runs the window's command for the item of that name.
    bool choose(const char* item)
    {
        const WDessin::MenuHandler handler = WDessin::Bind(QString::fromLatin1(item));
        // EXPECT_NE lets the test go on after a failure, so the return line tests the pointer
        // again before calling through it; an unknown name gives false.
        EXPECT_NE(handler, nullptr) << item;
        return handler != nullptr && (w().*handler)();
    }
    // Selects by hand, without the EditSelectAll command, which would also change the tool. The
    // count, the list of numbers and each object's own flag must agree. Objects are numbered from
    // 1, so index 0 of Liste_Selected is left unset.
    void selectAll()
    {
        w().NbSelected = w().Dim_Liste;
        w().Liste_Selected.ResizeTo(w().Dim_Liste);
        for (int64_t i = 1; i <= w().Dim_Liste; ++i) {
            w().Liste_Selected(i) = i;
            w().Liste_Objet(i)->isSelected = true;
        }
    }
    vk::ScriptedUi& scripted() { return ui.ui(); }
};

TEST_F(MenuCommands, DuplicateTakesItsOwnUndoStep)
{
    addLine(w(), 0, 0, 10, 10);
    selectAll();
    // Undo states are compared with the count taken just before the command, since building the
    // drawing may have added some.
    const int64_t states = w().Array_UndoData.Count();
    EXPECT_TRUE(choose("ActionDuplicate"));
    EXPECT_EQ(w().Dim_Liste, 2);
    EXPECT_EQ(w().Array_UndoData.Count(), states + 1);
}

TEST_F(MenuCommands, SymmetryWaitsForItsAxis)
{
    tool(3, 256);
    EXPECT_TRUE(choose("ActionSymetrie"));
    // Choosing the item again while it waits for the axis is no refusal: the tool stays -1001 and
    // there is no beep.
    EXPECT_TRUE(choose("ActionSymetrie"));
    EXPECT_EQ(currentTool(), -1001);
    EXPECT_EQ(Module1::Curseur_Courant, 415);
    EXPECT_EQ(scripted().beepCount(), 0);
}

TEST_F(MenuCommands, EveryToolItemSelectsItsTool)
{
    const struct {
        const char* item;
        int64_t tool;
    } cases[] = { { "Select_Arrow", 0 }, { "Select_Lasso", 14 }, { "Select_Hand", 15 }, { "Select_Zoom", 9 },
        { "Text_Text", 1 }, { "Text_Textwithline", 16 }, { "Line_free_2E", 2 }, { "Line_free_CE", 4 },
        { "Line_C_2E", 11 }, { "Line_C_CE", 18 }, { "Rect_2E", 3 }, { "Rect_CE", 19 }, { "Rect_R_2E", 20 },
        { "Rect_R_CE", 21 }, { "Oval_2E", 5 }, { "Oval_D", 22 }, { "Oval_R", 23 }, { "Oval_3P", 24 },
        { "Arc_CRA", 6 }, { "Arc_3P", 25 }, { "Arc_D", 26 }, { "Arc_E", 27 }, { "Polygon_Polygon", 7 },
        { "Polygon_Bezier", 39 }, { "Polygon_Regular", 28 }, { "Polygon_Spline", 29 },
        { "Polygon_Pencil", 30 }, { "Dimension_Single", 10 }, { "Dimension_Multiple", 31 },
        { "Dimension_Mesure", 35 }, { "Dimension_Radius", 36 }, { "Dimension_Diameter", 37 },
        { "Dimension_Angular", 32 }, { "Construct_CoupeProlonge", 12 }, { "Construct_With_Chamfer", 33 },
        { "Construct_With_Fillet", 34 }, { "Construct_Parallels", 13 }, { "Construct_CutLines", 8 },
        { "Construct_Scissors", 38 }, { "Construct_Rotate", 17 } };
    // A set drops duplicates, so 40 entries at the end prove that no two items lead to the same
    // tool.
    QSet<int64_t> tools;
    for (const auto& c : cases) {
        EXPECT_TRUE(choose(c.item)) << c.item;
        EXPECT_EQ(currentTool(), c.tool) << c.item;
        tools << c.tool;
    }
    EXPECT_EQ(tools.size(), 40);
}

TEST_F(MenuCommands, AToolItemDuringAToolActionBeepsAndKeepsTheTool)
{
    tool(7, 256);
    // The flag puts the window in the middle of a polygon. The refused choice still answers true,
    // so the beep and the unchanged tool are the only signs of the refusal.
    w().Fl_Polygone = true;
    EXPECT_TRUE(choose("Rect_2E"));
    EXPECT_EQ(currentTool(), 7);
    EXPECT_EQ(scripted().beepCount(), 1);
    w().Fl_Polygone = false;
}

// While a text is edited in place, cut, copy and paste are the editor's: the object clipboard
// stays as it was.
TEST_F(MenuCommands, ClipboardItemsLeaveTheInPlaceEditorItsOwnCommands)
{
    addLine(w(), 0, 0, 10, 10);
    selectAll();
    // The palette's clipboard is shared through Module1, so its count is compared with the value
    // before and not with zero.
    const int64_t copies = Module1::Palette_Outils->Dim_Copie;
    w().EditField1->setVisible(true);
    // The line is selected, so a command that ignored the editor would remove or copy it. False
    // tells the caller that the window did not take the item.
    EXPECT_FALSE(choose("EditCut"));
    EXPECT_FALSE(choose("EditCopy"));
    EXPECT_FALSE(choose("EditPaste"));
    EXPECT_EQ(Module1::Palette_Outils->Dim_Copie, copies);
    EXPECT_EQ(w().Dim_Liste, 1);
    w().EditField1->setVisible(false);
}

TEST_F(MenuCommands, DuringAClickSequenceCutDoesNothingAndCopyCopies)
{
    addLine(w(), 0, 0, 10, 10);
    selectAll();
    // Only the command that changes the drawing is held back: cut leaves the line in place, while
    // copy puts one object on the clipboard.
    w().Fl_CoteS = true;
    EXPECT_FALSE(choose("EditCut"));
    EXPECT_EQ(w().Dim_Liste, 1);
    EXPECT_TRUE(choose("EditCopy"));
    EXPECT_EQ(Module1::Palette_Outils->Dim_Copie, 1);
    w().Fl_CoteS = false;
}

// The edited text is handed back before the deletion renumbers the objects.
TEST_F(MenuCommands, ClearClosesTheInPlaceEditorBeforeDeleting)
{
    addLine(w(), 0, 0, 10, 10);
    selectAll();
    w().EditField1->setVisible(true);
    EXPECT_TRUE(choose("EditClear"));
    EXPECT_EQ(w().NumStringEdit, -1); // nothing was edited, so nothing was kept
    EXPECT_FALSE(w().EditField1->isVisible());
    EXPECT_EQ(w().Dim_Liste, 0);
}

TEST_F(MenuCommands, SelectAllMakesTheArrowCurrent)
{
    addLine(w(), 0, 0, 10, 10);
    addLine(w(), 0, 0, 20, 10);
    // Starts from tool 3 so that the change to the arrow, tool 0, can be seen.
    tool(3, 256);
    EXPECT_TRUE(choose("EditSelectAll"));
    EXPECT_EQ(w().NbSelected, 2);
    EXPECT_EQ(currentTool(), 0);
}

// Without the tools palette: the Edit menu's command reports the error under its own tag and
// answers false; the tool and symmetry items pass the error on to the menu dispatch.
TEST_F(MenuCommands, ErrorsAreReportedOrPassedOn)
{
    addLine(w(), 0, 0, 10, 10);
    // All three commands need the palette. The list of reports is checked before the other two
    // run, so it holds the Edit command's tag alone.
    Module1::Palette_Outils = nullptr;
    EXPECT_FALSE(choose("EditSelectAll"));
    EXPECT_EQ(reported, QStringList { QStringLiteral("WDessin:EditSelectAll") });
    EXPECT_THROW(choose("Rect_2E"), vk::NilObjectException);
    EXPECT_THROW(choose("ActionSymetrie"), vk::NilObjectException);
}

TEST_F(MenuCommands, DxfExportProposesTheDrawingsName)
{
    // Only the drawing's own extension is taken off, in either case; another one stays, so
    // Plan.txt becomes Plan.txt.dxf. A drawing without a file is proposed as Untitled.
    const struct {
        const char* file;
        const char* proposed;
    } cases[] = { { "", "Untitled.dxf" }, { "/tmp/Site.vrkd", "Site.dxf" }, { "/tmp/Site.VRKD", "Site.dxf" },
        { "/tmp/Plan.txt", "Plan.txt.dxf" } };
    for (const auto& c : cases) {
        w().MyFile = vk::FileRef(QString::fromLatin1(c.file));
        EXPECT_EQ(w().Nom_Fichier_DXF(), QString::fromLatin1(c.proposed)) << c.file;
    }
}

TEST_F(MenuCommands, TheProposedViewNameIsTheFirstFreeNumber)
{
    // "View 1" is free in the last four rows yet not proposed: the results fit a search that
    // starts at the number of views plus one. With "View 4" and "View 3" it starts at 3, finds 3
    // and then 4 taken, and gives 5, although 4 stands earlier in the list. "view 2" blocks "View
    // 2", so case is ignored.
    const struct {
        QStringList views;
        const char* proposed;
    } cases[] = {
        { {}, "View 1" },
        { { QStringLiteral("View 3"), QStringLiteral("Other") }, "View 4" },
        { { QStringLiteral("view 2") }, "View 3" },
        { { QStringLiteral("View 3"), QStringLiteral("View 2") }, "View 4" },
        { { QStringLiteral("View 4"), QStringLiteral("View 3") }, "View 5" },
    };
    for (const auto& c : cases) {
        // A last index of -1 empties the list, so no view of the previous case is left.
        w().Views_stored.ResizeTo(-1);
        for (const QString& name : c.views) {
            auto view = std::make_shared<View_stored>();
            view->name_view = name;
            w().Views_stored.Append(view);
        }
        EXPECT_EQ(w().Nom_Vue_Proposee(), QString::fromLatin1(c.proposed)) << c.views.join(',').toStdString();
    }
}

TEST_F(MenuCommands, AddingAViewStoresItUnderTheConfirmedName)
{
    EXPECT_TRUE(choose("MViews_Add"));
    // The command returns with the dialog still open, so the test presses its button itself; the
    // view is stored at that press.
    Dialog_Name_View& window = Dialog_Name_View::Instance();
    EXPECT_TRUE(window.isVisible()); // shown without waiting
    EXPECT_EQ(window.TextField1.text(), QStringLiteral("View 1"));
    window.PushButton1_Pressed();
    ASSERT_EQ(w().Views_stored.Count(), 1);
    EXPECT_EQ(w().Views_stored(0)->name_view, QStringLiteral("View 1"));
    EXPECT_FALSE(window.isVisible());
    window.Close();
}

TEST_F(MenuCommands, InfoShowsTheWorkingTimeAndIsNeverHandled)
{
    // 3725 is 1 × 3600 + 2 × 60 + 5. Hours are not carried over into days: 90000 / 3600 gives 25.
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = { { 3725, "Elapsed Time = 1 hours 2 minutes 5 seconds" },
        { 0, "Elapsed Time = 0 hours 0 minutes 0 seconds" },
        { 90000, "Elapsed Time = 25 hours 0 minutes 0 seconds" } };
    for (const auto& c : cases) {
        w().Elapsed_Time = c.seconds;
        // With -1 no running stretch is added, so the message shows exactly the seconds set above.
        w().Actived_Time = -1;
        // The answer is queued first because the command asks its message before it returns.
        scripted().answerMessage(vk::MessageButton::Action);
        EXPECT_FALSE(choose("WindowsInfo"));
        ASSERT_FALSE(scripted().requests().isEmpty());
        EXPECT_EQ(scripted().requests().last().message.Message, QString::fromLatin1(c.text));
        EXPECT_GE(w().Actived_Time, 0); // the clock runs again
    }
}

TEST_F(MenuCommands, CaseConversionKeepsTheLengthOfTheText)
{
    // Code 0 gives capitals, 1 small letters, 2 a capital at the start of each word. "ß" stays
    // because its capital form "SS" would add a character. Code 2 leaves the other letters alone
    // (wORLD becomes WORLD) and does not count an apostrophe as a word start, so "l'été" becomes
    // "L'été".
    const struct {
        const char* text;
        int64_t code;
        const char* converted;
    } cases[] = {
        { "straße", 0, "STRAßE" },
        { "ÉCOLE Verte", 1, "école verte" },
        { "hello wORLD, l'été", 2, "Hello WORLD, L'été" },
        { "", 0, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WDessin::Change_Casse(QString::fromUtf8(c.text), c.code), QString::fromUtf8(c.converted))
            << c.text;
}

TEST_F(MenuCommands, CaseConversionOfSelectedTextsIsOneUndoStep)
{
    w().Add_String(QStringLiteral("abc"), 10, 10, 12, 0, false, false, false, 0, 0, QStringLiteral("Arial"),
        false, false, 0, 100, 100);
    // The text is object 1 and the line object 2. The line has no text to convert, and selecting
    // it too must neither disturb the command nor add a second undo step.
    addLine(w(), 0, 0, 10, 10);
    const int64_t states = w().Array_UndoData.Count();
    EXPECT_TRUE(choose("TransformUppercase")); // nothing selected: nothing happens
    EXPECT_EQ(w().Array_UndoData.Count(), states);

    selectAll();
    EXPECT_TRUE(choose("TransformUppercase"));
    // The list holds objects of different kinds, so the cast also proves that the first one is
    // still a text.
    const auto* text = dynamic_cast<Objet_String*>(w().Liste_Objet(1).get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Texte, QStringLiteral("ABC"));
    EXPECT_TRUE(text->fl_doCalcul);
    EXPECT_EQ(w().Array_UndoData.Count(), states + 1);
}

// In the editor only the selected characters change, each keeping its format, and they stay
// selected; the drawing takes no undo step.
TEST_F(MenuCommands, CaseConversionInTheEditorKeepsFormatsAndSelection)
{
    // A selected object beside the open editor shows that the editor comes first: the undo count
    // must not move.
    addLine(w(), 0, 0, 10, 10);
    selectAll();
    QTextEdit& editor = *w().EditField1;
    editor.setVisible(true);
    editor.setEnabled(true);
    editor.setPlainText(QStringLiteral("abc def"));
    QTextCursor bold(editor.document());
    // In "abc def" positions 4 to 5 hold the "d", which alone becomes bold; the selection below, 4
    // to 7, covers "def" and so mixes two formats.
    bold.setPosition(4);
    bold.setPosition(5, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(format);
    QTextCursor selection(editor.document());
    selection.setPosition(4);
    selection.setPosition(7, QTextCursor::KeepAnchor);
    editor.setTextCursor(selection);
    const int64_t states = w().Array_UndoData.Count();

    EXPECT_TRUE(choose("TransformUppercase"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("abc DEF"));
    QTextCursor probe(editor.document());
    // charFormat() describes the character before the cursor: position 5 reads the "D", position 6
    // the "E". Replacing the selection in one piece could give both the same weight.
    probe.setPosition(5);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    probe.setPosition(6);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(editor.textCursor().selectionStart(), 4);
    EXPECT_EQ(editor.textCursor().selectionEnd(), 7);
    EXPECT_EQ(w().Array_UndoData.Count(), states);
    editor.setVisible(false);
}

TEST_F(MenuCommands, FindReplaceIsOneWindow)
{
    EXPECT_TRUE(choose("MTextFind"));
    DialogFindReplace* first = &DialogFindReplace::Instance();
    // The typed word serves as a marker: it must still be there after the second command, so the
    // window was neither rebuilt nor cleared.
    first->EditField1.setPlainText(QStringLiteral("door"));
    EXPECT_TRUE(choose("MTextFind"));
    EXPECT_EQ(&DialogFindReplace::Instance(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->EditField1.toPlainText(), QStringLiteral("door"));
    first->Close();
    // Deletions put off with deleteLater wait for an event loop, which the test does not run;
    // sending them here carries out any that closing has queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
