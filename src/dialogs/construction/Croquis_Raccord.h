#pragma once

// The sketches of the fillet and chamfer option windows: two lines meeting at a corner, joined by
// a fillet arc or a chamfer segment, with the dimensions that the window's two values measure
// (L1 along each line from the corner, and R, the radius, or L2, the chamfer's own length) and
// their labels, the letters of the window's value buttons. The sketch is fixed: nothing the
// window shows changes it. It is drawn in black, or in white while the drawings paint in dark
// colours, on a transparent background.

#include <cstdint>

namespace vk {
class Graphics;
}

enum class Croquis { Conge, Chanfrein };

// Draws the sketch at twice the canvas's size, in the sketch's own coordinates (286 x 172 for the
// windows' 143 x 86 canvas).
void Dessine_Croquis(vk::Graphics& g, Croquis kind);

// What the windows' canvas paints: the sketch drawn on a picture of twice its size, shown at half
// size, so that its lines are as fine on a screen of any scale.
void Peint_Croquis(vk::Graphics& g, int64_t width, int64_t height, Croquis kind);
