#include "common/StandIns.h"

#include "platform/base/Exceptions.h"

namespace StandIns {

namespace {

Witness*& installed()
{
    static Witness* current = nullptr;
    return current;
}

} // namespace

Witness* witness()
{
    return installed();
}

void install(Witness* witness)
{
    installed() = witness;
}

bool handlerRan(const QString& handler)
{
    return installed() != nullptr && installed()->handlerRan(handler);
}

void commandRan(const QString& call)
{
    if (installed() == nullptr)
        throw vk::NotAvailableException(
            QStringLiteral("%1 is not available yet.").arg(call.section(QLatin1Char('('), 0, 0)));
    installed()->handlerRan(call);
}

bool followsHandlers()
{
    return installed() != nullptr && installed()->followsHandlers();
}

} // namespace StandIns
