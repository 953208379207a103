#pragma once

// What the benchmark programs share.

#include <QApplication>

namespace vkbench {

// Fonts, colours and pictures need an application object, and the benchmark main makes none; a
// drawing window is a widget, so it is a widgets application. It is made once on the offscreen
// platform and never destroyed: drawings and module globals built by a benchmark outlive main's
// return, and Qt must still be there when they go.
inline void ensureApplication()
{
    static QApplication* application = nullptr;
    if (application)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vorkanda_bench";
    static char* argv[] = { name, nullptr };
    application = new QApplication(argc, argv);
}

} // namespace vkbench
