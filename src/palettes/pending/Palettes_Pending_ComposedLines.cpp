// PENDING (composed lines): the stand-in body of the composed-lines palette's choice that the tools
// palette asks for; see the header.

#include "palettes/pending/Palettes_Pending_ComposedLines.h"

#include "common/StandIns.h"

#include <QString>

namespace Voisins_Outils {

void ComposedLines_setSelectedCL(int64_t style)
{
    if (Module1::Palette_ComposedLines)
        Module1::Palette_ComposedLines->SelectedCL = style;
    StandIns::handlerRan(QStringLiteral("Composed_Lines.setSelectedCL:%1").arg(style));
}

} // namespace Voisins_Outils
