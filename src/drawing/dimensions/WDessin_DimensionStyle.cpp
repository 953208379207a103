// The dimension style of a drawing: each window builds its dimensions from its own copy of the
// application's default style, so that a later change of the default reaches a drawing only when
// the copy is made again (a new drawing, or the dimension settings window's OK on the front
// drawing).

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TPointille.h"

// Every field of the default, the arrow head and the dash pattern by value into the window's own
// objects, which it never shares with the default; the pattern keeps its name. A missing style
// fails here and reaches the caller's handler.
void WDessin::Init_Data_Cote()
{
    w_Data_Cote->Affecte(Module1::Gbl_Data_Cote);
    w_Data_Cote->mPointille->Affecte_avec(*Module1::Gbl_Data_Cote->mPointille);
}
