#pragma once

// What the benchmark programs share.

#include <QGuiApplication>

namespace vkbench {

// Fonts, colours and pictures need an application object, and the benchmark main makes none.
// It is made once on the offscreen platform and never destroyed: drawings and module globals
// built by a benchmark outlive main's return, and Qt must still be there when they go.
inline void ensureApplication()
{
    static QGuiApplication* application = nullptr;
    if (application)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vorkanda_bench";
    static char* argv[] = { name, nullptr };
    application = new QGuiApplication(argc, argv);
}

} // namespace vkbench
