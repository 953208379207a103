#pragma once

// What the tests of the three box shapes share: a shape made the way the creators make one, and
// the cursor point of the snap search set and read.

#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_4Poignees.h"
#include "platform/base/Ref.h"

#include <QPointF>

namespace boitestest {

// Defaults, the two defining corners, the angle, then Min_Max.
template <class Kind> vk::Ref<Kind> boite(double x0, double y0, double x1, double y1, double angle = 0.0)
{
    auto b = vk::Ref<Kind>::make();
    b->Constructor(nullptr);
    b->LPointsX = vk::Array<double> { x0, x1 };
    b->LPointsY = vk::Array<double> { y0, y1 };
    b->angle = angle;
    b->Min_Max();
    return b;
}

inline void curseur(double x, double y)
{
    Geometrie::X_Curseur = x;
    Geometrie::Y_Curseur = y;
}

inline QPointF curseur()
{
    return QPointF(Geometrie::X_Curseur, Geometrie::Y_Curseur);
}

} // namespace boitestest
