// The arc's geometry: bounds, length, perimeter and area, and the transformations.

#include "model/arcs/Objet_Arc.h"
#include "model/styles/Objet_Fleches.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Measures.h"
#include "geometry/core/Geometrie_State.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The start angle and the sweep are folded by whole turns into -360.01 .. 360.01.
constexpr double Limite_Repli = 360.01;
// Step, in radians of the parameter, of the points the bounds sample along the curve.
constexpr double Pas_Bornes = 0.1;
// Widening of the parameter range when the bounds look for the ends of the ellipse's axes.
constexpr double Marge_Axes = 0.0001;
// A sweep within this of a whole turn draws no radii on the outline of the sector.
constexpr double Tolerance_Tour = 0.0001;
// Radii closer than this make is_Circle true.
constexpr double Tolerance_Is_Circle = 0.0001;

// An angle above the limit loses whole turns until it is at most the limit, one below minus
// the limit gains them until it is at least minus the limit; fmod keeps a huge or infinite
// angle from looping (an infinite one becomes not-a-number).
double Replie_Angle(double degrees)
{
    if (degrees > Limite_Repli) {
        const double r = std::fmod(degrees, 360.0);
        return r > Limite_Repli - 360.0 ? r : r + 360.0;
    }
    if (degrees < -Limite_Repli) {
        const double r = std::fmod(degrees, 360.0);
        return r < 360.0 - Limite_Repli ? r : r - 360.0;
    }
    return degrees;
}

// A whole number of bound samples, 0 for a range that is not a number.
int64_t Nombre_Pas(double range)
{
    const double n = std::trunc(std::abs(range / Pas_Bornes));
    return std::isfinite(n) ? static_cast<int64_t>(n) : 0;
}

} // namespace

bool Objet_Arc::Bornes_A_Jour() const
{
    const double entrees[6] = { Centre_X(), Centre_Y(), Rayon_X(), Rayon_Y(), Angle_Depart(), Balayage() };
    if (!mBornes.valides || mBornes.couvert != (isRempli || Rares().mObj_Texture)
        || mBornes.empreinte != Empreinte_Bornes())
        return false;
    for (int i = 0; i < 6; ++i) {
        if (entrees[i] != mBornes.entrees[i])
            return false;
    }
    return true;
}

uint64_t Objet_Arc::Empreinte_Bornes() const
{
    uint64_t empreinte = 0;
    for (const double borne : { Min_x, Min_y, Max_x, Max_y }) {
        uint64_t bits;
        std::memcpy(&bits, &borne, sizeof bits);
        empreinte = (empreinte ^ bits) * 0x9E3779B97F4A7C15ULL;
        empreinte ^= empreinte >> 29;
    }
    return empreinte;
}

void Objet_Arc::Min_Max()
{
    const Suivi_Boite suivi(*this);
    if (Bornes_A_Jour())
        return; // the object has the bounds of these values already
    mBornes.valides = false;
    const double depart = Angle_Depart();
    const double balayage = Balayage();
    LPointsY(1) = Replie_Angle(depart);
    LPointsX(2) = Replie_Angle(balayage);
    Calcule_Bornes();
    // Angles that were folded give other values next time: those bounds are not kept.
    if (Angle_Depart() == depart && Balayage() == balayage) {
        mBornes = { { Centre_X(), Centre_Y(), Rayon_X(), Rayon_Y(), depart, balayage }, Empreinte_Bornes(),
            isRempli || Rares().mObj_Texture, true };
    }
}

void Objet_Arc::Calcule_Bornes()
{

    const double e = Parametre_Angle(Angle_Depart());
    const double f = Parametre_Angle(Angle_Depart() + Balayage());

    const QPointF first = Point_Parametre(e);
    Min_x = Max_x = first.x();
    Min_y = Max_y = first.y();
    auto extend = [this](const QPointF& p) {
        if (Max_x < p.x())
            Max_x = p.x();
        if (Max_y < p.y())
            Max_y = p.y();
        if (Min_x > p.x())
            Min_x = p.x();
        if (Min_y > p.y())
            Min_y = p.y();
    };

    // A filled or patterned arc covers its sector, centre included.
    if (isRempli || Rares().mObj_Texture)
        extend(QPointF(Centre_X(), Centre_Y()));

    const int64_t n = Nombre_Pas(f - e);
    const double step = Balayage() > 0.0 ? Pas_Bornes : -Pas_Bornes;
    for (int64_t i = 1; i <= n; ++i)
        extend(Point_Parametre(e + static_cast<double>(i) * step));
    extend(Point_Parametre(f));

    // The ends of the ellipse's axes within the range are its extremes.
    double k = 0.0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        k += Geometrie::Pi / 2.0;
        if (Geometrie::Angle_In_Arc(k, e, f, Marge_Axes))
            extend(Point_Parametre(k));
    }
}

