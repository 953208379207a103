// PENDING: stand-in bodies of the members that the drawing tools call and whose own subsystems
// are not built yet. Each does the least the tools need; the comment before each names the topic
// that owns it, whose code replaces the body.

#include "drawing/WDessin.h"

#include "app/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "drawing/WDessin_Pending_AppCommands.h"
#include "drawing/WDessin_Pending_Handlers.h"
#include "geometry/Geometrie_State.h"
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
#include "model/Undo_Data.h"
#include "palettes/Attribut_Palette_Pending.h"
#include "palettes/Tools_Palette_Pending.h"
#include "platform/Ticks.h"
#include "platform/Ui.h"

#include <QAction>

namespace {

// Object creation: the common attributes, the active layer (and its colour), the drawing's scale,
// appended at the end of the list.
void Ajoute(WDessin& w, const std::shared_ptr<Objet_Dessin>& o, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, bool selected,
    int64_t lineOpacity, int64_t fillOpacity)
{
    o->Ep_Trait = width;
    o->CLine = lineColour;
    o->hexColorLine = lineHex;
    o->CFond = fillColour;
    o->hexColorBack = fillHex;
    o->isRempli = filled;
    o->TrLine = lineOpacity;
    o->TrFond = fillOpacity;
    o->Num_Layer = w.Actif_Layer;
    if (w.Actif_Layer >= 0 && w.Actif_Layer <= w.Tab_Layers.LastIndex()) {
        const Layer& layer = *w.Tab_Layers(w.Actif_Layer);
        if (layer.Fl_Color) {
            o->CLine = layer.Couleur;
            o->hexColorLine = layer.hexCouleur;
        }
    }
    o->Ech_Obj = w.w_Data_Prefs->echelle;
    o->Min_Max();
    w.Liste_Objet.ResizeTo(w.Dim_Liste);
    w.Liste_Objet.Append(o);
    w.Dim_Liste += 1;
    if (selected) {
        o->isSelected = true;
        w.NbSelected += 1;
        w.Liste_Selected.ResizeTo(w.NbSelected);
        w.Liste_Selected(w.NbSelected) = w.Dim_Liste;
    }
}

void Deux_Points(Objet_Dessin& o, double x1, double y1, double x2, double y2)
{
    o.LPointsX.ResizeTo(1);
    o.LPointsY.ResizeTo(1);
    o.LPointsX(0) = x1;
    o.LPointsY(0) = y1;
    o.LPointsX(1) = x2;
    o.LPointsY(1) = y2;
}

void Fleches(Objet_Dessin& o, bool start, bool end)
{
    if (!Module1::Palette_Attributs)
        return;
    const Attribut_Palette& palette = *Module1::Palette_Attributs;
    if (start)
        o.AArrow(palette.ArrowBegin, true, false);
    if (end)
        o.AArrow(palette.ArrowEnd, false, true);
}

} // namespace

// ---- PENDING: Object creation and texture segment clipping.

void WDessin::Add_RRect(double x1, double y1, double x2, double y2, double diameter1, double diameter2,
    double width, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    bool filled, int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = std::make_shared<Objet_RRect>();
    Deux_Points(*o, x1, y1, x2, y2);
    o->Diam1 = diameter1;
    o->Diam2 = diameter2;
    Ajoute(
        *this, o, width, lineColour, lineHex, fillColour, fillHex, filled, false, lineOpacity, fillOpacity);
}

void WDessin::Add_Oval(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    auto o = std::make_shared<Objet_Oval>();
    Deux_Points(*o, x1, y1, x2, y2);
    Ajoute(
        *this, o, width, lineColour, lineHex, fillColour, fillHex, filled, false, lineOpacity, fillOpacity);
}

