// Rotation and resizing of the selection, from the rotation and resize windows, the quarter turn
// of a pasted page and the rotation of the whole drawing after an import.
//
// Angles are radians from the +x axis towards +y: with y growing downwards, a positive angle
// turns clockwise on the screen. The objects turn and scale through their own operations, and a
// locked object refuses with the beep.
//
// Each group turns about the centre of its selected members taken together, fixed before any of
// them turns, so that it turns as a rigid whole; the outermost group decides which objects turn
// together. The resize keeps the top-left corner of the selection's frame in place. Both windows
// end as every transformation command does (Termine_Transformation), so that the edit palette
// shows the turned or resized object's new values.

#include "drawing/WDessin.h"

#include "common/Module1_Entry.h"
#include "common/Module1_Globals.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogRotate.h"
#include "dialogs/transform/DialogScale.h"
#include "drawing/transform/Transform_Entries.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/VectorState.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// The tool that turns the selection about the next click, and its step waiting for that click.
constexpr int64_t Outil_Rotation = 17;
constexpr int64_t Rotation_Au_Clic = 6;

struct Boite {
    double x0, y0, x1, y1;
};

} // namespace

void WDessin::DoRotate(double angle, bool redraw, bool globalCentre)
{
    try {
        // Each turned arc and box takes its bounds again through sines and cosines, which run
        // several times slower while Qt leaves the wide vector registers in use.
        vk::ReleaseWideVectorState();
        double cx = 0, cy = 0;
        // The boxes of the selected members of each outermost group, read before anything turns.
        std::unordered_map<int64_t, Boite> groups;
        if (globalCentre) {
            Calcul_RectSelect(true);
            const Objet_Dessin& frame = *Liste_Objet(0);
            cx = (frame.LPointsX(0) + frame.LPointsX(1)) * 0.5;
            cy = (frame.LPointsY(0) + frame.LPointsY(1)) * 0.5;
        } else {
            for (int64_t j = 1; j <= NbSelected; ++j) {
                Objet_Dessin& o = *Liste_Objet(Liste_Selected(j));
                if (!o.isGrouped)
                    continue;
                const auto [box, added]
                    = groups.try_emplace(o.LastGroupNumber(), Boite { o.Min_x, o.Min_y, o.Max_x, o.Max_y });
                if (added)
                    continue;
                Boite& b = box->second;
                b = { std::min(b.x0, o.Min_x), std::min(b.y0, o.Min_y), std::max(b.x1, o.Max_x),
                    std::max(b.y1, o.Max_y) };
            }
        }
        for (int64_t j = 1; j <= NbSelected; ++j) {
            Objet_Dessin& o = *Liste_Objet(Liste_Selected(j));
            if (!globalCentre) {
                if (o.isGrouped) {
                    const Boite& b = groups.at(o.LastGroupNumber());
                    cx = (b.x0 + b.x1) * 0.5;
                    cy = (b.y0 + b.y1) * 0.5;
                } else {
                    cx = (o.Min_x + o.Max_x) * 0.5;
                    cy = (o.Min_y + o.Max_y) * 0.5;
                }
            }
            o.Rotate(cx, cy, angle);
        }
        if (redraw)
            Redraw_Selected();
    }
    VK_CATCH("WDessin:DoRotate")
}

// No handler of its own: an error reaches the caller. A locked object is left out altogether:
// scaled about the origin without the move that brings the corner back, it would land far away.
void WDessin::DoScale(double fx, double fy, bool scaleText, bool scaleArrows)
{
    vk::ReleaseWideVectorState();
    Calcul_RectSelect(true);
    const Objet_Dessin& frame = *Liste_Objet(0);
    // Scaling multiplies every coordinate; the move then brings the corner back.
    const double dx = frame.LPointsX(0) * (1 - fx);
    const double dy = frame.LPointsY(0) * (1 - fy);
    for (int64_t i = 1; i <= NbSelected; ++i) {
        Objet_Dessin& o = *Liste_Objet(Liste_Selected(i));
        if (o.isLocked) {
            vk::ui().beep();
            continue;
        }
        o.Scale(fx, fy, scaleText, scaleArrows);
        o.Deplace(dx, dy);
    }
}

