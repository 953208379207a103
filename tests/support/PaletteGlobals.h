#pragma once

// The palette globals in a test: kept and put back, or each given a window of its kind.

#include "palettes/Palettes_Toutes.h"

#include <tuple>
#include <type_traits>

namespace vktest {

// The twelve palette globals, in the order in which the program hides and closes them.
inline auto paletteGlobals()
{
    using namespace Module1;
    return std::tie(Palette_Text, Palette_Attributs, Palette_MousePosition, Palette_Layers, Palette_Attir,
        Palette_Outils, Palette_Edit, Palette_ScriptTools, Palette_LittleAttir, Palette_LittleLayers,
        Palette_Library, Palette_ComposedLines);
}

// Keeps the palette globals for as long as it lives and puts them back at its end, so that a test
// can put palettes of its own in them.
class KeptPalettes {
public:
    KeptPalettes()
        : mSaved(paletteGlobals())
    {
    }
    ~KeptPalettes() { paletteGlobals() = mSaved; }
    KeptPalettes(const KeptPalettes&) = delete;
    KeptPalettes& operator=(const KeptPalettes&) = delete;

private:
    decltype(std::apply([](auto&... g) { return std::make_tuple(g...); }, paletteGlobals())) mSaved;
};

// Gives every palette global a new window of its kind, hidden.
inline void makeEveryPalette()
{
    std::apply([](auto&... g) { ((g = std::decay_t<decltype(g)>::make()), ...); }, paletteGlobals());
}

} // namespace vktest
