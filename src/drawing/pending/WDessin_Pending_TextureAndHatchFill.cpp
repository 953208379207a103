// PENDING (texture and hatch fill commands): stand-in bodies of the drawing-window members that
// the texture and hatch fill commands will provide. Each tells the stand-ins' witness that it ran
// (common/StandIns.h); a menu command without a witness (in the program) reports that it is not
// available yet. The texture and hatch fill commands replace this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

void WDessin::DoHachure()
{
    StandIns::commandRan(QStringLiteral("DoHachure"));
}

void WDessin::Dialog_Textures()
{
    StandIns::commandRan(QStringLiteral("Dialog_Textures"));
}

// PENDING: writes the texture back into its table.
void WDessin::DoSaveTexture()
{
    StandIns::handlerRan(QStringLiteral("DoSaveTexture"));
}
