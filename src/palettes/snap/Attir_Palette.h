#pragma once

// The snap palette: a small floating window of six toggle buttons, one for each snapping mode
// (grid, vertices, centres over intersections, perpendiculars, tangents), that switch the six
// snap flags of Module1 (Fl_Attir_*). The snapping code reads those flags directly and nobody is
// told of a change; they are global, not per drawing.
//
// A click on a toggle flips its flag and repaints the toggle; it does nothing else (the front
// drawing's pending perpendicular or tangent stays, the compact palette is not brought up to
// date). A letter key (KeyPressed) flips a flag too, and then also drops the front drawing's
// pending perpendicular or tangent when that mode goes off, and updates the compact palette.
//
// Like the other palettes it is translucent while the mouse is outside it, collapses into the
// compact snap palette (Little_Attir_Palette) at the same place when the mouse leaves it and
// palettes retract by themselves, only hides when closed, and keeps its frame's place in
// Left_Attir_Palette and Top_Attir_Palette, shared with the compact palette.

#include "common/Palettes_Fenetre.h"
#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

namespace vk {
class Canvas;
class Graphics;
} // namespace vk

class Attir_Palette : public Palette_Window {
public:
    // Inside size of the window.
    static constexpr int Largeur = 84;
    static constexpr int Hauteur = 48;

    // The six toggles, in the order in which they are made.
    enum Bascule { Extr, Centre, Inters, Perp, Tang, Grill, Nb_Bascules };

    // Builds the window invisible, at its stored place, translucent. Whoever makes it shows it.
    Attir_Palette();
    ~Attir_Palette() override;

    // The toggle canvases by name.
    vk::Canvas& CExtr() const { return *mBascules[Extr]; }
    vk::Canvas& CCentre() const { return *mBascules[Centre]; }
    vk::Canvas& CInters() const { return *mBascules[Inters]; }
    vk::Canvas& CPerp() const { return *mBascules[Perp]; }
    vk::Canvas& CTang() const { return *mBascules[Tang]; }
    vk::Canvas& CGrill() const { return *mBascules[Grill]; }
    vk::Canvas& Toggle(Bascule b) const { return *mBascules.at(b); }
    // The snap flag that a toggle switches.
    static bool& Flag(Bascule b);

    // The keyboard entry of the snap modes: "g", "c", "e", "i", "p" or "t" (either case, the
    // whole key text) flips one flag and repaints its toggle; "p" and "t" turning their mode off
    // drop the front drawing's pending perpendicular or tangent. Whatever the key, the compact
    // palette then shows the flags.
    void KeyPressed(const QString& key);

    // A click on a toggle: flips its flag and asks for a repaint. False: no drag follows.
    bool Toggle_MouseDown(Bascule b);
    // Paints a toggle as a button, pressed while its flag is on, with its letter and pictogram.
    void Toggle_Paint(Bascule b, vk::Graphics& g);

    // ---- Window events.
    void Event_Activated() override;
    bool Event_CancelClosing(bool appQuitting) override;
    void Event_Deactivated() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    void Event_Moved() override;
    void Event_Opening();

private:
    void Layout();
    void CreateControls();

    std::array<vk::Canvas*, Nb_Bascules> mBascules {};
};

// The frame place of a snap palette (full or compact) is the one both open at: stored on every
// deactivation, and on every move once start-up has placed the palettes.
namespace Palettes_Attir {
void Retient_Place(const QWidget& palette);
void Retient_Place_Si_Demarre(const QWidget& palette);
// (Montre_Drapeaux: common/Palettes_Fenetre.h.)
} // namespace Palettes_Attir

namespace Module1 {
// The one snap palette; the preferences reader makes it at start-up.
inline vk::Ref<Attir_Palette> Palette_Attir;
// (Touche_Palette_Attir: common/Palettes_Fenetre.h.)
} // namespace Module1
