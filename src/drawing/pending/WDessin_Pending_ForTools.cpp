// PENDING: stand-in bodies of the members that the drawing tools call and whose own subsystems
// are not built yet. Each does the least the tools need; the comment before each names the topic
// that owns it, whose code replaces the body.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/StandIns.h"
#include "geometry/Geometrie_State.h"
#include "model/Objet_Dessin.h"
#include "model/Undo_Data.h"
#include "palettes/Tools_Palette.h"
#include "platform/Ticks.h"
#include "platform/Ui.h"

#include <QAction>
#include "app/Data_Prefs.h"
#include "common/StandIns.h"
#include "model/Layer.h"
#include "model/Objet_Arc.h"
#include "model/Objet_Line.h"
#include "model/Objet_Oval.h"
#include "model/Objet_Polygon.h"
#include "model/Objet_RRect.h"
#include "model/Objet_Rect.h"
#include "model/Objet_Spline.h"
#include "model/Objet_String.h"
#include "model/TArrow.h"
#include "palettes/attributes/Attribut_Palette.h"

// ---- PENDING: Transformations.

void WDessin::DoMovePoints(double, double, bool fromOutline)
{
    if (fromOutline)
        Retire_Dernier_Objet();
}

void WDessin::DoSymetrie()
{
    Module1::Palette_Outils->Tool_Selected = 0;
    Module1::Curseur_Courant = 0;
}

// ---- PENDING: User scripts.

void WDessin::Call_RBScript() { }

// ---- PENDING: Dimension tools.

void WDessin::DoToolCotation()
{
    Retire_Dernier_Objet();
    Vide_Liste_Selection();
}
void WDessin::DoToolCot_RD(int64_t, int64_t) { }

// ---- PENDING: Construction tools.

void WDessin::DoToolIntersection() { }
void WDessin::DoToolChanfrein() { }
void WDessin::DoToolConge() { }

// ---- PENDING: Parallels.

void WDessin::DoMouseDrag_Para(double, double) { }
