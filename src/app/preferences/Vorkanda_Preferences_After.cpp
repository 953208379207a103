// What start-up does once the preferences file is read (or when there is none to read): the
// font menu, the palettes and which of them show, and the checks of the unit settings.

#include "app/preferences/Vorkanda_Preferences.h"

#include "app/settings/Data_Prefs.h"
#include "app/menus/Module1_FontMenu.h"
#include "app/Vorkanda.h"
#include "app/application/Vorkanda_PaletteMaking.h"
#include "app/pending/Vorkanda_Pending_CommandLine.h"
#include "app/pending/Vorkanda_Pending_LayersWindow.h"
#include "app/pending/Vorkanda_Pending_SymbolLibrary.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"

#include "platform/base/ErrorGuard.h"

#include <QMenu>

#include <algorithm>

namespace {

void Montre(Vorkanda& app, Palette_Id id, bool visible)
{
    if (QWidget* window = app.Palettes[id])
        Module1::Montre_Palette(*window, visible);
}

bool Coche(QAction* item)
{
    return item && item->isChecked();
}

void Affiche_Selon_Menu(Vorkanda& app)
{
    Vorkanda_MenuBar& m = *app.Menus;
    Montre(app, Palette_Id::Edit, Coche(m.WindowsEdit));
    Montre(app, Palette_Id::Layers, Coche(m.WindowsLayers));
    Montre(app, Palette_Id::Attir, Coche(m.WindowsAttirances));
    Montre(app, Palette_Id::MousePosition, Coche(m.WindowsMouseposition));
    Montre(app, Palette_Id::Attributs, Coche(m.WindowAttribut));
    Montre(app, Palette_Id::Text, Coche(m.WindowsText));
    Montre(app, Palette_Id::Outils, Coche(m.WindowsTools));
    if (Coche(m.WindowsCommandLine))
        Module1::Montre_Command_Line();
    Montre(app, Palette_Id::ScriptTools, Coche(m.WindowScript));
}

// The standard set of palettes, each with its Window-menu check mark.
void Disposition_Standard(Vorkanda& app)
{
    Vorkanda_MenuBar& m = *app.Menus;
    const std::pair<QAction*, Palette_Id> standard[] = { { m.WindowsTools, Palette_Id::Outils },
        { m.WindowsEdit, Palette_Id::Edit }, { m.WindowsAttirances, Palette_Id::Attir },
        { m.WindowsMouseposition, Palette_Id::MousePosition }, { m.WindowAttribut, Palette_Id::Attributs },
        { m.WindowsLayers, Palette_Id::Layers }, { m.WindowScript, Palette_Id::ScriptTools },
        { m.WindowsText, Palette_Id::Text } };
    for (const auto& [item, id] : standard) {
        if (item)
            item->setChecked(true);
        Montre(app, id, true);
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
            Montre(app, Palette_Id::Attir, false);
            Montre(app, Palette_Id::LittleAttir, true);
        }
        if (Coche(m.WindowsLayers) && Gbl_Data_Prefs->fl_auto_retractable)
            Minimise_Layers(app);
        Cree_Library(app);
        Montre(app, Palette_Id::Library, Coche(m.WindowsLibrary));

        Data_Prefs& p = *Gbl_Data_Prefs;
        if (p.echelle <= 0)
            p.echelle = 1.0;
        const double units[] = { 0.001, 1, 100, 1000, -1, -2, -3, -4, -5 };
        if (std::find(std::begin(units), std::end(units), p.unite) == std::end(units)) {
            p.pas_Grille = 2.8346457;
            p.unite = 1.0;
            p.unite_Angle = 2.0;
            p.nb_virgule = 4;
            p.frac_Denominator = 64;
            p.fl_Affiche_Unite = false;
            ScrollBar_Speed = 40;
        }
    }
    VK_CATCH("App1:Lit_Preferences")
}
