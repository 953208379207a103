#pragma once

// Whether an event is the user's hand at work: a key, a mouse button or the wheel. What waits
// for the user to pause (a question, a copy made in the background) starts its wait again at it.

#include <QEvent>

namespace vk {

inline bool IsHandAtWork(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace vk
