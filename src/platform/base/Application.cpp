#include "platform/base/Application.h"

#include "platform/base/ErrorGuard.h"
#include "platform/ui/KeyboardState.h"
#include "platform/text/Text.h"

#include <QWidget>

namespace vk {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    KeyboardState::install(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // A help tag is shown with its line breaks, whatever form its text gives them.
    if (event->type() == QEvent::ToolTip) {
        if (auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->toolTip().contains(u'\r'))
            widget->setToolTip(DisplayLines(widget->toolTip()));
    }
    bool handled = false;
    guardEvent(
        QStringLiteral("Application:notify"), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QByteArray Application::choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    const bool wayland
        = qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!wayland || qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    const QByteArray platform("xcb");
    qputenv("QT_QPA_PLATFORM", platform);
    return platform;
}

} // namespace vk
