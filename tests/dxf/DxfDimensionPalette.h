#pragma once

// The attributes palette that the dimension tools lend the style's arrow heads through, made for
// a test that has none and let go at its end.

#include "common/Module1_Globals.h"
#include "palettes/attributes/Attribut_Palette.h"

namespace vktest {

class DimensionPalette {
public:
    DimensionPalette()
        : mOwn(!Module1::Palette_Attributs)
    {
        if (mOwn)
            Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    }
    ~DimensionPalette()
    {
        if (mOwn)
            Module1::Palette_Attributs = nullptr;
    }
    DimensionPalette(const DimensionPalette&) = delete;
    DimensionPalette& operator=(const DimensionPalette&) = delete;

private:
    bool mOwn;
};

} // namespace vktest
