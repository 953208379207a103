// The snap search of the drawing tools (Find_Ancrage): the objects near the cursor are asked one
// at a time, in a fixed order, whether the cursor snaps to one of their points; the first that
// answers wins. When none does, the cursor lines up with up to three points snapped to earlier.
// The per-object test (Find_Ancrage_Object) tries ends, centres and middles, crossings with other
// objects, and takes the perpendicular and tangent references of the line tools.
//
// Both searches work in drawing coordinates: the cursor point holds the canvas position divided
// by the zoom, that is drawing coordinates plus the scroll offset, which is removed on entry and
// added back on every way out, errors included, so that the next tool action never lands shifted.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "drawing/snap/WDessin_Snapping.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/intersections/Ellipse_Solvers.h"
#include "geometry/intersections/Geometrie_Intersections.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/texts/Objet_String.h"
#include "platform/base/ErrorGuard.h"

#include <QCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace Accroche {

Decalage_Curseur::Decalage_Curseur(double dx, double dy)
    : dx_(dx)
    , dy_(dy)
{
    Geometrie::X_Curseur -= dx_;
    Geometrie::Y_Curseur -= dy_;
}

Decalage_Curseur::~Decalage_Curseur()
{
    Rend();
}

void Decalage_Curseur::Rend()
{
    if (!retire_)
        return;
    retire_ = false;
    Geometrie::X_Curseur += dx_;
    Geometrie::Y_Curseur += dy_;
}

QPoint Position_Souris()
{
    return QCursor::pos();
}

bool Souris_Partie(int64_t mouseDown, const QPoint& start)
{
    if (mouseDown != 0)
        return false;
    const QPoint now = Position_Souris();
    return std::abs(now.x() - start.x()) > 3 || std::abs(now.y() - start.y()) > 3;
}

bool Calque_Compte(const WDessin& w, const Objet_Dessin& o, bool allVisible)
{
    if (o.Num_Layer < 0 || o.Num_Layer > w.Tab_Layers.LastIndex())
        return false;
    const Layer& layer = *w.Tab_Layers(o.Num_Layer);
    return layer.Fl_Actif || (layer.Fl_Visible && allVisible);
}

int64_t Curseur_Point(Sorte_Point sorte, bool circular, int64_t tool)
{
    static constexpr int64_t Table[4][4] = {
        // circular copies, arrow tool, scissors, any other tool
        { 416, 410, 260, 400 }, // end or vertex
        { 417, 411, 260, 401 }, // centre or middle
        { 418, 412, 260, 402 }, // crossing of two objects
        { 418, 419, 405, 405 }, // crossing with the object being drawn
    };
    const int column = circular          ? 0
        : tool == Module1::Outil_Fleche  ? 1
        : tool == Module1::Outil_Ciseaux ? 2
                                         : 3;
    return Table[static_cast<int>(sorte)][column];
}

int64_t Curseur_Survol(Sorte_Point sorte, int64_t cursorKind)
{
    switch (cursorKind) {
    case Module1::Curseur_Coupe_Prolonge:
        return 413;
    case Module1::Curseur_Paralleles:
        return 414;
    case 1260:
        return Module1::Curseur_Doigt;
    case 415:
        return sorte == Sorte_Point::Extremite ? 416 : sorte == Sorte_Point::Centre ? 417 : 415;
    default:
        return sorte == Sorte_Point::Extremite ? 410 : sorte == Sorte_Point::Centre ? 411 : 265;
    }
}

} // namespace Accroche

using Accroche::Sorte_Point;

