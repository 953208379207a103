/*
 * Maintains a path held as two parallel lists, LPointsX and LPointsY, where one index names one
 * point. Rotation rewrites the coordinates and then refreshes the bounds, while display, handles
 * and palette reading go straight to Objet_Dessin.
 */
#include "model/Objet_BasePolygon.h"

#include "geometry/Geometrie_Points.h"
#include "platform/ErrorGuard.h"

#include <algorithm>

// PENDING: the edit palette and the handles of point lists come with the polygon objects.
double Objet_BasePolygon::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    return Objet_Dessin::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
}

void Objet_BasePolygon::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    Objet_Dessin::Dessine_Poignees(g, dx, dy, zoom);
}

void Objet_BasePolygon::Lit_Data_EditPalet(
    double lengthFactor, double unitFactor, double originX, double originY, bool invertedY, double unit)
{
    Objet_Dessin::Lit_Data_EditPalet(lengthFactor, unitFactor, originX, originY, invertedY, unit);
}

void Objet_BasePolygon::Min_Max()
{
    // Point 0 seeds all four bounds, so the lists need at least one point; a single point gives a
    // box of zero size.
    Min_x = Max_x = LPointsX(0);
    Min_y = Max_y = LPointsY(0);
    for (int64_t i = 1; i <= LPointsX.LastIndex(); ++i) {
        Min_x = std::min(Min_x, LPointsX(i));
        Max_x = std::max(Max_x, LPointsX(i));
        Min_y = std::min(Min_y, LPointsY(i));
        Max_y = std::max(Max_y, LPointsY(i));
    }
}

void Objet_BasePolygon::Rotate(double cx, double cy, double angle)
{
    if (Refuse_Si_Verrouille())
        return;
    Geometrie::Tourne_Points(LPointsX, LPointsY, cx, cy, angle);
    // Bounds come from the turned points, since turning the old box would give a looser one.
    Min_Max();
}

void Objet_BasePolygon::Test_Points()
{
    // Going downwards, a removal shifts only points already visited: A, B, B, B loses index 3,
    // then index 2, leaving A, B.
    for (int64_t k = LPointsX.LastIndex(); k >= 2; --k) {
        if (Geometrie::Points_egal(LPointsX(k), LPointsY(k), LPointsX(k - 1), LPointsY(k - 1))) {
            LPointsX.Remove(k);
            LPointsY.Remove(k);
        }
    }
}
