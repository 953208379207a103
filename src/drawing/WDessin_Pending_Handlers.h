#pragma once

// PENDING: what the stand-in bodies of the window's event and menu handlers do until the code
// of their topics replaces them (WDessin_Pending_Handlers.cpp, WDessin_Pending_MenuHandlers.cpp).
// Each stand-in does nothing but tell the hook below that it ran, so that a test can follow an
// event from its control to the window's handler. The header goes with the last stand-in.

#include <QString>

#include <functional>

namespace WDessin_Pending_Handlers {

// Told the name of each stand-in handler that runs ("Canvas1_MouseDown", "_EditCut_Action" ...);
// its answer is the result of a handler that returns a Boolean. Unset, the stand-ins answer
// false: the event goes on to the control, the menu item counts as not handled.
inline std::function<bool(const QString& handler)> Sur_Appel;

inline bool Appel(const QString& handler)
{
    return Sur_Appel ? Sur_Appel(handler) : false;
}

} // namespace WDessin_Pending_Handlers
