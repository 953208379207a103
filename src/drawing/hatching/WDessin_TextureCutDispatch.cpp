// Cutting the pattern segment lists against the first selected closed shape, by the cutter of
// its kind. An oval is cut along its outline polygon, a rounded rectangle as the turned box of
// its four handles.

#include "drawing/WDessin.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

namespace {

bool estContour(const QString& type)
{
    return type == QLatin1String("O_Rect") || type == QLatin1String("O_Oval") || type == QLatin1String("O_RRect")
        || type == QLatin1String("O_Polygon") || type == QLatin1String("O_Spline") || type == QLatin1String("O_Arc");
}

// The edge table is built for the outline just before its cutter runs and emptied after it.
template <class Couper> void avecAretes(const vk::Array<double>& X, const vk::Array<double>& Y, Couper&& couper)
{
    Geometrie::Construc_TabEquaDroite(X, Y);
    couper();
    Geometrie::TabEquaDroite.ResizeTo(-1);
}

} // namespace

void WDessin::CutTexturewithRO(bool removeInside, bool removeOutside)
{
    try {
        std::shared_ptr<Objet_Dessin> contour;
        for (int64_t i = 1; i <= NbSelected; ++i) {
            const std::shared_ptr<Objet_Dessin>& objet = Liste_Objet(Liste_Selected(i));
            if (estContour(Return_Type_Objet(objet))) {
                contour = objet;
                break;
            }
        }
        if (!contour)
            return;
        if (const auto oval = std::dynamic_pointer_cast<Objet_Oval>(contour)) {
            const vk::Ref<Objet_Polygon> outline = oval->Polygone_Contour();
            if (!outline)
                return; // an oval that cannot be flattened cuts nothing (its converter has said why)
            avecAretes(outline->LPointsX, outline->LPointsY,
                [&] { CutTextureWithPolygon(outline, removeInside, removeOutside); });
        } else if (std::dynamic_pointer_cast<Objet_Arc>(contour)) {
            CutTextureWithArc(contour, removeInside, removeOutside, 0.001);
        } else if (std::dynamic_pointer_cast<Objet_Polygon>(contour)) {
            avecAretes(contour->LPointsX, contour->LPointsY,
                [&] { CutTextureWithPolygon(contour, removeInside, removeOutside); });
        } else if (const auto spline = std::dynamic_pointer_cast<Objet_Spline>(contour)) {
            avecAretes(spline->LocalPointsX, spline->LocalPointsY,
                [&] { CutTextureWithSpline(spline, removeInside, removeOutside); });
        } else {
            CutTextureWithRect(contour, removeInside, removeOutside, 0.001);
        }
    }
    VK_CATCH("WDessin:CutTextureWithRO")
}
