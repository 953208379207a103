// The hover search of the tools that pick an existing object (Find_Objet): the first object under
// the cursor, the selection first and then the layers from the top, is the one picked; on it
// alone the cursor snaps to an end, the centre or a middle. And Fly_On, whether a segment passes
// over an object's box.

#include "drawing/WDessin.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "drawing/snap/WDessin_Snapping.h"
#include "geometry/core/Geometrie_State.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

// Finds the object under the cursor in two passes, selected objects first and then the layers from
// the highest index down, and stops at the first hit. Each path of the search returns false, so
// callers read the outcome from Last_Attirant, type_Attirance and FlTrouvePoint, which are reset
// before the passes start. Fly_On is independent of that state: it compares a segment, given by
// its extents and line equation, with another object's widened box.
bool WDessin::Find_Objet(int64_t, int64_t, bool keep)
{
    int64_t examined = 0;
    int64_t pass = 0;
    try {
        Accroche::Decalage_Curseur offset(deltax, deltay);
        FlTrouvePoint = false;
        Last_Attirant = 0;
        Last_Attirant2 = 0;
        // An index past the end of the list is dropped: with Dim_Liste at 4, a Ref_Perp of 5
        // becomes 0 while 4 is kept.
        if (Dim_Liste < Ref_Perp)
            Ref_Perp = 0;
        type_Attirance = 0;
        const QPoint start = Accroche::Position_Souris();

        // The one object hit: its end, else its centre or middle, else the hit alone.
        const auto pick = [&](Objet_Dessin& o, int64_t k) {
            double& cx = Geometrie::X_Curseur;
            double& cy = Geometrie::Y_Curseur;
            Accroche::Sorte_Point sorte = Accroche::Sorte_Point::Croisement;
            if (Module1::Fl_Attir_Extremite && o.Extremite_Near(AccrocheCarre)) {
                type_Attirance = 1;
                sorte = Accroche::Sorte_Point::Extremite;
            } else if (Module1::Fl_Attir_Centre) {
                if (o.Center_Near(AccrocheCarre))
                    type_Attirance = 2;
                // Tested after the centre, so a middle wins when both are near.
                if (o.Middle_Near(AccrocheCarre))
                    type_Attirance = 3;
                if (type_Attirance > 0)
                    sorte = Accroche::Sorte_Point::Centre;
            }
            if (type_Attirance > 0 && keep) {
                // cx and cy are references, so the click takes the cursor position as it stands
                // after the near tests.
                Module1::XClic = cx;
                Module1::YClic = cy;
            }
            offset.Rend();
            Module1::Display_Cursor(Accroche::Curseur_Survol(sorte, Module1::Curseur_Courant));
            Last_Attirant = k;
            // An object hit away from its snap points still sets Last_Attirant, but leaves this
            // false.
            FlTrouvePoint = type_Attirance > 0;
        };

        pass = 1;
        for (int64_t i = 1; i <= NbSelected; ++i) {
            // Leaves this loop only; pass 2 makes the same test before its first hit test.
            if (Accroche::Souris_Partie(MMouseDown, start))
                break;
            const int64_t k = Liste_Selected(i);
            examined = k;
            if (k == Objet_Drag)
                continue;
            Objet_Dessin& o = *Liste_Objet(k);
            if (!Accroche::Calque_Compte(*this, o, Fl_SelectWALayers))
                continue;
            if (o.Clic_On(Geometrie::X_Curseur, Geometrie::Y_Curseur, sensitivity)) {
                pick(o, k);
                return false;
            }
        }

        pass = 2;
        bool moved = false;
        const Index_Boites& boites = Index_Des_Boites();
        // The inner break leaves one layer only, so moved is needed to end the outer loop too.
        for (int64_t n = Tab_Layers.LastIndex(); n >= 0 && !moved; --n) {
            const Layer& layer = *Tab_Layers(n);
            if (!layer.Fl_Actif && !(layer.Fl_Visible && Fl_AttirWALayers))
                continue;
            const int64_t first = layer.first_object;
            // With first at 10 and 5 objects, j runs from 14 down to 10; an empty layer starts
            // below first and is skipped.
            for (int64_t j = first + layer.nombre_object - 1; j >= first; --j) {
                examined = j;
                // Jumps down to the next index the box index proposes; a result below first ends
                // the layer.
                j = boites.Prochain_Pres(j, first, -1, Geometrie::X_Curseur, Geometrie::Y_Curseur, sensitivity);
                if (j < first)
                    break;
                examined = j;
                Objet_Dessin& o = *Liste_Objet(j);
                // Selected objects belong to pass 1, so one it passed over is not picked here
                // either.
                if (o.isSelected)
                    continue;
                if (Accroche::Souris_Partie(MMouseDown, start)) {
                    moved = true;
                    break;
                }
                if (o.Clic_On(Geometrie::X_Curseur, Geometrie::Y_Curseur, sensitivity)) {
                    pick(o, j);
                    return false;
                }
            }
        }

        offset.Rend();
        Update_Mouse_Cursor();
        return false;
    } catch (const vk::RuntimeException& caught) {
        vk::reportError(&caught, QStringLiteral("WDessin:Find_Objet %1 : %2").arg(examined).arg(pass));
        return false;
    }
}

// Expects ordered extents, and slope and intercept as in y = slope * x + intercept.
bool WDessin::Fly_On(int64_t own, int64_t other, double xMin, double xMax, double yMin, double yMax,
    double slope, double intercept)
{
    try {
        if (own == other)
            return false;
        const Objet_Dessin& o = *Liste_Objet(other);
        const double x0 = o.Min_x - 3, x1 = o.Max_x + 3;
        const double y0 = o.Min_y - 3, y1 = o.Max_y + 3;
        // Strict comparisons: rectangles that merely touch go on to the tests below.
        if (xMax < x0 || xMin > x1 || yMax < y0 || yMin > y1)
            return false;
        const auto inRange
            = [&](double px, double py) { return xMin <= px && px <= xMax && yMin <= py && py <= yMax; };
        const auto inBox = [&](double px, double py) { return x0 <= px && px <= x1 && y0 <= py && py <= y1; };
        if (inRange(x0, y0) || inRange(x1, y1) || inRange(x0, y1) || inRange(x1, y0))
            return true;
        // Also catches a segment lying wholly inside the box.
        if (inBox(xMin, yMin) || inBox(xMax, yMax) || inBox(xMin, yMax) || inBox(xMax, yMin))
            return true;
        // The rectangles overlap in a cross: the segment's line meets the box's diagonal.
        const double d = (y1 - y0) / (x1 - x0);
        const double c = y0 - d * x0;
        // Keeps the division away from zero. For a widened box from 0 to 10 both ways, d is 1 and
        // c is 0; slope 0.1 and intercept 4.5 give xi = -4.5 / -0.9 = 5, a hit if the segment
        // spans x = 5.
        if (std::abs(slope - d) > 1e-5) {
            const double xi = (c - intercept) / (slope - d);
            return xMin <= xi && xi <= xMax && x0 <= xi && xi <= x1;
        }
        return false;
    }
    VK_CATCH("WDessin:Fly_on", false)
}
