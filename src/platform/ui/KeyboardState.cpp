#include "platform/ui/KeyboardState.h"

#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <memory>

namespace vk {

namespace {

// How often the user-cancel test runs the event queue; calls in between answer from the last
// look. Short enough that Escape feels immediate, long enough that a loop asking after each of
// a million items spends its time on the items.
constexpr qint64 kCancelPollIntervalMs = 50;

struct KeyTracking {
    QSet<int> rawDown;
    QHash<quint32, int> rawByScanCode; // the code given at the press, for the release
    Qt::KeyboardModifiers modifiers; // as of the last input event

    // The current operation, as far as the user-cancel test is concerned.
    bool polling = false;
    bool waiting = false; // WaitCancellable runs the event loop: its waits end no operation
    bool cancelled = false;
    QElapsedTimer sinceLastPoll;
    QSet<quint32> swallowedKeys;
    Qt::MouseButtons swallowedButtons;
    // The last move of each drag that went on during the test, to hand on after it.
    QHash<QObject*, std::shared_ptr<QEvent>> lastDragMove;
};

KeyTracking& tracking()
{
    static KeyTracking state;
    return state;
}

Qt::KeyboardModifier modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

// What the platform reports now, together with what the events told: the platform's answer
// may lag behind events already received, and events sent inside the program do not reach it.
Qt::KeyboardModifiers currentModifiers()
{
    Qt::KeyboardModifiers modifiers = tracking().modifiers;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        modifiers |= QGuiApplication::queryKeyboardModifiers();
    return modifiers;
}

quint32 keyIdentity(const QKeyEvent& key)
{
    return key.nativeScanCode() != 0 ? key.nativeScanCode() : 0x80000000u | static_cast<quint32>(key.key());
}

void forgetKeys()
{
    KeyTracking& state = tracking();
    state.rawDown.clear();
    state.rawByScanCode.clear();
    state.modifiers = Qt::NoModifier;
}

// The event loop is about to wait for input: the operation that was running has ended.
void endOperation()
{
    KeyTracking& state = tracking();
    if (state.waiting)
        return;
    state.cancelled = false;
    state.sinceLastPoll.invalidate();
    state.swallowedKeys.clear();
    state.swallowedButtons = Qt::NoButton;
}

void notePress(const QKeyEvent& key)
{
    KeyTracking& state = tracking();
    state.modifiers = key.modifiers() | modifierOfKey(key.key());
    const int raw = KeyboardState::rawKeyCode(key.key(), key.modifiers());
    if (raw < 0)
        return;
    state.rawDown.insert(raw);
    if (key.nativeScanCode() != 0)
        state.rawByScanCode.insert(key.nativeScanCode(), raw);
}

void noteRelease(const QKeyEvent& key)
{
    KeyTracking& state = tracking();
    state.modifiers = key.modifiers() & ~modifierOfKey(key.key());
    if (key.isAutoRepeat())
        return; // the key is still held: the platform repeats it as release and press pairs
    int raw = -1;
    if (const auto known = state.rawByScanCode.constFind(key.nativeScanCode());
        key.nativeScanCode() != 0 && known != state.rawByScanCode.cend()) {
        raw = *known;
        state.rawByScanCode.remove(key.nativeScanCode());
    } else {
        raw = KeyboardState::rawKeyCode(key.key(), key.modifiers());
    }
    state.rawDown.remove(raw);
}

bool isCancelKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Escape
        || (key.key() == Qt::Key_Period && key.modifiers().testFlag(Qt::ControlModifier));
}

bool isUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        return event.spontaneous(); // the user's close box; the program's own closes pass
    default:
        return false;
    }
}

// A release whose press reached the program before the operation goes to its receiver once
// the operation is over.
void deliverLater(QObject* receiver, const QEvent& event)
{
    std::shared_ptr<QEvent> copy(event.clone());
    QPointer<QObject> target(receiver);
    runAfterHold(receiver, [target, copy] {
        if (target)
            QCoreApplication::sendEvent(target, copy.get());
    });
}

// A drag whose press reached the program before the operation goes on once the operation is
// over: the receiver then gets the drag's last position, ahead of a release that followed it.
// The moves in between are of no use: only where the pointer got to counts.
void deliverDragMoveLater(QObject* receiver, const QMouseEvent& move)
{
    KeyTracking& state = tracking();
    const bool queued = state.lastDragMove.contains(receiver);
    state.lastDragMove.insert(receiver, std::shared_ptr<QEvent>(move.clone()));
    if (queued)
        return;
    QPointer<QObject> target(receiver);
    runAfterHold(receiver, [target, receiver] {
        const std::shared_ptr<QEvent> last = tracking().lastDragMove.take(receiver);
        if (target && last)
            QCoreApplication::sendEvent(target, last.get());
    });
}

