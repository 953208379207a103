#pragma once

// Object handles, module Module1: the small markers drawn on the defining points of a selected
// object. Every kind draws its handles with these, so that they share one look: a square (or a
// disc) of the current handle size Taille_Poignee in the object's handle colour, with a one-pixel
// white rim when the drawing is shown above 90 %.

#include "platform/graphics/Color.h"

namespace vk {
class Graphics;
}

namespace Module1 {

// A square handle centred on the screen point (x, y): above zoom 0.9 a white square of side
// Taille_Poignee, then a square two pixels smaller in the colour; at angle 0 upright, otherwise
// turned by the angle (radians).
void Draw_Poignee(vk::Graphics& g, double x, double y, double angle, double zoom, const vk::Color& colour);

// The round form of the upright square handle (the angle is not used).
void Draw_Poignee_Color(
    vk::Graphics& g, double x, double y, double angle, double zoom, const vk::Color& colour);

} // namespace Module1
