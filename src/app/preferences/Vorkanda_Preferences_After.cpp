// What start-up does once the preferences file is read (or when there is none to read): the
// font menu, the palettes and which of them show, and the checks of the unit settings.

#include "app/preferences/Vorkanda_Preferences.h"

#include "app/Vorkanda.h"
#include "app/application/Vorkanda_PaletteMaking.h"
#include "app/menus/Module1_FontMenu.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/settings/Data_Prefs.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/base/PaletteShowing.h"
#include "scripting/Command_Line.h"

#include "platform/base/ErrorGuard.h"

#include <QMenu>

#include <algorithm>

namespace {

bool Coche(QAction* item)
{
    return item && item->isChecked();
}

void Affiche_Selon_Menu(Vorkanda& app)
{
    using namespace Module1;
    Vorkanda_MenuBar& m = *app.Menus;
    Montre_Palette(Palette_Edit.get(), Coche(m.WindowsEdit));
    Montre_Palette(Palette_Layers.get(), Coche(m.WindowsLayers));
    Montre_Palette(Palette_Attir.get(), Coche(m.WindowsAttirances));
    Montre_Palette(Palette_MousePosition.get(), Coche(m.WindowsMouseposition));
    Montre_Palette(Palette_Attributs.get(), Coche(m.WindowAttribut));
    Montre_Palette(Palette_Text.get(), Coche(m.WindowsText));
    Montre_Palette(Palette_Outils.get(), Coche(m.WindowsTools));
    if (Coche(m.WindowsCommandLine))
        Module1::Command_Line().Show();
    Montre_Palette(Palette_ScriptTools.get(), Coche(m.WindowScript));
}

// The standard set of palettes, each with its Window-menu check mark.
void Disposition_Standard(Vorkanda& app)
{
    using namespace Module1;
    Vorkanda_MenuBar& m = *app.Menus;
    const std::pair<QAction*, QWidget*> standard[] = { { m.WindowsTools, Palette_Outils.get() },
        { m.WindowsEdit, Palette_Edit.get() }, { m.WindowsAttirances, Palette_Attir.get() },
        { m.WindowsMouseposition, Palette_MousePosition.get() },
        { m.WindowAttribut, Palette_Attributs.get() }, { m.WindowsLayers, Palette_Layers.get() },
        { m.WindowScript, Palette_ScriptTools.get() }, { m.WindowsText, Palette_Text.get() } };
    for (const auto& [item, palette] : standard) {
        if (item)
            item->setChecked(true);
        Montre_Palette(palette, true);
    }
    if (m.WindowsComposedLines)
        m.WindowsComposedLines->setChecked(true);
}

} // namespace

void Apres_Preferences(Vorkanda& app)
{
    using namespace Module1;
    try {
        // With no saved list (no file, a damaged one, or an empty fonts line) the menus offer
        // every installed font: an empty font menu would leave nothing to choose from.
        if (Liste_Fonts_Menu.empty())
            for (const QString& font : Liste_Fonts)
                Liste_Fonts_Menu.Append(font);
        Ajoute_Menu_Polices();
        Cree_Palettes(app);
        if (Preferences::Fichier_A_Lire().isValid() && !Is_Option_Key())
            Affiche_Selon_Menu(app);
        else
            Disposition_Standard(app);

        Vorkanda_MenuBar& m = *app.Menus;
        if (Coche(m.WindowsAttirances) && Gbl_Data_Prefs->fl_auto_retractable) {
            Montre_Palette(Palette_Attir.get(), false);
            // The strip is made with every letter shown: it shows the modes that are on.
            if (Palette_LittleAttir)
                Palette_LittleAttir->Update();
            Montre_Palette(Palette_LittleAttir.get(), true);
        }
        // Self-collapsing palettes start with the compact layers window in place of the full one.
        if (Coche(m.WindowsLayers) && Gbl_Data_Prefs->fl_auto_retractable && Palette_Layers) {
            Palette_Layers->Fl_Ferme = true;
            Palette_Layers->MinimizeDLayers();
        }
        Cree_Library();
        Montre_Palette(Palette_Library.get(), Coche(m.WindowsLibrary));
        Corrige_Reglages_Lus();
    }
    VK_CATCH("App1:Lit_Preferences")
}

void Corrige_Reglages_Lus()
{
    using namespace Module1;
    try {
        Data_Prefs& p = *Gbl_Data_Prefs;
        if (p.echelle <= 0)
            p.echelle = 1.0;
        if (!Data_Prefs::Unite_Connue(p.unite)) {
            p.pas_Grille = 2.8346457;
            p.unite = 1.0;
            p.unite_Angle = 2.0;
            p.nb_virgule = 4;
            p.frac_Denominator = 64;
            p.fl_Affiche_Unite = false;
            ScrollBar_Speed = 40;
        }
        // An angle unit the program does not know, a number past every range included, reads as
        // degrees, as a drawing file's does.
        if (!Data_Prefs::IsKnownAngleUnit(p.unite_Angle))
            p.unite_Angle = 2.0;
    }
    VK_CATCH("App1:Lit_Preferences")
}
