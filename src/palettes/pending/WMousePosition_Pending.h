#pragma once

// PENDING: a stand-in for the mouse-position window, until the window itself is built (its
// captions, unit labels, layout and place). It holds the read-outs that the drawing window
// writes, so that their values can be checked now. The window replaces this header.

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
} // namespace Module1
