#pragma once

// What the spline tests share: splines made the way their builders make them.

#include "model/Objet_Spline.h"

#include "model/ModelTestSupport.h"

#include <QPointF>

#include <vector>

namespace splinetest {

// A new spline through the defining points, its curve and its bounds computed.
inline vk::Ref<Objet_Spline> spline(const std::vector<QPointF>& points)
{
    return modeltest::listePoints<Objet_Spline>(points);
}

using modeltest::carre;

inline vk::Array<double> tableau(std::initializer_list<double> values)
{
    return vk::Array<double>(values);
}

} // namespace splinetest
