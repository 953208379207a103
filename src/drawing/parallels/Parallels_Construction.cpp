#include "drawing/parallels/Parallels_Construction.h"

#include <cmath>

namespace Paralleles {

double Espacement(double d, int64_t rule, double offset)
{
    double s = offset;
    if (rule == 0)
        s = d;
    else if (rule == 2 && d > 1.5 * s)
        s = s * std::round(d / s);
    return s;
}

} // namespace Paralleles
