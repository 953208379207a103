// Stand-ins for the members of other subsystems that picking and selection call and that are not
// built yet. Each body does the least its callers need; the subsystem named above each one
// replaces it.

#include "drawing/WDessin.h"

#include "app/Data_Prefs.h"
#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "drawing/WDessin_SelectionSupport.h"
#include "model/Layer.h"
#include "model/Objet_Polygon.h"
#include "model/Objet_String.h"
#include "palettes/Edit_Palette.h"
#include "platform/Canvas.h"
#include "platform/ErrorGuard.h"

// PENDING: (text editing) the in-place editor does not open yet.
void WDessin::EditString(double) { }
