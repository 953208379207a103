#pragma once

// PENDING (user scripts): what the tools palette asks of the script-button palette, which is not
// built yet. Each body does the least the palette needs and tells the stand-ins' witness
// (StandIns::handlerRan) what it was asked, under the name given beside it; the user scripts
// replace these stand-ins.

namespace Voisins_Outils {

// PENDING: whether the script-button palette is shown; false while it is not built.
bool ScriptTools_Visible();
// PENDING: lets the pressed script button spring back. Witness: "ScriptTools.DrawUp_BScript".
void ScriptTools_DrawUp_BScript();

} // namespace Voisins_Outils
