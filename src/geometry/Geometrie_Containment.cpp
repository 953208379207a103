#include "geometry/Geometrie_Containment.h"

#include "model/Objet_Dessin.h"
#include "platform/ErrorGuard.h"

namespace Geometrie {

// PENDING: a four-handle box (Objet_4Poignees) with an angle other than 0 is tested in its box
// turned by that angle about its centre, through Rotation_Inverse of the geometry core. Neither
// exists yet, so every object stands for its unturned box, which is exact for every other kind.
bool Point_In_Rect(double x, double y, const vk::Ref<Objet_Dessin>& box)
{
    VK_TRY
    {
        const double xmin = box->LPointsX(0);
        const double xmax = box->LPointsX(1);
        const double ymin = box->LPointsY(0);
        const double ymax = box->LPointsY(1);
        return !(x < xmin || x > xmax || y < ymin || y > ymax);
    }
    VK_CATCH("Geometrie:Point_In_Rect", false)
}

} // namespace Geometrie
