// The one menu bar: its shape, its shortcuts, the enabling of its items from the state of the
// front drawing, the run-time entries and the dispatch of a chosen item.

#include "drawing/SelectionTestSupport.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "app/menus/MenuAccessors.h"
#include "app/menus/Module1_FontMenu.h"
#include "model/composed/Objet_ComposedLine.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/ui/MenuMnemonics.h"

#include <QMenu>
#include <QTest>
#include <QTextEdit>

namespace {

using seltest::SelectionTest;

// Every item under a menu, submenus' items included.
int countItems(QMenu* menu)
{
    int n = 0;
    for (QAction* item : menu->actions()) {
        ++n;
        if (item->menu() != nullptr)
            n += countItems(item->menu());
    }
    return n;
}

QStringList texts(QMenu* menu)
{
    QStringList list;
    for (QAction* item : menu->actions())
        list << (item->isSeparator() ? QStringLiteral("-") : vk::MenuText(*item));
    return list;
}

class MenuBarTest : public SelectionTest {
protected:
    vktest::Kept converterFound { Module1::Fl_DWG_Converter };
    MenuBarTest()
    {
        Module1::Fl_DWG_Converter = true;
        // The start-up's binding of the application's own items.
        Bind_App_MenuHandlers();
    }
    Menu& bar() { return *app.Menus->Bar; }
    QAction* item(const char* name) { return bar().Item(QString::fromLatin1(name)); }
    bool enabled(const char* name) { return item(name)->isEnabled(); }
    void open() { bar().Refresh(); }
};

TEST_F(MenuBarTest, TheBarHasItsEightMenusAndEveryNameOnce)
{
    QStringList tops;
    QList<int> counts;
    for (QAction* top : bar().actions()) {
        tops << top->text();
        counts << 1 + countItems(top->menu());
    }
    // Each title underlines its own letter for Alt: "Text" takes its x, its t and e being taken.
    EXPECT_EQ(tops,
        (QStringList { "&File", "&Edit", "&Tools", "&Action", "Te&xt", "&Window", "&Views", "&Layer layouts" }));
    // The Window menu holds this test's drawing as well.
    EXPECT_EQ(counts, (QList<int> { 27, 23, 51, 52, 9, 21, 5, 2 }));

    ASSERT_EQ(bar().Items().size(), 188);
    for (const QPointer<QAction>& named : bar().Items()) {
        // The Views menu's placeholder goes at the first drawing's rebuild of the menu.
        if (named->objectName() == QLatin1String("dc_viewsdc_Aucun"))
            continue;
        const QList<QAction*> found = bar().findChildren<QAction*>(named->objectName());
        EXPECT_EQ(found.size(), 1) << named->objectName().toStdString();
        EXPECT_EQ(bar().Item(named->objectName()), named.data()) << named->objectName().toStdString();
    }
    EXPECT_EQ(bar().Item(QStringLiteral("filesave")), nullptr);
    EXPECT_EQ(MainMenuBar(), &bar());
}

TEST_F(MenuBarTest, RunTimeSubmenusStartEmptyAndFixedPositionsHold)
{
    Menu fresh;
    for (const char* name :
        { "FileOpenR", "TextFont", "MViews_Delete", "MenuLayersLayout", "ActionPut0nLayer" })
        EXPECT_TRUE(fresh.Submenu(QString::fromLatin1(name))->actions().isEmpty()) << name;
    const QList<QAction*> file = fresh.Submenu(QStringLiteral("MenuFile"))->actions();
    EXPECT_EQ(file[7]->objectName(), "FileConvert");
    EXPECT_EQ(fresh.Submenu(QStringLiteral("FileSaveas"))->actions()[2]->objectName(), "SaveasDWGfile");
    const QList<QAction*> window = fresh.Submenu(QStringLiteral("MenuWindows"))->actions();
    ASSERT_EQ(window.size(), 19);
    EXPECT_EQ(window[17]->objectName(), "UntitledMenu0");
    EXPECT_EQ(window[18]->objectName(), "AppleAbout");
    EXPECT_EQ(texts(fresh.Submenu(QStringLiteral("MenuViews"))),
        (QStringList { "Add the current view...", "Delete the view", "-", "None" }));
    EXPECT_EQ(MainMenuBar(), &fresh);
}

TEST(MenuShortcut, ReadsTheNotationsOfTheProgram)
{
    const struct {
        const char* text;
        QKeySequence key;
    } cases[] = {
        { "Ctrl+Shift+P", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) },
        { "Shift-Left", QKeySequence(Qt::SHIFT | Qt::Key_Left) },
        { "Alt-Ctrl1", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1) },
        { "Ctrl++", QKeySequence(Qt::CTRL | Qt::Key_Plus) },
        { "Ctrl+-", QKeySequence(Qt::CTRL | Qt::Key_Minus) },
        { "Alt+D", QKeySequence(Qt::ALT | Qt::Key_D) },
        { "3", QKeySequence(Qt::CTRL | Qt::Key_3) },
        { "", QKeySequence() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(vk::MenuShortcut(QString::fromLatin1(c.text)), c.key) << c.text;
}

TEST_F(MenuBarTest, NoTwoItemsShareAKeyAndTheFirstInMenuOrderKeepsIt)
{
    QHash<QKeySequence, QString> owner;
    for (const QPointer<QAction>& named : bar().Items()) {
        for (const QKeySequence& key : named->shortcuts()) {
            EXPECT_FALSE(owner.contains(key))
                << key.toString().toStdString() << " " << named->objectName().toStdString() << " "
                << owner.value(key).toStdString();
            owner.insert(key, named->objectName());
            EXPECT_EQ(named->shortcutContext(), Qt::ApplicationShortcut);
        }
    }
    EXPECT_EQ(owner.value(QKeySequence(QStringLiteral("Ctrl+Alt+L"))), "Action_Lock");
    EXPECT_EQ(owner.value(QKeySequence(QStringLiteral("Ctrl+Alt+S"))), "ActionSymetrie");
    EXPECT_EQ(owner.value(QKeySequence(QStringLiteral("Ctrl+Shift+F"))), "ActionSendForward");
    EXPECT_EQ(owner.value(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))), "EditRedo");
    EXPECT_EQ(owner.value(QKeySequence(QStringLiteral("Ctrl+="))), "MZoomIn");
    EXPECT_TRUE(item("ActionConverttolines")->shortcut().isEmpty());
    EXPECT_TRUE(item("MZoomObjects")->shortcut().isEmpty());
}

