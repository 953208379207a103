#include "platform/base/EventHold.h"

#include "platform/base/ErrorGuard.h"

#include <QCoreApplication>
#include <QPointer>

#include <deque>

namespace vk {

namespace {

struct DeferredAction {
    QPointer<QObject> context;
    std::function<void()> action;
};

struct HoldState {
    int depth = 0;
    bool flushPosted = false;
    std::deque<DeferredAction> deferred;
};

HoldState& holdState()
{
    static HoldState state;
    return state;
}

void flushDeferred()
{
    HoldState& state = holdState();
    state.flushPosted = false;
    // An action may start a new hold (a long operation of its own): the rest then waits for
    // the end of that one.
    while (state.depth == 0 && !state.deferred.empty()) {
        DeferredAction next = std::move(state.deferred.front());
        state.deferred.pop_front();
        if (next.context)
            guardEvent(QStringLiteral("EventHold:flush"), next.action);
    }
}

// The flush is posted rather than run at the end of the hold, so that deferred actions run
// from the event loop and never inside the long operation that asked for the hold.
void postFlush()
{
    HoldState& state = holdState();
    QCoreApplication* app = QCoreApplication::instance();
    if (state.flushPosted || state.deferred.empty() || !app)
        return;
    state.flushPosted = true;
    QMetaObject::invokeMethod(
        app, [] { guardEvent(QStringLiteral("EventHold:flush"), flushDeferred); }, Qt::QueuedConnection);
}

} // namespace

EventHold::EventHold()
{
    ++holdState().depth;
}

EventHold::~EventHold()
{
    if (--holdState().depth == 0)
        postFlush();
}

bool eventsHeld()
{
    return holdState().depth > 0;
}

void runAfterHold(QObject* context, std::function<void()> action)
{
    holdState().deferred.push_back({ context, std::move(action) });
    if (!eventsHeld())
        postFlush();
}

} // namespace vk
