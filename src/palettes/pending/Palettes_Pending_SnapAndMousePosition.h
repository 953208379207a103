#pragma once

// PENDING (snap palettes and mouse-position window): stand-ins for what the drawing window and the
// other palettes use of the snap palettes and the mouse-position window, until those windows are
// built. The mouse-position window holds the read-outs that the drawing window writes, so that
// their values can be checked now (its captions, unit labels, layout and place are missing); the
// snap palette's letter keys that other palettes hand on switch nothing yet. The snap palettes
// and the mouse-position window replace these stand-ins.

#include "platform/base/Ref.h"

#include <QString>

class WMousePosition {
public:
    // Cursor, last click, cursor minus last click, distance and direction.
    QString xMP, yMP, xLC, yLC, value_dx, value_dy, value_L, value_A;
    // The unit name shown beside the read-outs.
    QString Unit_Label;

    void update_unitLabels(const QString& unitName) { Unit_Label = unitName; }
};

namespace Module1 {
// The one mouse-position window; start-up creates it.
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
