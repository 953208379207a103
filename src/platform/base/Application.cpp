/*
 * Filters events before Qt dispatches them, inside an error guard, and settles the windowing
 * platform through the environment.
 */
#include "platform/base/Application.h"

#include "platform/base/ErrorGuard.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/ShownLineBreaks.h"

namespace vk {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    KeyboardState::install(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    guardEvent(QStringLiteral("Application:notify"), [&] {
        ShowLineBreaks(receiver, event);
        if (StopsEmptyPaste(receiver, event)) {
            handled = true;
            return;
        }
        // If this throws, the assignment never happens and handled keeps its initial false.
        handled = QApplication::notify(receiver, event);
    });
    return handled;
}

QByteArray Application::choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    const bool wayland
        = qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // With WAYLAND_DISPLAY and DISPLAY both set the result is "xcb"; with only WAYLAND_DISPLAY set
    // it is empty and the environment stays untouched.
    if (!wayland || qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    const QByteArray platform("xcb");
    qputenv("QT_QPA_PLATFORM", platform);
    return platform;
}

} // namespace vk
