// PENDING (user scripts): stand-ins of the script-button palette that the tools palette talks to;
// see the header.

#include "palettes/pending/Palettes_Pending_UserScripts.h"

#include "common/StandIns.h"

#include <QString>

namespace Voisins_Outils {

bool ScriptTools_Visible()
{
    return false;
}

void ScriptTools_DrawUp_BScript()
{
    StandIns::handlerRan(QStringLiteral("ScriptTools.DrawUp_BScript"));
}

} // namespace Voisins_Outils
