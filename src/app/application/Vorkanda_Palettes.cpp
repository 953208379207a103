// The palettes come back when the program becomes active again: each one whose Window-menu
// item carries a check mark is shown, in its compact or full form as the user left it.
//
// PENDING (snap, mouse-position, layers, script and library palettes): a palette not built yet
// has an empty slot, which is skipped; start-up leaves its item without a check mark.

#include "app/Vorkanda.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"

void Vorkanda::Affiche_Palettes()
{
    if (Menus->WindowsText->isChecked())
        Palettes.Montre(Palette_Id::Text);
    if (Menus->WindowsLayers->isChecked())
        Palettes.Montre(Palettes.Layers_Fl_minimize ? Palette_Id::LittleLayers : Palette_Id::Layers);
    if (Menus->WindowsAttirances->isChecked()) {
        // Self-collapsing palettes bring the snap palette back in its compact form.
        const bool compact = Module1::Gbl_Data_Prefs->fl_auto_retractable;
        Palettes.Montre(compact ? Palette_Id::Attir : Palette_Id::LittleAttir, false);
        Palettes.Montre(compact ? Palette_Id::LittleAttir : Palette_Id::Attir);
    }
    if (Menus->WindowsMouseposition->isChecked())
        Palettes.Montre(Palette_Id::MousePosition);
    if (Menus->WindowAttribut->isChecked())
        Palettes.Montre(Palette_Id::Attributs);
    if (Menus->WindowsTools->isChecked())
        Palettes.Montre(Palette_Id::Outils);
    if (Menus->WindowsEdit->isChecked())
        Palettes.Montre(Palette_Id::Edit);
    if (Menus->WindowScript->isChecked())
        Palettes.Montre(Palette_Id::ScriptTools);
    if (Menus->WindowsLibrary->isChecked())
        Palettes.Montre(Palette_Id::Library);
    // The composed-line palette is made late in start-up: its check mark is read only when it
    // exists.
    if (Palettes[Palette_Id::ComposedLines] && Menus->WindowsComposedLines->isChecked())
        Palettes.Montre(Palette_Id::ComposedLines);
}
