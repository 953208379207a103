#pragma once

// The application object of the platform layer.
//
// The platform layer (namespace vk) rebuilds on Qt the desktop platform the program was
// designed on: its arrays, exceptions, text and number functions, file references, timers,
// canvases, keyboard state and dialogs keep the behaviour the program's code relies on, where
// Qt's own differs. The comments of the layer describe that behaviour as it is.
//
// - notify() is the last-resort guard of the event dispatch: an exception that escapes an
//   event handler is handed to the error reporter with the tag "Application:notify" and the
//   event counts as not handled (an EndException asks the application to quit instead).
// - It installs the keyboard-state filter (KeyboardState.h), shows the line breaks of
//   labels, buttons and help tags however their texts give them (ShownLineBreaks.h), and stops
//   a paste into a text field when the clipboard holds nothing to insert (PasteGuard.h).
// - choosePlatform(), called before the object is made, picks the windowing platform: on a
//   Wayland session it asks for X11 through XWayland, where floating palettes can be placed
//   where the program puts them (Wayland leaves window placement to the compositor). A
//   platform the user chose through QT_QPA_PLATFORM is kept, and so is Wayland when no X
//   display is available.

#include <QApplication>
#include <QByteArray>

namespace vk {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override = default;

    bool notify(QObject* receiver, QEvent* event) override;

    // Sets QT_QPA_PLATFORM for the application about to be made; gives the platform chosen,
    // or an empty text when the choice is left to Qt or to the user.
    static QByteArray choosePlatform();
};

} // namespace vk
