#pragma once

// Drawing windows of module Module1: every drawing window, whatever it holds, is made by
// Ouvre_Fenetre_Dessin and goes the same way.

#include "drawing/render/RulerCanvas.h"
#include "platform/base/Ref.h"

#include <QRect>

#include <optional>

class QMdiArea;
class WDessin;

namespace Module1 {

// The kinds of drawing window.
enum class Genre_Fenetre {
    // A drawing of the user's: numbered "Untitled n" (Nb_Dessins is raised first).
    Dessin,
    // The editor of a texture of the table: a drawing that takes no number of the untitled
    // drawings, named by the texture command.
    Texture,
    // The library palette's hidden store of symbols: never the front drawing, no Window-menu
    // entry, no periodic save, never shown.
    Bibliotheque,
};

// Makes a drawing window and runs its whole opening: constructs it (it copies the application's
// settings records), makes it Dessin_Courant (not a library), makes its controls and raises its
// opening event (first layer, Window-menu entry and periodic save where they apply), prepares
// the empty document as a plan or as a workbook whose layers are pages (Init_Dessin), takes the
// application's dimension style (Init_Data_Cote) and, with `show`, shows it in the frame's
// window area (when the program has one) and redraws it. Openers that fill the window first
// ask for it hidden and show it themselves.
//
// The window goes when the last reference to it goes, after the running event (its frame is
// deleted with it). An error is logged with "Module1:New_Dessin": the half-made window goes,
// Dessin_Courant is the window it was before, and the result is nil. A drawing's number stays
// taken either way.
vk::Ref<WDessin> Ouvre_Fenetre_Dessin(Genre_Fenetre genre, bool show, bool plan);

// The rulers of a window that its opener fills at once, held from the window's set-up until the
// holder ends: the set-up and the reading of a file (which sets their origin) change them one
// after another, and each is drawn once, as it stands at the end.
struct Regles_Tenues {
    std::optional<RulerCanvas::Tenue> top;
    std::optional<RulerCanvas::Tenue> left;
};
// The same as Ouvre_Fenetre_Dessin for a window made hidden, its rulers left held in `held`.
vk::Ref<WDessin> Ouvre_Fenetre_Dessin(Genre_Fenetre genre, bool plan, Regles_Tenues& held);

// Shows a window that its opener filled while hidden, as Ouvre_Fenetre_Dessin shows one. In the
// frame, the window's bounds become those of its frame there (title bar and borders included),
// kept inside the frame's window area, so that its bars and buttons are never out of sight. The
// window shown takes the keyboard.
void Montre_Fenetre_Dessin(WDessin& window);

// From now on, whenever the frame's window area `area` shrinks (the window system framing the
// frame after it was shown, its title bar taken from the area; the frame made smaller), each
// drawing window that lay wholly inside the area and now passes its edges comes back inside it,
// cut down as need be, so that its bar of controls stays in sight.
void KeepDrawingsInside(QMdiArea& area);

// Where drawing windows stand: the frame's window area, in its own coordinates, when the program
// shows its frame; else the main screen's available area. Empty when there is neither.
QRect Zone_Dessins();

// Where drawing windows open when the preferences keep no bounds for them, in screen
// coordinates: what the palettes of a first start leave beside them. Empty: the whole area.
extern QRect Place_Dessins;
// Place_Dessins in the coordinates of Zone_Dessins and inside it; empty when it is empty or the
// program shows no frame.
QRect Place_Libre_Dessins();

// The bounds of a new drawing window: `kept` (the front window's bounds that the preferences
// kept) when it is not empty, else the whole `zone` less one pixel on each side; moved, and cut
// down when larger, to lie inside `zone`.
QRect Cadre_Dans_Zone(const QRect& kept, const QRect& zone);

// Puts away a window that its opener made hidden and that never became a drawing of the user's
// (a file that could not be read, a scratch drawing): it goes without the closing the user asks
// for, so nothing is asked and it is never taken for the last drawing, whose closing quits. Its
// Window-menu entry goes, `previous` (Dessin_Courant before the window was made) is the front
// drawing again if it is still open, and `window` lets go of it; the window goes with the last
// reference.
void Abandonne_Fenetre_Dessin(vk::Ref<WDessin>& window, const vk::Ref<WDessin>& previous);

// A drawing of the user's: Ouvre_Fenetre_Dessin(Genre_Fenetre::Dessin, show, plan).
vk::Ref<WDessin> New_Dessin(bool show, bool plan);
// A hidden drawing of the user's that a file is read into, its rulers held in `held`.
vk::Ref<WDessin> New_Dessin(bool plan, Regles_Tenues& held);

} // namespace Module1
