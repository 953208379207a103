// PENDING: stand-in bodies of the drawing window's canvas context menu. Each does nothing but
// report that it ran (WDessin_Pending_Handlers.h); a handler that returns a Boolean answers
// false, so the control goes on with its own handling of the event.

#include "drawing/WDessin.h"

#include "drawing/WDessin_Pending_Handlers.h"

namespace {

bool pending(const QString& handler)
{
    return WDessin_Pending_Handlers::Appel(handler);
}

} // namespace

// PENDING: the right-click menu of tools, stored views and layer layouts.
bool WDessin::Canvas1_ConstructContextualMenu(vk::Canvas*, QMenu*, int64_t, int64_t)
{
    return pending(QStringLiteral("Canvas1_ConstructContextualMenu"));
}

bool WDessin::Canvas1_ContextualMenuItemSelected(vk::Canvas*, QAction*)
{
    return pending(QStringLiteral("Canvas1_ContextualMenuItemSelected"));
}
