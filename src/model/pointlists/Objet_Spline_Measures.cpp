// The spline's extent, measures, hit test and centre snap. All of them work on the computed
// curve, a chain of straight edges; only Min_Max recomputes it first.

#include "model/pointlists/Objet_Spline.h"

#include "common/DrawingWindowDoor.h"
#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Polygones.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <cmath>
#include <optional>

namespace {

// Records the edge hit in the front drawing's Ref_Perp_Poly when the spline is that drawing's
// perpendicular reference.
void Note_Arete_Reference(const Objet_Dessin& spline, int64_t edge)
{
    windowdoor::NotePerpendicularSegment(spline, edge);
}

} // namespace

void Objet_Spline::Min_Max()
{
    const Suivi_Boite suivi(*this);
    try {
        CalculSpline();
        const int64_t n = LocalPointsX.LastIndex();
        if (n < 0)
            return;
        Max_x = Min_x = LocalPointsX(0);
        Max_y = Min_y = LocalPointsY(0);
        for (int64_t i = 1; i <= n; ++i) {
            if (LocalPointsX(i) > Max_x)
                Max_x = LocalPointsX(i);
            if (LocalPointsY(i) > Max_y)
                Max_y = LocalPointsY(i);
            if (LocalPointsX(i) < Min_x)
                Min_x = LocalPointsX(i);
            if (LocalPointsY(i) < Min_y)
                Min_y = LocalPointsY(i);
        }
    }
    VK_CATCH("Objet_Spline:DoMin_Max")
}

// No centre and no handle test: the closing chord of an open spline is no edge either.
bool Objet_Spline::Clic_On(double x, double y, double tolerance)
{
    try {
        if (!Objet_Dessin::Clic_On(x, y, tolerance))
            return false;
        const bool filled = isRempli || Rares().mObj_Texture;
        int64_t edge = -1;
        if (!Geometrie::Clic_On_Polygon(x, y, LocalPointsX, LocalPointsY, filled, tolerance, edge, false))
            return false;
        Note_Arete_Reference(*this, edge);
        return true;
    }
    VK_CATCH("Objet_Spline:Clic_on", false)
}

bool Objet_Spline::Center_Near(double limit)
{
    try {
        return Attire_Au_Centroide(LocalPointsX, LocalPointsY, limit);
    }
    VK_CATCH("Objet_Spline:Center_Near", false)
}

double Objet_Spline::Longueur_Objet(double factor)
{
    try {
        return Geometrie::Longueur_Chemin(LocalPointsX, LocalPointsY) * factor;
    }
    VK_CATCH("Objet_Spline:Longueur_Objet", 0.0)
}

double Objet_Spline::Longueur_Segment(double factor, int64_t index)
{
    try {
        return Geometrie::Distance(
                   LocalPointsX(index - 1), LocalPointsY(index - 1), LocalPointsX(index), LocalPointsY(index))
            * factor;
    }
    VK_CATCH("Objet_Spline:Longueur_Segment", 0.0)
}

// The closing chord counts for every curve that does not end where it begins, filled or not.
double Objet_Spline::Perimetre_Objet(double factor)
{
    try {
        return Geometrie::Perimetre_Contour(LocalPointsX, LocalPointsY) * factor;
    }
    VK_CATCH("Objet_Spline:Perimetre_Objet", 0.0)
}

// The shoelace sum over the curve closed by its chord. A crossing outline is not rejected: its
// loops of opposite sense subtract from each other.
double Objet_Spline::Surface_Objet(double factor)
{
    try {
        if (LocalPointsX.LastIndex() < 0)
            throw vk::OutOfBoundsException();
        return Geometrie::Aire_Contour(LocalPointsX, LocalPointsY) * factor * factor;
    }
    VK_CATCH("Objet_Spline:Surface_Objet", 0.0)
}
