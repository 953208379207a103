#include "geometry/containment/Geometrie_Containment.h"

#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_4Poignees.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

Boite_Point_In_Rect::Boite_Point_In_Rect(const Objet_Dessin& box)
{
    const double x0 = box.LPointsX(0);
    const double x1 = box.LPointsX(1);
    const double y0 = box.LPointsY(0);
    const double y1 = box.LPointsY(1);
    mXmin = x0;
    mXmax = x1;
    mYmin = y0;
    mYmax = y1;
    const auto* turnable = dynamic_cast<const Objet_4Poignees*>(&box);
    mAngle = turnable ? turnable->angle : 0.0;
    if (mAngle != 0.0) {
        // Into the box's own axes: the turned centre, and the unturned half-sides around it,
        // whichever order the corners come in.
        double cx = (x0 + x1) * 0.5;
        double cy = (y0 + y1) * 0.5;
        Rotation_Inverse(cx, cy, mAngle);
        const double demiLargeur = std::abs(x1 - x0) / 2.0;
        const double demiHauteur = std::abs(y1 - y0) / 2.0;
        mXmin = cx - demiLargeur;
        mXmax = cx + demiLargeur;
        mYmin = cy - demiHauteur;
        mYmax = cy + demiHauteur;
    }
}

bool Boite_Point_In_Rect::Contient(double x, double y) const
{
    // The point turned into the box's axes too.
    if (mAngle != 0.0)
        Rotation_Inverse(x, y, mAngle);
    return !(x < mXmin || x > mXmax || y < mYmin || y > mYmax);
}

bool Point_In_Rect(double x, double y, const vk::Ref<Objet_Dessin>& box)
{
    try {
        return Boite_Point_In_Rect(*box).Contient(x, y);
    }
    VK_CATCH("Geometrie:Point_In_Rect", false)
}

} // namespace Geometrie
