// PENDING (dimension construction and previews): stand-in bodies of the drawing-window members
// that the dimension construction will provide: chained dimensions and the rubber-band previews.
// Each does the least its callers need and tells the stand-ins' witness that it ran
// (common/StandIns.h). The dimension construction replaces this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

// PENDING: adds the next dimension of a chain.
void WDessin::Continue_CoteLineaire()
{
    StandIns::handlerRan(QStringLiteral("Continue_CoteLineaire"));
}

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
