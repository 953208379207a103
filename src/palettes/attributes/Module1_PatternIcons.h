#pragma once

// Swatches of a hatch and of a texture, as the attributes palette and the hatch and texture
// choosers show them. Both draw into a transparent work picture of twice the target's size, with
// the colours of the selected, large (wider than 50) or small swatch in the light or dark
// appearance, and then scale it into the target. No pattern is fitted or centred: what does not
// fit is cut off at the swatch's edges.

#include <memory>

class TTexture;

namespace vk {
class Graphics;
}

namespace Module1 {

// The hatch over the area 0..areaWidth x 0..areaHeight of the work picture (angles in radians,
// spacings in work-picture pixels), the pen twice the hatch line width, then a frame of width 1
// on the area's edges.
void Draw_Hachure_Icon(vk::Graphics& g, double areaWidth, double areaHeight, double angle1, double space1,
    double space2, double angle2, double space3, double space4, bool selected);

// The texture's tile at twice `scale`, repeated from the work picture's top-left corner over
// 0..2 width x 0..2 height, then the frame on those edges. A tile whose steps are not above 0,
// or so small that the swatch would need more than Lignes_Max_Icone lines, shows no pattern.
void Draw_Texture_Icon(
    vk::Graphics& g, double width, double height, const std::shared_ptr<TTexture>& texture, double scale, bool selected);

// One family of a hatch over the area 0..width x 0..height, in whole pixels, with g's colour and
// pen: the angle folded into a half-turn, the lines `space` apart, in pairs `altSpace` apart
// when that is above 0. The lines' ends walk along the area's edges by whole-pixel steps, so a
// family takes at most about width + height lines; a spacing not above 0 draws nothing.
void Draw_Hachure_Lines(vk::Graphics& g, double width, double height, double angle, double space, double altSpace);

inline constexpr double Lignes_Max_Icone = 200000;

} // namespace Module1
