#pragma once

// Every palette's class with its one instance, the global that holds its window: what the
// application and the drawing windows include to show, hide and close the palettes.

#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/pending/Palettes_Pending_ComposedLines.h"
#include "palettes/pending/Palettes_Pending_LayersWindow.h"
#include "palettes/pending/Palettes_Pending_SymbolLibrary.h"
#include "palettes/pending/Palettes_Pending_UserScripts.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"
