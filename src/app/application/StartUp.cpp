#include "app/application/StartUp.h"
#include "app/application/Vorkanda_PaletteMaking.h"

#include "app/Vorkanda.h"
#include "common/FileTypes.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/base/Dialog_Window.h"
#include "drawing/WDessin.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FreedMemory.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QImageReader>

#include <memory>

namespace {

// The object that Create_App made; tests make their own without it.
std::unique_ptr<Vorkanda> gCreated;

using Handler = bool (Vorkanda::*)();

struct Binding {
    const char* item;
    Handler handler;
};

// The application's own menu items, in the order they are bound.
const Binding kBindings[] = {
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
    { "WindowsComposedLines", &Vorkanda::_WindowsComposedLines_Action },
};

// Qt 6 scales for high-resolution screens by itself and takes the system's light or dark
// palette, which the canvases read at each paint. Asking for the picture formats loads the
// image plug-ins; PNG, which drawings and the clipboard carry, must be among them. (The program's
// own pictures are SVG drawn through QtSvg directly and need no plug-in.)
void Charge_Plugins_Images()
{
    if (!QImageReader::supportedImageFormats().contains("png"))
        throw vk::RuntimeException(QStringLiteral("The PNG picture format cannot be read"));
}

// What the run knew of its drawings and the lists its start filled go with it: a start that
// follows in the same process finds them as a new process does, and adds nothing to what the run
// before left.
void Oublie_Etat_Du_Run()
{
    using namespace Module1;
    Dessin_Courant = nullptr;
    Dernier_Dessin = nullptr;
    Nb_Fenetres_Dessin = 0;
    Nb_Dessins = 0;
    Fl_Quitting = false;
    Fl_App_Ready = false;
    Liste_Fonts.RemoveAll();
    Liste_Fonts_Menu.RemoveAll();
    Tab_ComposedLines.RemoveAll();
    Tab_Scripts.RemoveAll();
    Tab_OpenRecent.RemoveAll();
}

} // namespace

void Run_StartUp()
{
    Charge_Plugins_Images();
    // The message boxes that name no button of their own take the catalogue's OK.
    vk::setDefaultActionCaption([] { return Translation::dc_OKButton(); });
    Register_FileTypes();
    Create_App();
    Bind_App_MenuHandlers();
}

void Register_FileTypes()
{
    Init_FileTypes();
    Init_FileTypes_Drawing();
}

void Create_App()
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr)
        throw vk::NilObjectException(QStringLiteral("There is no Qt application to attach to"));
    if (gCreated)
        throw vk::RuntimeException(QStringLiteral("The application object exists already"));
    gCreated = std::make_unique<Vorkanda>();
    QCoreApplication::setApplicationVersion(gCreated->Version.Short);
    gCreated->Install(*application);
}

void Bind_App_MenuHandlers()
{
    for (const Binding& binding : kBindings) {
        Vorkanda& app = App();
        const Handler handler = binding.handler;
        app.AddMenuHandler(QLatin1String(binding.item), [&app, handler] { return (app.*handler)(); });
    }
}

void Release_App()
{
    Module1::Libere_Palettes();
    gCreated.reset();
    // The windows that outlive the frame go as well. Their deletion waits for the event loop,
    // which has ended: it is done here.
    Dialog_Window::Close_Instances();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The memory of the drawings closed last goes back now rather than after the run.
    vk::EndMemoryReturnWait();
    Oublie_Etat_Du_Run();
}
