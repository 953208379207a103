#pragma once

// Boxes (rectangles, ovals, rounded rectangles, texts, pictures: the shapes of two corners and an
// angle) made in tests as the creators make them.

#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <utility>

namespace vktest {

// The defaults of a new object, the two defining corners, the angle, then the extent (Min_Max);
// `args` go to the kind's constructor.
template <class Kind, class... Args>
vk::Ref<Kind> boite(double x0, double y0, double x1, double y1, double angle = 0.0, Args&&... args)
{
    auto b = vk::Ref<Kind>::make(std::forward<Args>(args)...);
    b->Constructor(nullptr);
    b->LPointsX = vk::Array<double> { x0, x1 };
    b->LPointsY = vk::Array<double> { y0, y1 };
    b->angle = angle;
    b->Min_Max();
    return b;
}

} // namespace vktest