void WDessin::Add_Arc(double xc, double yc, double rx, double ry, double startAngle, double sweep,
    double width, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    bool filled, bool selected, bool arrowStart, bool arrowEnd, int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = std::make_shared<Objet_Arc>();
    o->LPointsX.ResizeTo(2);
    o->LPointsY.ResizeTo(2);
    o->LPointsX(0) = xc;
    o->LPointsY(0) = yc;
    o->LPointsX(1) = rx;
    o->LPointsY(1) = startAngle;
    o->LPointsX(2) = sweep;
    o->LPointsY(2) = ry;
    Fleches(*o, arrowStart, arrowEnd);
    Ajoute(*this, o, width, lineColour, lineHex, fillColour, fillHex, filled, selected, lineOpacity,
        fillOpacity);
}

void WDessin::Add_Polygon(double x, double y, double width, int64_t lineColour, const QString& lineHex,
    int64_t fillColour, const QString& fillHex, bool filled, bool selected, bool arrowStart, bool arrowEnd,
    int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = std::make_shared<Objet_Polygon>();
    o->LPointsX.ResizeTo(0);
    o->LPointsY.ResizeTo(0);
    o->LPointsX(0) = x;
    o->LPointsY(0) = y;
    Fleches(*o, arrowStart, arrowEnd);
    Ajoute(*this, o, width, lineColour, lineHex, fillColour, fillHex, filled, selected, lineOpacity,
        fillOpacity);
    o->isSelected = selected;
}

void WDessin::Add_Spline(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, bool selected,
    bool arrowStart, bool arrowEnd, int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = std::make_shared<Objet_Spline>();
    Deux_Points(*o, x1, y1, x2, y2);
    o->LPointsX.Append(x2);
    o->LPointsY.Append(y2);
    Fleches(*o, arrowStart, arrowEnd);
    Ajoute(*this, o, width, lineColour, lineHex, fillColour, fillHex, filled, selected, lineOpacity,
        fillOpacity);
}

// Without composed-line styles the line is a plain segment (a composed line derives from it).
void WDessin::Add_ComposedLine(int64_t, double x1, double y1, double x2, double y2, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    auto o = std::make_shared<Objet_Line>();
    Deux_Points(*o, x1, y1, x2, y2);
    Ajoute(*this, o, 1.0, lineColour, lineHex, fillColour, fillHex, filled, false, lineOpacity, fillOpacity);
}

// The text's layout is not made: its box is the point (x, y).
void WDessin::Add_String(const QString& text, double x, double y, double size, int64_t alignment, bool, bool,
    bool, int64_t lineColour, const QString& lineHex, int64_t fillColour, const QString& fillHex,
    const QString& font, bool selected, bool filled, double, int64_t lineOpacity, int64_t fillOpacity)
{
    auto o = std::make_shared<Objet_String>();
    Deux_Points(*o, x, y, x, y);
    o->Texte = text;
    o->mFont = font;
    o->Option2 = alignment;
    Ajoute(*this, o, size == 0 ? 1.0 : size, lineColour, lineHex, fillColour, fillHex, filled, selected,
        lineOpacity, fillOpacity);
}

// ---- PENDING: Groups, layers and layer layouts.

void WDessin::Update_Tab_Layers(bool takeUndo)
{
    if (NbSelected < 1 || Liste_Objet(Liste_Selected(NbSelected))->Taille_Nulle())
        return;
    Range_Selection_Dans_Calque_Actif();
    if (takeUndo)
        Array_UndoData.Append(Enregistre_Undo(true));
}

int64_t WDessin::ObjetsHierarchises()
{
    int64_t n = 0;
    for (int64_t k = 0; k <= Tab_Layers.LastIndex(); ++k)
        n += Tab_Layers(k)->nombre_object;
    return n;
}

void WDessin::Hierarchise_Objets(int64_t from)
{
    for (int64_t i = from; i <= Dim_Liste; ++i) {
        const std::shared_ptr<Objet_Dessin> o = Liste_Objet(i);
        const int64_t layer = std::clamp<int64_t>(o->Num_Layer, 0, Tab_Layers.LastIndex());
        const int64_t p = Tab_Layers(layer)->first_object + Tab_Layers(layer)->nombre_object;
        Liste_Objet.Remove(i);
        Liste_Objet.Insert(p, o);
        Tab_Layers(layer)->nombre_object += 1;
        for (int64_t k = layer + 1; k <= Tab_Layers.LastIndex(); ++k)
            Tab_Layers(k)->first_object += 1;
    }
}

