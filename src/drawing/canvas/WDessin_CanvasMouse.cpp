// The drawing surface's mouse: the press that opens or continues a gesture and hands it to the
// current tool, the moves and drags that follow the pointer, the release and the double click
// that end a gesture, the pointer entering and leaving the surface, and the surface's set-up.
//
// A gesture counts its presses in MMouseDown. In "clic and drag" mode a press, its drags and its
// release make one action; in "clic and clic" mode the action takes two presses and the pointer
// moves between them feed the tool's drag step. The press answers whether its drags and release
// are to follow.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogMove.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "drawing/render/RulerCanvas.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/KeyboardState.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

using Geometrie::X_Curseur;
using Geometrie::Y_Curseur;

namespace {

// Cursor kinds the tools ask for that the press and the hover treat alike.
bool isPlainPickCursor(int64_t kind)
{
    return kind == 0 || kind == Module1::Curseur_Coupe_Prolonge || kind == Module1::Curseur_Paralleles
        || kind == 1260;
}

bool isNoSnapCursor(int64_t kind)
{
    return kind == 264 || kind == 268 || kind == 270;
}

// Tools whose open point sequence takes every press and every move.
bool takesPolygonPress(int64_t tool)
{
    return tool == Module1::Outil_Cercle_Trois_Points || tool == Module1::Outil_Arc_Trois_Points
        || tool == Module1::Outil_Polygone || tool == Module1::Outil_Spline || tool == Module1::Outil_Bezier;
}

bool takesPolygonMove(int64_t tool)
{
    return takesPolygonPress(tool) || tool == Module1::Outil_Polygone_Regulier
        || tool == Module1::Outil_Crayon;
}

bool takesArcStep(int64_t tool)
{
    return tool == Module1::Outil_Arc || tool == Module1::Outil_Arc_Trois_Points
        || tool == Module1::Outil_Arc_Diametre || tool == Module1::Outil_Arc_Ellipse
        || tool == Module1::Outil_Texte_Ligne || tool == Module1::Outil_Texte_Ligne_Centre;
}

// The kinds the dynamic parallels tool offsets.
bool offsetsDynamically(const std::shared_ptr<Objet_Dessin>& object)
{
    return vk::isa<Objet_Line>(object) || vk::isa<Objet_Arc>(object) || vk::isa<Objet_Oval>(object)
        || vk::isa<Objet_Polygon>(object) || vk::isa<Objet_Rect>(object) || vk::isa<Objet_RRect>(object)
        || vk::isa<Objet_Spline>(object);
}

// A text given up empty ends the text tool at the press that closes its editor, and only there:
// the mark that an editor closed by anything else (a menu command, a scroll, a save, Escape)
// leaves is forgotten at the next press or move, so that the text tool's press places a text and
// its hover shows the text under the pointer.
void forgetTextGivenUpBefore(WDessin& w)
{
    if (w.NumStringEdit == -1)
        w.NumStringEdit = 0;
}

} // namespace

namespace WDessin_Clics {

// Two presses at most 30 ticks apart make a double click, on any drawing surface.
bool Est_Double_Clic(int64_t previousTicks, int64_t ticks)
{
    return ticks - previousTicks <= 30;
}

} // namespace WDessin_Clics

