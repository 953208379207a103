#pragma once

// The box shapes that the drawing tests draw: a rectangle, an oval and a rounded rectangle over
// the box of corners (x0, y0) and (x1, y1), turned by `angle` degrees, brought up to date by
// Min_Max; and the fixture that lets a selected shape show its handles.

#include "model/ModelTestSupport.h"
#include "model/Objet_Boites_TestSupport.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "model/Objet_Oval.h"
#include "model/Objet_RRect.h"
#include "model/Objet_Rect.h"
#include "palettes/Tools_Palette_Pending.h"

namespace boxtest {

using boitestest::boite;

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
class BoxTest : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        Module1::SetPalStandart();
        Module1::Fl_DarkMode = false;
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
        Module1::Couleur_Gris = vk::Color(127, 127, 127);
        Module1::Taille_Poignee = 7;
        Module1::Demi_Poignee = 3;
        Module1::Dessin_Courant = vk::Ref<WDessin>::make();
        Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    }
    void TearDown() override
    {
        Module1::Dessin_Courant = nullptr;
        Module1::Palette_Outils = nullptr;
        ObjetTest::TearDown();
    }
};

} // namespace boxtest