TEST_F(MenuBarTest, ANewDrawingEnablesItsCommandsAndNotTheSelectionOnes)
{
    open();
    for (const char* name : { "EditUndo", "EditRedo", "EditPaste", "EditPasteSpecial", "EditCopy", "EditCut",
             "EditClear", "ActionGroup", "ActionPut0nLayer", "ActionDecomposeCL", "FileExportPDF" })
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name :
        { "FileSave", "FileImp", "EditSelectAll", "EditSelectSpecial", "EditParallels", "AlignHVCenter",
            "SaveasDWGfile", "Select_Arrow", "Construct_Rotate", "Tools_Line", "TextStyle" })
        EXPECT_TRUE(enabled(name)) << name;

    Module1::Fl_DWG_Converter = false;
    open();
    EXPECT_FALSE(enabled("SaveasDWGfile"));
    EXPECT_FALSE(enabled("FileConvert"));
}

TEST_F(MenuBarTest, TheSelectionCountDecidesTheObjectCommands)
{
    add(line(0, 0, 10, 10));
    add(line(20, 0, 30, 10));
    select({ 1 });
    open();
    for (const char* name :
        { "EditCopy", "EditCut", "EditClear", "ActionPut0nLayer", "ActionSendToFront", "Action_Lock" })
        EXPECT_TRUE(enabled(name)) << name;
    for (const char* name :
        { "ActionGroup", "ActionAlign", "AlignLeft", "ActionDistribute", "DistributeBottom" })
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("AlignHVCenter"));

    select({ 1, 2 });
    open();
    for (const char* name : { "ActionGroup", "ActionAlign", "DistributeLeft", "DistributeHcenter",
             "DistributeRight", "DistributeTop", "DistributeVcenter", "DistributeBottom" })
        EXPECT_TRUE(enabled(name)) << name;
}

