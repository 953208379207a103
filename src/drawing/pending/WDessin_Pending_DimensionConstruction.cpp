// PENDING (dimension construction and previews): stand-in bodies of the drawing-window members
// that the dimension construction will provide: the radius and diameter preview and the length
// and area labels. Each does the least its callers need and tells the stand-ins' witness that it
// ran (common/StandIns.h); the Length/Area command without a witness reports that it is not
// available yet. The dimension construction replaces this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

// PENDING: the radius and diameter preview.
void WDessin::Dessine_CoteRD_Temp(vk::Graphics&, double, double)
{
    StandIns::handlerRan(QStringLiteral("Dessine_CoteRD_Temp"));
}

void WDessin::DoLengthArea()
{
    StandIns::commandRan(QStringLiteral("DoLengthArea"));
}
