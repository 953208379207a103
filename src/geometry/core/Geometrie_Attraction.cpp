/*
 * Moves the shared cursor onto a point in reach, so successive calls measure from the moved
 * cursor.
 */
#include "geometry/core/Geometrie_Attraction.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_State.h"

#include <cmath>

namespace Geometrie {

bool Attire_Curseur(double x, double y, double limit)
{
    const double ex = X_Curseur - x;
    const double ey = Y_Curseur - y;
    const double d2 = ex * ex + ey * ey;
    // A NaN distance or limit also ends here, since the comparison is negated.
    if (!(limit >= d2))
        return false;
    X_Curseur = x;
    Y_Curseur = y;
    Module1::Attir_Distance = std::sqrt(d2);
    return true;
}

} // namespace Geometrie
