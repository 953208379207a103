#pragma once

// Every palette's class with its one instance, the global that holds its window: what the
// application and the drawing windows include to show, hide and close the palettes.

#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/LittleDialogLayers.h"
#include "palettes/library/Pallet_Library.h"
#include "palettes/scripts/ScriptTools.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/snap/Little_Attir_Palette.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/text/Text_Palette.h"
#include "palettes/tools/Tools_Palette.h"
