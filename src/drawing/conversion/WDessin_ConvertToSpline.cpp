// Convert to spline: every selected segment and polygon (a Bezier curve by its drawn curve)
// becomes a spline through the same points, in the source's place of the list, with its look,
// layer, groups and arrow heads. A segment has two points only, so it is first cut into the
// number of equal segments asked (the number the polygon conversion asks too). The other
// selected objects leave the selection; splines stay in it.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "drawing/conversion/Conversion.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

void WDessin::DoConverttoSpline(bool finish)
{
    try {
        for (int64_t j = 1; j <= NbSelected; ++j) {
            if (!dynamic_cast<Objet_Line*>(Liste_Objet(Liste_Selected(j)).get()))
                continue;
            const Conversion::Nombre_Saisi asked = Conversion::Demande_Nombre(
                Translation::dc_ConverttoSpline(), Translation::dc_nbSegments(), vk::Str(nbSeg));
            // Cancel ends the command: nothing is converted and the count stays as it was.
            if (asked.refused || !asked.ok)
                return;
            nbSeg = asked.value;
            break;
        }

        for (int64_t k = 1; k <= NbSelected; ++k) {
            const int64_t i = Liste_Selected(k);
            if (std::dynamic_pointer_cast<Objet_Line>(Liste_Objet(i))) {
                // A line that cannot be cut (too many points) stays a line.
                if (vk::Ref<Objet_Polygon> polygon = Geometrie::DoConvertLineToPolygon(Liste_Objet(i), nbSeg))
                    Liste_Objet(i) = polygon.shared();
            }
            const std::shared_ptr<Objet_Dessin> source = Liste_Objet(i);
            if (!std::dynamic_pointer_cast<Objet_Polygon>(source))
                continue;
            auto spline = std::make_shared<Objet_Spline>();
            spline->Constructor(source);
            spline->isSelected = source->isSelected;
            spline->Min_Max();
            Liste_Objet(i) = spline;
        }
        if (!finish)
            return;
        Conversion::Termine_Conversion(*this, Num_Displayed,
            [](const Objet_Dessin& o) { return dynamic_cast<const Objet_Spline*>(&o) != nullptr; });
    }
    VK_CATCH("WDessin:DoConverttoSpline")
}