// A refresh gives each item its final state at once: an item whose state stays is not touched,
// and one that changes changes once, not off and on again.
TEST_F(MenuBarTest, ARefreshTouchesOnlyTheItemsWhoseStateChanges)
{
    add(line(0, 0, 10, 10));
    open();
    QObject watch;
    QHash<QAction*, int> changes;
    QHash<QAction*, bool> before;
    for (const QPointer<QAction>& each : bar().Items()) {
        QAction* action = each.data();
        if (action == nullptr)
            continue;
        before.insert(action, action->isEnabled());
        QObject::connect(action, &QAction::enabledChanged, &watch, [&changes, action] { ++changes[action]; });
    }
    open();
    EXPECT_TRUE(changes.isEmpty()) << changes.size();

    select({ 1 });
    open();
    EXPECT_TRUE(enabled("EditCopy"));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(changes.value(it.key()), it.key()->isEnabled() != it.value() ? 1 : 0)
            << it.key()->objectName().toStdString();
}

// A refresh touches only the items whose state it does not know to be shown, and what it knows
// follows the items: a state set by someone else, an item hidden meanwhile.
TEST_F(MenuBarTest, ARefreshKnowsTheStatesThatChangedBehindItsBack)
{
    add(line(0, 0, 10, 10));
    open();
    ASSERT_FALSE(enabled("EditCopy"));
    item("EditCopy")->setEnabled(true);
    open();
    EXPECT_FALSE(enabled("EditCopy"));

    // A hidden item shows none of the states it is given, and changes of them tell nothing.
    QAction* cut = item("EditCut");
    cut->setVisible(false);
    select({ 1 });
    open();
    cut->setEnabled(false);
    open();
    cut->setVisible(true);
    EXPECT_TRUE(cut->isEnabled());
}

// Before the start-up binds the application's commands, an item that enables itself waits for its
// command: registered after a refresh, it is enabled at the next.
using MenuBarBeforeStartUp = SelectionTest;
TEST_F(MenuBarBeforeStartUp, AnItemEnablesItselfOnceTheApplicationAnswersIt)
{
    Menu& bar = *app.Menus->Bar;
    QAction* workbook = bar.Item(QStringLiteral("CNewCahier"));
    ASSERT_TRUE(Menu::AutoEnabled(workbook));
    bar.Refresh();
    ASSERT_FALSE(workbook->isEnabled());
    app.AddMenuHandler(QStringLiteral("CNewCahier"), [] { return true; });
    bar.Refresh();
    EXPECT_TRUE(workbook->isEnabled());
}

// An item the event needs stops it when the bar no longer holds it, also after another widget held
// it for a while.
TEST_F(MenuBarTest, AnItemHeldByAnotherWidgetIsHeldUntilThatWidgetGoes)
{
    QAction* style = item("TextStyle");
    QMenu* text = item("MenuText")->menu();
    auto* elsewhere = new QMenu;
    elsewhere->addAction(style);
    text->removeAction(style);
    open();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(enabled("FileSave"));
    delete elsewhere;
    EXPECT_EQ(item("TextStyle"), nullptr);
    open();
    EXPECT_EQ(reported, QStringList { "App1:MenuSelected" });
    text->insertAction(text->actions().value(2), style);
    reported.clear();
    open();
    EXPECT_TRUE(reported.isEmpty());
}

