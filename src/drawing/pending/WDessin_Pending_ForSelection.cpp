// Stand-ins for the members of other subsystems that picking and selection call and that are not
// built yet. Each body does the least its callers need; the subsystem named above each one
// replaces it.

#include "drawing/WDessin.h"

#include "app/settings/Data_Prefs.h"
#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/texts/Objet_String.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/base/ErrorGuard.h"

// PENDING: (text editing) the in-place editor does not open yet.
void WDessin::EditString(double) { }
