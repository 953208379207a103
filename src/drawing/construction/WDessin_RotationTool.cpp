// The rotation tool: a click at the centre C, a second click (or the release of a drag) at R
// fixing the reference direction, then the pointer turns a gauge arc about C and the preview
// copies of the selection with it; the third click puts the turned copies in place of the
// selected objects (one undo state). A rotation by an angle typed in the rotation window waits
// for one click, its centre.
//
// The reference line, the gauge arc and the preview copies are temporary: they follow the
// objects that the layers' ranges hold (Undo_Dim_Liste is the count before them), so the cached
// picture of the drawing never holds them and stays valid during the preview; the paint draws
// them over it. Whenever the tool stops, by any road, they go.
//
// Coordinates are drawing units, y downwards; angles are radians but for the arc's degrees.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "drawing/construction/Rotation_Construction.h"
#include "drawing/tools/Tool_Attributes.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

namespace {

// Shift, or the key of raw code 0x27, constrains the edit of the gauge.
bool Contraint()
{
    return vk::Keyboard::AsyncShiftKey() || vk::Keyboard::AsyncKeyDown(vk::RawKey::Apostrophe);
}

} // namespace

// Turns the objects at `set` about (px, py) by theta as one rigid group (Rotation_Construction.h). A
// locked object stays where it is (an arc's own rotation would not refuse it); the answer is
// the number of them.
int64_t WDessin::Tourne_Ensemble(const vk::Array<int64_t>& set, double px, double py, double theta)
{
    // The objects' own rotation works through the crossing-point globals, which the gauge's
    // constrained edit reads as its pivot.
    const double pivotX = Geometrie::X_Inter1;
    const double pivotY = Geometrie::Y_Inter1;
    Calcul_RectSelect(true);
    const Objet_Dessin& frame = *Liste_Objet(0);
    const QPointF centre(
        (frame.LPointsX(0) + frame.LPointsX(1)) * 0.5, (frame.LPointsY(0) + frame.LPointsY(1)) * 0.5);
    const Rotation_Outil::Rotation_Ensemble turn
        = Rotation_Outil::Construit_Rotation(QPointF(px, py), centre, theta);
    int64_t locked = 0;
    for (const int64_t i : set) {
        Objet_Dessin& o = *Liste_Objet(i);
        if (o.isLocked) {
            ++locked;
            continue;
        }
        o.Deplace(turn.Deplacement.x(), turn.Deplacement.y());
        o.Rotate(turn.Centre.x(), turn.Centre.y(), theta);
    }
    Geometrie::X_Inter1 = pivotX;
    Geometrie::Y_Inter1 = pivotY;
    return locked;
}

// The tool stops: its temporary objects go (never an object that a layer holds) and its state
// is idle again.
void WDessin::Arrete_Outil_Rotation()
{
    if (Fl_ToolRotation == 0)
        return;
    if (Fl_ToolRotation >= 2 && Fl_ToolRotation <= 5) {
        const int64_t keep = std::max(Undo_Dim_Liste, ObjetsHierarchises());
        if (Dim_Liste > keep) {
            Liste_Objet.ResizeTo(keep);
            Dim_Liste = keep;
            // The preview drawn over the canvas goes with them.
            if (Canvas1)
                Canvas1->update();
        }
    }
    Fl_ToolRotation = 0;
    if (Liste_Selected.LastIndex() >= 0)
        Liste_Selected(0) = 0;
    Objet_Drag = 0;
}

