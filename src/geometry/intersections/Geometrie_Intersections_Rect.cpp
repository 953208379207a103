// Crossings of the sides of an unturned rectangle (or of the box of an unturned rounded
// rectangle) with an arc or an unturned oval near the cursor point. Each side is taken as a whole
// line and crossed exactly with the ellipse; the routine's own tests keep the crossings on the
// drawn shapes.

#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/core/Geometrie_Cotes.h"
#include "geometry/containment/Geometrie_PointTests.h"
#include "model/object/Objet_4Poignees.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <initializer_list>

namespace Geometrie {

namespace {

// Offers `essai` the crossings of the box's side lines with the ellipse, in this order: the
// line y = y0, then y = y1, the greater x first on each; then the line x = x0, then x = x1, the
// greater y first on each. A line that misses the ellipse offers nothing; one that touches it
// offers the touching point twice. `essai(x, y, horizontal)` answers whether it takes the
// crossing, which ends the search.
template <class Essai>
bool Essaie_Croisements_Cotes(const Rectangle_Axial& box, const Ellipse_Axiale& e, Essai&& essai)
{
    for (const double y : { box.y0, box.y1 }) {
        const double p = e.rx * e.rx * (1.0 - (y - e.cy) * (y - e.cy) / (e.ry * e.ry));
        if (!(p >= 0.0))
            continue;
        const double demiCorde = std::sqrt(p);
        if (essai(e.cx + demiCorde, y, true) || essai(e.cx - demiCorde, y, true))
            return true;
    }
    for (const double x : { box.x0, box.x1 }) {
        const double q = e.ry * e.ry * (1.0 - (x - e.cx) * (x - e.cx) / (e.rx * e.rx));
        if (!(q >= 0.0))
            continue;
        const double demiCorde = std::sqrt(q);
        if (essai(x, e.cy + demiCorde, false) || essai(x, e.cy - demiCorde, false))
            return true;
    }
    return false;
}

} // namespace

bool Intersection_Rect_Arc(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const Rectangle_Axial rect = Rectangle_De(*vk::cast<Objet_4Poignees>(first));
        const vk::Ref<Objet_Arc> arc = vk::cast<Objet_Arc>(second);
        return Essaie_Croisements_Cotes(rect, Ellipse_De_Arc(*arc), [&](double x, double y, bool) {
            return rect.min_x <= x && x <= rect.max_x && rect.min_y <= y && y <= rect.max_y
                && Point_On_Arc(x, y, arc) && Accepte_Candidat(x, y, seuil);
        });
    }
    VK_CATCH("Geometrie:Intersection_Rect_Arc", false)
}

bool Intersection_Rect_Oval(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        const double seuil = Seuil_Accroche();
        const Rectangle_Axial rect = Rectangle_De(*vk::cast<Objet_4Poignees>(first));
        const Ellipse_Axiale ellipse = Ellipse_De_Boite(*vk::cast<Objet_Oval>(second));
        // A crossing on a side's line lies on the side when it lies within the side's span.
        return Essaie_Croisements_Cotes(rect, ellipse, [&](double x, double y, bool horizontal) {
            const bool surCote
                = horizontal ? rect.min_x <= x && x <= rect.max_x : rect.min_y <= y && y <= rect.max_y;
            return surCote && Accepte_Candidat(x, y, seuil);
        });
    }
    VK_CATCH("Geometrie:Intersection_Rect_Oval", false)
}

} // namespace Geometrie
