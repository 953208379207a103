#pragma once

// The swatch of a dash pattern and its chooser, in the dimension settings window: the pattern
// repeated along a short line in a grey frame, and a click that offers a solid line and the
// application's ten dash patterns as a pop-up menu of pictures.

#include "platform/base/Ref.h"

class TPointille;

namespace vk {
class Graphics;
}

// Draws the pattern from x = 7 to the width less 7 at mid-height (solid when its period is 0),
// white in dark mode and black otherwise, in a grey frame.
void Dessine_Pointille(vk::Graphics& g, const TPointille& pattern);

// Pops up the solid line and the ten patterns and applies the choice to `pattern`: the solid row
// empties it, a pattern row copies its lengths (rounded), a dismissed menu changes nothing. The
// rows carry texts ("Continuous", then each pattern's name or "Dash n") only when a pattern of
// the table has a name.
void Choisit_Pointille(TPointille& pattern);
