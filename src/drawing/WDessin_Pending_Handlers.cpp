// PENDING: stand-in bodies of the drawing window's control-event handlers whose own code comes
// with the canvas input and window events (the drawing surface, the zoom pop-up, the scroll
// bars, the icon buttons, the in-place text editors, the rulers' corner, the script engine's
// errors, the timers and the command bar) and with the canvas context menu. Each does nothing
// but tell the stand-ins' witness that it ran (common/StandIns.h); a handler that returns a
// Boolean answers false without a witness, so the control goes on with its own handling of the
// event. The handlers that share another's body are in WDessin_Slots.cpp and are not stand-ins.

#include "drawing/WDessin.h"

#include "common/StandIns.h"
#include "common/StandIns.h"

namespace {

bool pending(const QString& handler)
{
    return StandIns::handlerRan(handler);
}

} // namespace

bool WDessin::Canvas1_ContextualMenuItemSelected(vk::Canvas*, QAction*)
{
    return pending(QStringLiteral("Canvas1_ContextualMenuItemSelected"));
}
