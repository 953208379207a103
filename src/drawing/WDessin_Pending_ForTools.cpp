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
#include "palettes/Tools_Palette_Pending.h"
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
#include "palettes/Attribut_Palette_Pending.h"

// ---- PENDING: Snapping and perpendicular constraints.


// ---- PENDING: Scene rendering, zoom and stored views.

void WDessin::Attirance_Grille() { }
void WDessin::Affiche_MousePosition() { }
bool WDessin::DoAutoScroll(double, double)
{
    return false;
}
void WDessin::DoMouseDrag_Main(int64_t, int64_t, double, double) { }
void WDessin::DoToolZoomIn() { }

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

// ---- PENDING: Canvas input and window events. The least of the canvas's mouse events that
// hands a press, its drags, the moves of a click sequence and the release to the drawing tools:
// no snapping, no arrow-tool picking but a move of the selection under the press or a selection
// frame, no context menu, no rulers. While a witness follows the stand-in handlers
// (common/StandIns.h) they only tell it that they ran, as the other stand-ins do.

namespace {

bool Outil_Du_Canvas(int64_t t)
{
    return t == 0 || t == 1 || t == 9 || t == 14 || t == 15;
}

} // namespace

bool WDessin::Canvas1_MouseDown(vk::Canvas*, int64_t x, int64_t y)
{
    if (StandIns::followsHandlers())
        return StandIns::handlerRan(QStringLiteral("Canvas1_MouseDown"));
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
    if (StandIns::followsHandlers()) {
        StandIns::handlerRan(QStringLiteral("Canvas1_MouseDrag"));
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
    if (StandIns::followsHandlers()) {
        StandIns::handlerRan(QStringLiteral("Canvas1_MouseMove"));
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
    if (StandIns::followsHandlers()) {
        StandIns::handlerRan(QStringLiteral("Canvas1_MouseUp"));
        return;
    }
    fl_Draw_Zero = false;
    fl_Draw_NewHandle = true;
    FlDes_Ancrage = false;
    DoMouseUp(x, y);
}
