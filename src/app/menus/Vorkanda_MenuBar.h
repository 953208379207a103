#pragma once

// The application's hold on the one menu bar (app/menus/Menu.h): the bar itself and the items that
// the application object and its commands use most, each found by its name when the bar is
// made. Other code of the application reaches items through the accessors named after them
// (app/menus/MenuAccessors.h); the window, the palettes and the dialogs reach them through the
// door that the bar opens while it exists (common/AppMenus.h).
//
// A palette item of the Window menu is checkable: its check mark says whether its palette is
// shown (the Window-menu commands set and clear it, the preferences store it).

#include "app/menus/Menu.h"
#include "app/menus/Menu_ItemClasses.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <cstdint>
#include <memory>

class Vorkanda_MenuBar {
public:
    Vorkanda_MenuBar();
    ~Vorkanda_MenuBar();
    Vorkanda_MenuBar(const Vorkanda_MenuBar&) = delete;
    Vorkanda_MenuBar& operator=(const Vorkanda_MenuBar&) = delete;

    // Owns every menu below; the frame window takes it over when it is shown.
    QPointer<Menu> Bar;

    // File menu: FileNew (CNewPlan, CNewCahier), FileOpen, FileOpenR, FileClose, separator,
    // FileSave, FileSaveas (SaveasVRKD, SaveasDXFfile, SaveasDWGfile), FileConvert,
    // separator, FileImportPicture, FilePDF, FileFimp, FileImp, separator, FileQuit.
    QMenu* MenuFile = nullptr;
    QMenu* FileNew = nullptr;
    QAction* CNewPlan = nullptr;
    QAction* CNewCahier = nullptr;
    QAction* FileOpen = nullptr;
    QMenu* FileOpenR = nullptr;
    QAction* FileClose = nullptr;
    QAction* FileSave = nullptr;
    QMenu* FileSaveas = nullptr;
    QAction* SaveasDWGfile = nullptr;
    QAction* FileConvert = nullptr;
    QAction* FileImportPicture = nullptr;
    QAction* FileAnnotadePDF = nullptr;
    QAction* FileExtractDF = nullptr;
    QAction* FileQuit = nullptr;

    // Edit menu.
    QMenu* MenuEdit = nullptr;
    QAction* EditPref = nullptr;
    QAction* EditSelectSpecial = nullptr;
    QAction* EditLinesthickness = nullptr;
    QAction* EditTextSizes = nullptr;
    QAction* EditFontMenu = nullptr;
    QAction* EditArrow = nullptr;
    QAction* EditDottedlines = nullptr;
    QAction* EditHatch = nullptr;
    QAction* EditTextures = nullptr;

    // Arrange items and the tool items whose texts start-up composes.
    QMenu* MenuArrange = nullptr;
    QAction* AlignLeft = nullptr;
    QAction* AlignRight = nullptr;
    QAction* AlignTop = nullptr;
    QAction* AlignBottom = nullptr;
    QMenu* MenuTools = nullptr;
    QAction* Line_free_2E = nullptr;
    QAction* Line_free_CE = nullptr;
    QAction* Line_C_2E = nullptr;
    QAction* Line_C_CE = nullptr;
    QAction* Rect_2E = nullptr;
    QAction* Rect_CE = nullptr;
    QAction* Rect_R_2E = nullptr;
    QAction* Rect_R_CE = nullptr;
    QAction* Oval_2E = nullptr;

    // Text menu and its font, size and style submenus, empty until start-up fills them.
    QMenu* MenuText = nullptr;
    QMenu* TextFont = nullptr;
    QMenu* TextSize = nullptr;
    QMenu* TextStyle = nullptr;

    // Layer layouts menu: one item per layout of the front drawing, rebuilt by that drawing.
    QMenu* MenuLayersLayout = nullptr;
    // Views menu: "Add the current view...", the submenu "Delete the view", a separator and
    // then the stored views of the front drawing ("None" before the first drawing fills it).
    QMenu* MenuViews = nullptr;
    QAction* MViews_Add = nullptr;
    QMenu* MViews_Delete = nullptr;

    // Window menu: the palette items (checkable), the command line and About.
    QMenu* MenuWindows = nullptr;
    QAction* WindowsTools = nullptr;
    QAction* WindowAttribut = nullptr;
    QAction* WindowsEdit = nullptr;
    QAction* WindowsAttirances = nullptr;
    QAction* WindowsMouseposition = nullptr;
    QAction* WindowsLayers = nullptr;
    QAction* WindowScript = nullptr;
    QAction* WindowsText = nullptr;
    QAction* WindowsComposedLines = nullptr;
    QAction* WindowsLibrary = nullptr;
    QAction* WindowsCommandLine = nullptr;
    QAction* AppleAbout = nullptr;
};
