/*
 * Builds the application's whole menu bar in one constructor, in the order the user sees it, and
 * keeps most menus and items in members through which the rest of the program reaches them. Two
 * local helpers make the items: a plain one and a checkable one for the Window menu. No action is
 * connected or given an object name here; Module1::Nomme_Articles_Application names a set of them
 * afterwards. Several submenus start empty, to be filled at run time, as
 * Module1::Nouvel_Item_Police does with the font menu.
 */
#include "app/Vorkanda_MenuBar.h"

#include "app/Translation.h"

namespace {

// The menu creates the action and owns it, so the returned pointer is a borrowed one that lives no
// longer than the menu. Callers may ignore it when no member needs the item.
QAction* item(QMenu* menu, const QString& text, const QString& shortcut = QString())
{
    QAction* action = menu->addAction(text);
    // With the default argument the action keeps no shortcut at all. Otherwise the text is parsed
    // as a key sequence, so "Ctrl+N" becomes one key press with its modifier.
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

QAction* paletteItem(QMenu* menu, const QString& text, const QString& shortcut = QString())
{
    QAction* action = item(menu, text, shortcut);
    // A checkable action flips its own mark when chosen, before triggered is emitted, so a handler
    // reads the new state from isChecked(). The mark starts off.
    action->setCheckable(true);
    return action;
}

} // namespace

// The bar is made without a parent, and the destructor relies on this to tell whether a window has
// taken it over since. Menus and submenus belong to the bar or to the menu they were added to.
Vorkanda_MenuBar::Vorkanda_MenuBar()
    : Bar(new QMenuBar)
{
    MenuFile = Bar->addMenu(QStringLiteral("File"));
    // A submenu is a QMenu, not a QAction: code that wants its entry in the File menu must go
    // through menuAction(), as the naming table does for FileNew.
    FileNew = MenuFile->addMenu(QStringLiteral("New"));
    CNewPlan = item(FileNew, QStringLiteral("Plan"), QStringLiteral("Ctrl+N"));
    CNewCahier = item(FileNew, QStringLiteral("Workbook"));
    FileOpen = item(MenuFile, QStringLiteral("Open..."), QStringLiteral("Ctrl+O"));
    FileOpenR = MenuFile->addMenu(QStringLiteral("Open Recent"));
    FileClose = item(MenuFile, QStringLiteral("Close"), QStringLiteral("Ctrl+W"));
    MenuFile->addSeparator();
    FileSave = item(MenuFile, QStringLiteral("Save"), QStringLiteral("Ctrl+S"));
    FileSaveas = MenuFile->addMenu(QStringLiteral("Save as"));
    // This item and the DXF one are kept in no member, so they can be reached only through the
    // actions of FileSaveas. Give an item a member before binding it by pointer.
    item(FileSaveas, QStringLiteral("Vorkanda..."));
    item(FileSaveas, QStringLiteral("DXF..."));
    SaveasDWGfile = item(FileSaveas, QStringLiteral("DWG..."));
    FileConvert = item(MenuFile, QStringLiteral("Convert..."));
    MenuFile->addSeparator();
    FileImportPicture = item(MenuFile, QStringLiteral("Import picture..."));
    QMenu* pdf = MenuFile->addMenu(QStringLiteral("PDF"));
    FileAnnotadePDF = item(pdf, QStringLiteral("Annotate a PDF..."));
    FileExtractDF = item(pdf, QStringLiteral("Extract from a PDF..."));
    item(MenuFile, QStringLiteral("Page setup..."));
    item(MenuFile, QStringLiteral("Print..."));
    MenuFile->addSeparator();
    FileQuit = item(MenuFile, QStringLiteral("Quit"), QStringLiteral("Ctrl+Q"));

    MenuEdit = Bar->addMenu(QStringLiteral("Edit"));
    EditSelectSpecial = item(MenuEdit, QStringLiteral("Special select..."));
    MenuEdit->addSeparator();
    EditPref = item(MenuEdit, QStringLiteral("Preferences..."));
    EditLinesthickness = item(MenuEdit, QStringLiteral("Line's thickness..."));
    EditTextSizes = item(MenuEdit, QStringLiteral("Text sizes..."));
    EditFontMenu = item(MenuEdit, QStringLiteral("Fonts selection..."));
    EditArrow = item(MenuEdit, QStringLiteral("Arrows..."));
    EditDottedlines = item(MenuEdit, QStringLiteral("Dashes..."));
    EditHatch = item(MenuEdit, QStringLiteral("Hatches..."));
    EditTextures = item(MenuEdit, QStringLiteral("Textures..."));

    MenuTools = Bar->addMenu(QStringLiteral("Tools"));
    Line_free_2E = item(MenuTools, QString());
    Line_free_CE = item(MenuTools, QString());
    Line_C_2E = item(MenuTools, QString());
    Line_C_CE = item(MenuTools, QString());
    Rect_2E = item(MenuTools, QString());
    Rect_CE = item(MenuTools, QString());
    Rect_R_2E = item(MenuTools, QString());
    Rect_R_CE = item(MenuTools, QString());
    Oval_2E = item(MenuTools, QString());

    MenuArrange = Bar->addMenu(QStringLiteral("Arrange"));
    AlignLeft = item(MenuArrange, QStringLiteral("Align left"));
    AlignRight = item(MenuArrange, QStringLiteral("Align right"));
    AlignTop = item(MenuArrange, QStringLiteral("Align top"));
    AlignBottom = item(MenuArrange, QStringLiteral("Align bottom"));

    MenuText = Bar->addMenu(QStringLiteral("Text"));
    // The three submenus start empty. Nouvel_Item_Police appends one item to TextFont for each
    // font it is called with.
    TextFont = MenuText->addMenu(QStringLiteral("Font"));
    TextSize = MenuText->addMenu(QStringLiteral("Size"));
    TextStyle = MenuText->addMenu(QStringLiteral("Style"));

    MenuLayersLayout = Bar->addMenu(Translation::dc_Layer_layout());
    // The name is set on the menu itself, not on its menuAction(), so a lookup by name must search
    // for a QMenu.
    MenuLayersLayout->setObjectName(QStringLiteral("MenuLayersLayout"));
    MenuViews = Bar->addMenu(Translation::dc_Views());
    MViews_Add = item(MenuViews, Translation::dc_View_add_current());
    MViews_Delete = MenuViews->addMenu(Translation::dc_View_delete());
    MenuViews->addSeparator();
    // A disabled line below the separator, which can be read but not chosen. No member holds it,
    // so it is found only among the actions of MenuViews.
    item(MenuViews, Translation::dc_Aucune())->setEnabled(false);

    MenuWindows = Bar->addMenu(QStringLiteral("Window"));
    // The entries down to the separator carry check marks; the About item after it is a plain one.
    WindowsTools = paletteItem(MenuWindows, QStringLiteral("Tools"));
    WindowAttribut = paletteItem(MenuWindows, QStringLiteral("Attributes"));
    WindowsEdit = paletteItem(MenuWindows, QStringLiteral("Edit"));
    WindowsAttirances = paletteItem(MenuWindows, QStringLiteral("Snap"));
    WindowsMouseposition = paletteItem(MenuWindows, QStringLiteral("Mouse position"));
    WindowsLayers = paletteItem(MenuWindows, QStringLiteral("Layers/Pages..."), QStringLiteral("Ctrl+L"));
    WindowScript = paletteItem(MenuWindows, QStringLiteral("Scripts"));
    WindowsText = paletteItem(MenuWindows, QStringLiteral("Text"), QStringLiteral("Ctrl+T"));
    WindowsComposedLines = paletteItem(MenuWindows, QStringLiteral("Composite Lines"));
    WindowsLibrary = paletteItem(MenuWindows, QStringLiteral("Library"), QStringLiteral("Alt+B"));
    WindowsCommandLine = paletteItem(MenuWindows, QStringLiteral("Command line"), QStringLiteral("Alt+C"));
    MenuWindows->addSeparator();
    AppleAbout = item(MenuWindows, QStringLiteral("About Vorkanda..."));
}

// Deleting the bar also deletes its menus and their actions, so pointers copied from the members
// must not be used afterwards.
Vorkanda_MenuBar::~Vorkanda_MenuBar()
{
    // A frame window that took the bar over deletes it with itself.
    if (Bar != nullptr && Bar->parent() == nullptr)
        delete Bar;
}