bool WDessin::Find_Ancrage(int64_t x, int64_t y, bool interact)
{
    try {
        Accroche::Decalage_Curseur offset(deltax, deltay);
        const double d = static_cast<double>(w_Data_Prefs->dim_handles);
        const double s = sensitivity;
        // The first passes use the handle-sized radius, whose square is AccrocheCarre; the layer
        // pass a fixed one of 8 points.
        const double r1 = (d + 2) * s * 2 / d;
        const double h1 = (d / 2 + 1) * s * 2 / d;
        FlTrouvePoint = false;
        Fl_Tab_Attir_Point = false;
        type_Attirance = 0;
        Last_Attirant2 = 0;
        const QPoint start = Accroche::Position_Souris();

        int64_t answer = -1;
        if (Last_Attirant > 0 && Last_Attirant <= Dim_Liste)
            answer = Find_Ancrage_Object(Last_Attirant, true, s, h1, r1, x, y, interact);

        if (answer == -1 && Objet_Drag != 0) {
            // A dragged object that is no longer in the list ends the search at once.
            if (Objet_Drag < 1 || Objet_Drag > Dim_Liste)
                return false;
            // A point-list object under construction snaps to its own earlier vertices.
            const Objet_Dessin& o = *Liste_Objet(Objet_Drag);
            if (dynamic_cast<const Objet_BasePolygon*>(&o) && o.isModif
                && Accroche::Calque_Compte(*this, o, Fl_SelectWALayers))
                answer = Find_Ancrage_Object(Objet_Drag, true, s, h1, r1, x, y, interact);
        } else if (answer == -1) {
            for (int64_t i = 1; i <= NbSelected && answer == -1; ++i) {
                if (Accroche::Souris_Partie(MMouseDown, start))
                    break;
                const int64_t k = Liste_Selected(i);
                if (Accroche::Calque_Compte(*this, *Liste_Objet(k), Fl_SelectWALayers))
                    answer = Find_Ancrage_Object(k, true, s, h1, r1, x, y, interact);
            }
        }

        if (answer == -1 && Dim_Liste >= 1) {
            const double r2 = 8 * s * 2 / d;
            const double h2 = 4 * s * 2 / d;
            bool moved = false;
            const Index_Boites& boites = Index_Des_Boites();
            for (int64_t n = Tab_Layers.LastIndex(); n >= 0 && answer == -1 && !moved; --n) {
                const Layer& layer = *Tab_Layers(n);
                if (!layer.Fl_Actif && !(layer.Fl_Visible && Fl_AttirWALayers))
                    continue;
                const int64_t first = layer.first_object;
                for (int64_t j = first + layer.nombre_object - 1; j >= first && answer == -1; --j) {
                    j = boites.Prochain_Pres(j, first, -1, Geometrie::X_Curseur, Geometrie::Y_Curseur, r2);
                    if (j < first)
                        break;
                    if (Liste_Objet(j)->isSelected)
                        continue;
                    if (Accroche::Souris_Partie(MMouseDown, start)) {
                        moved = true;
                        break;
                    }
                    answer = Find_Ancrage_Object(j, true, s, h2, r2, x, y, interact);
                }
            }
        }

        if (answer != -1) {
            if (answer == 1)
                Find_Ancrage_Stock_Align();
            return answer != 0;
        }

        // Alignment with the points snapped to since the last operation ended.
        Last_Attirant = 0;
        const int64_t code = Aligne_Sur_Attir_Points(Geometrie::X_Curseur, Geometrie::Y_Curseur);
        if (code != 0) {
            const bool alignedX = (code - 600) / 10 != 3;
            const bool alignedY = (code - 600) % 10 != 3;
            Fl_Tab_Attir_Point = true;
            Module1::Display_Cursor(alignedX && alignedY ? 4003 : alignedY ? 4001 : 4002);
            FlTrouvePoint = true;
            type_Attirance = code;
            offset.Rend();
            // The grid acts only on the axis that did not align.
            const double px = Geometrie::X_Curseur;
            const double py = Geometrie::Y_Curseur;
            Attirance_Grille();
            if (alignedX)
                Geometrie::X_Curseur = px;
            if (alignedY)
                Geometrie::Y_Curseur = py;
            return false;
        }
        if (NumStringEdit != 0 && EditField1 && EditField1->isReadOnly()) {
            // The text that the text tool's hover showed closes.
            NumStringEdit = 0;
            EditField1->hide();
            EditField1->setReadOnly(false);
            if (Module1::Dessin_Courant)
                Module1::Dessin_Courant->setFocus();
        }
        Update_Mouse_Cursor();
        return false;
    }
    VK_CATCH("WDessin:Find_AncrageUp", false)
}

