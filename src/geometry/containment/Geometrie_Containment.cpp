#include "geometry/containment/Geometrie_Containment.h"

#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_4Poignees.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

bool Point_In_Rect(double x, double y, const vk::Ref<Objet_Dessin>& box)
{
    try {
        const double x0 = box->LPointsX(0);
        const double x1 = box->LPointsX(1);
        const double y0 = box->LPointsY(0);
        const double y1 = box->LPointsY(1);
        double xmin = x0;
        double xmax = x1;
        double ymin = y0;
        double ymax = y1;
        const double angle = vk::isa<Objet_4Poignees>(box) ? vk::cast<Objet_4Poignees>(box)->angle : 0.0;
        if (angle != 0.0) {
            // Into the box's own axes: the turned centre and point, measured against the
            // unturned half-sides, whichever order the corners come in.
            double cx = (x0 + x1) * 0.5;
            double cy = (y0 + y1) * 0.5;
            Rotation_Inverse(cx, cy, angle);
            Rotation_Inverse(x, y, angle);
            const double demiLargeur = std::abs(x1 - x0) / 2.0;
            const double demiHauteur = std::abs(y1 - y0) / 2.0;
            xmin = cx - demiLargeur;
            xmax = cx + demiLargeur;
            ymin = cy - demiHauteur;
            ymax = cy + demiHauteur;
        }
        return !(x < xmin || x > xmax || y < ymin || y > ymax);
    }
    VK_CATCH("Geometrie:Point_In_Rect", false)
}

} // namespace Geometrie
