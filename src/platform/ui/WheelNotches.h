#pragma once

#include <QPoint>

namespace vk {

// Turns the wheel's angle deltas into whole notches. A plain wheel sends 120 a notch; a touchpad
// or a fine wheel sends the same turn in smaller pieces, which add up here until they make a
// notch, what is over staying for the next piece. A turn the other way starts afresh.
class WheelNotches {
public:
    // The whole notches in `angleDelta` and what was left over before, in Qt's sign (positive:
    // away from the user, or to the left).
    QPoint take(QPoint angleDelta);

private:
    QPoint mRest;
};

} // namespace vk
