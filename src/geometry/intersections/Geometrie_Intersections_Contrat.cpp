// The steps every pair routine of the object crossings shares: its snap threshold and the
// taking of a candidate.

#include "geometry/intersections/Geometrie_Intersections.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_State.h"

#include <algorithm>
#include <cmath>

namespace Geometrie {

double Seuil_Accroche(const Contexte_Dessin& contexte)
{
    return contexte.Exige().accrocheCarre;
}

double Seuil_Huit_Pixels(const Contexte_Dessin& contexte)
{
    const double pixels = 8.0 / contexte.Exige().coefZoom;
    return pixels * pixels;
}

bool Accepte_Candidat(double x, double y, double threshold)
{
    const double dx = x - X_Curseur;
    const double dy = y - Y_Curseur;
    // A candidate that is not a number fails the comparison and is never taken.
    if (!(threshold > dx * dx + dy * dy))
        return false;
    X_Curseur = x;
    Y_Curseur = y;
    return true;
}

bool Cote_Pres_Du_Curseur(double x1, double y1, double x2, double y2, double threshold)
{
    const double margin = std::sqrt(threshold);
    return std::min(x1, x2) - margin <= X_Curseur && X_Curseur <= std::max(x1, x2) + margin
        && std::min(y1, y2) - margin <= Y_Curseur && Y_Curseur <= std::max(y1, y2) + margin;
}

} // namespace Geometrie
