// PENDING (dimension tools): stand-in bodies of the drawing-window members that the dimension
// tools will provide: the presses and ends of the dimension tools and the dimension style of a
// new drawing. Each does the least its callers need; those that the canvas reaches tell the
// stand-ins' witness that they ran (common/StandIns.h). The dimension tools replace this file.

#include "drawing/WDessin.h"

#include "app/settings/Data_Cote.h"
#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "model/styles/TPointille.h"

// PENDING: builds the angular dimension.
void WDessin::Fini_Cote_Angulaire()
{
    StandIns::handlerRan(QStringLiteral("Fini_Cote_Angulaire"));
    Fl_Cote_Angulaire = false;
}

// PENDING: press of the radius or diameter tool.
bool WDessin::InitToolCot_R_D()
{
    StandIns::handlerRan(QStringLiteral("InitToolCot_R_D"));
    return false;
}

void WDessin::DoToolCot_RD(int64_t, int64_t) { }
