// The point list as a whole: its copy, its arrow heads, its box, its measures, snapping to its
// vertices and its centroid, turning, scaling and mirroring, and the removal of repeated points.

#include "model/pointlists/Objet_BasePolygon.h"

#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Points.h"
#include "geometry/core/Geometrie_Polygones.h"
#include "model/styles/Objet_Fleches.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

void Objet_BasePolygon::AArrow(const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd)
{
    Marque_Change();
    Affecte_Fleches(FlecheD, FlecheF, arrow, atStart, atEnd);
}

void Objet_BasePolygon::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        if (!source || source.get() == this) {
            Objet_Dessin::Constructor(source);
            return;
        }
        // The common part copies points 0 and 1 into a list of two; the rest is appended.
        LPointsX.ResizeTo(1);
        LPointsY.ResizeTo(1);
        Objet_Dessin::Constructor(source);
        const auto* other = Source_Du_Genre<Objet_BasePolygon>(source);
        if (!other)
            return;
        const int64_t count = other->LPointsX.Count();
        if (count > 2 && !other->LPointsY.isNil() && other->LPointsY.Count() >= count && LPointsX.Count() == 2
            && LPointsY.Count() == 2) {
            const double* const fromX = other->LPointsX.data();
            const double* const fromY = other->LPointsY.data();
            // Each array grows once, by the source's other points.
            LPointsX.AppendMade(count - 2, [fromX](int64_t k) { return fromX[k + 2]; });
            LPointsY.AppendMade(count - 2, [fromY](int64_t k) { return fromY[k + 2]; });
        } else {
            for (int64_t i = 2; i <= other->LPointsX.LastIndex(); ++i) {
                LPointsX.Append(other->LPointsX(i));
                LPointsY.Append(other->LPointsY(i));
            }
        }
        // Heads pass to the copy only where either of the two has one: most have none.
        if (other->FlecheD || other->FlecheF || FlecheD || FlecheF) {
            AArrow(other->FlecheD, true, false);
            AArrow(other->FlecheF, false, true);
        }
    }
    VK_CATCH("Objet_BasePolygon:Constructor")
}

void Objet_BasePolygon::Min_Max()
{
    const Suivi_Boite suivi(*this);
    if (LPointsX.LastIndex() < 0)
        return;
    const int64_t count = LPointsX.Count();
    if (LPointsY.Count() >= count) [[likely]] {
        const double* const xs = LPointsX.data();
        const double* const ys = LPointsY.data();
        double minX = xs[0];
        double maxX = xs[0];
        double minY = ys[0];
        double maxY = ys[0];
        for (int64_t i = 1; i < count; ++i) {
            minX = std::min(minX, xs[i]);
            maxX = std::max(maxX, xs[i]);
            minY = std::min(minY, ys[i]);
            maxY = std::max(maxY, ys[i]);
        }
        Min_x = minX;
        Max_x = maxX;
        Min_y = minY;
        Max_y = maxY;
        return;
    }
    // Fewer y than x: the bounds take the points up to the one missing, which fails.
    Min_x = Max_x = LPointsX(0);
    Min_y = Max_y = LPointsY(0);
    for (int64_t i = 1; i <= LPointsX.LastIndex(); ++i) {
        Min_x = std::min(Min_x, LPointsX(i));
        Max_x = std::max(Max_x, LPointsX(i));
        Min_y = std::min(Min_y, LPointsY(i));
        Max_y = std::max(Max_y, LPointsY(i));
    }
}

double Objet_BasePolygon::Longueur_Objet(double factor)
{
    try {
        return Geometrie::Longueur_Chemin(LPointsX, LPointsY) * factor;
    }
    VK_CATCH("Objet_Polygon:Longueur_Objet", 0.0)
}

// Always the perimeter of the closed outline, whether or not the last point repeats the first.
double Objet_BasePolygon::Perimetre_Objet(double factor)
{
    try {
        return Geometrie::Perimetre_Contour(LPointsX, LPointsY) * factor;
    }
    VK_CATCH("Objet_Polygon:Perimetre_Objet", 0.0)
}

