/*
 * Maps menu item names to the Vorkanda methods that carry them out. Answers and Run share one
 * case-insensitive lookup, so a name the first accepts is one the second dispatches. Run then
 * calls the method on the object App() returns, inside vk::guardEvent.
 */
#include "app/Menu_AppCommands.h"

#include "app/Vorkanda.h"
#include "platform/ErrorGuard.h"

#include <QHash>

namespace {

using AppCommand = bool (Vorkanda::*)();

struct AppBinding {
    // Also forms the error tag in Run, so it has to match the method's name between the underscore
    // and "_Action".
    const char* item;
    AppCommand command;
};

// A new row is enough for both Answers and Run. Two items differing only in letter case would
// share one key, and the later row would win.
const AppBinding appBindings[] = {
    { "WindowsTools", &Vorkanda::_WindowsTools_Action },
    { "WindowsText", &Vorkanda::_WindowsText_Action },
    { "WindowsMouseposition", &Vorkanda::_WindowsMouseposition_Action },
    { "WindowsLibrary", &Vorkanda::_WindowsLibrary_Action },
    { "WindowsLayers", &Vorkanda::_WindowsLayers_Action },
    { "WindowsEdit", &Vorkanda::_WindowsEdit_Action },
    { "WindowScript", &Vorkanda::_WindowScript_Action },
    { "WindowsCommandLine", &Vorkanda::_WindowsCommandLine_Action },
    { "WindowsAttirances", &Vorkanda::_WindowsAttirances_Action },
    { "WindowAttribut", &Vorkanda::_WindowAttribut_Action },
    { "WindowsComposedLines", &Vorkanda::_WindowsComposedLines_Action },
    { "FileOpen", &Vorkanda::_FileOpen_Action },
    { "FileNew", &Vorkanda::_FileNew_Action },
    { "FileConvert", &Vorkanda::_FileConvert_Action },
    { "EditTextures", &Vorkanda::_EditTextures_Action },
    { "EditTextSizes", &Vorkanda::_EditTextSizes_Action },
    { "EditSelectSpecial", &Vorkanda::_EditSelectSpecial_Action },
    { "EditPref", &Vorkanda::_EditPref_Action },
    { "EditLinesthickness", &Vorkanda::_EditLinesthickness_Action },
    { "EditHatch", &Vorkanda::_EditHatch_Action },
    { "EditDottedlines", &Vorkanda::_EditDottedlines_Action },
    { "EditArrow", &Vorkanda::_EditArrow_Action },
    { "CNewPlan", &Vorkanda::_CNewPlan_Action },
    { "CNewCahier", &Vorkanda::_CNewCahier_Action },
    { "AppleAbout", &Vorkanda::_AppleAbout_Action },
    { "EditFontMenu", &Vorkanda::_EditFontMenu_Action },
    { "FileAnnotadePDF", &Vorkanda::_FileAnnotadePDF_Action },
    { "FileExtractDF", &Vorkanda::_FileExtractDF_Action },
};

const AppBinding* findAppBinding(const QString& name)
{
    // Built once, at the first lookup; the stored pointers stay valid because appBindings has
    // static storage.
    static const QHash<QString, const AppBinding*> byFoldedName = [] {
        QHash<QString, const AppBinding*> table;
        for (const AppBinding& binding : appBindings)
            table.insert(QString::fromLatin1(binding.item).toCaseFolded(), &binding);
        return table;
    }();
    return byFoldedName.value(name.toCaseFolded(), nullptr);
}

} // namespace

namespace Menu_AppCommands {

bool Answers(const QString& name)
{
    return findAppBinding(name) != nullptr;
}

// Returns false only for an unknown name; the handler's own bool is dropped.
bool Run(const QString& name)
{
    const AppBinding* binding = findAppBinding(name);
    if (binding == nullptr)
        return false;
    // Uses the table's spelling, not the caller's: "fileopen" gives "App1:_FileOpen_Action".
    const QString tag = QStringLiteral("App1:_%1_Action").arg(QLatin1String(binding->item));
    const AppCommand command = binding->command;
    // App() is called inside the guarded function, so the exception it raises when no application
    // object exists starts there too.
    vk::guardEvent(tag, [command] { (App().*command)(); });
    return true;
}

} // namespace Menu_AppCommands
