// The Window-menu commands that show and hide the palettes and the command line. The check
// mark of each item is the program's record of whether its window is shown.

#include "app/Vorkanda.h"

#include "app/application/Vorkanda_PaletteMaking.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_PaletteColumns.h"
#include "common/Module1_Windows.h"
#include "drawing/WDessin.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/base/Small_Palette_Events.h"
#include "platform/ui/KeyboardState.h"
#include "scripting/Command_Line.h"

#include <QAction>
#include <QMainWindow>
#include <QWidget>

namespace {

enum class Touche { Option, AltSeule };

struct Bascule {
    QWidget* palette; // nil: not made
    int gauche = 50; // place taken when the key is held while the window is shown
    int haut = 50;
    Touche touche = Touche::Option;
    // The place is that of the window's inside, not of its frame (snap and mouse-position).
    bool contenu = false;
    // The compact twin hidden before the window (snap and layers windows), when it is made.
    QWidget* jumelle = nullptr;
};

bool Touche_Tenue(Touche touche)
{
    return touche == Touche::AltSeule ? vk::KeyboardState::AsyncAltKey() : Module1::Is_Option_Key();
}

// A palette shown where it would lie over the front drawing's bars below its canvas (the zoom, the
// buttons, the scroll bar) moves to the nearest place off them that is off the places of the other
// palettes too, shown or left to the Window menu (which the place it was given kept clear), inside
// the screen: over the canvas it hides part of the drawing, over the bars it hides the buttons.
void KeepOffDrawingBars(QWidget& palette)
{
    const WDessin* drawing = Module1::Dessin_Courant.get();
    if (drawing == nullptr || drawing->Canvas1 == nullptr || !drawing->isVisible())
        return;
    const QRect canvas(drawing->Canvas1->mapToGlobal(QPoint(0, 0)), drawing->Canvas1->size());
    const QRect whole(drawing->mapToGlobal(QPoint(0, 0)), drawing->size());
    const QRect bars(QPoint(whole.left(), canvas.bottom() + 1), whole.bottomRight());
    const QRect frame = Module1::Cadre_Fenetre(palette);
    if (bars.isEmpty() || !frame.intersects(bars))
        return;
    QList<QRect> taken { bars };
    for (const QWidget* other : Module1::Palettes_En_Ordre()) {
        if (other != nullptr && other != &palette)
            taken.append(Module1::Cadre_Fenetre(*other));
    }
    QRect zone = Module1::Zone_Ecran(frame, Module1::Zones_Ecrans());
    if (App().MDI_Frame)
        zone = zone.intersected(Module1::Sous_Barre_Menus(App().MDI_Frame));
    if (const std::optional<QPoint> free = Module1::Place_Libre(zone, frame.size(), taken, frame.topLeft()))
        palette.move(palette.pos() + (*free - frame.topLeft()));
}

// Hides a shown window (its twin first) or shows a hidden one, moved when the key is held.
// `avantShow` and `apresShow` run around Show (the layers window's refresh and expansion).
// A palette that start-up failed to make (its failure was reported then) has no window: its
// check mark stays off.
void Bascule_Palette(QAction& item, const Bascule& b, const std::function<void()>& avantShow = {},
    const std::function<void()>& apresShow = {})
{
    if (!b.palette) {
        item.setChecked(false);
        return;
    }
    QWidget& fenetre = *b.palette;
    if (item.isChecked()) {
        if (b.jumelle)
            b.jumelle->hide();
        fenetre.hide();
        item.setChecked(false);
        return;
    }
    if (Touche_Tenue(b.touche)) {
        if (b.contenu)
            Petites_Palettes::Place_Contenu(fenetre, QPoint(b.gauche, b.haut));
        else
            fenetre.move(b.gauche, b.haut);
    }
    if (avantShow)
        avantShow();
    KeepOffDrawingBars(fenetre);
    fenetre.show();
    if (apresShow)
        apresShow();
    item.setChecked(true);
}

} // namespace

using namespace Module1;

bool Vorkanda::_WindowsTools_Action()
{
    Bascule_Palette(*Menus->WindowsTools, { Palette_Outils.get() });
    return true;
}

bool Vorkanda::_WindowAttribut_Action()
{
    Bascule_Palette(*Menus->WindowAttribut, { Palette_Attributs.get() });
    return true;
}

bool Vorkanda::_WindowsEdit_Action()
{
    Bascule_Palette(*Menus->WindowsEdit, { Palette_Edit.get() }, {}, [] {
        if (Dessin_Courant)
            Selection::ShowInEditPalette(*Dessin_Courant);
    });
    return true;
}

bool Vorkanda::_WindowsAttirances_Action()
{
    Bascule b { Palette_Attir.get() };
    b.jumelle = Palette_LittleAttir.get();
    b.contenu = true;
    Bascule_Palette(*Menus->WindowsAttirances, b);
    return true;
}

bool Vorkanda::_WindowsMouseposition_Action()
{
    Bascule b { Palette_MousePosition.get() };
    b.contenu = true;
    Bascule_Palette(*Menus->WindowsMouseposition, b);
    return true;
}

bool Vorkanda::_WindowsLayers_Action()
{
    // While the compact window stands in for the full one, the choice brings the full window up
    // in its place: the user asked to see the layers, and a hide would take two choices to get
    // there.
    if (Menus->WindowsLayers->isChecked() && Palette_Layers && Palette_LittleLayers
        && Palette_LittleLayers->isVisible() && !Palette_Layers->isVisible()) {
        Palette_Layers->Update();
        Palette_LittleLayers->Deplie();
        return true;
    }
    Bascule b { Palette_Layers.get() };
    b.touche = Touche::AltSeule;
    b.contenu = true;
    b.jumelle = Palette_LittleLayers.get();
    // Shown from the menu, the full window stays until the pointer has come over it and left
    // it: a leave recorded before (at start-up, where it collapses) must not fold it at the
    // collapse timer's next tick.
    Bascule_Palette(
        *Menus->WindowsLayers, b, [] { Palette_Layers->Update(); },
        [] {
            Palette_Layers->Fl_minimize = false;
            Palette_Layers->Fl_Ferme = false;
        });
    return true;
}

bool Vorkanda::_WindowScript_Action()
{
    Bascule_Palette(*Menus->WindowScript, { Palette_ScriptTools.get() });
    return true;
}

bool Vorkanda::_WindowsText_Action()
{
    Bascule_Palette(*Menus->WindowsText, { Palette_Text.get() });
    return true;
}

bool Vorkanda::_WindowsComposedLines_Action()
{
    Bascule_Palette(*Menus->WindowsComposedLines, { Palette_ComposedLines.get(), 300, 300 });
    return true;
}

bool Vorkanda::_WindowsLibrary_Action()
{
    Bascule_Palette(*Menus->WindowsLibrary, { Palette_Library.get() });
    return true;
}

// The command line: the mark is flipped first and then followed.
bool Vorkanda::_WindowsCommandLine_Action()
{
    QAction& item = *Menus->WindowsCommandLine;
    item.setChecked(!item.isChecked());
    if (item.isChecked())
        Module1::Command_Line().Show();
    else if (::Command_Line::Existe())
        ::Command_Line::Instance().Hide();
    return true;
}
