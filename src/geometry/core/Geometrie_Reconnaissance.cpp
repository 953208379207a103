#include "geometry/core/Geometrie_Reconnaissance.h"

#include "geometry/core/Geometrie_Cercle.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Segments_Droits.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"

#include <cmath>

namespace Geometrie {

namespace {

// Fewest points worth looking at, and fewest for the circles-only mode of the importers.
constexpr int64_t Points_Min = 5;
constexpr int64_t Points_Min_Cercles = 17;

bool Coordonnees_Finies(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    for (int64_t i = 0; i <= X.LastIndex(); ++i) {
        if (!std::isfinite(X(i)) || !std::isfinite(Y(i)))
            return false;
    }
    return true;
}

} // namespace

std::optional<Cercle_Trace> Cercle_Des_Points(const vk::Array<double>& X, const vk::Array<double>& Y)
{
    const int64_t n = X.Count();
    auto point = [&](int64_t i) { return QPointF(X(i), Y(i)); };

    // The centre: the mean of the centres of the triples a third of the list apart.
    const int64_t tiers = n / 3;
    double sommeX = 0.0;
    double sommeY = 0.0;
    int64_t centres = 0;
    for (int64_t l = 0; l < tiers; ++l) {
        const auto centre = Centre_Trois_Points(point(l), point(l + tiers), point(l + 2 * tiers));
        if (centre) {
            sommeX += centre->x();
            sommeY += centre->y();
            ++centres;
        }
    }
    if (centres == 0)
        return std::nullopt;

    Cercle_Trace cercle;
    cercle.xc = sommeX / centres;
    cercle.yc = sommeY / centres;

    // The radius, and how far the points stray inside and outside the circle on average.
    double sommeR = 0.0;
    for (int64_t i = 0; i < n; ++i)
        sommeR += Distance(cercle.xc, cercle.yc, X(i), Y(i));
    cercle.rayon = sommeR / n;
    double ecartDedans = 0.0;
    double ecartDehors = 0.0;
    int64_t dedans = 0;
    int64_t dehors = 0;
    for (int64_t i = 0; i < n; ++i) {
        const double ecart = Distance(cercle.xc, cercle.yc, X(i), Y(i)) - cercle.rayon;
        if (ecart < 0.0) {
            ecartDedans += ecart;
            ++dedans;
        } else {
            ecartDehors += ecart;
            ++dehors;
        }
    }
    const double moyenneDedans = dedans > 0 ? std::abs(ecartDedans / dedans) : 0.0;
    const double moyenneDehors = dehors > 0 ? ecartDehors / dehors : 0.0;
    if (!(cercle.rayon / 7.0 > moyenneDedans + moyenneDehors))
        return std::nullopt;

    // The sweep from the first point to the last; a step of more than a quarter turn has
    // crossed the zero direction and counts the short way.
    cercle.depart = Angle2Pt(cercle.xc, cercle.yc, X(0), Y(0));
    double a = cercle.depart;
    for (int64_t i = 1; i < n; ++i) {
        const double b = Angle2Pt(cercle.xc, cercle.yc, X(i), Y(i));
        double pas = b - a;
        if (std::abs(pas) > Quart_Tour)
            pas = pas > 0.0 ? pas - Tour : pas + Tour;
        cercle.balayage += pas;
        a = b;
    }
    return cercle;
}

vk::Ref<Objet_Dessin> Reconnaissance_Forme(const vk::Ref<Objet_Dessin>& objet, bool cerclesSeuls)
{
    const vk::Ref<Objet_Polygon> polygone = std::dynamic_pointer_cast<Objet_Polygon>(objet.shared());
    if (!polygone)
        return objet;
    const vk::Array<double>& X = polygone->LPointsX;
    const vk::Array<double>& Y = polygone->LPointsY;
    const int64_t n = X.Count();
    if (n < Points_Min || (cerclesSeuls && n < Points_Min_Cercles))
        return objet;
    // A point that is not a finite number fits no shape (and would keep a straight run from
    // ever ending).
    if (!Coordonnees_Finies(X, Y))
        return objet;

    if (const auto cercle = Cercle_Des_Points(X, Y)) {
        const double xc = cercle->xc;
        const double yc = cercle->yc;
        const double r = cercle->rayon;
        if (std::abs(cercle->balayage) >= Balayage_Cercle_Complet)
            return Forme_Reconnue<Objet_Oval>(polygone, { xc - r, xc + r }, { yc - r, yc + r });
        const double hauteur = r - r * std::cos(std::abs(cercle->balayage) / 2.0);
        if (!cerclesSeuls && hauteur >= Hauteur_Arc_Min) {
            // Centre, x radius and sweep in LPointsX; centre, start angle and y radius in
            // LPointsY; the angles in degrees.
            return Forme_Reconnue<Objet_Arc>(polygone, { xc, r, Degres_Par_Radian * cercle->balayage },
                { yc, Degres_Par_Radian * cercle->depart, r });
        }
    }
    if (cerclesSeuls)
        return objet;
    return Redresse_Trace(polygone);
}

} // namespace Geometrie
