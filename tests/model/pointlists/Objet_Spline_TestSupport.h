#pragma once

// What the spline tests share: splines made the way their builders make them.

#include "model/pointlists/Objet_Spline.h"

#include "model/ModelTestSupport.h"

#include <QPointF>

#include <vector>

namespace splinetest {

// A new spline through the defining points, its curve and its bounds computed.
inline vk::Ref<Objet_Spline> spline(const std::vector<QPointF>& points)
{
    return modeltest::listePoints<Objet_Spline>(points);
}

// A new spline whose computed curve is the polyline given, as if its defining points had made
// it: the defining points stay as made, and neither the curve nor the bounds are recomputed.
inline vk::Ref<Objet_Spline> courbeImposee(const std::vector<QPointF>& curve)
{
    auto s = vk::Ref<Objet_Spline>::make();
    s->Constructor(nullptr);
    s->LocalPointsX.RemoveAll();
    s->LocalPointsY.RemoveAll();
    for (const QPointF& p : curve) {
        s->LocalPointsX.Append(p.x());
        s->LocalPointsY.Append(p.y());
    }
    return s;
}

using modeltest::carre;

inline vk::Array<double> tableau(std::initializer_list<double> values)
{
    return vk::Array<double>(values);
}

} // namespace splinetest
