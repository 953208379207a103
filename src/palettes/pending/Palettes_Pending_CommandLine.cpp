// PENDING (command line and keyboard): the stand-in of the command-line window that the tools
// palette talks to; see the header.

#include "palettes/pending/Palettes_Pending_CommandLine.h"

#include "common/StandIns.h"

namespace Voisins_Outils {

void CommandLine_update_for_command(const QString& name)
{
    StandIns::handlerRan(QStringLiteral("Command_Line.update_for_command:") + name);
}

} // namespace Voisins_Outils