// ---- PENDING: Object list, picking and selection.

void WDessin::Selectionne_Objet(int64_t index, bool show)
{
    Liste_Objet(index)->isSelected = true;
    NbSelected += 1;
    Liste_Selected.ResizeTo(NbSelected);
    Liste_Selected(NbSelected) = index;
    if (show)
        Num_Displayed = NbSelected;
}

void WDessin::Update_SelectedListe()
{
    Liste_Selected.ResizeTo(0);
    NbSelected = 0;
    for (int64_t i = 1; i <= Dim_Liste; ++i)
        if (Liste_Objet(i)->isSelected) {
            Liste_Selected.Append(i);
            NbSelected += 1;
        }
    Marque_Modification();
}

void WDessin::Delete_Objet(int64_t index, bool updateLayers)
{
    Liste_Objet.Remove(index);
    Dim_Liste -= 1;
    if (updateLayers) {
        for (int64_t k = 0; k <= Tab_Layers.LastIndex(); ++k) {
            Layer& layer = *Tab_Layers(k);
            if (index < layer.first_object)
                layer.first_object -= 1;
            else if (index < layer.first_object + layer.nombre_object)
                layer.nombre_object -= 1;
        }
    }
    Vide_Liste_Selection();
    for (int64_t i = 1; i <= Dim_Liste; ++i)
        Liste_Objet(i)->isSelected = false;
}

void WDessin::Select_In_Rect(int64_t, int64_t, int64_t) { }

void WDessin::Select_In_Polygon(int64_t)
{
    Retire_Dernier_Objet();
}

void WDessin::DoMouseDrag_0(double xd, double yd)
{
    Liste_Objet(0)->Modifie(xd, yd);
    fl_Draw_Zero = true;
}

void WDessin::DoMouseDrag_Lasso(double xd, double yd)
{
    Objet_Dessin& o = *Liste_Objet(Dim_Liste);
    if (Module1::Palette_Outils->Tool_Selected == 30) {
        o.LPointsX.Append(xd);
        o.LPointsY.Append(yd);
        return;
    }
    o.LPointsX(o.LPointsX.LastIndex()) = xd;
    o.LPointsY(o.LPointsY.LastIndex()) = yd;
    o.LPointsX.Append(o.LPointsX(0));
    o.LPointsY.Append(o.LPointsY(0));
}

bool WDessin::DoToolLasso()
{
    auto o = std::make_shared<Objet_Polygon>();
    Deux_Points(*o, Module1::XClic, Module1::YClic, Module1::XClic, Module1::YClic);
    o->isSelected = false;
    o->APointille(true, vk::Array<double> { 4.0, 4.0 });
    Liste_Objet.ResizeTo(Dim_Liste);
    Liste_Objet.Append(o);
    Dim_Liste += 1;
    Objet_Drag = Dim_Liste;
    return true;
}

// ---- PENDING: Tangents and point queries.

void WDessin::Ligne_Tangente(int64_t index, double xd, double yd)
{
    Liste_Objet(index)->Modifie(xd, yd);
}

// ---- PENDING: Scene rendering, zoom and stored views.

void WDessin::Attirance_Grille() { }
void WDessin::Affiche_MousePosition() { }
bool WDessin::DoAutoScroll(double, double)
{
    return false;
}
void WDessin::DoMouseDrag_Main(int64_t, int64_t, double, double) { }
void WDessin::DoToolZoomIn() { }
void WDessin::Update_Menus_Font() { }

// ---- PENDING: Undo, redo and object clipboard.

std::shared_ptr<Undo_Data> WDessin::Enregistre_Undo(bool)
{
    Marque_Modification();
    return std::make_shared<Undo_Data>();
}

// ---- PENDING: Drawing file save and open.

void WDessin::DoPeriodicSave()
{
    Fl_DoPeriodicSave = false;
}

// ---- PENDING: Command line and keyboard.

bool WDessin::No_action_en_cours()
{
    return !Module1::Fl_Action_En_Cours && !Fl_Arc && !Fl_CoteM && !Fl_CoteS && !Fl_Polygone
        && !(Fl_ClicClicLocal && MMouseDown == 1);
}

