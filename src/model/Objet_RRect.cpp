/*
 * Places the corner-diameter handle of a rounded box and tests clicks against it.
 */
#include "model/Objet_RRect.h"

#include "geometry/Geometrie_Core.h"
#include "geometry/Geometrie_PointInBox.h"
#include "platform/ErrorGuard.h"

#include <cmath>

QPointF Objet_RRect::Position_Poignee_Diametre() const
{
    const double w = std::abs(LPointsX(1) - LPointsX(0));
    const double h = std::abs(LPointsY(1) - LPointsY(0));
    // Offset from the centre in the box's own frame, then turned with the box.
    double u = -(w - Diam1) / 2.0;
    // With corners (0, 0) and (100, 60), diameters 20 and 10 and no angle, the offset is (-40,
    // -25) and the handle lies at (10, 5). A diameter larger than its side carries the handle past
    // the centre.
    double v = -(h - Diam2) / 2.0;
    Geometrie::Rotation_Point(u, v, angle);
    return QPointF((LPointsX(0) + LPointsX(1)) / 2.0 + u, (LPointsY(0) + LPointsY(1)) / 2.0 + v);
}

bool Objet_RRect::Clic_On_Poignees(double x, double y, double tolerance)
{
    // With both diameters 0 the two handles coincide at a corner; testing the corners first keeps
    // the box resizable there.
    if (Objet_4Poignees::Clic_On_Poignees(x, y, tolerance))
        return true;
    VK_TRY
    {
        const QPointF p = Position_Poignee_Diametre();
        if (!Geometrie::Test_Point_In_Box(
                x, y, p.x() - tolerance, p.y() - tolerance, p.x() + tolerance, p.y() + tolerance))
            return false;
        isModif = true;
        x_modif = 2;
        y_modif = 2;
        return true;
    }
    VK_CATCH("Objet_RRect:Clic_On_Poignees", false)
}

int64_t Objet_RRect::Return_type()
{
    return Code_Objet::RRect;
}
