// The preferences command: the preferences window on copies of the front drawing's settings,
// then the effects the window leaves to the command (isometric constraint angles, refresh of the
// front drawing, translucency and help tags of the shown palettes).

#include "app/Vorkanda.h"

#include "common/Module1_ConstraintAngles.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "drawing/WDessin.h"
#include "palettes/Palettes_Toutes.h"
#include "platform/base/Exceptions.h"
#include "scripting/Command_Line.h"

#include <QAction>
#include <QWidget>

using namespace Module1;

namespace {

// How a palette's window is refreshed when the help-tags setting changed.
enum class Rafraichit { Rien, Toujours, SiVisible };

void Rafraichit_Palette(QAction& item, QWidget& fenetre, Rafraichit comment)
{
    if (comment == Rafraichit::Rien)
        return;
    if (fenetre.isVisible()) {
        fenetre.hide();
        fenetre.show();
    } else if (comment == Rafraichit::Toujours) {
        // A collapsed layers or snap window is hidden while its item is checked.
        fenetre.show();
        fenetre.hide();
    } else {
        return;
    }
    item.setChecked(true);
}

} // namespace

void Vorkanda::Selectionne_Outil_Fleche()
{
    Palette_Outils->DoSelectTools(Tools_Palette::Outil_Fleche);
}

bool Vorkanda::_EditPref_Action()
{
    Gbl_Minimize_Delay = 0;
    Selectionne_Outil_Fleche();
    if (Dessin_Courant)
        Dessin_Courant->Deselect_All(true);
    const bool helpTagsAvant = Fl_HelpTags;
    Gbl_Minimize_Delay = 1000;
    const bool isometriqueAvant = Gbl_Data_Prefs->fl_Grid_Isometric;

    DialogPrefNew& fenetre = DialogPrefNew::Instance();
    fenetre.ShowModal();
    if (fenetre.IsOK) {
        if (Gbl_Data_Prefs->fl_Grid_Isometric != isometriqueAvant)
            SwitchIsometricAngles(Gbl_Data_Prefs->fl_Grid_Isometric);
        if (Dessin_Courant) {
            Dessin_Courant->UpdatePrefGeneral();
            Dessin_Courant->UpDate_Ruler();
        }
    }
    fenetre.Close();

    struct Palette {
        QAction* item;
        QWidget* fenetre;
        Rafraichit rafraichit;
    };
    const Vorkanda_MenuBar& m = *Menus;
    QWidget* ligneCommande = ::Command_Line::Existe() ? &::Command_Line::Instance() : nullptr;
    const Palette palettes[] = {
        { m.WindowsEdit, Module1::Palette_Edit.get(), Rafraichit::Rien },
        { m.WindowsLayers, Module1::Palette_Layers.get(), Rafraichit::Toujours },
        { m.WindowsAttirances, Module1::Palette_Attir.get(), Rafraichit::Toujours },
        { m.WindowsMouseposition, Module1::Palette_MousePosition.get(), Rafraichit::Rien },
        { m.WindowAttribut, Module1::Palette_Attributs.get(), Rafraichit::SiVisible },
        { m.WindowsText, Module1::Palette_Text.get(), Rafraichit::SiVisible },
        { m.WindowsTools, Module1::Palette_Outils.get(), Rafraichit::SiVisible },
        { m.WindowsCommandLine, ligneCommande, Rafraichit::SiVisible },
        { m.WindowsLibrary, Module1::Palette_Library.get(), Rafraichit::SiVisible },
    };
    for (const Palette& p : palettes) {
        if (!p.item->isChecked() || !p.fenetre)
            continue;
        SetTransparency(*p.fenetre, static_cast<float>(Gbl_Transparency));
        if (Fl_HelpTags != helpTagsAvant)
            Rafraichit_Palette(*p.item, *p.fenetre, p.rafraichit);
    }
    return true;
}
