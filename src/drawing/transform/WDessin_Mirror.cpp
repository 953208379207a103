// The mirror commands and the symmetry about a drawn axis.
//
// The horizontal and vertical mirrors reflect the selected objects in place, left to right or
// top to bottom, about the line through the centre of the selection's frame, taken once before
// any object changes; each kind reflects its own geometry and a locked object refuses with the
// beep. They end as every transformation command does (Termine_Transformation).
//
// The symmetry reflects the selection about the unbounded line through the two ends of the axis
// the user drew (Firstx, Firsty to Lastx, Lasty); the caller removed the axis line first and takes
// the undo state afterwards. Points keep their order, so arrow heads stay at their ends; box
// shapes move their centre and take the mirrored angle; a circular arc runs from the image of
// its end to the image of its start, so its arrow heads change ends with them; an elliptic arc
// has no mirror image as an arc and becomes the polygon of its curve. Locked objects stay as
// they are, with the beep, as with the mirrors.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/attributes/Affichage_Palettes.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/VectorState.h"
#include "platform/ui/Ui.h"

#include <cmath>
#include <utility>

namespace {

using Geometrie::Degres_Par_Radian;

// The axis of a mirror: the middle of the selection's frame, across or down. The caller shows the
// wait cursor first.
double Axe_Du_Cadre(WDessin& w, bool across)
{
    // The mirrored arcs and boxes take their bounds again through sines and cosines, which the
    // wide vector registers that the cursor's change leaves in use would slow several times.
    vk::ReleaseWideVectorState();
    w.Calcul_RectSelect(true);
    const Objet_Dessin& frame = *w.Liste_Objet(0);
    return across ? (frame.LPointsX(0) + frame.LPointsX(1)) * 0.5
                  : (frame.LPointsY(0) + frame.LPointsY(1)) * 0.5;
}

} // namespace

void WDessin::DoMirrorH()
{
    try {
        const Module1::WaitCursor waiting;
        const double axis = Axe_Du_Cadre(*this, true);
        for (int64_t i = 1; i <= NbSelected; ++i)
            Liste_Objet(Liste_Selected(i))->MirrorH(axis);
        Termine_Transformation(false);
    }
    VK_CATCH("WDessin:DoMirrorH")
}

void WDessin::DoMirrorV()
{
    try {
        const Module1::WaitCursor waiting;
        const double axis = Axe_Du_Cadre(*this, false);
        for (int64_t i = 1; i <= NbSelected; ++i)
            Liste_Objet(Liste_Selected(i))->MirrorV(axis);
        Termine_Transformation(false);
    }
    VK_CATCH("WDessin:DoMirrorV")
}

void WDessin::DoSymetrie()
{
    try {
        if (NbSelected < 1)
            return;
        const Module1::WaitCursor waiting;
        vk::ReleaseWideVectorState();
        const double x1 = Firstx, y1 = Firsty, x2 = Lastx, y2 = Lasty;
        const auto reflect = [&](double& x, double& y) {
            const QPointF foot = Geometrie::Projection_Point(x, y, x1, y1, x2, y2);
            x = 2 * foot.x() - x;
            y = 2 * foot.y() - y;
        };
        const auto reflectAll = [&](vk::Array<double>& X, vk::Array<double>& Y) {
            for (int64_t j = 0; j <= X.LastIndex(); ++j)
                reflect(X(j), Y(j));
        };
        const double axisDegrees = Geometrie::Angle2Pt(x1, y1, x2, y2) * Degres_Par_Radian;

        for (int64_t i = 1; i <= NbSelected; ++i) {
            const int64_t k = Liste_Selected(i);
            std::shared_ptr<Objet_Dessin> o = Liste_Objet(k);
            if (o->isLocked) {
                vk::ui().beep();
                continue;
            }
            if (auto* arc = dynamic_cast<Objet_Arc*>(o.get())) {
                if (std::abs(arc->LPointsX(1) - arc->LPointsY(2)) < 0.00001) {
                    const double cx = arc->LPointsX(0), cy = arc->LPointsY(0);
                    const double r = arc->LPointsX(1);
                    reflect(arc->LPointsX(0), arc->LPointsY(0));
                    const double end = (arc->LPointsY(1) + arc->LPointsX(2)) / Degres_Par_Radian;
                    double ex = cx + r * std::cos(end), ey = cy + r * std::sin(end);
                    reflect(ex, ey);
                    arc->LPointsY(1)
                        = Geometrie::Angle2Pt(arc->LPointsX(0), arc->LPointsY(0), ex, ey) * Degres_Par_Radian;
                    // The start is now the image of the old end: the heads go with their points.
                    arc->Echange_Fleches();
                    arc->Min_Max();
                    continue;
                }
                const vk::Ref<Objet_Polygon> outline = Geometrie::DoConvertArcToPolygon(o);
                if (!outline)
                    continue;
                Liste_Objet(k) = outline.shared();
                o = outline.shared();
            }
            if (dynamic_cast<Objet_Oval*>(o.get()) || dynamic_cast<Objet_String*>(o.get())
                || dynamic_cast<Objet_Rect*>(o.get()) || dynamic_cast<Objet_RRect*>(o.get())) {
                auto& box = static_cast<Objet_4Poignees&>(*o);
                const double mx = (box.LPointsX(0) + box.LPointsX(1)) * 0.5;
                const double my = (box.LPointsY(0) + box.LPointsY(1)) * 0.5;
                const QPointF foot = Geometrie::Projection_Point(mx, my, x1, y1, x2, y2);
                for (int64_t j = 0; j <= 1; ++j) {
                    box.LPointsX(j) += 2 * (foot.x() - mx);
                    box.LPointsY(j) += 2 * (foot.y() - my);
                }
                box.angle = axisDegrees * 2 - box.angle + 180;
            } else if (auto* texture = dynamic_cast<Objet_Texture*>(o.get())) {
                reflectAll(texture->Tabx, texture->Taby);
            } else if (auto* curve = dynamic_cast<Objet_Bezier*>(o.get())) {
                reflectAll(curve->mPtsX, curve->mPtsY);
                curve->CalculCubicBezier();
            } else {
                reflectAll(o->LPointsX, o->LPointsY);
            }
            o->Min_Max();
        }

        Expand_Attribut_and_Edit_Palette();
        const std::shared_ptr<Objet_Dessin>& last = Liste_Objet(Liste_Selected(NbSelected));
        Change_Echelle(Affichage_Palettes::Donnees(*this, *last));
        Num_Displayed = NbSelected;
        Affichage_Palettes::Attributs(*last);
        if (Palettes_Fenetre::Porte_Outils* tools = Palettes_Fenetre::Outils())
            tools->Tool_Selected = Module1::Outil_Fleche;
        Module1::Curseur_Courant = 0;
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:DoSymetrie")
}
