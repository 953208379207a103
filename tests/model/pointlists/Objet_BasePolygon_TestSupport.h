#pragma once

// What the tests of the point-list base share: point lists made the way their builders make
// them, under a type code of the test's choosing (a polygon's or a spline's, for the palette).

#include "model/pointlists/Objet_BasePolygon.h"

#include "model/ModelTestSupport.h"

#include <QPointF>

#include <initializer_list>
#include <vector>

namespace polytest {

// The base with a type code of the test's choosing.
class Liste_Essai : public Objet_BasePolygon {
public:
    int64_t Code = Code_Objet::Aucun;
    int64_t Return_type() override { return Code; }
};

// A point list from nothing through the points, its bounds computed.
inline vk::Ref<Liste_Essai> liste(const std::vector<QPointF>& points, int64_t code = Code_Objet::Polygon)
{
    auto o = vk::Ref<Liste_Essai>::make();
    o->Constructor(nullptr);
    o->Code = code;
    o->LPointsX.RemoveAll();
    o->LPointsY.RemoveAll();
    for (const QPointF& p : points) {
        o->LPointsX.Append(p.x());
        o->LPointsY.Append(p.y());
    }
    o->Min_Max();
    return o;
}

inline std::vector<QPointF> points(const Objet_Dessin& o)
{
    std::vector<QPointF> result;
    for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i)
        result.emplace_back(o.LPointsX(i), o.LPointsY(i));
    return result;
}

// The closed square (0,0), (10,0), (10,10), (0,10), (0,0).
inline std::vector<QPointF> carreFerme()
{
    return { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 }, { 0, 0 } };
}

} // namespace polytest
