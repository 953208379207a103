// Picking with the arrow tool (a plain press, a press with Shift, the rubber band on empty
// space, the double press that edits a text) and the pick of the edit tools, which find the
// objects under a click without selecting them.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/layers/Layer.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/KeyboardState.h"

#include <QCursor>
#include <QGuiApplication>

#include <cmath>

namespace Selection {

bool Shift_Tenu()
{
    return vk::KeyboardState::AsyncShiftKey() || vk::KeyboardState::AsyncKeyDown(vk::RawKey::Apostrophe);
}

QPoint Souris_Canvas(const WDessin& w)
{
    return w.Canvas1->mapFromGlobal(QCursor::pos());
}

} // namespace Selection

using namespace Selection;

namespace {

// The rubber band of the rectangle selection: both corners of the frame object on the point,
// its second corner the handle that the drag moves, dashes of about 10 screen points.
void Debut_Rectangle(WDessin& w, double x, double y)
{
    Objet_Dessin& frame = *w.Liste_Objet(0);
    frame.LPointsX(0) = frame.LPointsX(1) = x;
    frame.LPointsY(0) = frame.LPointsY(1) = y;
    frame.isModif = true;
    frame.isSelected = false;
    frame.SetHandle(1, 1);
    if (!frame.SPointille)
        frame.SPointille = vk::Ref<TPointille>::make();
    const double r = std::round(10.0 / w.Coef_Zoom);
    frame.SPointille->Affecte({ r, r });
}

} // namespace

Index_Boites& WDessin::Index_Des_Boites()
{
    if (!mIndex_Boites)
        mIndex_Boites = std::make_shared<Index_Boites>();
    mIndex_Boites->Suit(Liste_Objet, std::min(Dim_Liste, Liste_Objet.LastIndex()));
    return *mIndex_Boites;
}

bool WDessin::DoToolSelectWithArrow(double xd, double yd)
{
    const int64_t t0 = vk::Ticks();
    const QPoint m0 = mapFromGlobal(QCursor::pos());
    const double savedX = Geometrie::X_Curseur;
    const double savedY = Geometrie::Y_Curseur;
    Geometrie::X_Curseur = xd;
    Geometrie::Y_Curseur = yd;
    const bool result = Shift_Tenu() ? ClicWithArrowAndShift() : ClicWithArrowNoShift();
    Geometrie::X_Curseur = savedX;
    Geometrie::Y_Curseur = savedY;
    // An object taken for dragging moves from the press on: the first drag step, however far
    // the pointer went, already moves it (it would otherwise only be taken as the step before).
    if (result && Objet_Drag > 0) {
        Module1::X_Precedent = Module1::XClic;
        Module1::Y_Precedent = Module1::YClic;
    }
    // Holds the press for at most half a second, until the button is released or the pointer
    // has moved more than 6 points, so that a slight shake does not start a drag. The button's
    // state is known from the window system's events, which the user-cancel poll runs while
    // holding their delivery back: they update the state, and the release reaches the canvas
    // only once the press has been handled.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        while (vk::Ticks() < t0 + 30) {
            vk::KeyboardState::UserCancelled();
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                break;
            const QPoint m = mapFromGlobal(QCursor::pos());
            if (Geometrie::Distance(m0.x(), m0.y(), m.x(), m.y()) > 6.0)
                break;
            vk::Sleep(2);
        }
    }
    return result;
}

bool WDessin::ClicWithArrowNoShift()
{
    try {
        const double px = Geometrie::X_Curseur - deltax;
        const double py = Geometrie::Y_Curseur - deltay;
        Liste_Objet(0)->isModif = false;
        if (First_Attirant > 0) {
            // A hover index left over from objects deleted since is no object: the walks decide.
            Objet_Dessin* survol = First_Attirant <= Dim_Liste ? Liste_Objet(First_Attirant).get() : nullptr;
            if (survol && survol->Clic_On(px, py, sensitivity) && Objet_Selectionnable(*this, *survol)) {
                Objet_Dessin& hover = *survol;
                if (!hover.isSelected) {
                    Deselect_All(true);
                    Selectionne_Objet(First_Attirant, true);
                    Objet_Drag = First_Attirant;
                    return true;
                }
                hover.Clic_On_Poignees(px, py, sensitivity);
                Objet_Drag = First_Attirant;
                if (!(dynamic_cast<Objet_String*>(&hover) && Fl_DoubleClick))
                    return true;
                // A double press on a selected text: the text alone is selected and edited.
                for (int64_t k = NbSelected; k >= 1; --k)
                    Liste_Objet(Liste_Selected(k))->isSelected = false;
                NumStringEdit = First_Attirant;
                NbSelected = 1;
                Liste_Selected.ResizeTo(1);
                Liste_Selected(1) = NumStringEdit;
                hover.isSelected = true;
                UpdateWPictAndRedraw();
                MMouseDown = 0;
                Module1::Fl_Action_En_Cours = false;
                EditString(px);
                return false;
            }
            for (int64_t i = 1; i <= NbSelected; ++i) {
                Objet_Dessin& s = *Liste_Objet(Liste_Selected(i));
                if (s.Clic_On(px, py, sensitivity)) {
                    s.Clic_On_Poignees(px, py, sensitivity);
                    Objet_Drag = Liste_Selected(i);
                    return true;
                }
            }
            Deselect_All(true);
            const Index_Boites& boites = Index_Des_Boites();
            for (int64_t n = boites.Prochain_Sous(Dim_Liste, 1, -1, px, py, sensitivity); n >= 1;
                 n = boites.Prochain_Sous(n - 1, 1, -1, px, py, sensitivity)) {
                Objet_Dessin& o = *Liste_Objet(n);
                if (Objet_Selectionnable(*this, o) && o.Clic_On(px, py, sensitivity)) {
                    Selectionne_Objet(n, true);
                    Objet_Drag = n;
                    return true;
                }
            }
        }
        Debut_Rectangle(*this, px, py);
        if (NbSelected > 0)
            Deselect_All(true);
        return true;
    }
    VK_CATCH("WDessin:ClicWithArrowNoShift", false)
}

