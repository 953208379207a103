// The Window-menu commands that show and hide the palettes and the command line. The check
// mark of each item is the program's record of whether its window is shown.

#include "app/Vorkanda.h"

#include "common/Module1_NotAvailable.h"
#include "common/Module1_OptionKey.h"
#include "dialogs/pending/Windows_Pending_CommandLine.h"
#include "platform/ui/KeyboardState.h"

#include <QAction>
#include <QWidget>

namespace {

enum class Touche { Option, AltSeule };

struct Bascule {
    Palette_Id palette;
    int gauche = 50; // place taken when the key is held while the window is shown
    int haut = 50;
    Touche touche = Touche::Option;
    // The compact twin hidden before the window (snap and layers windows).
    bool avecJumelle = false;
    Palette_Id jumelle = Palette_Id::LittleAttir;
};

bool Touche_Tenue(Touche touche)
{
    return touche == Touche::AltSeule ? vk::KeyboardState::AsyncAltKey() : Module1::Is_Option_Key();
}

// PENDING (snap, mouse-position, layers, script, library and composed-line palettes): a palette
// not built yet has no window; its item says so and its check mark stays off.
QWidget& Fenetre(const Palettes_Fenetres& palettes, Palette_Id id, const QAction& item)
{
    QWidget* fenetre = palettes[id];
    if (!fenetre)
        Module1::Non_Disponible(item.text());
    return *fenetre;
}

// Hides a shown window (its twin first) or shows a hidden one, moved when the key is held.
// `avantShow` and `apresShow` run around Show (the layers window's refresh and expansion).
void Bascule_Palette(Vorkanda& app, QAction& item, const Bascule& b,
    const std::function<void()>& avantShow = {}, const std::function<void()>& apresShow = {})
{
    QWidget& fenetre = Fenetre(app.Palettes, b.palette, item);
    if (item.isChecked()) {
        if (b.avecJumelle) {
            if (QWidget* jumelle = app.Palettes[b.jumelle])
                jumelle->hide();
        }
        fenetre.hide();
        item.setChecked(false);
        return;
    }
    if (Touche_Tenue(b.touche))
        fenetre.move(b.gauche, b.haut);
    if (avantShow)
        avantShow();
    fenetre.show();
    if (apresShow)
        apresShow();
    item.setChecked(true);
}

} // namespace

bool Vorkanda::_WindowsTools_Action()
{
    Bascule_Palette(*this, *Menus->WindowsTools, { Palette_Id::Outils });
    return true;
}

bool Vorkanda::_WindowAttribut_Action()
{
    Bascule_Palette(*this, *Menus->WindowAttribut, { Palette_Id::Attributs });
    return true;
}

bool Vorkanda::_WindowsEdit_Action()
{
    Bascule_Palette(*this, *Menus->WindowsEdit, { Palette_Id::Edit });
    return true;
}

bool Vorkanda::_WindowsAttirances_Action()
{
    Bascule b { Palette_Id::Attir };
    b.avecJumelle = true;
    b.jumelle = Palette_Id::LittleAttir;
    Bascule_Palette(*this, *Menus->WindowsAttirances, b);
    return true;
}

bool Vorkanda::_WindowsMouseposition_Action()
{
    Bascule_Palette(*this, *Menus->WindowsMouseposition, { Palette_Id::MousePosition });
    return true;
}

bool Vorkanda::_WindowsLayers_Action()
{
    Bascule b { Palette_Id::Layers };
    b.touche = Touche::AltSeule;
    b.avecJumelle = true;
    b.jumelle = Palette_Id::LittleLayers;
    Bascule_Palette(
        *this, *Menus->WindowsLayers, b,
        [this] {
            if (DialogLayers_Update)
                DialogLayers_Update();
        },
        [this] { Palettes.Layers_Fl_minimize = false; });
    return true;
}

bool Vorkanda::_WindowScript_Action()
{
    Bascule_Palette(*this, *Menus->WindowScript, { Palette_Id::ScriptTools });
    return true;
}

bool Vorkanda::_WindowsText_Action()
{
    Bascule_Palette(*this, *Menus->WindowsText, { Palette_Id::Text });
    return true;
}

bool Vorkanda::_WindowsComposedLines_Action()
{
    Bascule_Palette(*this, *Menus->WindowsComposedLines, { Palette_Id::ComposedLines, 300, 300 });
    return true;
}

bool Vorkanda::_WindowsLibrary_Action()
{
    Bascule_Palette(*this, *Menus->WindowsLibrary, { Palette_Id::Library });
    return true;
}

// The command line: the mark is flipped first and then followed; the window never moves.
bool Vorkanda::_WindowsCommandLine_Action()
{
    Command_Line_Fenetre::Disponible();
    QAction& item = *Menus->WindowsCommandLine;
    item.setChecked(!item.isChecked());
    if (item.isChecked())
        Command_Line_Fenetre::Instance().Show();
    else
        Command_Line_Fenetre::Instance().Hide();
    return true;
}
