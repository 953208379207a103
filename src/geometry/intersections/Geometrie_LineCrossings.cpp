/*
 * Finds where two infinite straight lines meet and leaves the point in the shared registers
 * X_Inter1 and Y_Inter1, so a later crossing overwrites it. The routines settle parallel lines
 * first, which keeps the division by the slope difference away from zero, then choose the formula
 * by which line is vertical. Lines given by points are turned into slope and intercept beforehand.
 */
#include "geometry/intersections/Geometrie_LineCrossings.h"

#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace Geometrie {

namespace {

void Pose_Croisement(double x, double y)
{
    X_Inter1 = x;
    Y_Inter1 = y;
}

// The crossing of two sloped lines of different slopes. A horizontal second line gives its
// intercept exactly, without the rounding of the first line's equation.
void Croisement_Deux_Pentes(double slope1, double intercept1, double slope2, double intercept2)
{
    // The slopes must differ here, which callers ensure by their parallel test. With y = 2x + 1
    // and y = 5, x is (5 - 1) / (2 - 0) = 2 and y is taken as 5 directly.
    const double x = (intercept2 - intercept1) / (slope1 - slope2);
    Pose_Croisement(x, slope2 == 0.0 ? intercept2 : slope1 * x + intercept1);
}

// Compares x and y separately, so points 0.00009 apart in both still match.
bool Points_Proches(double xa, double ya, double xb, double yb)
{
    return std::fabs(xa - xb) < 0.0001 && std::fabs(ya - yb) < 0.0001;
}

} // namespace

bool IntersectionDroites(double x1, double slope1, double intercept1, bool sloped1, double x2, double slope2,
    double intercept2, bool sloped2)
{
    if (slope1 == slope2 && sloped1 == sloped2)
        return intercept1 == intercept2;
    if (sloped1 && sloped2) {
        Croisement_Deux_Pentes(slope1, intercept1, slope2, intercept2);
        return true;
    }
    // The vertical line fixes x: x2 = 3 on y = 2x + 1 gives (3, 7).
    if (sloped1) {
        Pose_Croisement(x2, x2 * slope1 + intercept1);
        return true;
    }
    if (sloped2) {
        Pose_Croisement(x1, x1 * slope2 + intercept2);
        return true;
    }
    // Y_Inter1 keeps its earlier value here, even when the answer is true.
    X_Inter1 = x1;
    return x1 == x2;
}

bool Intersection2_Ligne_Ligne(
    double x, double slope, double intercept, bool sloped, double x3, double y3, double x4, double y4)
{
    try {
        const bool sloped2 = std::fabs(x3 - x4) > 0.00001;
        const double slope2 = sloped2 ? (y4 - y3) / (x4 - x3) : 0.0;
        // A vertical segment stores its x as intercept, so a vertical caller line must carry its
        // own x there for the comparison below to recognise the same line.
        const double intercept2 = sloped2 ? y3 - slope2 * x3 : x3;
        if (slope == slope2 && sloped == sloped2) {
            if (intercept != intercept2)
                return false;
            Pose_Croisement(x3, y3);
            return true;
        }
        if (sloped && sloped2)
            Croisement_Deux_Pentes(slope, intercept, slope2, intercept2);
        else if (sloped)
            Pose_Croisement(x3, x3 * slope + intercept);
        else if (sloped2)
            Pose_Croisement(x, x * slope2 + intercept2);
        else
            return false; // two vertical lines whose slope fields differ: the caller's slip
        return true;
    }
    VK_CATCH("Geometrie:Intersection2_Ligne_Ligne", false)
}

bool Intersection_Ligne_Ligne(
    double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    try {
        const bool sloped1 = std::fabs(x2 - x1) > 0.00001;
        const double slope1 = sloped1 ? (y2 - y1) / (x2 - x1) : 0.0;
        const double intercept1 = sloped1 ? y1 - slope1 * x1 : 0.0;
        const bool sloped2 = std::fabs(x4 - x3) > 0.0001;
        const double slope2 = sloped2 ? (y4 - y3) / (x4 - x3) : 0.0;
        const double intercept2 = sloped2 ? y3 - slope2 * x3 : 0.0;

        // A vertical line also has slope 0 here, so the sloped flags must be compared too, or a
        // horizontal and a vertical line would pass for parallel.
        if (std::fabs(slope1 - slope2) < 0.00001 && sloped1 == sloped2) {
            if (Points_Proches(x1, y1, x3, y3) || Points_Proches(x1, y1, x4, y4)) {
                Pose_Croisement(x1, y1);
                return true;
            }
            if (Points_Proches(x2, y2, x3, y3) || Points_Proches(x2, y2, x4, y4)) {
                Pose_Croisement(x2, y2);
                return true;
            }
            // Overlap alone is not enough: (0,0)-(4,0) and (2,0)-(6,0) end here.
            return false;
        }
        if (sloped1 && sloped2)
            Croisement_Deux_Pentes(slope1, intercept1, slope2, intercept2);
        else if (sloped1)
            Pose_Croisement(x3, x3 * slope1 + intercept1);
        else
            Pose_Croisement(x1, x1 * slope2 + intercept2);
        return true;
    }
    VK_CATCH("Geometrie:Intersection_Ligne_Ligne", false)
}

bool Intersection_Ligne_Ligne(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        return Intersection_Ligne_Ligne(first->LPointsX(0), first->LPointsY(0), first->LPointsX(1),
            first->LPointsY(1), second->LPointsX(0), second->LPointsY(0), second->LPointsX(1),
            second->LPointsY(1));
    }
    VK_CATCH("Geometrie:Intersection_Ligne_Ligne", false)
}

} // namespace Geometrie
