#pragma once

// What the polygon tests share: polygons made the way their builders make them.

#include "model/Objet_Polygon.h"

#include "model/ModelTestSupport.h"

#include <QPointF>

#include <vector>

namespace polygontest {

// A new polygon through the points, its bounds computed.
inline vk::Ref<Objet_Polygon> polygone(const std::vector<QPointF>& points)
{
    auto p = vk::Ref<Objet_Polygon>::make();
    p->Constructor(nullptr);
    p->LPointsX.RemoveAll();
    p->LPointsY.RemoveAll();
    for (const QPointF& q : points) {
        p->LPointsX.Append(q.x());
        p->LPointsY.Append(q.y());
    }
    p->Min_Max();
    return p;
}

// The closed square (0,0), (10,0), (10,10), (0,10), (0,0).
inline std::vector<QPointF> carre()
{
    return { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } };
}

} // namespace polygontest