// The shoelace sum over the closed outline; the same for either direction of travel.
double Objet_BasePolygon::Surface_Objet(double factor)
{
    try {
        if (!Geometrie::Is_Polygon_Simple(LPointsX, LPointsY))
            return std::numeric_limits<double>::quiet_NaN();
        return Geometrie::Aire_Contour(LPointsX, LPointsY) * factor * factor;
    }
    VK_CATCH("Objet_Polygon:Surface_Objet", 0.0)
}

// The first vertex in list order within reach wins, not the nearest one.
bool Objet_BasePolygon::Extremite_Near(double limit)
{
    try {
        // The grabbed point, read once: an unusual one lies in a table beside the objects.
        const int64_t grabbed = isModif ? HandleX() : -1;
        for (int64_t i = 0; i <= LPointsX.LastIndex(); ++i) {
            if (i == grabbed)
                continue;
            if (Geometrie::Attire_Curseur(LPointsX(i), LPointsY(i), limit))
                return true;
        }
        return false;
    }
    VK_CATCH("Objet_BasePolygon:Extremite_Near", false)
}

bool Objet_BasePolygon::Attire_Au_Centroide(
    const vk::Array<double>& X, const vk::Array<double>& Y, double limit)
{
    if (X.LastIndex() >= Max_Points_Centre)
        return false;
    const std::optional<QPointF> centre = Geometrie::Calcul_Center(X, Y);
    return centre && Geometrie::Attire_Curseur(centre->x(), centre->y(), limit);
}

bool Objet_BasePolygon::Center_Near(double limit)
{
    try {
        return Attire_Au_Centroide(LPointsX, LPointsY, limit);
    }
    VK_CATCH("Objet_Polygon:Center_Near", false)
}

// The heads follow by themselves: they are drawn along the end segments.
void Objet_BasePolygon::Rotate(double cx, double cy, double angle)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        Geometrie::Tourne_Points(LPointsX, LPointsY, cx, cy, angle);
        Min_Max();
    }
    VK_CATCH("Objet_BasePolygon:Rotate")
}

// Text sizes do not concern point lists.
void Objet_BasePolygon::Scale(double factorX, double factorY, bool, bool scaleArrows)
{
    try {
        for (int64_t i = 0; i <= LPointsX.LastIndex(); ++i) {
            LPointsX(i) *= factorX;
            LPointsY(i) *= factorY;
        }
        if (scaleArrows)
            Echelle_Fleches(FlecheD, FlecheF, factorX, factorY);
        Min_Max();
    }
    VK_CATCH("Objet_BasePolygon:Scale")
}

// The order of the points, and so the heads, stay as they were.
void Objet_BasePolygon::MirrorH(double x)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        for (int64_t i = 0; i <= LPointsX.LastIndex(); ++i)
            LPointsX(i) = 2.0 * x - LPointsX(i);
        Min_Max();
    }
    VK_CATCH("Objet_BasePolygon:MirrorH")
}

void Objet_BasePolygon::MirrorV(double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        for (int64_t i = 0; i <= LPointsY.LastIndex(); ++i)
            LPointsY(i) = 2.0 * y - LPointsY(i);
        Min_Max();
    }
    VK_CATCH("Objet_BasePolygon:MirrorV")
}

// Walking down keeps the indexes still to visit valid, and a run of equal points keeps its
// first. Points 0 and 1 are never compared: the list never shrinks below two points. Removing a
// repeated point cannot change the box.
void Objet_BasePolygon::Test_Points()
{
    try {
        for (int64_t k = LPointsX.LastIndex(); k >= 2; --k) {
            const double d = Geometrie::Distance(LPointsX(k), LPointsY(k), LPointsX(k - 1), LPointsY(k - 1));
            if (d < Tolerance_Points_Repetes) {
                LPointsX.Remove(k);
                LPointsY.Remove(k);
            }
        }
    }
    VK_CATCH("Objet_BasePolygon:Test_Points")
}
