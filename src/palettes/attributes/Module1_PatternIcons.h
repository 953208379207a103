#pragma once

// Previews of a hatch and of a texture, as the attributes palette's swatch and the hatch and
// texture chooser show them. Both draw into a work picture of twice the target's size and then
// scale it into the target, with their own frame and colours for the light and dark appearance.

#include <memory>

class TTexture;

namespace vk {
class Graphics;
}

namespace Module1 {

// w and h, the spacings and the pen are in work-picture pixels; angles in radians. A family of
// lines whose two spacings are not above 0 is left out.
void Draw_Hachure_Icon(vk::Graphics& g, double w, double h, double angle1, double space1, double space2,
    double angle2, double space3, double space4, bool highlighted);

// w and h in target pixels; the tile is repeated by its steps times the scale. A tile whose steps
// are not above 0 (a damaged table) is drawn once; one so small that the preview would need
// more than a few hundred thousand lines is not drawn.
void Draw_Texture_Icon(vk::Graphics& g, double w, double h, const std::shared_ptr<TTexture>& texture,
    double scale, bool highlighted);

} // namespace Module1
