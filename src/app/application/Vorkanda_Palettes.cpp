// The palettes come back when the program becomes active again: each one whose Window-menu
// item carries a check mark is shown, in its compact or full form as the user left it.
//
// A palette that is not made is skipped; start-up leaves its item without a check mark.

#include "app/Vorkanda.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/base/PaletteShowing.h"

void Vorkanda::Affiche_Palettes()
{
    using namespace Module1;
    if (Menus->WindowsText->isChecked())
        Montre_Palette(Palette_Text.get());
    if (Menus->WindowsLayers->isChecked()) {
        const bool minimised = Palette_Layers && Palette_Layers->Fl_minimize;
        Montre_Palette(minimised ? static_cast<QWidget*>(Palette_LittleLayers.get()) : Palette_Layers.get());
    }
    if (Menus->WindowsAttirances->isChecked()) {
        // Self-collapsing palettes bring the snap palette back in its compact form.
        const bool compact = Gbl_Data_Prefs->fl_auto_retractable;
        QWidget* full = Palette_Attir.get();
        QWidget* little = Palette_LittleAttir.get();
        Montre_Palette(compact ? full : little, false);
        Montre_Palette(compact ? little : full);
    }
    if (Menus->WindowsMouseposition->isChecked())
        Montre_Palette(Palette_MousePosition.get());
    if (Menus->WindowAttribut->isChecked())
        Montre_Palette(Palette_Attributs.get());
    if (Menus->WindowsTools->isChecked())
        Montre_Palette(Palette_Outils.get());
    if (Menus->WindowsEdit->isChecked())
        Montre_Palette(Palette_Edit.get());
    if (Menus->WindowScript->isChecked())
        Montre_Palette(Palette_ScriptTools.get());
    if (Menus->WindowsLibrary->isChecked())
        Montre_Palette(Palette_Library.get());
    // The composed-line palette is made late in start-up: its check mark is read only when it
    // exists. While a model drawing is open it stays aside.
    if (Palette_ComposedLines && Menus->WindowsComposedLines->isChecked() && !Palette_ComposedLines->Parquee())
        Montre_Palette(Palette_ComposedLines.get());
}
