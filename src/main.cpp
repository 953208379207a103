#include "app/application/StartUp.h"
#include "app/Vorkanda.h"
#include "common/ErrorLog.h"
#include "platform/base/Application.h"
#include "platform/base/ErrorGuard.h"

#include <QTimer>

#include <exception>

int main(int argc, char** argv)
{
    vk::Application::choosePlatform();
    vk::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vorkanda"));
    ErrorLog::Installe();

    // A failed start-up step ends the program here, before the event loop.
    try {
        Run_StartUp();
    } catch (const std::exception& e) {
        vk::reportErrorNoThrow(&e, QStringLiteral("App1:StartUp"));
        Release_App();
        return 1;
    }

    // The opening event runs inside the event loop, so that the splash and the first drawing
    // window appear as the desktop expects.
    const QStringList files = QCoreApplication::arguments().mid(1);
    QTimer::singleShot(0, &App(),
        [files] { vk::guardEvent(QStringLiteral("App1:Open"), [&files] { App().Start(files); }); });
    const int code = app.exec();
    Release_App();
    return code;
}
