/*
 * Compares points under a tolerance that shrinks as the zoom grows, and turns point lists in place
 * through the shared X_Inter1 and Y_Inter1.
 */
#include "geometry/core/Geometrie_Points.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"

namespace Geometrie {

bool Points_egal(double x1, double y1, double x2, double y2, const Contexte_Dessin& contexte)
{
    try {
        return Points_egal_A(x1, y1, x2, y2, Tolerance_Points_egal(contexte));
    }
    VK_CATCH("Geometrie:Points_egal", false)
}

double Tolerance_Points_egal(const Contexte_Dessin& contexte)
{
    // At zoom 4 the tolerance is 0.0025; testing the zoom first also prevents a division by zero.
    if (contexte.ouvert && contexte.coefZoom > 0.0)
        return 0.01 / contexte.coefZoom;
    return 0.01;
}

void Tourne_Points(vk::Array<double>& X, vk::Array<double>& Y, double cx, double cy, double angle)
{
    for (int64_t i = 0; i <= X.LastIndex(); ++i) {
        Rotate_Point(cx, cy, X(i), Y(i), angle);
        // Rotate_Point leaves its result in these globals, so each point is copied out before the
        // next turn overwrites them.
        X(i) = X_Inter1;
        Y(i) = Y_Inter1;
    }
}

} // namespace Geometrie
