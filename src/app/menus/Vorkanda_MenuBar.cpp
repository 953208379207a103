/*
 * Builds the menu bar, looks up the most used menus and items once by name, and keeps them as
 * plain pointers. The door to the menus opens once these fields are filled and closes before the
 * bar can be deleted. The pointers own nothing and are valid just as long as the bar's objects
 * live; Bar alone, being a QPointer, turns null when the bar is destroyed.
 */
#include "app/menus/Vorkanda_MenuBar.h"

#include "app/menus/ApplicationMenuDoor.h"
#include "common/AppMenus.h"

#include <QMenu>

namespace {

// Null when the name is unknown or belongs to an item that opens no submenu, so a misspelt name
// shows up as a null field, not as an error here.
QMenu* submenu(Menu& bar, const char* name)
{
    return bar.Submenu(QString::fromLatin1(name));
}

QAction* item(Menu& bar, const char* name)
{
    return bar.Item(QString::fromLatin1(name));
}

} // namespace

Vorkanda_MenuBar::Vorkanda_MenuBar()
    : Bar(new Menu)
{
    Menu& bar = *Bar;
    MenuFile = submenu(bar, "MenuFile");
    FileNew = submenu(bar, "FileNew");
    CNewPlan = item(bar, "CNewPlan");
    CNewCahier = item(bar, "CNewCahier");
    FileOpen = item(bar, "FileOpen");
    FileOpenR = submenu(bar, "FileOpenR");
    FileClose = item(bar, "FileClose");
    FileSave = item(bar, "FileSave");
    // Looked up as a submenu because the field is a QMenu; item() would give the action that opens
    // it.
    FileSaveas = submenu(bar, "FileSaveas");
    SaveasDWGfile = item(bar, "SaveasDWGfile");
    FileConvert = item(bar, "FileConvert");
    FileImportPicture = item(bar, "FileImportPicture");
    FileAnnotadePDF = item(bar, "FileAnnotadePDF");
    FileExtractDF = item(bar, "FileExtractDF");
    FileQuit = item(bar, "FileQuit");
    MenuEdit = submenu(bar, "MenuEdit");
    EditPref = item(bar, "EditPref");
    EditSelectSpecial = item(bar, "EditSelectSpecial");
    EditLinesthickness = item(bar, "EditLinesthickness");
    EditTextSizes = item(bar, "EditTextSizes");
    EditFontMenu = item(bar, "EditFontMenu");
    EditArrow = item(bar, "EditArrow");
    EditDottedlines = item(bar, "EditDottedlines");
    EditHatch = item(bar, "EditHatch");
    EditTextures = item(bar, "EditTextures");
    // The field and the item differ in name here, as they do for MenuTools and "ToolsMenu" below:
    // the lookup goes by the string, which must match the bar's name exactly.
    MenuArrange = submenu(bar, "MenuAction");
    AlignLeft = item(bar, "AlignLeft");
    AlignRight = item(bar, "AlignRight");
    AlignTop = item(bar, "AlignTop");
    AlignBottom = item(bar, "AlignBottom");
    MenuTools = submenu(bar, "ToolsMenu");
    Line_free_2E = item(bar, "Line_free_2E");
    Line_free_CE = item(bar, "Line_free_CE");
    Line_C_2E = item(bar, "Line_C_2E");
    Line_C_CE = item(bar, "Line_C_CE");
    Rect_2E = item(bar, "Rect_2E");
    Rect_CE = item(bar, "Rect_CE");
    Rect_R_2E = item(bar, "Rect_R_2E");
    Rect_R_CE = item(bar, "Rect_R_CE");
    Oval_2E = item(bar, "Oval_2E");
    MenuText = submenu(bar, "MenuText");
    TextFont = submenu(bar, "TextFont");
    TextSize = submenu(bar, "TextSize");
    TextStyle = submenu(bar, "TextStyle");
    MenuLayersLayout = submenu(bar, "MenuLayersLayout");
    MenuViews = submenu(bar, "MenuViews");
    MViews_Add = item(bar, "MViews_Add");
    MViews_Delete = submenu(bar, "MViews_Delete");
    MenuWindows = submenu(bar, "MenuWindows");
    WindowsTools = item(bar, "WindowsTools");
    WindowAttribut = item(bar, "WindowAttribut");
    WindowsEdit = item(bar, "WindowsEdit");
    WindowsAttirances = item(bar, "WindowsAttirances");
    WindowsMouseposition = item(bar, "WindowsMouseposition");
    WindowsLayers = item(bar, "WindowsLayers");
    WindowScript = item(bar, "WindowScript");
    WindowsText = item(bar, "WindowsText");
    WindowsComposedLines = item(bar, "WindowsComposedLines");
    WindowsLibrary = item(bar, "WindowsLibrary");
    WindowsCommandLine = item(bar, "WindowsCommandLine");
    AppleAbout = item(bar, "AppleAbout");
    // The window, the palettes and the dialogs reach the menus through the door from now on.
    appmenus::Open(ApplicationMenuDoor());
}

// Deletes the bar only while it has no parent. If a parent has already destroyed it, Bar reads
// null and nothing is deleted twice.
Vorkanda_MenuBar::~Vorkanda_MenuBar()
{
    // Closed first, so that the door is no longer open on menus that are about to go.
    appmenus::Close(ApplicationMenuDoor());
    // A frame window that took the bar over deletes it with itself.
    if (Bar != nullptr && Bar->parent() == nullptr)
        delete Bar;
}