bool WDessin::Canvas1_MouseDown(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        forgetTextGivenUpBefore(*this);
        // A context-menu press: the framework shows the surface's menu. Inside an open
        // sequence the same press is an ordinary one. A chain of dimensions leaves no press
        // open between its links, and a press with Control is the one that ends it, so there
        // Control does not ask for the menu (the right button still does).
        const bool chainOpen = Fl_CoteM && !Fl_CoteS;
        if (MMouseDown == 0
            && ((vk::Keyboard::AsyncControlKey() && !chainOpen)
                || (control != nullptr && control->IsContextualClick())))
            return false;

        Fl_KeyOptionDown = Module1::Is_Option_Key();
        const double followedX = Module1::X_Precedent;
        const double followedY = Module1::Y_Precedent;
        Module1::X_Precedent = -1;
        Module1::Y_Precedent = -1;
        XPre = x;
        YPre = y;

        if (Fl_PasteSpecial) {
            Fl_PasteSpecial = false;
            Liste_Paste_Special();
            return false;
        }

        Last_Time = Module1::Time_Last_Clic;
        Module1::Time_Last_Clic = vk::Ticks();
        Fl_DoubleClick = WDessin_Clics::Est_Double_Clic(Last_Time, Module1::Time_Last_Clic);

        const int64_t tool = Module1::Outil_Courant();
        const int64_t kind = Module1::Curseur_Courant;
        const bool clicClicKind = ((kind == Module1::Curseur_Trace || kind == Module1::Curseur_Paralleles
                                       || kind == Module1::Curseur_Centre || kind == Module1::Curseur_Diametre
                                       || kind == Module1::Curseur_Trois_Points)
                                      && tool != Module1::Outil_Texte)
            || kind == Module1::Curseur_Coupe_Prolonge;
        Fl_ClicClicLocal = clicClicKind && Module1::Fl_ClicClic;

        MMouseDown += 1;
        Module1::Fl_Action_En_Cours = true;

        if (Fl_Polygone && takesPolygonPress(tool)) {
            // The press only fixes the point that follows the pointer; the pointer goes on from
            // where it was. Forgetting that would take the next move for the start of a drag and
            // leave the new point behind until the (snapped) pointer moves again.
            Module1::X_Precedent = followedX;
            Module1::Y_Precedent = followedY;
            return true;
        }
        if (Fl_Arc && takesArcStep(tool))
            return true;

        // A press anywhere on the surface ends text editing first.
        Termine_Edition_Texte();

        // Later presses of a click-and-click sequence reach the tool through the release.
        if (MMouseDown != 1)
            return true;

        Objet_Drag = 0;
        X_Curseur = static_cast<double>(x) / Coef_Zoom;
        Y_Curseur = static_cast<double>(y) / Coef_Zoom;
        fl_scale_selected = false;

        // Option on a handle of the selection frame scales the selection.
        if (tool == Module1::Outil_Fleche && Module1::Is_Option_Key() && NbSelected > 0) {
            const bool scalable = NbSelected >= 2
                || (NbSelected == 1 && vk::isa<Objet_BasePolygon>(Liste_Objet(Liste_Selected(1))));
            const std::shared_ptr<Objet_Dessin>& frame = Liste_Objet(0);
            if (scalable && frame->Clic_On_Poignees(X_Curseur - deltax, Y_Curseur - deltay, sensitivity)) {
                X_Curseur = frame->LPointsX(frame->HandleX()) + deltax;
                Y_Curseur = frame->LPointsY(frame->HandleY()) + deltay;
                Module1::X_Precedent = X_Curseur - deltax;
                Module1::Y_Precedent = Y_Curseur - deltay;
                fl_scale_selected = true;
                return true;
            }
        }

        if (Fl_DuplicCircular) {
            Find_Ancrage(x, y, true);
            if (Canvas1 != nullptr)
                Canvas1->Refresh(false);
            if (!FlTrouvePoint)
                Attirance_Grille();
        } else if (!Fl_SelectSpecial && !isNoSnapCursor(kind)) {
            Find_Ancrage(x, y, true);
            if (isPlainPickCursor(kind))
                Find_Objet(x, y, true);
            if (!FlTrouvePoint)
                Attirance_Grille();
        }

        Module1::XClic = X_Curseur - deltax;
        Module1::YClic = Y_Curseur - deltay;
        Module1::XClic_Pixel = x;
        Module1::YClic_Pixel = y;
        Affiche_MousePosition();

        if (Fl_DuplicCircular) {
            DoDuplicCircular(Module1::XClic, Module1::YClic);
            Module1::Fl_Action_En_Cours = false;
            MMouseDown = 0;
            Update_Mouse_Cursor();
            // With "Again" the window completes the copy before it comes back.
            if (DialogMove::Existe() && DialogMove::Instance().CheckBox3.isChecked()) {
                DoMove();
            } else {
                Fl_DuplicCircular = false;
                Termine_Transformation();
            }
            return false;
        }

        if (Fl_SelectSpecial) {
            Objet_Drag = 0;
            Module1::X_Precedent = X_Curseur - deltax;
            Module1::Y_Precedent = Y_Curseur - deltay;
            const std::shared_ptr<Objet_Dessin>& frame = Liste_Objet(0);
            frame->LPointsX(0) = Module1::X_Precedent;
            frame->LPointsY(0) = Module1::Y_Precedent;
            frame->LPointsX(1) = Module1::X_Precedent;
            frame->LPointsY(1) = Module1::Y_Precedent;
            frame->isModif = true;
            frame->isSelected = false;
            frame->SetHandle(1, 1);
            return true;
        }

        First_Attirant = Last_Attirant;
        switch (tool) {
        case Module1::Outil_Fleche:
            return DoToolSelectWithArrow(
                static_cast<double>(x) / Coef_Zoom, static_cast<double>(y) / Coef_Zoom);
        case Module1::Outil_Decoupe:
            return DoToolDecoupe();
        case Module1::Outil_Zoom:
            return DoToolZoom();
        case Module1::Outil_Paralleles:
            if (Module1::Mode_Parallel == 0) {
                MMouseDown = 0;
                Module1::Fl_Action_En_Cours = false;
                return DoToolParallel();
            }
            return Prend_Objet_Parallele_Dynamique();
        case Module1::Outil_Lasso:
            return DoToolLasso();
        case Module1::Outil_Main:
            Module1::X_Precedent = X_Curseur - deltax;
            Module1::Y_Precedent = Y_Curseur - deltay;
            Module1::Display_Cursor(269);
            if (Fl_KeyOptionDown)
                Deselect_All(true);
            return true;
        case Module1::Outil_Rotation:
            if (NbSelected == 0 || vk::Keyboard::AsyncShiftKey()
                || vk::Keyboard::AsyncKeyDown(vk::RawKey::Apostrophe)) {
                Arrete_Outil_Rotation();
                return DoToolSelectWithArrow(
                    static_cast<double>(x) / Coef_Zoom, static_cast<double>(y) / Coef_Zoom);
            }
            Fl_ToolRotation += 1;
            return DoToolRotation(Module1::XClic, Module1::YClic);
        case Module1::Outil_Cote_Rayon:
        case Module1::Outil_Cote_Diametre:
            return InitToolCot_R_D();
        case Module1::Outil_Ciseaux:
            return DoToolScissors();
        default:
            return Clic_Autres_Outils(tool);
        }
    }
    VK_CATCH("WDessin:Canvas1MouseDown", false)
}