bool WDessin::DoToolRotation(double x, double y)
{
    bool result = false;
    try {
        const auto abandon = [this] {
            Arrete_Outil_Rotation();
            Module1::Fl_Action_En_Cours = false;
            MMouseDown = 0;
            Fl_Create = false;
            Module1::Selectionne_Outil(Module1::Outil_Fleche);
            Deselect_All(false);
            return false;
        };
        // The temporary object shows its values in the Edit palette while it is shown.
        const auto echo = [this](Objet_Dessin& o) {
            if (!Palette_Edit_Visible())
                return;
            Change_Echelle(Affichage_Palettes::Donnees(*this, o));
        };
        const auto edit = [&](Objet_Dessin& o) {
            Fl_ObjetModif = true;
            if (Contraint())
                o.Modifie_Contraint(x, y);
            else
                o.Modifie(x, y);
            echo(o);
        };
        // The new temporary object, unselected, follows the pointer by its end handle; the
        // click is the pivot of its constrained edit.
        const auto takeByHandle = [&](Objet_Dessin& o, int64_t handle) {
            o.isSelected = false;
            Geometrie::X_Inter1 = x;
            Geometrie::Y_Inter1 = y;
            o.SetHandle(handle, handle);
            o.isModif = true;
        };
        const auto done = [this] {
            MMouseDown = 0;
            Fl_Create = false;
            Module1::Fl_Action_En_Cours = false;
            Fl_KeyOptionDown = false;
            UpdateWPictAndRedraw();
            Empile_Undo();
        };

        switch (Fl_ToolRotation) {
        case 0:
            return false;
        case 1: {
            Undo_Dim_Liste = Dim_Liste;
            const Outils::Attributs_Creation palette = Outils::Attributs_Palette();
            Add_Line(x, y, x, y, 0.0001, palette.LColor, palette.hexColorLine, false, false, false, 100);
            takeByHandle(*Liste_Objet(Dim_Liste), 1);
            Fl_ToolRotation = 2;
            return result = true;
        }
        case 2:
            edit(*Liste_Objet(Dim_Liste));
            Canvas1->update();
            return result = true;
        case 3: {
            Objet_Dessin& line = *Liste_Objet(Dim_Liste);
            line.SetHandle(-1, -1);
            line.isModif = false;
            const double len = line.Longueur_Objet(1.0);
            if (!(len > 0.01))
                return abandon();
            const double a
                = Geometrie::Angle2Pt(line.LPointsX(0), line.LPointsY(0), line.LPointsX(1), line.LPointsY(1));
            Add_Arc(line.LPointsX(0), line.LPointsY(0), len, len, a * Rotation_Outil::Degres_Par_Radian, 0,
                0.0001, 7, QString(), 0, QString(), false, false, false, false, 100, 100);
            takeByHandle(*Liste_Objet(Dim_Liste), 2);
            Objet_Drag = Dim_Liste;
            Liste_Selected(0) = Dim_Liste;
            Fl_ToolRotation = 4;
            return result = true;
        }
        case 4: {
            const int64_t L0 = Liste_Selected(0);
            if (L0 == 0)
                return abandon();
            Objet_Dessin& arc = *Liste_Objet(L0);
            edit(arc);
            // Copies of the unchanged originals at each move: no error builds up.
            Liste_Objet.ResizeTo(L0);
            Dim_Liste = L0;
            vk::Array<int64_t> copies;
            for (int64_t k = 1; k <= NbSelected; ++k) {
                const int64_t source = Liste_Selected(k);
                Clone_Objet(source, -1);
                Objet_Dessin& copy = *Liste_Objet(Dim_Liste);
                copy.isSelected = false;
                // The copy stands for its original, lock included: a locked object does not turn.
                copy.isLocked = Liste_Objet(source)->isLocked;
                copies.Append(Dim_Liste);
            }
            Tourne_Ensemble(
                copies, arc.LPointsX(0), arc.LPointsY(0), Rotation_Outil::Angle_Jauge(arc.LPointsX(2)));
            Canvas1->update();
            return result = true;
        }
        case 5: {
            const int64_t L0 = Liste_Selected(0);
            // A confirming click before any preview move has no copies yet: nothing turns.
            if (L0 > 0 && Dim_Liste == L0 + NbSelected) {
                bool locked = false;
                for (int64_t k = 1; k <= NbSelected; ++k) {
                    const std::shared_ptr<Objet_Dessin> turned = Liste_Objet(L0 + k);
                    turned->isSelected = true;
                    locked = locked || turned->isLocked;
                    Liste_Objet(Liste_Selected(k)) = turned;
                }
                // The preview stays silent; the user hears once that a locked object stayed.
                if (locked)
                    vk::ui().beep();
            }
            Arrete_Outil_Rotation();
            done();
            if (Module1::Fl_BackToArrow)
                Module1::Selectionne_Outil(Module1::Outil_Fleche);
            return false;
        }
        default: {
            Geometrie::X_Inter1 = x;
            Geometrie::Y_Inter1 = y;
            vk::Array<int64_t> selected;
            for (int64_t k = 1; k <= NbSelected; ++k)
                selected.Append(Liste_Selected(k));
            // A locked object refuses the move and the turn, each with a beep.
            for (int64_t refused = 2 * Tourne_Ensemble(selected, x, y, angleRotation); refused > 0; --refused)
                vk::ui().beep();
            Arrete_Outil_Rotation();
            done();
            Module1::Selectionne_Outil(Module1::Outil_Fleche);
            Canvas1->update();
            return false;
        }
        }
    }
    VK_CATCH("WDessin:DoToolRotation", result)
}
