#pragma once

// The mouse cursor of the drawing windows.
//
// The drawing window asks for a cursor kind (a whole number) for its tool and for what lies
// under the pointer, on every mouse move. Display_Cursor shows the kind's cursor over the whole
// application, in the light or the dark variant after Fl_DarkMode, and remembers the kind in
// Curseur_Affiche so that asking again for the kind on screen costs one comparison: no picture,
// no cursor object, not even the appearance is looked at. Code that shows a cursor of its own
// (the standard pointer when the pointer leaves the canvas, the wait cursor of long commands)
// sets Curseur_Affiche to -1, so that the next request is applied even for the same kind.
//
// Kinds:
// - 256 to 263, 265, 270, 400 to 406, 410 to 419, 500, 4001 to 4003: the program's own cursor
//   pictures (CursorPictures.h), each with its hot spot;
// - 260 pointing hand, 264 magnifier, 268 open hand, 269 closed hand: the same in both
//   appearances;
// - any other kind (0, 100, 1260 ...) leaves the cursor on screen as it is and is remembered.
//
// A picture that cannot be read is reported to the error logger under "Module1:Display_Cursor";
// Curseur_Affiche then keeps its previous kind, so the next request for the kind tries again.

#include <QCursor>

#include <cstdint>
#include <optional>

namespace Module1 {

// The tool cursors, by what the current tool draws or edits.
inline constexpr int64_t Curseur_Trace = 256; // a shape drawn from a corner or an end
inline constexpr int64_t Curseur_Fleche = 257; // the arrow: picking objects
inline constexpr int64_t Curseur_Coupe_Prolonge = 258; // cut and extend, chamfer, fillet
inline constexpr int64_t Curseur_Paralleles = 259;
inline constexpr int64_t Curseur_Doigt = 260; // the pointing hand: an object to act on is under it
inline constexpr int64_t Curseur_Centre = 261; // a shape drawn from its centre
inline constexpr int64_t Curseur_Diametre = 262; // the circle by its diameter
inline constexpr int64_t Curseur_Trois_Points = 263; // the circle and the arc through three points

void Display_Cursor(int64_t kind);

// Replaces the application-wide cursor, shown over every window of the program whatever the
// widget under the pointer asks for.
// The application's cursor is Qt's override cursor, of which the program keeps exactly one: this
// replaces it, or sets it when there is none.
void Set_App_MouseCursor(const QCursor& cursor);

// The wait cursor over the whole program while a long command works, for the life of the guard:
//
//     const Module1::WaitCursor waiting;
//
// Made, it shows the wait cursor and remembers the cursor it replaced. Gone, however the scope
// ends (its end, a return, an exception), it puts that cursor back and has the next cursor
// request applied even for the same kind (Curseur_Affiche = -1), whatever the command showed
// meanwhile (a message's arrow), unless the command ended by showing the tool's cursor through
// Display_Cursor: that one stays. Guards nest: an inner one puts the wait cursor back.
// With `shown` false (a command run by a script, not the user) it does nothing.
class WaitCursor {
public:
    explicit WaitCursor(bool shown = true);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool mShown;
    std::optional<QCursor> mBefore; // none: the program showed no cursor of its own
};

} // namespace Module1
