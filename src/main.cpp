#include "app/FileTypes.h"
#include "app/Vorkanda.h"
#include "common/ErrorLog.h"
#include "platform/Application.h"
#include "platform/ErrorGuard.h"

#include <QTimer>

int main(int argc, char** argv)
{
    vk::Application::choosePlatform();
    vk::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vorkanda"));
    QCoreApplication::setApplicationVersion(Vorkanda::Version_Texte);
    ErrorLog::Installe();

    // The file types that the dialogs name come first.
    Init_FileTypes();
    Init_FileTypes_Drawing();

    // The application object and its frame; start-up runs inside the event loop, so that the
    // splash and the first drawing window appear as the desktop expects.
    Vorkanda vorkanda;
    vorkanda.Install(app);
    const QStringList files = QCoreApplication::arguments().mid(1);
    QTimer::singleShot(0, &vorkanda, [&vorkanda, files] {
        vk::guardEvent(QStringLiteral("App1:Open"), [&vorkanda, &files] { vorkanda.Start(files); });
    });
    return app.exec();
}
