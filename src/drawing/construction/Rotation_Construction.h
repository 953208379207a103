#pragma once

// The geometry shared by the rotation tool's preview and its placing: the selection turns as one
// rigid group about the pivot P. The centre C of the selection's frame is carried about P by the
// angle theta (radians, towards growing angles of Geometrie::Angle2Pt: clockwise on the screen,
// y growing downwards); each object then moves by the move that carries C and turns about C's new
// place by theta. The preview turns copies of the selection so, and the placing click puts the
// copies it shows in place of the originals; the rotation by a typed angle turns the selection
// itself the same way.

#include "geometry/core/Geometrie_Core.h"

#include <QPointF>

namespace Rotation_Outil {

// The gauge arc keeps its angles in degrees.
using Geometrie::Degres_Par_Radian;

struct Rotation_Ensemble {
    // What every object moves by before it turns.
    QPointF Deplacement;
    // C's place after the move: the point every object turns about.
    QPointF Centre;
};

Rotation_Ensemble Construit_Rotation(const QPointF& pivot, const QPointF& centre, double theta);

// The angle (radians) that the gauge arc of the tool shows: its sweep, in degrees.
double Angle_Jauge(double sweepDegrees);

} // namespace Rotation_Outil
