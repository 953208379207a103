#pragma once

// The keyboard, as the program asks about it at any moment.
//
// Key state. An application-wide event filter, installed by the application object, follows
// every key press and release and the modifiers of every input event; it forgets everything
// when the application loses the focus, so that a key released in another program does not
// stay down here. "Command" is the Ctrl key on this platform, as it is for Control; Alt and
// Option are one key. Keys are known by raw key codes (the virtual key codes
// of a US keyboard: 123 left arrow, 124 right, 125 down, 126 up, 0x27 the apostrophe key ...),
// found from the key that Qt reports: the code of the key that types that character on a US
// keyboard. A release is matched to its press by the key's scan code, so a key that types
// something else by the time it is released (Shift pressed in between) does not stay down.
//
// The user-cancel test. UserCancelled() tells whether the user pressed Escape (or Ctrl+.)
// since the long operation that asks began. An operation is everything the program does
// between two moments where its event loop waits for input: the flag is cleared each time the
// event loop is about to wait. The test runs the pending events itself, at most once every 50
// milliseconds (calls in between answer from the last look, so a loop may ask after every
// item), under an EventHold: meanwhile the filter swallows every key, mouse, wheel, touch,
// drag and window-close event, noting only Escape, so no handler of the program runs behind
// the operation's back, and the program's timers keep their actions until the operation ends.
// Windows still repaint. A key or button released during the test, whose press reached the
// program before, is handed to its receiver once the operation has ended, so no widget keeps
// a button or key held; so is the last position of a drag whose press reached the program
// before (ahead of its release), so that a quick drag moves as far as the pointer went.
//
// Waiting for something outside the program (another program's end): WaitCancellable runs the
// event loop as the cancel test runs the pending events, under the same hold, so that windows
// repaint and Escape is noted at once while the operation waits, without the operation ending.

#include <QDeadlineTimer>
#include <Qt>

#include <functional>

class QCoreApplication;

namespace vk {

// The raw key codes that the program names.
namespace RawKey {
constexpr int Apostrophe = 0x27;
constexpr int Escape = 0x35;
constexpr int Left = 123;
constexpr int Right = 124;
constexpr int Down = 125;
constexpr int Up = 126;
} // namespace RawKey

class KeyboardState {
public:
    // Modifier keys held now.
    static bool AsyncShiftKey();
    static bool AsyncControlKey();
    static bool AsyncCommandKey();
    static bool AsyncAltKey();
    static bool AsyncOptionKey() { return AsyncAltKey(); }
    static bool AsyncMetaKey();

    // Modifier keys held with the input event received last.
    static bool ShiftKey();
    static bool ControlKey();
    static bool CommandKey();
    static bool AltKey();
    static bool OptionKey() { return AltKey(); }

    // Whether the key of this raw key code is held now.
    static bool AsyncKeyDown(int rawCode);

    // The raw key code of a key as Qt reports it; -1 for a key that has no raw code.
    static int rawKeyCode(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    static bool UserCancelled();

    // Runs the events, as the user-cancel test does, until `done` answers true (asked every few
    // milliseconds), the user presses Escape (or Ctrl+.), or the deadline passes. True when the
    // user cancelled, then or before in the same operation. Without an event loop to run, or
    // from inside the cancel test, it only asks `done` and the deadline, sleeping in between.
    static bool WaitCancellable(const std::function<bool()>& done, QDeadlineTimer deadline);

    // Installs the event filter on the application; the application object calls it once.
    static void install(QCoreApplication& app);
};

// The names the program's code uses.
using Keyboard = KeyboardState;
inline bool UserCancelled()
{
    return KeyboardState::UserCancelled();
}

} // namespace vk