void WDessin::Find_Ancrage_Stock_Align()
{
    Stocke_Attir_Point(Geometrie::X_Curseur, Geometrie::Y_Curseur);
}

int64_t WDessin::Find_Ancrage_Object(
    int64_t n, bool, double tolerance, double, double radius, int64_t, int64_t, bool interactive)
{
    try {
        FlTrouvePoint = false;
        type_Attirance = 0;
        if (n < 1 || n > Dim_Liste)
            return -1;
        const std::shared_ptr<Objet_Dessin> object = Liste_Objet(n);
        Objet_Dessin& O = *object;
        double& cx = Geometrie::X_Curseur;
        double& cy = Geometrie::Y_Curseur;
        if (!O.Clic_On(cx, cy, radius))
            return -1;
        const QPoint start = Accroche::Position_Souris();
        const int64_t tool = Module1::Outil_Courant();

        // The text tool over a text: an I-beam, and an unturned text shows in a read-only editor
        // unless another text is being edited for real.
        if (interactive && tool == Module1::Outil_Texte) {
            if (auto* text = dynamic_cast<Objet_String*>(&O)) {
                Module1::Set_App_MouseCursor(QCursor(Qt::IBeamCursor));
                if (NumStringEdit != n && text->angle == 0
                    && (NumStringEdit == 0 || (EditField1 && EditField1->isReadOnly()))) {
                    NumStringEdit = n;
                    EditString(-1);
                    if (EditField1)
                        EditField1->setReadOnly(true);
                }
                return 0;
            }
        }
        if (NumStringEdit == n && EditField1) {
            const QPoint p = EditField1->mapFromGlobal(Accroche::Position_Souris());
            if (p.x() > 0 && p.x() < EditField1->width() && p.y() > 0 && p.y() < EditField1->height())
                return 0;
        }

        // Ends, centres and middles; the object being drawn offers them only when it is a point
        // list (a polygon snaps to its own earlier vertices).
        if (n != Objet_Drag || dynamic_cast<Objet_BasePolygon*>(&O)) {
            if (Module1::Fl_Attir_Extremite && O.Extremite_Near(AccrocheCarre)) {
                Module1::Display_Cursor(
                    Accroche::Curseur_Point(Sorte_Point::Extremite, Fl_DuplicCircular, tool));
                FlTrouvePoint = true;
                Last_Attirant = n;
                type_Attirance = 1;
                return 1;
            }
            if (Module1::Fl_Attir_Centre) {
                if (O.Center_Near(AccrocheCarre))
                    type_Attirance = 2;
                // Measured from the centre already snapped to: a middle in reach wins.
                if (O.Middle_Near(AccrocheCarre))
                    type_Attirance = 3;
                if (type_Attirance >= 1) {
                    Module1::Display_Cursor(
                        Accroche::Curseur_Point(Sorte_Point::Centre, Fl_DuplicCircular, tool));
                    FlTrouvePoint = true;
                    Last_Attirant = n;
                    return 1;
                }
            }
        }

        // Crossings with the other objects under the cursor, first in list order.
        if (Module1::Fl_Attir_Intersection) {
            // The partners' bounds are culled with the larger of the two tolerances.
            const double reach = std::max(tolerance, radius);
            const Index_Boites& boites = Index_Des_Boites();
            for (int64_t i = 1; i <= Dim_Liste; ++i) {
                i = boites.Prochain_Pres(i, Dim_Liste, 1, cx, cy, reach);
                if (i > Dim_Liste)
                    break;
                if (i == n)
                    continue;
                const std::shared_ptr<Objet_Dessin>& partner = Liste_Objet(i);
                const bool withDrag = n == Objet_Drag || i == Objet_Drag;
                const double t = withDrag ? tolerance : radius;
                if (!Accroche::Pres_Des_Bornes(*partner, cx, cy, t))
                    continue;
                if (Accroche::Souris_Partie(MMouseDown, start))
                    break;
                if (!Accroche::Calque_Compte(*this, *partner, Fl_AttirWALayers))
                    continue;
                if (!partner->Clic_On(cx, cy, t) || !Geometrie::Intersection_Objets(object, partner))
                    continue;
                const int64_t k = withDrag && !Fl_DuplicCircular ? 2 : 1;
                Module1::Display_Cursor(
                    Accroche::Curseur_Point(withDrag ? Sorte_Point::Croisement_Drag : Sorte_Point::Croisement,
                        Fl_DuplicCircular, tool));
                FlTrouvePoint = true;
                Last_Attirant = n;
                Last_Attirant2 = i;
                type_Attirance = k + 3;
                return k;
            }
        }

        // The references of the line tools need the cursor closer to the object.
        if (!O.Clic_On(cx, cy, AccrocheCarre / 3))
            return -1;
        const bool perpTool = ((tool == Module1::Outil_Ligne || tool == Module1::Outil_Mesure
                                   || tool == Module1::Outil_Ligne_Script)
                                  && Module1::Fl_Attir_Perpendiculaire)
            || tool == Module1::Outil_Paralleles;
        if (interactive && perpTool && Ref_Perp_Abs == 0) {
            Perp_Oval::PO_X = cx;
            Perp_Oval::PO_Y = cy;
            Fl_Perpendiculaire = true;
            Ref_Perp = n;
            double a = 0, b = 0, xc = 0, yc = 0, angle = 0;
            if (Accroche::Ellipse_De(O, a, b, xc, yc, angle))
                Perp_Oval::PO_Init(a, b, cx, cy, xc, yc, angle);
            if (tool != Module1::Outil_Paralleles)
                Module1::Display_Cursor(403);
            FlTrouvePoint = true;
            Last_Attirant = n;
            return 0;
        }
        const bool curved = dynamic_cast<Objet_Oval*>(&O) || dynamic_cast<Objet_Arc*>(&O);
        if (!(interactive && (tool == Module1::Outil_Ligne || tool == Module1::Outil_Ligne_Script)
                && Module1::Fl_Attir_Tangente && curved))
            return -1;
        if (!Fl_Tangente) {
            Fl_Tangente = true;
            Ref_Perp = n;
            double a = 0, b = 0, xc = 0, yc = 0, angle = 0;
            Accroche::Ellipse_De(O, a, b, xc, yc, angle);
            Tang_Oval::TO_Init(a, b, cx, cy, xc, yc, angle);
            Module1::Display_Cursor(404);
            FlTrouvePoint = true;
            Last_Attirant = n;
            return 0;
        }
        if (Ref_Perp >= 1 && Ref_Perp <= Dim_Liste && Liste_Objet(Ref_Perp)->is_Circle() && O.is_Circle())
            Module1::Display_Cursor(404);
        Last_Attirant = n;
        return 0;
    }
    VK_CATCH("WDessin:Find_Ancrage_Object", 0)
}

namespace Accroche {

bool Ellipse_De(const Objet_Dessin& o, double& a, double& b, double& xc, double& yc, double& angle)
{
    if (const auto* oval = dynamic_cast<const Objet_Oval*>(&o)) {
        const double x0 = oval->LPointsX(0), x1 = oval->LPointsX(1);
        const double y0 = oval->LPointsY(0), y1 = oval->LPointsY(1);
        xc = (x0 + x1) * 0.5;
        yc = (y0 + y1) * 0.5;
        a = std::abs(x0 - x1) * 0.5;
        b = std::abs(y0 - y1) * 0.5;
        angle = oval->angle;
        return true;
    }
    if (const auto* arc = dynamic_cast<const Objet_Arc*>(&o)) {
        a = arc->LPointsX(1);
        b = arc->LPointsY(2);
        xc = arc->LPointsX(0);
        yc = arc->LPointsY(0);
        angle = 0;
        return true;
    }
    return false;
}

} // namespace Accroche
