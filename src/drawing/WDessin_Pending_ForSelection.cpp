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

// PENDING: (drawing-window menu commands) the accessor of the Window menu's Edit item, taken from
// the application's menu bar.
QAction* WDessin::WindowsEdit()
{
    return App().Menus->WindowsEdit;
}

// PENDING: (attribute changes) folding the Attributes palette's controls; this only gives the
// Edit palette its minimum height and the width that fits its arrows.
void WDessin::Expand_Attribut_and_Edit_Palette()
{
    if (Edit_Palette* palette = Selection::Palette_Edition()) {
        palette->Height = palette->MinimumHeight;
        palette->Width = palette->UpDownArrows1.Visible ? 172 : 152;
    }
}

// PENDING: (attribute changes) clearing the Edit palette's labels and fields, its collapse timer
// and the Text palette's folding; this only forgets the object shown.
void WDessin::Efface_EditPalette(bool)
{
    Num_Displayed = 0;
}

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

// PENDING: (scene rendering) the check marks of the text menus are not set yet.
void WDessin::Update_Menus_Font() { }

// PENDING: (scene rendering) asks the canvas to repaint.
void WDessin::Dessine_All()
{
    Canvas1->update();
}

// PENDING: (object creation) a polygon of one point on the active layer, with the attributes
// given; the layer's own colour is not applied yet.
void WDessin::Add_Polygon(double x, double y, double width, int64_t lineColour, const QString& lineHex,
    int64_t fillColour, const QString& fillHex, bool filled, bool selected, bool, bool, int64_t lineOpacity,
    int64_t fillOpacity)
{
    auto polygon = std::make_shared<Objet_Polygon>();
    polygon->Constructor(nullptr);
    polygon->LPointsX.ResizeTo(0);
    polygon->LPointsY.ResizeTo(0);
    polygon->LPointsX(0) = x;
    polygon->LPointsY(0) = y;
    polygon->Ep_Trait = width;
    polygon->CLine = lineColour;
    polygon->hexColorLine = lineHex;
    polygon->CFond = fillColour;
    polygon->hexColorBack = fillHex;
    polygon->isRempli = filled;
    polygon->TrLine = lineOpacity;
    polygon->TrFond = fillOpacity;
    polygon->Ech_Obj = w_Data_Prefs->echelle;
    polygon->Num_Layer = Actif_Layer;
    polygon->isSelected = selected;
    polygon->Min_Max();
    Liste_Objet.Append(polygon);
    Dim_Liste = Liste_Objet.LastIndex();
    if (selected) {
        Liste_Selected.Append(Dim_Liste);
        NbSelected += 1;
    }
}