// The click that selects brings the items up to date at once: what reads them next (a script, a
// copy of a menu) sees the new selection before any menu opens or any key is pressed.
TEST_F(MenuBarTest, AClickThatSelectsEnablesTheCommandsOfTheNewSelectionAtOnce)
{
    add(line(0, 0, 100, 0));
    group(*add(line(0, 50, 100, 50)), { 1 });
    group(*add(line(0, 80, 100, 80)), { 1 });
    w->Nb_groupe = 1;
    open();
    ASSERT_FALSE(enabled("EditCopy"));
    for (const auto& [y, several] :
        { std::pair { 0.0, false }, std::pair { 50.0, true }, std::pair { 0.0, false } }) {
        w->Deselect_All(true);
        Geometrie::X_Curseur = 50 + w->deltax;
        Geometrie::Y_Curseur = y + w->deltay;
        w->First_Attirant = 1;
        w->ClicWithArrowNoShift();
        ASSERT_EQ(w->NbSelected, several ? 2 : 1) << y;
        EXPECT_TRUE(enabled("EditCopy")) << y;
        EXPECT_EQ(enabled("ActionGroup"), several) << y;
        EXPECT_EQ(enabled("DistributeBottom"), several) << y;
    }
}

TEST_F(MenuBarTest, UndoRedoAndPasteFollowTheStacksAndTheClipboard)
{
    w->Array_UndoData.Append(w->Array_UndoData(0));
    w->Array_RedoData.Append(w->Array_UndoData(0));
    Module1::Palette_Outils->Dim_Copie = 1;
    open();
    EXPECT_TRUE(enabled("EditUndo"));
    EXPECT_TRUE(enabled("EditRedo"));
    EXPECT_TRUE(enabled("EditPaste"));
    EXPECT_TRUE(enabled("EditPasteSpecial"));
    Module1::Palette_Outils->Dim_Copie = 0;
}

TEST_F(MenuBarTest, BreakdownWantsOneComposedLineAlone)
{
    auto composed = std::make_shared<Objet_ComposedLine>();
    composed->Constructor(nullptr);
    points(*composed, { 0, 10 }, { 0, 10 });
    add(composed);
    auto second = std::make_shared<Objet_ComposedLine>();
    second->Constructor(nullptr);
    points(*second, { 0, 10 }, { 20, 30 });
    add(second);
    select({ 1 });
    open();
    EXPECT_TRUE(enabled("ActionDecomposeCL"));
    select({ 1, 2 });
    open();
    EXPECT_FALSE(enabled("ActionDecomposeCL"));
}

TEST_F(MenuBarTest, PutOnTheLayerListsTheLayersLastFirstAndIsRefilledNotAppended)
{
    w->Tab_Layers(0)->NameLayer = QStringLiteral("A");
    layer().NameLayer = QStringLiteral("B");
    layer().NameLayer = QStringLiteral("C");
    add(line(0, 0, 10, 10));
    select({ 1 });
    open();
    open();
    const QList<QAction*> entries = item("ActionPut0nLayer")->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(texts(item("ActionPut0nLayer")->menu()), (QStringList { "C", "B", "A" }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->data().toLongLong(), 2 - i);
        EXPECT_TRUE(entries[i]->isEnabled());
        EXPECT_FALSE(entries[i]->isChecked());
    }
    w->Liste_Objet(1)->isSelected = false;
    w->Liste_Selected.ResizeTo(0);
    w->NbSelected = 0;
    open();
    EXPECT_EQ(item("ActionPut0nLayer")->menu()->actions().size(), 3);
    EXPECT_FALSE(enabled("ActionPut0nLayer"));
}