// Swallows an input event that arrives while the user-cancel test runs the event queue.
void swallowDuringPoll(QObject* receiver, const QEvent& event)
{
    KeyTracking& state = tracking();
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (isCancelKey(key))
            state.cancelled = true;
        state.swallowedKeys.insert(keyIdentity(key));
        break;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (!key.isAutoRepeat() && !state.swallowedKeys.remove(keyIdentity(key)))
            deliverLater(receiver, event);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        state.swallowedButtons |= static_cast<const QMouseEvent&>(event).button();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease: {
        const Qt::MouseButton button = static_cast<const QMouseEvent&>(event).button();
        if (state.swallowedButtons.testFlag(button))
            state.swallowedButtons &= ~Qt::MouseButtons(button);
        else
            deliverLater(receiver, event);
        break;
    }
    case QEvent::MouseMove: {
        const auto& move = static_cast<const QMouseEvent&>(event);
        if ((move.buttons() & ~state.swallowedButtons) != Qt::NoButton)
            deliverDragMoveLater(receiver, move);
        break;
    }
    default:
        break;
    }
}

class KeyboardFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        bool swallow = false;
        guardEvent(QStringLiteral("KeyboardState:eventFilter"), [&] { swallow = observe(receiver, *event); });
        return swallow;
    }

private:
    static bool observe(QObject* receiver, const QEvent& event)
    {
        switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            notePress(static_cast<const QKeyEvent&>(event));
            break;
        case QEvent::KeyRelease:
            noteRelease(static_cast<const QKeyEvent&>(event));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            tracking().modifiers = static_cast<const QInputEvent&>(event).modifiers();
            break;
        case QEvent::ApplicationDeactivate:
            forgetKeys();
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<const QApplicationStateChangeEvent&>(event).applicationState()
                != Qt::ApplicationActive)
                forgetKeys();
            break;
        default:
            break;
        }
        if (!tracking().polling || !isUserInput(event))
            return false;
        swallowDuringPoll(receiver, event);
        return true;
    }
};

QPointer<KeyboardFilter>& installedFilter()
{
    static QPointer<KeyboardFilter> filter;
    return filter;
}

} // namespace

bool KeyboardState::AsyncShiftKey()
{
    return currentModifiers().testFlag(Qt::ShiftModifier);
}

bool KeyboardState::AsyncControlKey()
{
    return currentModifiers().testFlag(Qt::ControlModifier);
}

bool KeyboardState::AsyncCommandKey()
{
    return AsyncControlKey();
}

bool KeyboardState::AsyncAltKey()
{
    return currentModifiers().testFlag(Qt::AltModifier);
}

bool KeyboardState::AsyncMetaKey()
{
    return currentModifiers().testFlag(Qt::MetaModifier);
}

bool KeyboardState::ShiftKey()
{
    return tracking().modifiers.testFlag(Qt::ShiftModifier);
}

bool KeyboardState::ControlKey()
{
    return tracking().modifiers.testFlag(Qt::ControlModifier);
}

bool KeyboardState::CommandKey()
{
    return ControlKey();
}

bool KeyboardState::AltKey()
{
    return tracking().modifiers.testFlag(Qt::AltModifier);
}

bool KeyboardState::AsyncKeyDown(int rawCode)
{
    switch (rawCode) {
    case 0x38: // Shift, left and right
    case 0x3C:
        return AsyncShiftKey();
    case 0x3B: // Control and Command, left and right: the Ctrl key
    case 0x3E:
    case 0x37:
    case 0x36:
        return AsyncControlKey();
    case 0x3A: // Option, left and right: the Alt key
    case 0x3D:
        return AsyncAltKey();
    default:
        return tracking().rawDown.contains(rawCode);
    }
}

bool KeyboardState::UserCancelled()
{
    KeyTracking& state = tracking();
    if (state.polling || !QCoreApplication::instance())
        return state.cancelled;
    if (!state.sinceLastPoll.isValid() || state.sinceLastPoll.elapsed() >= kCancelPollIntervalMs) {
        EventHold hold;
        state.polling = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.polling = false;
        state.sinceLastPoll.start();
    }
    return state.cancelled;
}

bool KeyboardState::WaitCancellable(const std::function<bool()>& done, QDeadlineTimer deadline)
{
    // How often the wait asks whether it is over.
    constexpr int checkMs = 10;
    KeyTracking& state = tracking();
    const auto over = [&] { return state.cancelled || deadline.hasExpired() || done(); };
    if (state.polling || !QCoreApplication::instance()) {
        while (!over())
            QThread::msleep(checkMs);
        return state.cancelled;
    }
    if (over())
        return state.cancelled;
    EventHold hold;
    state.polling = true;
    state.waiting = true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(checkMs);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        guardEvent(QStringLiteral("KeyboardState:WaitCancellable"), [&] {
            if (over())
                loop.quit();
        });
    });
    check.start();
    loop.exec();
    state.waiting = false;
    state.polling = false;
    state.sinceLastPoll.start();
    return state.cancelled;
}

void KeyboardState::install(QCoreApplication& app)
{
    if (installedFilter())
        return;
    auto* filter = new KeyboardFilter(&app);
    installedFilter() = filter;
    app.installEventFilter(filter);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app.thread())) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, filter,
            [] { guardEvent(QStringLiteral("KeyboardState:aboutToBlock"), endOperation); });
    }
}

} // namespace vk
