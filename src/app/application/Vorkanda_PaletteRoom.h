#pragma once

// A palette on screen that one of its texts has grown (the pointer's position reaching more
// digits, a longer font name) keeps off what it did not cover before: the other palettes and the
// drawing windows, as the columns of a first start placed them beside one another.

#include <vector>

class QRect;
class QWidget;

namespace Module1 {

// Places `palette`, grown from the outer frame `before`, inside its screen's free area and off
// the palettes and drawing windows that `before` did not overlap: it stays where it is when it
// can, else its far edges stay where they were (it grows to the left or upward instead). Where
// no such place keeps it off the drawing windows, those give it the room, narrowed from the side
// it stands on, and so does the room kept for new drawing windows.
void Garde_Place_Agrandie(QWidget& palette, const QRect& before);

// The room that palettes standing at `palettes` (their outer frames) leave to the drawing windows
// in the free area `free`: each palette over it narrows it from the side the palette stands on.
// Empty when what is left is narrower than half the free area, as a first start keeps the drawing
// at least that wide: the palettes then stand over the drawings wherever they open.
QRect RoomLeftBy(const QRect& free, const std::vector<QRect>& palettes);

// Hands every palette's growth to Garde_Place_Agrandie.
void Surveille_Palettes_Agrandies();

} // namespace Module1