// Every object, whatever its layer, its group or the selection, turns about the centre of the
// drawing's extent, which the selection frame keeps afterwards.
void WDessin::DoRotateAll(double angle)
{
    try {
        if (Dim_Liste < 1)
            return;
        const Objet_Dessin& first = *Liste_Objet(1);
        double x0 = first.Min_x, y0 = first.Min_y, x1 = first.Max_x, y1 = first.Max_y;
        for (int64_t i = 2; i <= Dim_Liste; ++i) {
            const Objet_Dessin& o = *Liste_Objet(i);
            x0 = std::min(x0, o.Min_x);
            y0 = std::min(y0, o.Min_y);
            x1 = std::max(x1, o.Max_x);
            y1 = std::max(y1, o.Max_y);
        }
        Objet_Dessin& frame = *Liste_Objet(0);
        frame.LPointsX(0) = x0;
        frame.LPointsY(0) = y0;
        frame.LPointsX(1) = x1;
        frame.LPointsY(1) = y1;
        const double cx = (frame.LPointsX(0) + frame.LPointsX(1)) * 0.5;
        const double cy = (frame.LPointsY(0) + frame.LPointsY(1)) * 0.5;
        vk::ReleaseWideVectorState();
        for (int64_t j = 1; j <= Dim_Liste; ++j)
            Liste_Objet(j)->Rotate(cx, cy, angle);
    }
    VK_CATCH("WDessin:DoRotateAll")
}

// A pasted page turned from landscape to portrait: a quarter turn counter-clockwise about the
// selection's centre, then the page's fixed offset, which differs for texts.
void WDessin::DoRotatePaysagePortrait()
{
    DoRotate(-1.5707963267948966, false, true);
    for (int64_t i = 1; i <= NbSelected; ++i) {
        Objet_Dessin& o = *Liste_Objet(Liste_Selected(i));
        if (dynamic_cast<Objet_String*>(&o) != nullptr)
            o.Deplace(-90.5, 104.5);
        else
            o.Deplace(-94, 110);
    }
}

void WDessin::DialRotate()
{
    try {
        DialogRotate& dialog = DialogRotate::Instance();
        dialog.IsOK = false;
        dialog.ShowModal();
        if (dialog.IsOK) {
            const double a = Transform_Entries::En_Radians(
                Module1::Calcul(dialog.EditField1.text()), w_Data_Prefs->unite_Angle);
            if (!Transform_Entries::Finies({ a })) {
                // Refused: nothing turns.
            } else if (dialog.RadioButton3.isChecked()) {
                // The rotation tool turns the selection about the next click, and takes the undo state.
                angleRotation = a;
                Module1::Selectionne_Outil(Outil_Rotation);
                Fl_ToolRotation = Rotation_Au_Clic;
            } else {
                angleRotation = 0;
                DoRotate(a, false, dialog.RadioButton2.isChecked());
                Termine_Transformation(false);
            }
        }
        dialog.Close();
    }
    VK_CATCH("WDessin:DialRotate")
}

void WDessin::DialScale()
{
    try {
        DialogScale& dialog = DialogScale::Instance();
        dialog.IsOK = false;
        dialog.ShowModal();
        if (dialog.IsOK) {
            const double fx = vk::CDbl(dialog.EditField1.text());
            const double fy = vk::CDbl(dialog.EditField2.text());
            // Factors that are not positive finite numbers are refused with two beeps.
            if (fx > 0 && fy > 0 && std::isfinite(fx) && std::isfinite(fy)) {
                DoScale(fx, fy, Module1::Fl_Scale_TextSize, Module1::Fl_Scale_Arrows);
                Termine_Transformation();
            } else {
                vk::ui().beep();
                vk::ui().beep();
            }
        }
        dialog.Close();
    }
    VK_CATCH("WDessin:DialScale")
}
