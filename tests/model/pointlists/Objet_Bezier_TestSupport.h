#pragma once

// Bezier paths for the tests: from a list of control entries, or a bent path of n anchors.

#include "model/pointlists/Objet_Bezier.h"

#include <QPointF>

#include <initializer_list>

namespace beziertest {

inline vk::Ref<Objet_Bezier> bezier(std::initializer_list<QPointF> entries)
{
    auto b = vk::Ref<Objet_Bezier>::make();
    b->Constructor(nullptr);
    for (const QPointF& p : entries) {
        b->mPtsX.Append(p.x());
        b->mPtsY.Append(p.y());
    }
    return b;
}

// A path of `anchors` anchors, anchor k at (100k, 10k) with handles 20 before and after it, bent
// up and down, so that every sample differs from a straight line. Not sampled.
inline vk::Ref<Objet_Bezier> chemin(int anchors)
{
    auto b = bezier({});
    for (int k = 0; k < anchors; ++k) {
        const double x = 100.0 * k, y = 10.0 * k, bend = k % 2 ? 30.0 : -30.0;
        b->mPtsX.Append(x - 20.0);
        b->mPtsY.Append(y + bend);
        b->mPtsX.Append(x);
        b->mPtsY.Append(y);
        b->mPtsX.Append(x + 20.0);
        b->mPtsY.Append(y - bend);
    }
    return b;
}

} // namespace beziertest
