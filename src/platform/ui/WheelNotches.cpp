#include "platform/ui/WheelNotches.h"

namespace vk {

namespace {

constexpr int kNotch = 120;

int takeAxis(int& rest, int delta)
{
    if ((rest > 0 && delta < 0) || (rest < 0 && delta > 0))
        rest = 0;
    // The rest stays below a notch, so the sum fits in 64 bits whatever the piece.
    const long long sum = static_cast<long long>(rest) + delta;
    const long long notches = sum / kNotch; // towards zero: the remainder keeps the turn's sign
    rest = static_cast<int>(sum - notches * kNotch);
    return static_cast<int>(notches);
}

} // namespace

QPoint WheelNotches::take(QPoint angleDelta)
{
    const int x = takeAxis(mRest.rx(), angleDelta.x());
    const int y = takeAxis(mRest.ry(), angleDelta.y());
    return { x, y };
}

} // namespace vk
