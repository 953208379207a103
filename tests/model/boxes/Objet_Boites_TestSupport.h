#pragma once

// What the tests of the three box shapes share: the cursor point of the snap search set and read
// (their shapes: vktest::boite).

#include "geometry/core/Geometrie_State.h"
#include "model/object/Objet_4Poignees.h"
#include "support/TestBoxes.h"

#include <QPointF>

namespace boitestest {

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
