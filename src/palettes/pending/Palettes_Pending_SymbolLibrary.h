#pragma once

// PENDING (symbol library): the library palette, which is not built yet, as an empty window. The
// symbol library replaces this stand-in.

#include "palettes/pending/Palettes_Pending_Window.h"
#include "platform/base/Ref.h"

class Pallet_Library : public Palette_En_Attente { };

namespace Module1 {
// The one library palette; made at the end of the preferences reading.
inline vk::Ref<Pallet_Library> Palette_Library;
} // namespace Module1
