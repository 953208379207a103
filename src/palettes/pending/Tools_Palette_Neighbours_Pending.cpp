// PENDING: stand-ins of the windows the tools palette talks to; see the header.

#include "palettes/pending/Tools_Palette_Neighbours_Pending.h"

#include "common/StandIns.h"
#include "palettes/pending/Composed_Lines_Pending.h"

namespace Voisins_Outils {

// Each request is passed to the witness as a fixed name, followed by a colon and the argument
// where there is one. The visibility query records nothing.
bool ScriptTools_Visible()
{
    return false;
}

void ScriptTools_DrawUp_BScript()
{
    StandIns::handlerRan(QStringLiteral("ScriptTools.DrawUp_BScript"));
}

void ComposedLines_setSelectedCL(int64_t style)
{
    if (Module1::Palette_ComposedLines)
        Module1::Palette_ComposedLines->SelectedCL = style;
    // Recorded even when the palette is nil and no choice was kept; style 3 gives
    // "Composed_Lines.setSelectedCL:3".
    StandIns::handlerRan(QStringLiteral("Composed_Lines.setSelectedCL:%1").arg(style));
}

void CommandLine_update_for_command(const QString& name)
{
    StandIns::handlerRan(QStringLiteral("Command_Line.update_for_command:") + name);
}

void Attir_KeyPressed(const QString& key)
{
    StandIns::handlerRan(QStringLiteral("Attir_Palette.KeyPressed:") + key);
}

} // namespace Voisins_Outils