bool WDessin::ClicWithArrowAndShift()
{
    try {
        Module1::X_Precedent = -1;
        Module1::Y_Precedent = -1;
        const double px = Geometrie::X_Curseur - deltax;
        const double py = Geometrie::Y_Curseur - deltay;
        Liste_Objet(0)->isModif = false;
        if (First_Attirant <= 0) {
            Debut_Rectangle(*this, px, py);
            Module1::Set_App_MouseCursor(QCursor(Qt::PointingHandCursor));
            Module1::Curseur_Affiche = -1;
            return true;
        }
        Objet_Dessin* hover = First_Attirant <= Dim_Liste ? Liste_Objet(First_Attirant).get() : nullptr;
        if (hover && hover->Clic_On(px, py, sensitivity) && Objet_Selectionnable(*this, *hover)) {
            if (hover->isSelected) {
                for (int64_t i = 1; i <= NbSelected; ++i) {
                    if (Liste_Selected(i) == First_Attirant) {
                        Deselectionne_Objet(i);
                        UpdateWPictAndRedraw();
                        break;
                    }
                }
                return true;
            }
            Selectionne_Objet(First_Attirant, true);
            Objet_Drag = First_Attirant;
            return true;
        }
        for (int64_t i = 1; i <= NbSelected; ++i) {
            if (Liste_Objet(Liste_Selected(i))->Clic_On(px, py, sensitivity)) {
                Deselectionne_Objet(i);
                UpdateWPictAndRedraw();
                return false;
            }
        }
        const Index_Boites& boites = Index_Des_Boites();
        for (int64_t n = boites.Prochain_Sous(Dim_Liste, 1, -1, px, py, sensitivity); n >= 1;
             n = boites.Prochain_Sous(n - 1, 1, -1, px, py, sensitivity)) {
            Objet_Dessin& o = *Liste_Objet(n);
            if (o.isSelected)
                continue;
            if (Objet_Selectionnable(*this, o) && o.Clic_On(px, py, sensitivity)) {
                Selectionne_Objet(n, true);
                Objet_Drag = n;
                return true;
            }
        }
        Debut_Rectangle(*this, px, py);
        Module1::Set_App_MouseCursor(QCursor(Qt::PointingHandCursor));
        Module1::Curseur_Affiche = -1;
        Dessine_All();
        return true;
    }
    VK_CATCH("WDessin:ClicWithArrowAndShift", false)
}

void WDessin::Do_Find_Object_Clicked(int64_t count)
{
    const double px = Geometrie::X_Curseur - deltax;
    const double py = Geometrie::Y_Curseur - deltay;
    Module1::X_Precedent = px;
    Module1::Y_Precedent = py;
    for (int64_t k = NbSelected; k >= 1; --k)
        Liste_Objet(Liste_Selected(k))->isSelected = false;
    NbSelected = 0;
    Liste_Selected.ResizeTo(0);
    if (Last_Attirant > 0 && Last_Attirant <= Dim_Liste) {
        Objet_Dessin& snapped = *Liste_Objet(Last_Attirant);
        if (snapped.Clic_On(px, py, sensitivity) && Objet_Selectionnable(*this, snapped)) {
            NbSelected = 1;
            Liste_Selected.Append(Last_Attirant);
        }
    }
    if (NbSelected >= count || NbSelected == 0)
        return;
    const Index_Boites& boites = Index_Des_Boites();
    for (int64_t i = boites.Prochain_Sous(Dim_Liste, 1, -1, px, py, sensitivity); i >= 1;
         i = boites.Prochain_Sous(i - 1, 1, -1, px, py, sensitivity)) {
        if (i == Liste_Selected(1))
            continue;
        Objet_Dessin& o = *Liste_Objet(i);
        if (!Objet_Selectionnable(*this, o) || !o.Clic_On(px, py, sensitivity))
            continue;
        NbSelected += 1;
        Liste_Selected.Append(i);
        if (NbSelected == count)
            return;
    }
}