// The dynamic parallels tool picks the object to offset; a press on nothing, or on a kind it
// cannot offset, goes back to the arrow tool.
bool WDessin::Prend_Objet_Parallele_Dynamique()
{
    Deselect_All(false);
    Do_Find_Object_Clicked(1);
    const auto giveUp = [this] {
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        MMouseDown = 0;
        Objet_Drag = -1;
        Module1::Fl_Action_En_Cours = false;
        Module1::Selectionne_Outil(Module1::Outil_Fleche);
        Update_Mouse_Cursor();
        return false;
    };
    if (NbSelected <= 0)
        return giveUp();
    // The object picked is the reference: it, and not whatever the snap search found last, is
    // taken out of the selection, so that no object stays flagged selected outside the list.
    Ref_Perp = Liste_Selected(1);
    const std::shared_ptr<Objet_Dessin>& picked = Liste_Objet(Ref_Perp);
    picked->isSelected = false;
    NbSelected = 0;
    Liste_Selected.ResizeTo(0);
    if (!offsetsDynamically(picked))
        return giveUp();
    const std::shared_ptr<Objet_Dessin>& frame = Liste_Objet(0);
    frame->LPointsX(0) = Module1::XClic;
    frame->LPointsY(0) = Module1::YClic;
    frame->LPointsX(1) = Module1::XClic;
    frame->LPointsY(1) = Module1::YClic;
    Objet_Drag = 0;
    Fl_Create = true;
    return true;
}

// The press of a drawing or dimension tool: completes a waiting dimension or hands the press
// to the tool's first step.
bool WDessin::Clic_Autres_Outils(int64_t tool)
{
    if (!FlTrouvePoint)
        Attirance_Grille();
    const auto endAction = [this] {
        MMouseDown = 0;
        Module1::Fl_Action_En_Cours = false;
        UpdateWPictAndRedraw();
    };
    // The press that places a dimension of a chain, snapped, in drawing units.
    const double pressX = X_Curseur - deltax;
    const double pressY = Y_Curseur - deltay;
    if (Fl_CoteS) {
        Fini_CoteSimple();
        Module1::X_Precedent = X_Curseur;
        Module1::Y_Precedent = Y_Curseur;
        CoteM_X_Precedent = pressX;
        CoteM_Y_Precedent = pressY;
        endAction();
        if (!Fl_CoteM) {
            if (Fl_DoPeriodicSave)
                DoPeriodicSave();
            if (Module1::Fl_BackToArrow)
                Module1::Selectionne_Outil(Module1::Outil_Fleche);
        }
        return false;
    }
    if (Fl_CoteM) {
        // A second press on the point of the last one ends the chain, however slow: a
        // dimension of no length is never what it asks for.
        const bool samePoint = pressX == CoteM_X_Precedent && pressY == CoteM_Y_Precedent;
        if (Fl_DoubleClick || vk::Keyboard::AsyncControlKey() || samePoint) {
            Fl_Create = false;
            Group_Selection();
            String_Selected();
            Fl_CoteM = false;
            if (Fl_DoPeriodicSave)
                DoPeriodicSave();
        } else {
            Continue_CoteLineaire();
            Module1::X_Precedent = X_Curseur;
            Module1::Y_Precedent = Y_Curseur;
            CoteM_X_Precedent = pressX;
            CoteM_Y_Precedent = pressY;
        }
        endAction();
        if (!Fl_Create && Module1::Fl_BackToArrow)
            Module1::Selectionne_Outil(Module1::Outil_Fleche);
        return false;
    }
    if (Fl_Cote_Angulaire) {
        Fini_Cote_Angulaire();
        Module1::X_Precedent = X_Curseur;
        Module1::Y_Precedent = Y_Curseur;
        if (Fl_DoPeriodicSave)
            DoPeriodicSave();
        endAction();
        return false;
    }
    return tool == Module1::Outil_Texte ? ClicWithText() : ClicWithDraw();
}

