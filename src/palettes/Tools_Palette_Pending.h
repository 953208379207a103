#pragma once

// PENDING: a stand-in for the tools palette, until the palette window itself is built (its tool
// buttons, groups, options timer, object clipboard and retraction). It holds the current tool of
// the whole application, which the drawing objects read while they are drawn out or edited, so
// that their code can be written and checked now. The window replaces this header.

#include "platform/Ref.h"

#include <cstdint>

class Tools_Palette {
public:
    // Tool numbers the drawing objects test: the tools that shape the object they draw out in
    // their own way, and the lasso, under which handles stay visible during a drag.
    static constexpr int64_t Outil_Ligne_Centre = 4; // free line, centre and end
    static constexpr int64_t Outil_Lasso = 14;
    static constexpr int64_t Outil_Ligne_Contrainte_Centre = 18; // constrained line, centre and end
    static constexpr int64_t Outil_Rect_Centre = 19; // rectangle, centre and corner
    static constexpr int64_t Outil_RRect_Centre = 21; // rounded rectangle, centre and corner
    static constexpr int64_t Outil_Cercle_Diametre = 22;
    static constexpr int64_t Outil_Cercle_Rayon = 23;
    static constexpr int64_t Outil_Cercle_Trois_Points = 24;
    static constexpr int64_t Outil_Arc_Trois_Points = 25;
    static constexpr int64_t Outil_Arc_Diametre = 26;
    static constexpr int64_t Outil_Arc_Ellipse = 27;

    // The current tool, one for all drawing windows; 0 is the arrow.
    int64_t Tool_Selected = 0;
};

namespace Module1 {
// The one tools palette; created at start-up before any drawing window opens.
inline vk::Ref<Tools_Palette> Palette_Outils;
} // namespace Module1
