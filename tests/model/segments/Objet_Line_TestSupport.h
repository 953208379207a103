#pragma once

// What the segment's tests share: a scripted user interface that counts beeps, the tags of the
// errors that handlers report, and segments made the way the drawing window makes them.

#include "model/segments/Objet_Line.h"

#include "model/ModelTestSupport.h"

namespace linetest {

// A segment from nothing from (x0, y0) to (x1, y1), its bounds computed.
inline vk::Ref<Objet_Line> segment(double x0, double y0, double x1, double y1)
{
    auto s = vk::Ref<Objet_Line>::make();
    s->Constructor(nullptr);
    s->LPointsX = vk::Array<double> { x0, x1 };
    s->LPointsY = vk::Array<double> { y0, y1 };
    s->Min_Max();
    return s;
}

// The fixture of every drawing object's tests, under the name the segment's tests use.
class LineTest : public modeltest::ObjetTest { };

} // namespace linetest
