#pragma once

// What the arc's tests share: a scripted user interface that counts beeps, the tags of the
// errors that handlers report, and arcs made the way the drawing window makes them.

#include "model/arcs/Objet_Arc.h"

#include "model/ModelTestSupport.h"

namespace arctest {

// An arc from nothing, its three elements filled in and its bounds computed.
inline vk::Ref<Objet_Arc> arc(double xc, double yc, double rx, double ry, double start, double sweep)
{
    auto a = vk::Ref<Objet_Arc>::make();
    a->Constructor(nullptr);
    a->LPointsX = vk::Array<double> { xc, rx, sweep };
    a->LPointsY = vk::Array<double> { yc, start, ry };
    a->Min_Max();
    return a;
}

// The fixture of every drawing object's tests, under the name the arc's tests use.
class ArcTest : public modeltest::ObjetTest { };

} // namespace arctest
