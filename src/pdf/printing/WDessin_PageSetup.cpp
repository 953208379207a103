// The page setup of a drawing: the printing interface's page-setup dialog on the drawing's own
// printer setup, which the drawing keeps as its setup string, then the drawing-size window.

#include "drawing/WDessin.h"

#include "common/Module1_OptionKey.h"
#include "pdf/printing/PrinterSetup.h"
#include "platform/ui/Ui.h"

#include <QPrinter>

// With Alt held the dialog starts from the default setup, whatever the drawing keeps.
bool WDessin::Do_FImp()
{
    PrinterSetup setup;
    if (!Module1::Is_Option_Key() && !MySetupString.isEmpty())
        setup.SetSetupString(MySetupString);
    setup.SetMaxResolution(72);

    QPrinter printer(QPrinter::ScreenResolution);
    setup.ApplyTo(printer);
    if (!vk::ui().pageSetup(printer))
        return false;
    setup.TakeFrom(printer);
    MySetupString = setup.SetupString();
    if (!fl_onePage) {
        PageW = static_cast<double>(setup.Width());
        PageH = static_cast<double>(setup.Height());
    }
    DoEditDrawingSize();
    // The setup is the drawing's even when the size window was cancelled.
    Enregistre_Si_Feuille_Changee();
    return true;
}
