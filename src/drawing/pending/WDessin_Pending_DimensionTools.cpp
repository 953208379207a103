// PENDING (dimension tools): the stand-in body of the angular dimension's finishing click. It
// tells the stand-ins' witness that it ran (common/StandIns.h) and ends the tool's wait. The
// dimension tools replace this file.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

// PENDING: builds the angular dimension.
void WDessin::Fini_Cote_Angulaire()
{
    StandIns::handlerRan(QStringLiteral("Fini_Cote_Angulaire"));
    Fl_Cote_Angulaire = false;
}
