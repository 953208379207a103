#pragma once

// Shared infrastructure of the stand-in windows (Windows_Pending_*.h), not a stand-in itself:
// the single-instance life of a window that is not built yet, the controls its callers read,
// and the hook through which the stand-ins' witness follows it. It goes with the last stand-in
// window.
//
// Each stand-in has what its callers use of the real window: the single instance that asking for
// it creates (running its opening), ShowModal, Close that destroys it, and the controls and
// properties that the callers read after ShowModal. ShowModal lets the stand-ins' witness play the
// user's part (common/StandIns.h): a test fills the controls and presses OK (setting the window's
// OK flag, or writing the globals that the real OK writes) or Cancel. Without a witness nobody can
// answer the window: a command that exists to open it asks Disponible() before anything else and
// refuses with "<command> is not available yet."; where the window only asks a side question of
// a working command, it answers as if it were cancelled at once.
//
// A built window derives from Dialog_Single (dialogs/base/Dialog_Window.h), which keeps this
// contract; tests then play the user through the scripted user interface (answerWindow) in place
// of the witness.

#include "common/StandIns.h"

#include <QString>

#include <memory>

// The controls the callers read.
struct Pending_TextField {
    QString Text;
};
struct Pending_CheckBox {
    bool Value = false; // also the state of a radio button
};

// The single-instance life of an option window.
template <class Fenetre> class ToolOption_Window_Pending {
public:
    // The one window; built, and its opening run, when there is none.
    static Fenetre& Instance()
    {
        std::unique_ptr<Fenetre>& held = Detenue();
        if (!held) {
            held = std::make_unique<Fenetre>();
            held->Event_Opening();
            if (StandIns::Witness* witness = StandIns::witness())
                witness->windowMade(typeid(Fenetre));
        }
        return *held;
    }
    static bool Existe() { return Detenue() != nullptr; }
    // Refuses the command being run when nobody can answer the window (see above).
    static void Disponible() { StandIns::required(); }

    // Modal until OK or Cancel hides the window.
    void ShowModal()
    {
        if (StandIns::Witness* witness = StandIns::witness())
            witness->windowShown(typeid(Fenetre), static_cast<Fenetre*>(this));
    }

    // Destroys the window: the next request builds it again from the values of that moment.
    // Nothing of the window may be used afterwards.
    void Close() { Detenue().reset(); }

    void Event_Opening() { }

private:
    static std::unique_ptr<Fenetre>& Detenue()
    {
        static std::unique_ptr<Fenetre> held;
        return held;
    }
};
