#pragma once

// The geometry shared by the radius and diameter tool and its preview: the circle recorded in
// the work rectangle at the press is measured along the straight line from its centre through
// the cursor.
//
// C is the centre and r the radius (half the rectangle's width); the line through C and the
// cursor crosses the circle at the near point N (nearer the cursor; on a tie the second crossing)
// and the far point F. The measured segment runs from S to N: S is C for a radius, F for a
// diameter. A cursor whose x lies within 0.00001 of C's makes the line vertical.

#include <QPointF>

#include <optional>

class Objet_Dessin;

namespace Cotes {

struct Construction_Rayon_Diametre {
    QPointF C;
    double r = 0.0;
    QPointF N;
    QPointF F;
    QPointF S;
};

// The construction for the cursor (drawing units) on the circle recorded in `rectangle`;
// nothing when the line misses it (a work rectangle of no width). Overwrites the geometry
// module's current line and crossing points.
std::optional<Construction_Rayon_Diametre> Construit_Rayon_Diametre(
    const Objet_Dessin& rectangle, bool diametre, double x, double y);

} // namespace Cotes
