// PENDING (texture and hatch fill commands): the hatch command, until the hatch fill of the
// selected shapes (Hachure_Objets, of the hatch generation) exists for it to call. It tells the
// stand-ins' witness that it ran (common/StandIns.h); without a witness (in the program) it
// reports that it is not available yet.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

void WDessin::DoHachure()
{
    StandIns::commandRan(QStringLiteral("DoHachure"));
}

