#pragma once

// A palette on screen that one of its texts has grown (the pointer's position reaching more
// digits, a longer font name) keeps off what it did not cover before: the other palettes and the
// drawing windows, as the columns of a first start placed them beside one another.

class QRect;
class QWidget;

namespace Module1 {

// Places `palette`, grown from the outer frame `before`, inside its screen's free area and off
// the palettes and drawing windows that `before` did not overlap: it stays where it is when it
// can, else its far edges stay where they were (it grows to the left or upward instead). Where
// no such place keeps it off the drawing windows, those give it the room, narrowed from the side
// it stands on, and so does the room kept for new drawing windows.
void Garde_Place_Agrandie(QWidget& palette, const QRect& before);

// Hands every palette's growth to Garde_Place_Agrandie.
void Surveille_Palettes_Agrandies();

} // namespace Module1
