// The oval: its outline polygon, hit test, snap to the axis ends, circle test, rectangle
// selection, measures, name and edit palette title.

#include "model/boxes/Objet_Oval.h"

#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/boxes/Objet_Boites.h"
#include "model/object/Palette_Affichage.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace {

// Width and height of the turned box's bounds that count as equal: the oval is a circle.
constexpr double Tolerance_Cercle = 0.001;

} // namespace

vk::Ref<Objet_Polygon> Objet_Oval::Contour_Polygone(double step) const
{
    const vk::Ref<Objet_Polygon> outline
        = Geometrie::DoConvertOvalToPolygon(Boites::Reference_Lue(*this), 0.0, Geometrie::Tour, step);
    if (outline)
        outline->isSelected = false;
    return outline;
}

const vk::Ref<Objet_Polygon>& Objet_Oval::Polygone_Contour() const
{
    if (mContourAFaire) {
        // An outline that cannot be made leaves none rather than the one of the old geometry.
        mContourAFaire = false;
        mContour = Contour_Polygone(Pas_Contour);
    }
    return mContour;
}

void Objet_Oval::Pose_Contour(vk::Ref<Objet_Polygon> outline)
{
    mContour = std::move(outline);
    mContourAFaire = false;
}

void Objet_Oval::Min_Max()
{
    Objet_4Poignees::Min_Max();
    mContour = nullptr;
    mContourAFaire = true;
}

double Objet_Oval::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    const double scale
        = Objet_4Poignees::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
    Palette_Affichage::Edition().Ecrit_Titre(Translation::dc_Oval());
    return scale;
}

bool Objet_Oval::Clic_On(double x, double y, double tolerance)
{
    try {
        // Away from the box no outline is needed, nor made.
        if (!Objet_Dessin::Clic_On(x, y, tolerance))
            return false;
        if (Boites::Clic_On_Contour(*this, Polygone_Contour(), x, y, tolerance))
            return true;
        // The handles of a selected oval sit on the corners of its box, away from the ellipse.
        return isSelected && Polygone_Contour() && Objet_Dessin::Clic_On(x, y, tolerance)
            && Boites::Pres_D_Un_Point(x, y, tolerance, Boites::Coins(*this));
    }
    VK_CATCH("Objet_Oval:Clic_on", false)
}

bool Objet_Oval::Extremite_Near(double limit)
{
    try {
        return Boites::Attire_Milieux_Cotes(*this, limit);
    }
    VK_CATCH("Objet_Oval:Extremite_Near", false)
}

bool Objet_Oval::is_Circle()
{
    try {
        return std::abs((Max_x - Min_x) - (Max_y - Min_y)) < Tolerance_Cercle;
    }
    VK_CATCH("Objet_Oval:is_Circle", false)
}

bool Objet_Oval::is_In_Rect(const vk::Ref<Objet_Dessin>& other)
{
    try {
        if (Objet_Dessin::is_In_Rect(other))
            return true;
        // Turned, the ellipse's own bounds are tighter than those of its box.
        return Est_Tourne() && Polygone_Contour() && Polygone_Contour()->is_In_Rect(other);
    }
    VK_CATCH("Objet_Oval:is_In_Rect", false)
}

double Objet_Oval::Perimetre_Objet(double factor)
{
    try {
        const double w = LPointsX(1) - LPointsX(0);
        const double h = LPointsY(1) - LPointsY(0);
        if (w <= 0.0 || h <= 0.0)
            return 0.0;
        return Boites::Perimetre_Ellipse(w / 2.0, h / 2.0) * factor;
    }
    VK_CATCH("Objet_Oval:Perimetre_Objet", 0.0)
}

double Objet_Oval::Surface_Objet(double factor)
{
    try {
        return 0.7853981633974483 * (LPointsX(1) - LPointsX(0)) * (LPointsY(1) - LPointsY(0)) * factor
            * factor;
    }
    VK_CATCH("Objet_Oval:Surface_Objet", 0.0)
}

int64_t Objet_Oval::Return_type()
{
    return Code_Objet::Oval;
}

QString Objet_Oval::Return_Name()
{
    return Translation::dc_Oval();
}
