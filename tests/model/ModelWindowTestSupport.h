#pragma once

// What the object tests that reach the drawing window or a palette themselves share, beside the
// object tests' own support: the window, the tools palette and the test drawings.

#include "model/ModelTestSupport.h"

#include "drawing/WDessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "support/TestDrawing.h"
