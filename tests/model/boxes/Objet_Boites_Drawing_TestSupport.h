#pragma once

// The box shapes that the drawing tests draw: a rectangle, an oval and a rounded rectangle over
// the box of corners (x0, y0) and (x1, y1), turned by `angle` degrees, brought up to date by
// Min_Max; and the fixture that lets a selected shape show its handles.

#include "model/ModelTestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"

namespace boxtest {

using vktest::boite;

inline vk::Ref<Objet_Rect> rect(double x0, double y0, double x1, double y1, double angle = 0.0)
{
    return boite<Objet_Rect>(x0, y0, x1, y1, angle);
}

inline vk::Ref<Objet_Oval> oval(double x0, double y0, double x1, double y1, double angle = 0.0)
{
    return boite<Objet_Oval>(x0, y0, x1, y1, angle);
}

// The corner diameters set, then the outline made again with them.
inline vk::Ref<Objet_RRect> rrect(
    double x0, double y0, double x1, double y1, double diam1, double diam2, double angle = 0.0)
{
    auto box = boite<Objet_RRect>(x0, y0, x1, y1, angle);
    box->Diam1 = diam1;
    box->Diam2 = diam2;
    box->Min_Max();
    return box;
}

// The standard palette on a light background, and a front drawing with a tools palette, which
// the handles need.
class BoxTest : public modeltest::DessinTest {
protected:
    BoxTest()
        : DessinTest(7, 3, 0)
    {
    }
};

} // namespace boxtest
