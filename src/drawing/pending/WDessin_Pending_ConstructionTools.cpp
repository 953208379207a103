// PENDING (construction tools): stand-in bodies of the drawing-window members that the
// construction tools (fillet, chamfer, cut, scissors, extend and the tool steps of parallels and
// rotation) will provide. Each does the least its callers need; the presses that the canvas
// hands on tell the stand-ins' witness that they ran (common/StandIns.h). The construction tools
// replace this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

// PENDING: the cut-lines, parallels, rotation and scissors presses.
bool WDessin::DoToolDecoupe()
{
    StandIns::handlerRan(QStringLiteral("DoToolDecoupe"));
    return false;
}

bool WDessin::DoToolScissors()
{
    StandIns::handlerRan(QStringLiteral("DoToolScissors"));
    return false;
}

void WDessin::DoToolIntersection() { }
void WDessin::DoToolChanfrein() { }
void WDessin::DoToolConge() { }
