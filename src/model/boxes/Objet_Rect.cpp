// The rectangle: hit test, snap to the side middles, measures, name and edit palette title.

#include "model/boxes/Objet_Rect.h"

#include "common/translation/Translation.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "model/boxes/Objet_Boites.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

double Objet_Rect::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    const double scale
        = Objet_4Poignees::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
    // Written after the base call, so the rectangle's own name is the title that stands over the
    // box's values.
    Palette_Affichage::Edition().Ecrit_Titre(Translation::dc_Rect());
    return scale;
}

bool Objet_Rect::Clic_On(double x, double y, double tolerance)
{
    try {
        // This early rejection is what lets the side tests below be one-sided: a point left of
        // Min_x also passes x - Min_x < tolerance.
        if (!Objet_Dessin::Clic_On(x, y, tolerance))
            return false;
        const bool filled = Boites::Compte_Rempli(*this);
        // Once turned, the sides no longer run along the bounding box, so the Min/Max comparisons
        // below would test the wrong lines.
        if (Est_Tourne()) {
            int64_t edge = -1;
            return Geometrie::Clic_On_Polygon(
                x, y, LocalPointsX(), LocalPointsY(), filled, tolerance, edge, true);
        }
        if (filled)
            return true;
        // Within the grown bounding box, a point strictly within the tolerance of a side line
        // lies on the side (or just outside it).
        if (x - Min_x < tolerance || Max_x - x < tolerance || y - Min_y < tolerance || Max_y - y < tolerance)
            return true;
        // With corners (0, 0) and (10, 4) and a tolerance of 1, the centre is (5, 2): (5.5, 2.5)
        // hits, (6, 2) misses.
        const double cx = (LPointsX(0) + LPointsX(1)) * 0.5;
        const double cy = (LPointsY(0) + LPointsY(1)) * 0.5;
        return std::abs(x - cx) < tolerance && std::abs(y - cy) < tolerance;
    }
    VK_CATCH("Objet_Rect:Clic_on", false)
}

bool Objet_Rect::Middle_Near(double limit)
{
    try {
        return Boites::Attire_Milieux_Cotes(*this, limit);
    }
    VK_CATCH("Objet_Rect:Middle_Near", false)
}

double Objet_Rect::Perimetre_Objet(double factor)
{
    try {
        // Corners 0 and 1 are diagonal and held unturned, so their differences give the true sides
        // at any angle.
        const double w = std::abs(LPointsX(1) - LPointsX(0));
        const double h = std::abs(LPointsY(1) - LPointsY(0));
        return (w + h) * 2.0 * factor;
    }
    VK_CATCH("Objet_Rect:Perimetre_Objet", 0.0)
}

double Objet_Rect::Surface_Objet(double factor)
{
    try {
        const double w = std::abs(LPointsX(1) - LPointsX(0));
        const double h = std::abs(LPointsY(1) - LPointsY(0));
        // The factor converts lengths, so an area takes it twice: sides 3 and 2 with factor 10
        // give 600.
        return w * h * factor * factor;
    }
    VK_CATCH("Objet_Rect:Surface_Objet", 0.0)
}

int64_t Objet_Rect::Return_type()
{
    return Code_Objet::Rect;
}

QString Objet_Rect::Return_Name()
{
    return Translation::dc_Rect();
}
