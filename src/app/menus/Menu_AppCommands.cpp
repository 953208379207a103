#include "app/menus/Menu_AppCommands.h"

#include "app/Vorkanda.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

namespace {

// The application object, or null in a run without one (a tool or a test of the bar alone).
Vorkanda* application()
{
    try {
        return &App();
    } catch (const vk::NilObjectException&) {
        return nullptr;
    }
}

} // namespace

namespace Menu_AppCommands {

bool Answers(const QString& name)
{
    Vorkanda* app = application();
    return app != nullptr && app->HasMenuHandler(name);
}

uint64_t Stamp()
{
    Vorkanda* app = application();
    return app != nullptr ? app->MenuHandlersStamp() : 0;
}

bool Run(const QString& name)
{
    Vorkanda* app = application();
    if (app == nullptr || !app->HasMenuHandler(name))
        return false;
    vk::guardEvent(QStringLiteral("App1:_%1_Action").arg(name), [app, &name] { app->Menu_Choisi(name); });
    return true;
}

} // namespace Menu_AppCommands