// ---- PENDING: Hatch generation, attribute changes and text formatting.

void WDessin::Efface_EditPalette(bool)
{
    Num_Displayed = 0;
}
void WDessin::Expand_Attribut_and_Edit_Palette() { }

// ---- PENDING: Text editing and find/replace.

int64_t WDessin::String_Selected()
{
    for (int64_t i = NbSelected; i >= 1; --i)
        if (std::dynamic_pointer_cast<Objet_String>(Liste_Objet(Liste_Selected(i))))
            return Liste_Selected(i);
    return 0;
}
void WDessin::EditString(double) { }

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
void WDessin::Fini_Cote_Angulaire() { }
void WDessin::Fini_CoteSimple() { }
void WDessin::DoToolCot_RD(int64_t, int64_t) { }

// ---- PENDING: Construction tools.

void WDessin::DoToolIntersection() { }
void WDessin::DoToolChanfrein() { }
void WDessin::DoToolConge() { }
bool WDessin::DoToolRotation(double, double)
{
    return false;
}

// ---- PENDING: Parallels.

void WDessin::DoMouseDrag_Para(double, double) { }

// ---- PENDING: Drawing-window menu commands: the Windows menu items (none until the menu bar
// is built, so the palettes count as hidden).

QAction* WDessin::WindowsEdit()
{
    return nullptr;
}
QAction* WDessin::WindowsCommandLine()
{
    return nullptr;
}
QAction* WDessin::WindowAttribut()
{
    return nullptr;
}

// ---- PENDING: Tools palette.

void Tools_Palette::DoSelectTools(int64_t tool)
{
    if (Module1::Dessin_Courant && !Module1::Dessin_Courant->No_action_en_cours()) {
        vk::ui().beep();
        return;
    }
    Before = Tool_Selected;
    Tool_Selected = tool;
}

// ---- PENDING: the objects made by the stand-ins of WDessin_Pending_AppCommands.cpp (object
// creation) and the selection frame of a new drawing (drawing file save and open).

namespace WDessin_Pending {

void Cree_Rect(WDessin& w, double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    auto o = std::make_shared<Objet_Rect>();
    Deux_Points(*o, x1, y1, x2, y2);
    Ajoute(w, o, width, lineColour, lineHex, fillColour, fillHex, filled, false, lineOpacity, fillOpacity);
}

void Cree_Line(WDessin& w, double x1, double y1, double x2, double y2, double width, int64_t colour,
    const QString& colourHex, bool selected, bool arrowStart, bool arrowEnd, int64_t opacity)
{
    auto o = std::make_shared<Objet_Line>();
    Deux_Points(*o, x1, y1, x2, y2);
    Fleches(*o, arrowStart, arrowEnd);
    Ajoute(w, o, width, colour, colourHex, 0, QString(), false, selected, opacity, 100);
}

void Cree_Cadre_Selection(WDessin& w)
{
    auto frame = std::make_shared<Objet_Rect>();
    frame->APointille(true, vk::Array<double> { 4.0, 4.0 });
    w.Liste_Objet.RemoveAll();
    w.Liste_Objet.Append(frame);
    w.Dim_Liste = 0;
}

} // namespace WDessin_Pending

// ---- PENDING: Canvas input and window events. The least of the canvas's mouse events that
// hands a press, its drags, the moves of a click sequence and the release to the drawing tools:
// no snapping, no arrow-tool picking but a move of the selection under the press or a selection
// frame, no context menu, no rulers. While a test follows the stand-in handlers
// (WDessin_Pending_Handlers::Sur_Appel set) they only report their calls, as the other
// stand-ins do.

namespace {

bool Outil_Du_Canvas(int64_t t)
{
    return t == 0 || t == 1 || t == 9 || t == 14 || t == 15;
}

} // namespace

