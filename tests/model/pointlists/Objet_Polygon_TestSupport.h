#pragma once

// What the polygon tests share: polygons made the way their builders make them.

#include "model/pointlists/Objet_Polygon.h"

#include "model/ModelTestSupport.h"

#include <QPointF>

#include <vector>

namespace polygontest {

// A new polygon through the points, its bounds computed.
inline vk::Ref<Objet_Polygon> polygone(const std::vector<QPointF>& points)
{
    return modeltest::listePoints<Objet_Polygon>(points);
}

using modeltest::carre;

} // namespace polygontest