void WDessin::Canvas1_MouseMove(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        forgetTextGivenUpBefore(*this);
        if (x == XPre && y == YPre)
            return;
        if (control != nullptr && (control->width() - x < 18 || control->height() - y < 18)) {
            if (ScrollBar1 != nullptr)
                ScrollBar1->setVisible(true);
            if (ScrollBar2 != nullptr)
                ScrollBar2->setVisible(true);
        }
        XPre = x;
        YPre = y;
        const int64_t previousKind = type_Attirance;
        fl_Draw_NewHandle = false;

        if (Module1::Dessin_Courant.get() != this)
            return;
        if (EditField1 != nullptr && EditField1->isVisible() && Fl_MouseInEditField1)
            return;
        if (Module1::Fl_Action_En_Cours)
            return;
        // Still within the pixel of the (possibly snapped) cursor point.
        if (std::abs(X_Curseur * Coef_Zoom - static_cast<double>(x))
                + std::abs(Y_Curseur * Coef_Zoom - static_cast<double>(y))
            < 1)
            return;

        Marque_Regles(x, y);
        X_Curseur = static_cast<double>(x) / Coef_Zoom;
        Y_Curseur = static_cast<double>(y) / Coef_Zoom;

        const int64_t tool = Module1::Outil_Courant();
        const bool openSequence = (Fl_ClicClicLocal && MMouseDown == 1)
            || (Fl_Polygone && takesPolygonMove(tool)) || (Fl_Arc && takesArcStep(tool)) || Fl_CoteS
            || Fl_CoteM || Fl_Cote_Angulaire || tool == Module1::Outil_Rotation || Fl_ToolRotation > 0;
        if (openSequence) {
            DoMouseDrag(x, y);
            Repeint_Surface();
            return;
        }

        Fl_Perpendiculaire = false;
        Fl_Tangente = false;
        const int64_t kind = Module1::Curseur_Courant;
        if (Fl_DuplicCircular) {
            Find_Ancrage(x, y, true);
            if (!FlTrouvePoint)
                Attirance_Grille();
        } else if (!Fl_SelectSpecial && !isNoSnapCursor(kind)) {
            const int64_t previousObject = Last_Attirant;
            if (tool == Module1::Outil_Ciseaux) {
                if (!Find_Ancrage(x, y, true))
                    Find_Objet(x, y, true);
            } else if ((kind == 0 && !Fl_PasteSpecial) || kind == Module1::Curseur_Coupe_Prolonge
                || kind == Module1::Curseur_Paralleles || kind == 1260) {
                Find_Objet(x, y, true);
            } else {
                Find_Ancrage(x, y, true);
            }
            if (Last_Attirant != previousObject)
                Repeint_Surface();
            if (!FlTrouvePoint)
                Attirance_Grille();
        }

        if (Fl_PasteSpecial)
            Place_Cadre_PasteSpecial(X_Curseur - deltax, Y_Curseur - deltay);

        if (tool != Module1::Outil_Fleche && tool != Module1::Outil_Zoom && tool != Module1::Outil_Lasso
            && tool != Module1::Outil_Main)
            Repeint_Surface();
        if (type_Attirance != previousKind)
            Repeint_Surface();
        Affiche_MousePosition();
    }
    VK_CATCH("WDessin:Canvas1.MouseMove")
}

