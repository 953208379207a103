// PENDING (menu bar): the menu bar names every item it builds; until it does, the items that the
// application binds are named here, so that choosing them reaches their handlers.

#include "app/Vorkanda_Pending.h"

#include "app/Vorkanda_MenuBar.h"

#include <QAction>
#include <QMenu>

// Gives each listed action the name of its member as object name. It must run once the bar is
// built, since the table copies the member pointers as they are at the call, and before anything
// looks the actions up by name.
void Module1::Nomme_Articles_Application(Vorkanda_MenuBar& menus)
{
    // Each text must match what the lookup by name expects, letter for letter. FileNew is a
    // submenu, so the name goes on its menuAction(), with a guard because the menu is dereferenced
    // to get it.
    const struct {
        QAction* item;
        const char* name;
    } items[] = {
        { menus.WindowsTools, "WindowsTools" },
        { menus.WindowsText, "WindowsText" },
        { menus.WindowsMouseposition, "WindowsMouseposition" },
        { menus.WindowsLibrary, "WindowsLibrary" },
        { menus.WindowsLayers, "WindowsLayers" },
        { menus.WindowsEdit, "WindowsEdit" },
        { menus.WindowScript, "WindowScript" },
        { menus.WindowsCommandLine, "WindowsCommandLine" },
        { menus.WindowsAttirances, "WindowsAttirances" },
        { menus.WindowAttribut, "WindowAttribut" },
        { menus.FileOpen, "FileOpen" },
        { menus.FileNew ? menus.FileNew->menuAction() : nullptr, "FileNew" },
        { menus.FileConvert, "FileConvert" },
        { menus.EditTextures, "EditTextures" },
        { menus.EditTextSizes, "EditTextSizes" },
        { menus.EditSelectSpecial, "EditSelectSpecial" },
        { menus.EditPref, "EditPref" },
        { menus.EditLinesthickness, "EditLinesthickness" },
        { menus.EditHatch, "EditHatch" },
        { menus.EditDottedlines, "EditDottedlines" },
        { menus.EditArrow, "EditArrow" },
        { menus.CNewPlan, "CNewPlan" },
        { menus.CNewCahier, "CNewCahier" },
        { menus.AppleAbout, "AppleAbout" },
        { menus.EditFontMenu, "EditFontMenu" },
        { menus.FileAnnotadePDF, "FileAnnotadePDF" },
        { menus.FileExtractDF, "FileExtractDF" },
        { menus.WindowsComposedLines, "WindowsComposedLines" },
    };
    // Null items are skipped and a name already set is kept, so a second call changes nothing:
    // FileOpen is unnamed at first and becomes "FileOpen", then is passed over.
    for (const auto& entry : items) {
        if (entry.item != nullptr && entry.item->objectName().isEmpty())
            entry.item->setObjectName(QLatin1String(entry.name));
    }
}
