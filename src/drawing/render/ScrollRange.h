#pragma once

// The scroll range of a drawing window in one direction, shared by the zoom and the range
// update.

#include <cstdint>

class QScrollBar;

namespace Defilement {

// Scroll-bar values are whole drawing units; a value beyond what the bar can hold is kept at its
// limit.
int Valeur_Barre(int64_t units);

// The largest scroll value, in drawing units: the far end of the drawing (its size or the
// objects' extent, whichever is larger, moved by the print offset) then lies at the far edge of
// the canvas, whose span is `canvasSpan` points at the zoom `zoom`. Never below 0.
int64_t Maximum(double size, double extent, int64_t printOffset, double canvasSpan, double zoom);

// Gives the bar a new maximum; the place the view stands at stays reachable: a maximum below the
// bar's value is raised to it, so that the view is never moved by a change of range (a resize,
// objects not measured yet).
void Donne_Maximum(QScrollBar& bar, int64_t maximum);

// Scrolls the bar to `value`, its range widened when the value lies beyond it (a scroll place
// kept in a file, beyond what the window has measured so far).
void Va_A(QScrollBar& bar, int64_t value);

} // namespace Defilement
