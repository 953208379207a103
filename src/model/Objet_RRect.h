#pragma once

// The rounded rectangle: a rotated box whose corners are rounded by quarter ellipses of
// diameters Diam1 along the box's width and Diam2 along its height.
//
// PENDING: a stand-in with what the box's handles need: the two corner diameters, the type
// code and the corner-diameter handle test. Its drawing (on screen and into PDF), the outline
// polygon mPolygon that Min_Max rebuilds, its measures, palette display, records and undo come
// with the rectangle, rounded rectangle and oval objects; until then those run the box's and
// the base's bodies.

#include "model/Objet_4Poignees.h"

class Objet_RRect : public Objet_4Poignees {
public:
    // Diameters of the rounded corners along the box's width and along its height, drawing
    // units; stored without limits (only the outline limits them to the box).
    double Diam1 = 0.0;
    double Diam2 = 0.0;

    // The corner handles first; then the corner-diameter handle, the centre of the ellipse that
    // rounds corner 0, recorded as (2, 2).
    bool Clic_On_Poignees(double x, double y, double tolerance) override;
    int64_t Return_type() override;

    // Where the corner-diameter handle lies, drawing units: the centre of the ellipse that
    // rounds corner 0, along the box's own axes from its centre.
    QPointF Position_Poignee_Diametre() const;
};
