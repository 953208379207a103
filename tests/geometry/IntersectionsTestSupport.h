#pragma once

// What the crossing tests share: the objects they cross, made the way the drawing window makes
// them, the cursor point set and read, and a front drawing at a known zoom and snap distance.

#include "geometry/core/Geometrie_State.h"
#include "model/ModelTestSupport.h"
#include "model/arcs/Objet_Arc_TestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/segments/Objet_Line_TestSupport.h"

namespace intersectiontest {

using arctest::arc;
using vktest::boite;
using boitestest::curseur;
using linetest::segment;

// A front drawing at zoom 1 (eight pixels: a threshold of 64) whose snap distance is 2
// (AccrocheCarre 4).
class IntersectionsTest : public modeltest::DessinTest {
protected:
    void SetUp() override
    {
        DessinTest::SetUp();
        reglages(1.0, 4.0);
    }

    // The zoom, whose eight screen pixels give the threshold of some routines, and the squared
    // snap distance of the others.
    static void reglages(double coefZoom, double accrocheCarre)
    {
        modeltest::frontdrawing::SetZoom(coefZoom);
        modeltest::frontdrawing::SetSnap(accrocheCarre);
    }
};

} // namespace intersectiontest
