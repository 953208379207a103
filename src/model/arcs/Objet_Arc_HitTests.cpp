// Picking an arc, grabbing its handles and snapping the cursor to its centre and ends.

#include "model/arcs/Objet_Arc.h"

#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PointInBox.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace {

// A point up to this many radians of direction beyond either end still touches the arc,
// whatever the zoom.
constexpr double Marge_Angulaire = 0.02;

// The handle numbers, in the order a click tries them.
constexpr int64_t Poignee_Debut = 1;
constexpr int64_t Poignee_Fin = 2;
constexpr int64_t Poignee_Milieu = 3;

} // namespace

bool Objet_Arc::Clic_On(double x, double y, double tolerance)
{
    try {
        const double xc = Centre_X();
        const double yc = Centre_Y();
        // The centre answers whatever the angles, though an unfilled arc's bounds miss it.
        if (std::abs(x - xc) < tolerance && std::abs(y - yc) < tolerance)
            return true;
        if (!Test_PtInObjet(x, y, tolerance))
            return false;

        const double direction = Geometrie::Angle2Pt(xc, yc, x, y);
        const double start = Angle_Depart() / Geometrie::Degres_Par_Radian;
        const double end = (Angle_Depart() + Balayage()) / Geometrie::Degres_Par_Radian;
        if (!Geometrie::Angle_In_Arc(direction, start, end, Marge_Angulaire))
            return false;

        // n is 1 on the ellipse, below inside, above outside; widening the radii by the
        // tolerance moves it by o, so the point is in the band when o outweighs its distance
        // from 1. A radius of 0 gives no finite value and never touches.
        const double dx = std::abs(x - xc);
        const double dy = std::abs(y - yc);
        const double rx = Rayon_X();
        const double ry = Rayon_Y();
        const double n = dx * dx / rx / rx + dy * dy / ry / ry;
        const double wideX = rx + tolerance;
        const double wideY = ry + tolerance;
        const double nWide = dx * dx / wideX / wideX + dy * dy / wideY / wideY;
        const double o = std::abs(nWide - n);
        if (o > std::abs(n - 1.0))
            return true;

        // Within the angular range, inside the ellipse is inside the sector.
        return (isRempli || Rares().mObj_Texture) && n < 1.0 + o;
    }
    VK_CATCH("Objet_Arc:Clic_on", false)
}

bool Objet_Arc::Clic_On_Poignees(double x, double y, double tolerance)
{
    try {
        isModif = false;
        SetHandle(-1, -1);
        // On a whole circle the start and end handles coincide: the start wins.
        for (const int64_t handle : { Poignee_Debut, Poignee_Fin, Poignee_Milieu }) {
            const QPointF h = Position_Poignee(handle);
            if (Geometrie::Test_Point_In_Box(
                    x, y, h.x() - tolerance, h.y() - tolerance, h.x() + tolerance, h.y() + tolerance)) {
                isModif = true;
                SetHandleX(handle);
                return true;
            }
        }
        return false;
    }
    VK_CATCH("Objet_Arc:Clic_on_Poignees", false)
}

bool Objet_Arc::Center_Near(double limit)
{
    try {
        return Geometrie::Attire_Curseur(Centre_X(), Centre_Y(), limit);
    }
    VK_CATCH("Objet_Arc:Center_Near", false)
}

bool Objet_Arc::Extremite_Near(double limit)
{
    try {
        // An end whose handle is being dragged must not snap to its own previous place. The
        // start is tried first and wins even when the end is nearer.
        for (const int64_t handle : { Poignee_Debut, Poignee_Fin }) {
            if (isModif && HandleX() == handle)
                continue;
            const QPointF end = Position_Poignee(handle);
            if (Geometrie::Attire_Curseur(end.x(), end.y(), limit))
                return true;
        }
        return false;
    }
    VK_CATCH("Objet_Arc:Extremite_Near", false)
}
