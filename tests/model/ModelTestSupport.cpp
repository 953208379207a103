// The front drawing of the object tests, made as the program makes one.

#include "model/ModelTestSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "support/TestDrawing.h"

namespace modeltest {

DrawingScope::DrawingScope()
    : mGlobals(std::make_unique<vktest::DrawingGlobals>())
{
}

// Defaulted here, not in the header, because destroying the unique_ptr needs the complete
// DrawingGlobals type, which the header only forward-declares.
DrawingScope::~DrawingScope() = default;

namespace frontdrawing {

void Open(int64_t objetDrag)
{
    Module1::Dessin_Courant = vktest::newDrawing();
    Module1::Dessin_Courant->Objet_Drag = objetDrag;
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
}

void Close()
{
    Module1::Dessin_Courant = nullptr;
    Module1::Palette_Outils = nullptr;
}

// Goes through the front drawing, so call it between Open and Close.
void SetZoom(double coefZoom)
{
    Module1::Dessin_Courant->Coef_Zoom = coefZoom;
}

// Takes the square, stored as given: a snap distance of 3 is passed as 9.
void SetSnap(double accrocheCarre)
{
    Module1::Dessin_Courant->AccrocheCarre = accrocheCarre;
}

} // namespace frontdrawing

} // namespace modeltest