TEST_F(MenuBarTest, WithoutADrawingOnlyTheApplicationItemsAreAvailable)
{
    Module1::Dessin_Courant = nullptr;
    open();
    for (const char* name :
        { "FileSave", "FileFimp", "EditUndo", "Select_Arrow", "MZoomIn", "AlignHVCenter" })
        EXPECT_FALSE(enabled(name)) << name;
    for (const char* name : { "MenuFile", "FileOpen", "CNewPlan", "EditPref", "WindowsTools", "FileOpenR",
             "EditFontMenu", "ToolsMenu", "FileQuit" })
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(MenuBarTest, ARecentFileCalledNoneCanBeChosenButThePlaceholderCannot)
{
    QMenu* recent = item("FileOpenR")->menu();
    auto* file = new MOpenRecent(QStringLiteral("None"), recent);
    file->mIndex = 0;
    auto* placeholder = new MOpenRecent(QStringLiteral("None"), recent);
    placeholder->mIndex = -1;
    placeholder->setEnabled(false);
    for (QAction* entry : { static_cast<QAction*>(file), static_cast<QAction*>(placeholder) }) {
        entry->setEnabled(false);
        recent->addAction(entry);
    }
    open();
    EXPECT_TRUE(file->isEnabled());
    EXPECT_FALSE(placeholder->isEnabled());
}

TEST_F(MenuBarTest, AMissingRequiredItemStopsTheEventWithItsTag)
{
    QAction* style = item("TextStyle");
    QMenu* text = item("MenuText")->menu();
    text->removeAction(style);
    open();
    text->insertAction(text->actions().value(2), style);
    EXPECT_EQ(reported, QStringList { "App1:MenuSelected" });
    EXPECT_FALSE(enabled("FileSave")); // the drawing's steps did not run
}

TEST_F(MenuBarTest, APaletteItemReadsItsOwnCheckMarkNotTheOneQtFlipped)
{
    const QWidget& palette = *Module1::Palette_Outils;
    QAction* tools = item("WindowsTools");
    tools->setChecked(false);
    tools->trigger();
    EXPECT_TRUE(tools->isChecked());
    EXPECT_TRUE(palette.isVisible());
    tools->trigger();
    EXPECT_FALSE(tools->isChecked());
    EXPECT_FALSE(palette.isVisible());
    EXPECT_TRUE(reported.isEmpty());
}

class MenuShortcutTest : public MenuBarTest {
protected:
    MenuShortcutTest()
    {
        // The bar in a shown window, as in the program's frame.
        bar().setParent(&frame);
        bar().show();
        frame.show();
        add(line(0, 0, 10, 10));
        add(line(20, 0, 30, 10));
        w->show();
        QApplication::setActiveWindow(w.get());
    }
    ~MenuShortcutTest() override
    {
        // The keyboard state saw Ctrl go down with the shortcut; it sees it go up again, so that
        // no modifier stays held for the tests that follow.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QCoreApplication::sendEvent(w.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &release);
        QApplication::setActiveWindow(nullptr);
        w->hide();
        bar().setParent(nullptr);
    }
    // One press of the key.
    void press(const QKeySequence& key)
    {
        // The shortcut path of a key press alone, without the presses of the modifier keys
        // (which would stay down for the keyboard state of later tests).
        const QKeyCombination combination = key[0];
        qt_sendShortcutOverrideEvent(w.get(), 0, combination.key(), combination.keyboardModifiers());
    }
    QWidget frame;
};

TEST_F(MenuShortcutTest, AShortcutActsOnTheStateOfTheMomentNotOfTheLastOpening)
{
    open(); // nothing selected: Copy off
    ASSERT_FALSE(enabled("EditCopy"));
    select({ 1 });
    Module1::Palette_Outils->Dim_Copie = 0;
    press(QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(Module1::Palette_Outils->Dim_Copie, 1);
}

// The keys that two items of the bar once shared act once, through the item that keeps them.
TEST_F(MenuShortcutTest, EachFormerlySharedKeyRunsOnlyTheItemThatKeepsIt)
{
    select({ 1, 2 });
    const int64_t states = w->Array_UndoData.Count();
    press(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    // Sent forward once: the order command leaves nothing selected and one undo state.
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(w->Array_UndoData.Count(), states + 1);
    select({ 1, 2 });

    Module1::Palette_Outils->Tool_Selected = 0;
    press(QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    EXPECT_NE(Module1::Palette_Outils->Tool_Selected, 0) << "the symmetry waits for its axis";
    Module1::Palette_Outils->Tool_Selected = 0;

    press(QKeySequence(QStringLiteral("Ctrl+Alt+L")));
    EXPECT_TRUE(w->Liste_Objet(1)->isLocked);
    EXPECT_TRUE(w->Liste_Objet(2)->isLocked);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

TEST_F(MenuBarTest, TheSizeSubmenuHoldsNineSizesAndOtherEvenWhenRebuilt)
{
    const vk::Array<int64_t> held = Module1::Tab_TextSizes.Clone();
    const int64_t builtIn[] = { 9, 10, 12, 14, 18, 20, 24, 36, 42, 0 };
    for (int64_t j = 0; j < 10; ++j)
        Module1::Tab_TextSizes(j) = builtIn[j];
    app.Update_MenuTextSize();
    app.Update_MenuTextSize();
    QMenu* sizes = item("TextSize")->menu();
    EXPECT_EQ(
        texts(sizes), (QStringList { "9", "10", "12", "14", "18", "20", "24", "36", "42", "Other..." }));
    const QList<QAction*> entries = sizes->actions();
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(dynamic_cast<FontSize*>(entries[i])->mIndex, i);

    // "Other..." is named by no enabling step and stays choosable.
    open();
    EXPECT_TRUE(entries[9]->isEnabled());

    // With no drawing, choosing an entry does nothing.
    Module1::Dessin_Courant = nullptr;
    entries[0]->trigger();
    EXPECT_TRUE(reported.isEmpty());
    Module1::Tab_TextSizes = held;
}

// A size of 0 in the table, or a font entry that the font list no longer holds, changes nothing
// and beeps; the entries that stay valid still reach the drawing.
TEST_F(MenuBarTest, ASizeOfZeroAndAFontNoLongerListedAreRefused)
{
    const vk::Array<int64_t> sizes = Module1::Tab_TextSizes.Clone();
    const vk::Array<QString> fonts = Module1::Liste_Fonts_Menu.Clone();
    Module1::Tab_TextSizes = vk::Array<int64_t>({ 9, 10, 12, 0, 18, 20, 24, 36, 42, 0 });
    app.Update_MenuTextSize();
    Module1::Liste_Fonts_Menu
        = vk::Array<QString>({ QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif") });
    Module1::Reconstruit_Menu_Polices();
    Module1::Liste_Fonts_Menu.Pop(); // the menu still offers the second font

    w->w_Data_Prefs->s_DFSize = 11;
    w->w_Data_Prefs->s_DFName = QStringLiteral("Unchanged");
    item("TextSize")->menu()->actions()[3]->trigger();
    item("TextFont")->menu()->actions()[1]->trigger();
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(w->w_Data_Prefs->s_DFSize, 11);
    EXPECT_EQ(w->w_Data_Prefs->s_DFName, QStringLiteral("Unchanged"));
    item("TextSize")->menu()->actions()[2]->trigger();
    item("TextFont")->menu()->actions()[0]->trigger();
    EXPECT_EQ(w->w_Data_Prefs->s_DFSize, 12);
    EXPECT_EQ(w->w_Data_Prefs->s_DFName, QStringLiteral("DejaVu Sans"));

    Module1::Tab_TextSizes = sizes;
    Module1::Liste_Fonts_Menu = fonts;
    Module1::Reconstruit_Menu_Polices();
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(MenuBarTest, WindowEntriesFollowTheFixedItemsAndBringTheirDrawingForward)
{
    // This test's drawing as the first one listed.
    MWindows::Retire(*w);
    Module1::Nb_Fenetres_Dessin = 0;
    MWindows::Ajoute(*w, w);
    auto second = Module1::New_Dessin(false, true);
    auto third = Module1::New_Dessin(false, true);
    QMenu* windows = item("MenuWindows")->menu();
    QList<QAction*> entries = windows->actions();
    ASSERT_EQ(entries.size(), 22);
    EXPECT_EQ(entries[18]->text(), w->WName);
    EXPECT_EQ(entries[19]->text(), second->WName);
    EXPECT_EQ(entries[20]->text(), third->WName);
    EXPECT_EQ(entries[21]->objectName(), "AppleAbout");

    open();
    for (int i = 18; i <= 20; ++i)
        EXPECT_TRUE(entries[i]->isEnabled()) << i;

    // Closing the second drawing closes the gap.
    Module1::Dessin_Courant = second;
    second->Event_Closing();
    entries = windows->actions();
    ASSERT_EQ(entries.size(), 21);
    EXPECT_EQ(entries[18]->text(), w->WName);
    EXPECT_EQ(entries[19]->text(), third->WName);
    Module1::Dessin_Courant = w;
    entries[18]->trigger();
    EXPECT_TRUE(entries[18]->isChecked());
    EXPECT_TRUE(w->isVisible());
    w->hide();
}

TEST_F(MenuBarTest, AStyleChoiceReadsTheMarkOfTheMomentAndActsOnTheOpenEditor)
{
    app.Remplit_TextStyle();
    const QList<QAction*> styles = item("TextStyle")->menu()->actions();
    w->show();
    w->EditField1->setEnabled(true);
    w->EditField1->show();
    w->EditField1->setPlainText(QStringLiteral("abc"));
    w->EditField1->selectAll();

    styles[1]->setChecked(false);
    styles[1]->trigger(); // Bold without its mark: on
    EXPECT_EQ(w->EditField1->textCursor().charFormat().fontWeight(), QFont::Bold);
    styles[1]->setChecked(true);
    styles[1]->trigger(); // with its mark: off
    EXPECT_NE(w->EditField1->textCursor().charFormat().fontWeight(), QFont::Bold);

    styles[2]->setChecked(false);
    styles[2]->trigger();
    EXPECT_TRUE(w->EditField1->textCursor().charFormat().fontItalic());
    styles[0]->trigger(); // Plain: all three off
    EXPECT_FALSE(w->EditField1->textCursor().charFormat().fontItalic());
    w->EditField1->hide();
    w->hide();
}

TEST_F(MenuBarTest, ALayerEntryMovesTheSelectionToItsLayer)
{
    layer().NameLayer = QStringLiteral("B");
    auto moved = add(line(0, 0, 10, 10));
    select({ 1 });
    open();
    QAction* entryOfB = item("ActionPut0nLayer")->menu()->actions()[0];
    ASSERT_EQ(entryOfB->text(), "B");
    entryOfB->trigger();
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->Liste_Objet(1)->Num_Layer, 1);
    EXPECT_EQ(w->Actif_Layer, 0);
}

TEST_F(MenuBarTest, TheAccessorsFindTheItemsOfTheBarOrNothing)
{
    EXPECT_EQ(FileSave().get(), item("FileSave"));
    EXPECT_EQ(w->ActionDecomposeCL().get(), item("ActionDecomposeCL"));
    QAction* dwg = item("SaveasDWGfile");
    item("FileSaveas")->menu()->removeAction(dwg);
    EXPECT_EQ(SaveasDWGfile().get(), nullptr);
    EXPECT_THROW(SaveasDWGfile()->setEnabled(true), vk::NilObjectException);
    item("FileSaveas")->menu()->insertAction(item("SaveasDXFfile"), dwg);
}

} // namespace
