#include "common/StandIns.h"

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

bool followsHandlers()
{
    return installed() != nullptr && installed()->followsHandlers();
}

} // namespace StandIns
