#pragma once

// Window placement and translucency, module Module1: where the tool-option dialogs open, whether
// a palette left where the user last put it can still be reached, and the translucency of the
// palettes.
//
// Screen coordinates are pixels of the desktop, origin at the top-left corner of the main
// screen, y downwards; a window's left, top, width and height are those of its outer frame.
// The routines that read the screens have a form that takes the screens' geometry as an
// argument, which the others call with the screens of the running session.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

class QMainWindow;
class QWidget;

namespace Module1 {

// ---- The screens of the session

// Full size of the main screen (an empty size when the session has no screen).
QSize Taille_Ecran_Principal();
// The same in the screen's own pixels, which a change of the desktop's scale leaves as they are.
QSize MainScreenPixels();
// Available area of every screen (less task bars and docks), the main screen first.
QList<QRect> Zones_Ecrans();

// ---- Places kept from one start to the next

// Places the preferences keep are in the screens' own pixels: a palette comes back where it stood
// on the screen whatever scale the desktop gives the program the next time (a scale factor, a
// screen of another resolution), where the program's places, in device-independent pixels, would
// crowd into one corner of the screen or run off it. A screen pixel of a place of the program's:
QPoint Pixels_Ecran(int64_t left, int64_t top);
// and back, on the screen whose pixels hold it (the main screen where none does).
QPoint Depuis_Pixels_Ecran(int64_t left, int64_t top);
// A size or a place inside the frame (a drawing window's bounds), in the main screen's pixels,
// and back.
int64_t Longueur_Pixels(int64_t length);
int64_t Longueur_Depuis_Pixels(int64_t pixels);

// ---- Placement

// Opens the dialog `w` beside the tools palette: 8 pixels to the palette's right when the
// palette stands in the left half of the main screen, else 8 pixels to its left; tops aligned
// unless the dialog would then pass the screen's bottom, where its bottom is put instead. It is
// then moved in as little as it takes to lie inside a screen's available area and below the
// frame's menu bar (Sous_Barre_Menus). Raises NilObjectException when there is no tools palette.
void Move_Dialog_OnScreen(QWidget& w);
// The same beside the palette frame `palette`, on a main screen of size `ecran`.
void Move_Dialog_OnScreen(QWidget& w, const QRect& palette, const QSize& ecran);

// Whether a window frame can still be reached on one of the screens: at least 10 pixels of it
// inside a screen's available area in each direction, and its top (its title bar) no more than
// 15 pixels above that area.
bool Is_On_Screen(int64_t left, int64_t top, int64_t width, int64_t height);
// The same against the given available areas.
bool Is_On_Screen(int64_t left, int64_t top, int64_t width, int64_t height, const QList<QRect>& zones);

// ---- Keeping windows inside the screens

// The part of the desktop below the title and menu bars of the frame `cadre`, where a window the
// program places covers no menu; an empty rectangle without a frame.
QRect Sous_Barre_Menus(const QMainWindow* cadre);

// The frame `cadre` moved as little as it takes to lie inside `zone`. A frame wider or taller
// than the zone keeps its left or top edge, where its title bar is, on the zone's edge.
QRect Dans_Zone(const QRect& cadre, const QRect& zone);
// The available area of the screen that holds the largest part of the frame `cadre`, from
// `zones` (the main screen first); the main screen's when it lies on none. An empty rectangle
// when there is no screen.
QRect Zone_Ecran(const QRect& cadre, const QList<QRect>& zones);

// The frame that the window system puts around the window `w`. Until the window has been shown
// the window system has not told its frame yet: a title bar as tall as the style draws one and
// borders of one pixel are assumed then.
QMargins Marges_Cadre(const QWidget& w);
// The window's outer frame on the desktop (its frame's top-left corner is its position).
QRect Cadre_Fenetre(const QWidget& w);

// Moves the window's frame to `place`, then inside the available area of the screen that holds
// most of it, and, when `limite` is not empty, inside that part of the area. A window that
// grows later (a folded palette) is kept inside for its inside size `taille` when one is given.
void Place_Sur_Ecran(
    QWidget& w, const QPoint& place, const QRect& limite = QRect(), const QSize& taille = QSize());

// Keeps a window that comes on screen wholly inside a screen's available area: moved in as
// little as it takes from the place it was given. Maximised and full-screen windows, menus,
// tool tips and the splash are left where the window system puts them.
void Garde_Dans_Ecran(QWidget& w);

// Keeps a window that comes on screen above the window that opens it, as the window system keeps
// a window above the one it is transient for: a modal window above the modal window under it, any
// other above the frame `cadre`, so that a click in a drawing never hides it behind the frame.
// The frame itself, windows that have a parent (Qt keeps them above it), menus and tool tips are
// left as they are.
void Garde_Au_Dessus(QWidget& w, QWidget& cadre);

// ---- Titles

// ---- Translucency

// Shows the whole window `w` with the opacity `alpha`: 1 opaque, 0 invisible (the window stays
// open). The opacity goes to the window system in 256 steps, alpha × 255 truncated; a value
// outside 0 … 1 is taken as the nearer end, a non-number as opaque. The window's other
// properties are left as they are.
void SetTransparency(QWidget& w, float alpha);

} // namespace Module1
