// The arc's geometry: bounds, length, perimeter and area, and the transformations.

#include "model/arcs/Objet_Arc.h"
#include "model/styles/Objet_Fleches.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Measures.h"
#include "geometry/core/Geometrie_State.h"
#include "model/styles/TArrow.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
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

// Widens the box (min x, min y, max x, max y) to take in the point; a coordinate that is not a
// number leaves it as it is.
void Etend(double (&boite)[4], double x, double y)
{
    if (boite[2] < x)
        boite[2] = x;
    if (boite[3] < y)
        boite[3] = y;
    if (boite[0] > x)
        boite[0] = x;
    if (boite[1] > y)
        boite[1] = y;
}

// The parameters of the ends of the ellipse's axes, a quarter turn after another from the first
// quarter, with their cosines and sines: the same for every arc, so taken once.
struct Bouts_Des_Axes {
    double angle[4];
    double cos[4];
    double sin[4];
    static const Bouts_Des_Axes& Les()
    {
        static const Bouts_Des_Axes axes = [] {
            Bouts_Des_Axes a {};
            double k = 0.0;
            for (int quarter = 0; quarter < 4; ++quarter) {
                k += Geometrie::Pi / 2.0;
                a.angle[quarter] = k;
                a.cos[quarter] = std::cos(k);
                a.sin[quarter] = std::sin(k);
            }
            return a;
        }();
        return axes;
    }
};

// The offsets of the shapes walked last, shared by every arc: the arcs of a drawing repeat a few
// shapes (a door's swing, a polyline's bulge, the arcs of a block placed again and again), and an
// arc of a shape already walked takes its offsets as a moved arc takes its own. An entry is
// taken only for the same four values to the bit, never for a digest alone. There is room for
// some hundreds: a plan that places forty blocks at two scales, beside arcs of its own, walks
// nearly every arc again in a table of a few dozen.
struct Formes_Vues {
    struct Entree {
        double forme[4];
        uint64_t empreinte = 0; // zero: an empty entry
        double ecarts[4];
    };
    static constexpr size_t Nombre = 512;
    Entree entrees[Nombre] {};

    static Formes_Vues& Les()
    {
        static Formes_Vues vues;
        return vues;
    }
    Entree& entree(uint64_t empreinte) { return entrees[empreinte % Nombre]; }
};

bool Memes_Valeurs(const double (&a)[4], const double (&b)[4])
{
    return std::memcmp(a, b, sizeof a) == 0;
}

} // namespace

bool Objet_Arc::Ecarts_D_Une_Forme_Vue(const double (&forme)[4], uint64_t empreinte)
{
    const Formes_Vues::Entree& vue = Formes_Vues::Les().entree(empreinte);
    if (vue.empreinte != empreinte || !Memes_Valeurs(vue.forme, forme))
        return false;
    mBornes.forme = empreinte;
    std::memcpy(mBornes.ecarts, vue.ecarts, sizeof mBornes.ecarts);
    return true;
}

bool Objet_Arc::Bornes_Par_Ecarts(const double (&forme)[4], uint64_t empreinte)
{
    // No offsets kept (a new arc, or one whose curve was not finite): no digest is zero.
    if (mBornes.forme == 0)
        return false;
    // An arc with a value that is not a finite number is always walked.
    const double cx = Centre_X();
    const double cy = Centre_Y();
    if (!std::isfinite(cx) || !std::isfinite(cy))
        return false;
    for (const double v : forme) {
        if (!std::isfinite(v))
            return false;
    }
    if (mBornes.forme != empreinte)
        return false;
    double basX = mBornes.ecarts[0];
    double basY = mBornes.ecarts[1];
    double hautX = mBornes.ecarts[2];
    double hautY = mBornes.ecarts[3];
    // A filled or patterned arc takes in its centre: an offset of zero.
    if (isRempli || Rares().mObj_Texture) {
        basX = std::min(basX, 0.0);
        basY = std::min(basY, 0.0);
        hautX = std::max(hautX, 0.0);
        hautY = std::max(hautY, 0.0);
    }
    // Adding the centre keeps the order of the offsets (rounding is monotonic), so the extreme
    // point is the centre plus the extreme offset, to the bit; only a bound of zero could have
    // the other sign, and only an infinite one could come from an overflow: those are walked.
    const double bornes[4] = { cx + basX, cy + basY, cx + hautX, cy + hautY };
    for (const double b : bornes) {
        if (!std::isfinite(b) || b == 0.0)
            return false;
    }
    Min_x = bornes[0];
    Min_y = bornes[1];
    Max_x = bornes[2];
    Max_y = bornes[3];
    return true;
}

