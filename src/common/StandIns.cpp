/*
 * Keeps one witness pointer for the whole program; without a witness, handlers answer false and
 * commands are refused.
 */
#include "common/StandIns.h"

#include "common/Module1_NotAvailable.h"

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
    // Must not return without a witness, because the next line uses the pointer unchecked.
    required();
    installed()->handlerRan(call);
}

void required()
{
    if (installed() == nullptr)
        Module1::Non_Disponible();
}

bool followsHandlers()
{
    return installed() != nullptr && installed()->followsHandlers();
}

} // namespace StandIns
