// The end-to-end tests start the program as a user does, on a desktop's screen: the offscreen
// platform's own screen (800 x 600) is smaller than any desktop the program is made for, and the
// palettes of a first start would leave that little room to the drawing. Unless the run names a
// platform of its own, the offscreen platform gets one screen of 1600 x 1000 that frames its
// windows; the tests that need another size say so (vktest::inOwnProcessOnScreen).
//
// Set before main() makes the application object, which reads the platform's name; the
// configuration file lives as long as the test program, so that its child processes find it.

#include "TestInChild.h"

#include <QByteArray>
#include <QSize>
#include <QTemporaryDir>

namespace {

const bool kDesktopScreen = [] {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return false;
    static QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    qputenv("QT_QPA_PLATFORM", vktest::offscreenWithScreen(folder.path(), QSize(1600, 1000)).toLocal8Bit());
    return true;
}();

} // namespace
