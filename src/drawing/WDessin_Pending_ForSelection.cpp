// Stand-ins for the members of other subsystems that picking and selection call and that are not
// built yet. Each body does the least its callers need; the subsystem named above each one
// replaces it.

#include "drawing/WDessin.h"

#include "app/Data_Prefs.h"
#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "drawing/WDessin_SelectionSupport.h"
#include "model/Layer.h"
#include "model/Objet_Polygon.h"
#include "model/Objet_String.h"
#include "palettes/Edit_Palette_Pending.h"
#include "platform/Canvas.h"
#include "platform/ErrorGuard.h"

// PENDING: (menu bar and menu enabling) nothing brings the menu items' enabled states up to
// date yet.
void Selection::RefreshMenuBar() { }

// PENDING: (attribute changes) the text menus and the Text palette show nothing yet.
void WDessin::Affiche_Attributs_String(int64_t) { }

// PENDING: (text editing) the last selected text, without showing its attributes anywhere but
// through Affiche_Attributs_String.
int64_t WDessin::String_Selected()
{
    for (int64_t k = NbSelected; k >= 1; --k) {
        const int64_t index = Liste_Selected(k);
        if (dynamic_cast<Objet_String*>(Liste_Objet(index).get())) {
            Affiche_Attributs_String(index);
            return index;
        }
    }
    return 0;
}

// PENDING: (text editing) the in-place editor does not open yet.
void WDessin::EditString(double) { }

// PENDING: (scene rendering) asks the canvas to repaint.
void WDessin::Dessine_All()
{
    Canvas1->update();
}
