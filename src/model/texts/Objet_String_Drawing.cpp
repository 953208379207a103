// The text on screen, its hit tests, and its scaling with the font sizes of its styled text
// (Module1::Echelle_RTF).

#include "model/texts/Objet_String.h"

#include "geometry/containment/Geometrie_PolygonHits.h"
#include "model/texts/Objet_String_Lines.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"

void Objet_String::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool)
{
    try {
        if (TexteLignes::Trace_Texte(*this, g, nullptr, dx, dy, zoom) && isSelected)
            Dessine_Poignees(g, dx, dy, zoom);
    }
    VK_CATCH("Objet_String:Dessine")
}

// The bounds first; a turned text then by its turned outline, inside included.
bool Objet_String::Clic_On(double x, double y, double tolerance)
{
    try {
        if (!Test_PtInObjet(x, y, tolerance))
            return false;
        if (angle == 0.0)
            return true;
        int64_t edge = -1;
        return Geometrie::Clic_On_Polygon(x, y, LocalPointsX(), LocalPointsY(), true, tolerance, edge, true);
    }
    VK_CATCH("Objet_String:Clic_on", false)
}

bool Objet_String::Clic_OnText(double x, double y)
{
    if (!Clic_On(x, y, 0.0))
        return false;
    isSelected = true;
    return true;
}

// The box about the drawing origin and, on request, the text size and every font size of the
// styled text by the mean of the two factors. The layout is stale either way.
void Objet_String::Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows)
{
    try {
        Objet_Dessin::Scale(factorX, factorY, scaleTextSizes, scaleArrows);
        if (scaleTextSizes) {
            const double factor = (factorX + factorY) * 0.5;
            Ep_Trait = (factorX + factorY) * Ep_Trait * 0.5;
            mRTFData = Module1::Echelle_RTF(mRTFData.Rtf(), factor);
        }
        fl_doCalcul = true;
    }
    VK_CATCH("Objet_String:Scale")
}
