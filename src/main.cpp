#include "app/application/CommandLine.h"
#include "app/application/StartUp.h"
#include "app/Vorkanda.h"
#include "common/ErrorLog.h"
#include "platform/base/Application.h"
#include "platform/base/ErrorGuard.h"

#include <QTimer>

#include <cstdio>
#include <exception>

namespace {

int Answer(const vk::CommandLineAnswer& answer)
{
    std::fputs(answer.text.toLocal8Bit().constData(), answer.exitCode == 0 ? stdout : stderr);
    return answer.exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // --help, --version and a wrong option are answered before any display is opened.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto information = vk::InformationAsked(arguments))
        return Answer(*information);
    if (const auto refusal = vk::UnknownOptionGiven(arguments))
        return Answer(*refusal);

    vk::Application::choosePlatform();
    vk::Application app(argc, argv);
    // What Qt left of the arguments once it took its own options: the files to open.
    const vk::CommandLineFiles asked = vk::FilesAsked(QCoreApplication::arguments().mid(1));
    if (asked.refusal)
        return Answer(*asked.refusal);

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
    const QStringList files = asked.files;
    QTimer::singleShot(0, &App(),
        [files] { vk::guardEvent(QStringLiteral("App1:Open"), [&files] { App().Start(files); }); });
    const int code = app.exec();
    Release_App();
    return code;
}
