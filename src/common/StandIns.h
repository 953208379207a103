#pragma once

// PENDING: parts of the program that are not built yet run as stand-ins: the drawing window's
// handlers of some events and menu items, and some modal windows. A stand-in handler leaves the
// event to its control; a command whose work or window stands in tells the user that it is not
// available yet and changes nothing (required()). What a stand-in does that a user would see (a
// handler reached, a window made or shown) is told to the installed witness, so that another
// program (the test programs) can follow an event to its handler or play the user in a window,
// as a scripted vk::Ui plays the dialogs. The program installs no witness. This goes with the
// last stand-in.

#include <QString>

#include <typeinfo>

namespace StandIns {

class Witness {
public:
    virtual ~Witness() = default;
    // A stand-in handler of the drawing window ran; the answer is the handler's result (whether
    // it handled the event or the menu item).
    virtual bool handlerRan(const QString& handler) = 0;
    // Whether the stand-in handlers that have a least body of their own (the canvas's mouse
    // events, which hand the gestures to the drawing tools) only tell the witness that they ran,
    // instead of running that body.
    virtual bool followsHandlers() const { return true; }
    // A stand-in window of that class was made (its opening ran).
    virtual void windowMade(const std::type_info& kind) = 0;
    // A stand-in window of that class is shown modally; the witness may play the user on it.
    // `window` points to the window, of that class.
    virtual void windowShown(const std::type_info& kind, void* window) = 0;
};

// The installed witness, null when there is none; installing null removes it.
Witness* witness();
void install(Witness* witness);

// What a stand-in handler answers: the witness's answer, false without one.
bool handlerRan(const QString& handler);

// What a stand-in command does: it tells the witness that it ran, with its arguments
// ("DoAlign(2)"); without a witness it refuses as required() does.
void commandRan(const QString& call);

// What a command whose work needs a stand-in (a window the user would answer, a writer) does
// before it changes anything: without a witness to stand for it (in the program), it refuses
// with "<command> is not available yet." (Module1::Non_Disponible, naming the command the user
// chose), so that the user is told and nothing changes. A stand-in window that nobody can answer
// must not pass for a window the user cancelled.
void required();

// Whether an installed witness follows the stand-in handlers that have a body of their own.
bool followsHandlers();

} // namespace StandIns
