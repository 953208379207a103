// PENDING: the stand-in body of a drawing-window member that a new drawing (Module1::New_Dessin)
// calls and whose own subsystem is not built yet: the dimension style (dimension tools). It does
// the least a new drawing needs; the dimension tools replace it.

#include "drawing/WDessin.h"

#include "app/settings/Data_Cote.h"
#include "common/Module1_Globals.h"
#include "model/styles/TPointille.h"

// PENDING: the field-by-field copy of the application's dimension style comes with the dimension
// tools. The constructor has already copied the record with Affecte, which leaves the dash
// pattern alone, so this copies the record again and brings the dash pattern. Without the
// application's style it fails, as the copy does.
void WDessin::Init_Data_Cote()
{
    w_Data_Cote->Affecte(Module1::Gbl_Data_Cote);
    w_Data_Cote->mPointille->Affecte_avec(*Module1::Gbl_Data_Cote->mPointille);
}
