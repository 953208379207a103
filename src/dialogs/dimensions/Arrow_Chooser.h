#pragma once

// The small arrow-head chooser that the dimension windows and the text-with-line options share: a
// canvas showing the window's arrow on a short horizontal line, and a click on it that offers the
// application's arrow-head table as a pop-up menu of pictures. The chooser edits the window's own
// copy of the arrow in place; the window's OK stores it.

#include "platform/base/Ref.h"

class TArrow;

namespace vk {
class Graphics;
}

// Draws the line across the canvas with the head at its left end (and, with `bothEnds`, the same
// head turned round at its right end), white in dark mode, black otherwise.
void Dessine_Choix_Fleche(vk::Graphics& g, TArrow& arrow, bool bothEnds);

// Pops up the 17 pictures (no head, then the 16 slots of the table) and applies the choice: the
// first row only sets the type to 0; a slot copies its style (an empty slot gives a blank arrow);
// a dismissed menu changes nothing.
void Choisit_Fleche(const vk::Ref<TArrow>& arrow, bool bothEnds);