double Objet_Arc::Longueur_Objet(double factor)
{
    try {
        // A degenerate value is its own answer: 0, or not a number.
        if (Rayon_X() == 0.0 || std::isnan(Rayon_X()))
            return Rayon_X();
        if (std::isnan(Angle_Depart()))
            return Angle_Depart();
        if (Balayage() == 0.0 || std::isnan(Balayage()))
            return Balayage();
        if (Rayon_Y() == 0.0 || std::isnan(Rayon_Y()))
            return Rayon_Y();
        return factor
            * Geometrie::Longueur_Arc(
                Centre_X(), Centre_Y(), Rayon_X(), Rayon_Y(), Angle_Depart(), Angle_Depart() + Balayage());
    }
    VK_CATCH("Objet_Arc:Longueur_Objet", 0.0)
}

double Objet_Arc::Perimetre_Objet(double factor)
{
    try {
        const bool wholeTurn = std::abs(std::abs(Balayage()) - 360.0) < Tolerance_Tour;
        if (std::abs(Rayon_X() - Rayon_Y()) < Tolerance_Cercle) {
            const double s = std::abs(Balayage() * Geometrie::Pi / 180.0);
            if (wholeTurn)
                return s * Rayon_X() * factor;
            return (s * Rayon_X() + 2.0 * Rayon_X()) * factor;
        }
        const QPointF centre(Centre_X(), Centre_Y());
        const double m = Geometrie::Distance(centre, Position_Poignee(1));
        const double l = Geometrie::Distance(centre, Position_Poignee(2));
        const double length = Longueur_Objet(1.0);
        if (wholeTurn)
            return length * factor;
        return (length + m + l) * factor;
    }
    VK_CATCH("Objet_Arc:Perimetre_Objet", 0.0)
}

double Objet_Arc::Surface_Objet(double factor)
{
    try {
        if (std::abs(Rayon_X() - Rayon_Y()) < Tolerance_Cercle)
            return std::abs(Balayage() * Geometrie::Pi / 180.0) * 0.5 * Rayon_X() * Rayon_X() * factor
                * factor;
        // From the lower to the higher direction: the eccentric angle grows with the direction.
        double a1 = Angle_Depart();
        double a2 = Angle_Depart() + Balayage();
        if (!(Balayage() > 0.0))
            std::swap(a1, a2);
        const double t1
            = Geometrie::Angle_equi_ellipse(a1 / Geometrie::Degres_Par_Radian, Rayon_X(), Rayon_Y());
        const double t2
            = Geometrie::Angle_equi_ellipse(a2 / Geometrie::Degres_Par_Radian, Rayon_X(), Rayon_Y());
        return (t2 - t1) * 0.5 * Rayon_X() * Rayon_Y() * factor * factor;
    }
    VK_CATCH("Objet_Arc:Longueur_Objet", 0.0)
}

bool Objet_Arc::is_Circle()
{
    return std::abs(Rayon_X() - Rayon_Y()) < Tolerance_Is_Circle;
}

void Objet_Arc::Rotate(double cx, double cy, double angle)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        Geometrie::Rotate_Point(cx, cy, Centre_X(), Centre_Y(), angle);
        LPointsX(0) = Geometrie::X_Inter1;
        LPointsY(0) = Geometrie::Y_Inter1;
        // The ellipse stays axis-parallel: only the directions of the ends turn.
        LPointsY(1) += angle / Geometrie::Pi * 180.0;
        Min_Max();
    }
    VK_CATCH("Objet_Arc:Rotate")
}

void Objet_Arc::Scale(double factorX, double factorY, bool, bool scaleArrows)
{
    try {
        LPointsX(0) *= factorX;
        LPointsX(1) *= factorX;
        LPointsY(0) *= factorY;
        LPointsY(2) *= factorY;
        if (scaleArrows)
            Echelle_Fleches(FlecheD, FlecheF, factorX, factorY);
        Min_Max();
    }
    VK_CATCH("Objet_Arc:Scale")
}

void Objet_Arc::MirrorH(double x)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        LPointsX(0) = x + (x - Centre_X());
        LPointsY(1) = Angle_Depart() < 180.0 ? 180.0 - Angle_Depart() : 540.0 - Angle_Depart();
        LPointsX(2) = -Balayage();
        Min_Max();
    }
    VK_CATCH("Objet_Arc:MirrorH")
}

void Objet_Arc::MirrorV(double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        LPointsY(0) = y + (y - Centre_Y());
        LPointsY(1) = 360.0 - Angle_Depart();
        LPointsX(2) = -Balayage();
        Min_Max();
    }
    VK_CATCH("Objet_Arc:MirrorV")
}
