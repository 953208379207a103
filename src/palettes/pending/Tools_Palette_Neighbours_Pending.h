#pragma once

// PENDING: what the tools palette asks of windows that are not built yet. Each body does the
// least the palette needs and tells the stand-ins' witness (StandIns::handlerRan) what it was
// asked, under the name given beside it; the owning window's code replaces it.

#include <QString>

#include <cstdint>

namespace Voisins_Outils {

// PENDING (user scripts): whether the script-button palette is shown; false while it is not built.
bool ScriptTools_Visible();
// PENDING (user scripts): lets the pressed script button spring back. Witness:
// "ScriptTools.DrawUp_BScript".
void ScriptTools_DrawUp_BScript();
// PENDING (composed lines): makes a style the chosen one (-1: none). The stand-in keeps the
// choice only. Witness: "Composed_Lines.setSelectedCL:<n>".
void ComposedLines_setSelectedCL(int64_t style);
// PENDING (command line and keyboard): prepares the command line window for a command. Witness:
// "Command_Line.update_for_command:<name>".
void CommandLine_update_for_command(const QString& name);
// PENDING (snap palettes): the snap palette's one-letter keys. Witness: "Attir_Palette.KeyPressed:<key>".
void Attir_KeyPressed(const QString& key);

} // namespace Voisins_Outils
