// The palettes come back when the program becomes active again: each one whose Window-menu
// item carries a check mark is shown, in its compact or full form as the user left it.

#include "app/Vorkanda.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "platform/base/Exceptions.h"

namespace {

// A palette made at start-up; one missing here is an error of the activation.
QWidget* Palette(const Palettes_Fenetres& palettes, Palette_Id id)
{
    QWidget* window = palettes[id];
    if (window == nullptr)
        throw vk::NilObjectException(QStringLiteral("A palette window does not exist"));
    return window;
}

} // namespace

void Vorkanda::Affiche_Palettes()
{
    if (Menus->WindowsText->isChecked())
        Palette(Palettes, Palette_Id::Text)->show();
    if (Menus->WindowsLayers->isChecked()) {
        if (Palettes.Layers_Fl_minimize)
            Palette(Palettes, Palette_Id::LittleLayers)->show();
        else
            Palette(Palettes, Palette_Id::Layers)->show();
    }
    if (Menus->WindowsAttirances->isChecked()) {
        // Self-collapsing palettes bring the snap palette back in its compact form.
        if (Module1::Gbl_Data_Prefs->fl_auto_retractable) {
            Palette(Palettes, Palette_Id::Attir)->hide();
            Palette(Palettes, Palette_Id::LittleAttir)->show();
        } else {
            Palette(Palettes, Palette_Id::LittleAttir)->hide();
            Palette(Palettes, Palette_Id::Attir)->show();
        }
    }
    if (Menus->WindowsMouseposition->isChecked())
        Palette(Palettes, Palette_Id::MousePosition)->show();
    if (Menus->WindowAttribut->isChecked())
        Palette(Palettes, Palette_Id::Attributs)->show();
    if (Menus->WindowsTools->isChecked())
        Palette(Palettes, Palette_Id::Outils)->show();
    if (Menus->WindowsEdit->isChecked())
        Palette(Palettes, Palette_Id::Edit)->show();
    if (Menus->WindowScript->isChecked())
        Palette(Palettes, Palette_Id::ScriptTools)->show();
    if (Menus->WindowsLibrary->isChecked())
        Palette(Palettes, Palette_Id::Library)->show();
    // The composed-line palette is made late in start-up; without it the item is skipped.
    if (QWidget* composedLines = Palettes[Palette_Id::ComposedLines]) {
        if (Menus->WindowsComposedLines->isChecked())
            composedLines->show();
    }
}