// The paste-special frame follows the pointer by the anchor chosen in the paste-special window.
void WDessin::Place_Cadre_PasteSpecial(double px, double py)
{
    const std::shared_ptr<Objet_Dessin>& frame = Liste_Objet(0);
    const double w = frame->LPointsX(1) - frame->LPointsX(0);
    const double h = frame->LPointsY(1) - frame->LPointsY(0);
    double left = 0;
    double top = 0;
    switch (Module1::PasteSpecial_Ancrage) {
    case 0:
        left = px - w * 0.5;
        top = py - h * 0.5;
        break;
    case 1:
        left = px;
        top = py;
        break;
    case 2:
        left = px - w;
        top = py;
        break;
    case 3:
        left = px;
        top = py - h;
        break;
    case 4:
        left = px - w;
        top = py - h;
        break;
    default:
        return;
    }
    if (Module1::PasteSpecial_Ancrage == 0) {
        // The centre at the pointer, each side half the frame away.
        frame->LPointsX(0) = left;
        frame->LPointsX(1) = px + w * 0.5;
        frame->LPointsY(0) = top;
        frame->LPointsY(1) = py + h * 0.5;
    } else {
        frame->LPointsX(0) = left;
        frame->LPointsX(1) = left + w;
        frame->LPointsY(0) = top;
        frame->LPointsY(1) = top + h;
    }
    frame->Min_Max();
    fl_Draw_Zero = true;
    Repeint_Surface();
}

void WDessin::Canvas1_MouseDrag(vk::Canvas* control, int64_t x, int64_t y)
{
    try {
        if (x == XPre && y == YPre)
            return;
        XPre = x;
        YPre = y;
        // A late drag of the arrow tool after its button went up: the canvas follows the
        // button from its own press and release events, which the press hold of the arrow tool
        // delivers in order.
        if (Module1::Outil_Courant() == Module1::Outil_Fleche && control != nullptr && !control->IsTracking())
            return;
        if (!Fl_ClicClicLocal)
            DoMouseDrag(x, y);
        Marque_Regles(x, y);
        Repeint_Surface();
    }
    VK_CATCH("WDessin:Canvas1MouseDrag")
}

// The pointer marks of the rulers, where the window shows rulers.
void WDessin::Marque_Regles(int64_t x, int64_t y)
{
    if (!w_Data_Prefs->fl_Rulers || Is_WLibrary)
        return;
    if (topRuler != nullptr)
        topRuler->MousePosition(x, 0);
    if (leftRuler != nullptr)
        leftRuler->MousePosition(0, y);
}

// Asks for a repaint of the drawing surface at the next pass of the event loop.
void WDessin::Repeint_Surface()
{
    if (Canvas1 != nullptr)
        Canvas1->Refresh(false);
}

void WDessin::Canvas1_MouseUp(vk::Canvas*, int64_t x, int64_t y)
{
    fl_Draw_Zero = false;
    fl_Draw_NewHandle = true;
    FlDes_Ancrage = false;
    if (Fl_PopUpMenu) {
        // The release of the press that opened the context menu during the symmetry command.
        Update_Mouse_Cursor();
        Fl_PopUpMenu = false;
        Vide_Attir_Points();
        MMouseDown = 0;
        return;
    }
    DoMouseUp(x, y);
}

void WDessin::Canvas1_DoublePressed(vk::Canvas*, int64_t x, int64_t y)
{
    Fl_DoubleClick = true;
    DoMouseUp(x, y);
}

void WDessin::Canvas1_MouseEnter(vk::Canvas*)
{
    try {
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:Canvas1MouseEnter")
}

bool WDessin::Suite_En_Cours() const
{
    return Module1::Fl_Action_En_Cours || (Fl_ClicClicLocal && MMouseDown == 1) || Fl_Arc || Fl_Polygone
        || Fl_CoteM || Fl_CoteS || Fl_PasteSpecial;
}

bool WDessin::Oublie_Survol()
{
    if (Suite_En_Cours() || (Last_Attirant == 0 && Last_Attirant2 == 0 && type_Attirance == 0))
        return false;
    Last_Attirant = 0;
    Last_Attirant2 = 0;
    type_Attirance = 0;
    FlTrouvePoint = false;
    return true;
}

void WDessin::Canvas1_MouseExit(vk::Canvas*)
{
    try {
        // An open sequence or a pending paste keeps its cursor and its preview.
        if (Suite_En_Cours())
            return;
        Oublie_Survol();
        Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
        Module1::Curseur_Affiche = -1;
        if (!(DialogMovePoints::Existe() && DialogMovePoints::Instance().isVisible()))
            UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:Canvas1MouseExit")
}

void WDessin::Canvas1_Opening(vk::Canvas* control)
{
    if (control == nullptr)
        return;
    control->AcceptRawDataDrop(Mime_Symbole());
    control->setGeometry(Place_Canvas());
}