bool WDessin::Canvas1_MouseDown(vk::Canvas*, int64_t x, int64_t y)
{
    if (WDessin_Pending_Handlers::Sur_Appel)
        return WDessin_Pending_Handlers::Appel(QStringLiteral("Canvas1_MouseDown"));
    const int64_t now = vk::Ticks();
    Fl_DoubleClick = now - Last_Time <= 30;
    Last_Time = now;
    Module1::Time_Last_Clic = now;
    MMouseDown += 1;
    Module1::Fl_Action_En_Cours = true;
    Fl_KeyOptionDown = Module1::Is_Option_Key();
    Module1::X_Precedent = -1;
    Module1::Y_Precedent = -1;
    Module1::Last_MouseX = x;
    Module1::Last_MouseY = y;
    XPre = x;
    YPre = y;
    Geometrie::X_Curseur = x / Coef_Zoom;
    Geometrie::Y_Curseur = y / Coef_Zoom;
    Module1::XClic = Geometrie::X_Curseur - deltax;
    Module1::YClic = Geometrie::Y_Curseur - deltay;
    Module1::XClic_Pixel = x;
    Module1::YClic_Pixel = y;
    const int64_t t = Module1::Palette_Outils->Tool_Selected;
    Fl_ClicClicLocal = Module1::Fl_ClicClic && !Outil_Du_Canvas(t);
    fl_scale_selected = false;
    Objet_Drag = 0;
    if (Fl_Polygone && (t == 7 || t == 24 || t == 25 || t == 29 || t == 39))
        return true;
    if (Fl_Arc && (t == 6 || t == 25 || t == 26 || t == 27 || t == 16 || t == 40))
        return true;
    if (Fl_ClicClicLocal && MMouseDown >= 2)
        return true;
    if (t == 0) {
        Objet_Dessin& frame = *Liste_Objet(0);
        for (int64_t i = 1; i <= NbSelected; ++i)
            if (Liste_Objet(Liste_Selected(i))->Test_PtInObjet(Module1::XClic, Module1::YClic, 2.0))
                return true; // the selection moves with the drag
        Deselect_All(false);
        frame.LPointsX(0) = frame.LPointsX(1) = Module1::XClic;
        frame.LPointsY(0) = frame.LPointsY(1) = Module1::YClic;
        frame.x_modif = frame.y_modif = 1;
        frame.Min_Max();
        frame.isModif = true;
        return true;
    }
    if (t == 14)
        return DoToolLasso();
    if (t == 1)
        return ClicWithText();
    return ClicWithDraw();
}

void WDessin::Canvas1_MouseDrag(vk::Canvas*, int64_t x, int64_t y)
{
    if (WDessin_Pending_Handlers::Sur_Appel) {
        WDessin_Pending_Handlers::Appel(QStringLiteral("Canvas1_MouseDrag"));
        return;
    }
    if (x == XPre && y == YPre)
        return;
    XPre = x;
    YPre = y;
    if (!Fl_ClicClicLocal)
        DoMouseDrag(x, y);
    update();
}

void WDessin::Canvas1_MouseMove(vk::Canvas*, int64_t x, int64_t y)
{
    if (WDessin_Pending_Handlers::Sur_Appel) {
        WDessin_Pending_Handlers::Appel(QStringLiteral("Canvas1_MouseMove"));
        return;
    }
    const int64_t t = Module1::Palette_Outils->Tool_Selected;
    const bool sequence = (Fl_ClicClicLocal && MMouseDown == 1)
        || (Fl_Polygone && (t == 7 || t == 24 || t == 25 || t == 28 || t == 29 || t == 30 || t == 39))
        || (Fl_Arc && (t == 6 || t == 16 || t == 25 || t == 26 || t == 27 || t == 40));
    if (sequence) {
        DoMouseDrag(x, y);
        update();
    }
}

void WDessin::Canvas1_MouseUp(vk::Canvas*, int64_t x, int64_t y)
{
    if (WDessin_Pending_Handlers::Sur_Appel) {
        WDessin_Pending_Handlers::Appel(QStringLiteral("Canvas1_MouseUp"));
        return;
    }
    fl_Draw_Zero = false;
    fl_Draw_NewHandle = true;
    FlDes_Ancrage = false;
    DoMouseUp(x, y);
}
