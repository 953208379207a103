// PENDING (dimension tools): stand-in bodies of the drawing-window members that the dimension
// tools will provide: the presses and ends of the dimension tools and the dimension style of a
// new drawing. Each does the least its callers need; those that the canvas reaches tell the
// stand-ins' witness that they ran (common/StandIns.h). The dimension tools replace this file.

#include "drawing/WDessin.h"

#include "app/settings/Data_Cote.h"
#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "model/styles/TPointille.h"

// PENDING: builds the linear dimension.
void WDessin::Fini_CoteSimple()
{
    StandIns::handlerRan(QStringLiteral("Fini_CoteSimple"));
    Fl_CoteS = false;
}

void WDessin::DoToolCot_RD(int64_t, int64_t) { }

// PENDING: the field-by-field copy of the application's dimension style. The constructor has
// already copied the record with Affecte, which leaves the dash pattern alone, so this copies the
// record again and brings the dash pattern. Without the application's style it fails, as the
// copy does.
void WDessin::Init_Data_Cote()
{
    w_Data_Cote->Affecte(Module1::Gbl_Data_Cote);
    w_Data_Cote->mPointille->Affecte_avec(*Module1::Gbl_Data_Cote->mPointille);
}