void Objet_Arc::Min_Max()
{
    const Suivi_Boite suivi(*this);
    const double depart = Angle_Depart();
    const double balayage = Balayage();
    LPointsY(1) = Replie_Angle(depart);
    LPointsX(2) = Replie_Angle(balayage);
    const double forme[4] = { Rayon_X(), Rayon_Y(), Angle_Depart(), Balayage() };
    const uint64_t empreinte = Empreinte_Forme(forme);
    if (Bornes_Par_Ecarts(forme, empreinte)
        || (Ecarts_D_Une_Forme_Vue(forme, empreinte) && Bornes_Par_Ecarts(forme, empreinte)))
        return;
    Calcule_Bornes(forme, empreinte);
}

void Objet_Arc::Calcule_Bornes(const double (&forme)[4], uint64_t empreinte)
{
    mBornes = {};
    const double cx = Centre_X();
    const double cy = Centre_Y();
    const double rx = Rayon_X();
    const double ry = Rayon_Y();
    const double e = Parametre_Angle(Angle_Depart());
    const double f = Parametre_Angle(Angle_Depart() + Balayage());

    // Each point is the centre plus its offset, as Point_Parametre gives it (a product, then a
    // sum: the build does not fuse them); the extreme offsets are kept beside the bounds.
    double ecarts[4];
    double bornes[4];
    auto pointDe = [&](double cosT, double sinT, bool first) {
        const double ecartX = rx * cosT;
        const double ecartY = ry * sinT;
        if (first) {
            ecarts[0] = ecarts[2] = ecartX;
            ecarts[1] = ecarts[3] = ecartY;
            bornes[0] = bornes[2] = cx + ecartX;
            bornes[1] = bornes[3] = cy + ecartY;
            return;
        }
        Etend(ecarts, ecartX, ecartY);
        Etend(bornes, cx + ecartX, cy + ecartY);
    };
    auto point = [&](double t, bool first) { pointDe(std::cos(t), std::sin(t), first); };
    point(e, true);

    // A filled or patterned arc covers its sector, centre included.
    if (isRempli || Rares().mObj_Texture)
        Etend(bornes, cx, cy);

    // The bounds walk the curve from the start, in the sense of the sweep, over the distance to
    // the end, and take the ends of the ellipse's axes that the axis test finds below. Each
    // coordinate of the ellipse runs one way between the ends of its axes, so a walk from e to f
    // comes no farther out than its ends and the ends of the axes in between. The walk is made
    // point by point only where that does not settle it: when it runs from e away from f (an
    // ellipse's parameters are folded into one turn), or over a range that the axis test sees
    // only in part (below one turn back or beyond two turns on).
    const double step = Balayage() > 0.0 ? Pas_Bornes : -Pas_Bornes;
    const bool versF = step > 0.0 ? f >= e : f <= e;
    const bool axesVus = std::min(e, f) - Marge_Axes >= -Geometrie::Tour
        && std::max(e, f) + Marge_Axes <= 2.0 * Geometrie::Tour;
    if (!versF || !axesVus) {
        const int64_t n = Nombre_Pas(f - e);
        for (int64_t i = 1; i <= n; ++i)
            point(e + static_cast<double>(i) * step, false);
    }
    point(f, false);

    // The ends of the ellipse's axes within the range are its extremes.
    const Bouts_Des_Axes& axes = Bouts_Des_Axes::Les();
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (Geometrie::Angle_In_Arc(axes.angle[quarter], e, f, Marge_Axes))
            pointDe(axes.cos[quarter], axes.sin[quarter], false);
    }

    Min_x = bornes[0];
    Min_y = bornes[1];
    Max_x = bornes[2];
    Max_y = bornes[3];
    for (const double v : ecarts) {
        if (!std::isfinite(v))
            return;
    }
    mBornes = { empreinte, { ecarts[0], ecarts[1], ecarts[2], ecarts[3] } };
    Formes_Vues::Entree& vue = Formes_Vues::Les().entree(mBornes.forme);
    std::memcpy(vue.forme, forme, sizeof forme);
    vue.empreinte = mBornes.forme;
    std::memcpy(vue.ecarts, ecarts, sizeof ecarts);
}

uint64_t Objet_Arc::Empreinte_Forme(const double (&forme)[4])
{
    // Each step mixes the next value's bits into the running value, one to one.
    uint64_t h = 0x243F6A8885A308D3ULL;
    for (const double v : forme) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h ^= bits;
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
        h ^= h >> 31;
    }
    return h == 0 ? 1 : h;
}

bool Objet_Arc::Taille_Nulle()
{
    if (Objet_Dessin::Taille_Nulle())
        return true;
    // A curve shorter than this, in drawing units, shows nothing at any zoom the window offers.
    constexpr double Longueur_Nulle = 0.00001;
    return std::abs(Longueur_Objet(1.0)) < Longueur_Nulle;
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
            Echelle_Fleches(FlecheD(), FlecheF(), factorX, factorY);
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
