// PENDING: stand-in bodies of the members that the drawing tools call and whose own subsystems
// are not built yet. Each does the least the tools need; the comment before each names the topic
// that owns it, whose code replaces the body.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/StandIns.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "model/undo/Undo_Data.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Ticks.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include "app/settings/Data_Prefs.h"
#include "common/StandIns.h"
#include "model/layers/Layer.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "model/styles/TArrow.h"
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
