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

// One kind of hold: how deep it is, and the actions that wait for its end.
struct HoldState {
    int depth = 0;
    bool flushPosted = false;
    std::deque<DeferredAction> deferred;
};

HoldState& eventHolds()
{
    static HoldState state;
    return state;
}

HoldState& commandHolds()
{
    static HoldState state;
    return state;
}

void flushDeferred(HoldState& state)
{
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
// from the event loop and never inside the operation that asked for the hold.
void postFlush(HoldState& state)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (state.flushPosted || state.deferred.empty() || !app)
        return;
    state.flushPosted = true;
    QMetaObject::invokeMethod(
        app, [&state] { guardEvent(QStringLiteral("EventHold:flush"), [&state] { flushDeferred(state); }); },
        Qt::QueuedConnection);
}

void enter(HoldState& state)
{
    ++state.depth;
}

void leave(HoldState& state)
{
    if (--state.depth == 0)
        postFlush(state);
}

void queueAfter(HoldState& state, QObject* context, std::function<void()> action)
{
    state.deferred.push_back({ context, std::move(action) });
    if (state.depth == 0)
        postFlush(state);
}

} // namespace

EventHold::EventHold()
{
    enter(eventHolds());
}

EventHold::~EventHold()
{
    leave(eventHolds());
}

bool eventsHeld()
{
    return eventHolds().depth > 0;
}

void runAfterHold(QObject* context, std::function<void()> action)
{
    queueAfter(eventHolds(), context, std::move(action));
}

CommandHold::CommandHold()
{
    enter(commandHolds());
}

CommandHold::~CommandHold()
{
    leave(commandHolds());
}

bool commandHeld()
{
    return commandHolds().depth > 0;
}

void runAfterCommand(QObject* context, std::function<void()> action)
{
    queueAfter(commandHolds(), context, std::move(action));
}

} // namespace vk
