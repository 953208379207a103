// PENDING (dimension construction and previews): stand-in bodies of the drawing-window members
// that the dimension construction will provide: the rubber-band previews and the length and area
// labels. Each does the least its callers need and tells the stand-ins' witness that it ran
// (common/StandIns.h); the Length/Area command without a witness reports that it is not
// available yet. The dimension construction replaces this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

// PENDING: the previews.
void WDessin::Dessine_CoteS_Temp(vk::Graphics&, double, double)
{
    StandIns::handlerRan(QStringLiteral("Dessine_CoteS_Temp"));
}

void WDessin::Dessine_CoteM_Temp(vk::Graphics&, double, double)
{
    StandIns::handlerRan(QStringLiteral("Dessine_CoteM_Temp"));
}

void WDessin::Dessine_Cote_Angulaire_Temp(vk::Graphics&, double, double)
{
    StandIns::handlerRan(QStringLiteral("Dessine_Cote_Angulaire_Temp"));
}

void WDessin::Dessine_CoteRD_Temp(vk::Graphics&, double, double)
{
    StandIns::handlerRan(QStringLiteral("Dessine_CoteRD_Temp"));
}

void WDessin::DoLengthArea()
{
    StandIns::commandRan(QStringLiteral("DoLengthArea"));
}
