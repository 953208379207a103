#pragma once

// PENDING (user scripts): the script-button palette, which is not built yet, as an empty window,
// and what the tools palette asks of it. Each body does the least the palette needs and tells the
// stand-ins' witness (StandIns::handlerRan) what it was asked, under the name given beside it;
// the user scripts replace these stand-ins.

#include "palettes/pending/Palettes_Pending_Window.h"
#include "platform/base/Ref.h"

class ScriptTools : public Palette_En_Attente { };

namespace Module1 {
// The one script-button palette; made by the preferences reader.
inline vk::Ref<ScriptTools> Palette_ScriptTools;
} // namespace Module1

namespace Voisins_Outils {

// PENDING: whether the script-button palette is shown; false while it is not built.
bool ScriptTools_Visible();
// PENDING: lets the pressed script button spring back. Witness: "ScriptTools.DrawUp_BScript".
void ScriptTools_DrawUp_BScript();

} // namespace Voisins_Outils
