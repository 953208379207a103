#pragma once

// What the spline tests share: splines made the way their builders make them.

#include "model/Objet_Spline.h"

#include "model/ModelTestSupport.h"

#include <QPointF>

#include <vector>

namespace splinetest {

// A new spline through the defining points, its curve and bounds computed.
inline vk::Ref<Objet_Spline> spline(const std::vector<QPointF>& points)
{
    auto s = vk::Ref<Objet_Spline>::make();
    s->Constructor(nullptr);
    s->LPointsX.RemoveAll();
    s->LPointsY.RemoveAll();
    for (const QPointF& q : points) {
        s->LPointsX.Append(q.x());
        s->LPointsY.Append(q.y());
    }
    s->Min_Max();
    return s;
}

// The closed square (0,0), (10,0), (10,10), (0,10), (0,0).
inline std::vector<QPointF> carre()
{
    return { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } };
}

inline vk::Array<double> tableau(std::initializer_list<double> values)
{
    return vk::Array<double>(values);
}

} // namespace splinetest
