#include "common/ErrorLog.h"
#include "platform/Application.h"

#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    vk::Application::choosePlatform();
    vk::Application app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vorkanda"));
    ErrorLog::Installe();

    // The frame window; drawing windows open in its MDI area.
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Vorkanda"));
    frame.setCentralWidget(new QMdiArea(&frame));
    frame.resize(1024, 768);
    frame.show();
    return app.exec();
}
