#pragma once

// PENDING (command line and keyboard): what the tools palette asks of the command-line window,
// which is not built yet. The body tells the stand-ins' witness (StandIns::handlerRan) what it was
// asked, under the name given beside it; the command line replaces this stand-in.

#include <QString>

namespace Voisins_Outils {

// PENDING: prepares the command line window for a command. Witness:
// "Command_Line.update_for_command:<name>".
void CommandLine_update_for_command(const QString& name);

} // namespace Voisins_Outils
