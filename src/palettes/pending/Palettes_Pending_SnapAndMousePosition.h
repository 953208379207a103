#pragma once

// PENDING (snap palettes and mouse-position window): stand-ins for what the drawing window and the
// other palettes use of the snap palettes and the mouse-position window, until those windows are
// built. Each is an empty window that the application shows, hides and closes with the other
// palettes. The mouse-position window holds the read-outs that the drawing window writes, so that
// their values can be checked now (its captions, unit labels, layout and place are missing); the
// snap palette's letter keys that other palettes hand on switch nothing yet. The snap palettes
// and the mouse-position window replace these stand-ins.

#include "palettes/pending/Palettes_Pending_Window.h"
#include "platform/base/Ref.h"

#include <QString>

// The snap palette and its compact twin.
class Attir_Palette : public Palette_En_Attente { };
class Little_Attir_Palette : public Palette_En_Attente { };

class WMousePosition : public Palette_En_Attente {
public:
    // Cursor, last click, cursor minus last click, distance and direction.
    QString xMP, yMP, xLC, yLC, value_dx, value_dy, value_L, value_A;
    // The unit name shown beside the read-outs.
    QString Unit_Label;

    void update_unitLabels(const QString& unitName) { Unit_Label = unitName; }
};

namespace Module1 {
// The one snap palette and the one compact snap palette; made by the preferences reader.
inline vk::Ref<Attir_Palette> Palette_Attir;
inline vk::Ref<Little_Attir_Palette> Palette_LittleAttir;
// The one mouse-position window; made by the preferences reader.
inline vk::Ref<WMousePosition> Palette_MousePosition;

// PENDING: the snap palette's letter shortcuts, which a palette hands on while no drawing window
// is open.
void Touche_Palette_Attir(const QString& key);
} // namespace Module1

namespace Voisins_Outils {
// PENDING: the snap palette's one-letter keys, which the tools palette hands on. Witness:
// "Attir_Palette.KeyPressed:<key>".
void Attir_KeyPressed(const QString& key);
} // namespace Voisins_Outils
