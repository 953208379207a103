// PENDING (snap palettes and mouse-position window): the stand-in bodies of the snap palette's
// keys that the other palettes hand on; see the header.

#include "palettes/pending/Palettes_Pending_SnapAndMousePosition.h"

#include "common/StandIns.h"

namespace Module1 {

// PENDING: Attir_Palette.KeyPressed switches a snap mode for g, c, e, i, p, t.
void Touche_Palette_Attir(const QString&) { }

} // namespace Module1

namespace Voisins_Outils {

void Attir_KeyPressed(const QString& key)
{
    StandIns::handlerRan(QStringLiteral("Attir_Palette.KeyPressed:") + key);
}

} // namespace Voisins_Outils
