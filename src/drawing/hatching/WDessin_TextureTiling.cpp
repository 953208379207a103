// The texture tiled over a shape's box for the texture fill: the tile is laid column by column
// from (xmin, ymin), one column and one row past the box, each tile's lines scaled about its
// origin, and every line goes to the segment clipper of the shape's kind, which appends the
// pieces inside the shape to Module1::Tab_Texture_X / Tab_Texture_Y. The edge equations of a
// polygon or spline outline are made once for the whole tiling.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "geometry/patterns/Module1_Motifs.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/styles/TTexture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <cmath>
#include <functional>

void WDessin::Texture_Rect(double xmin, double ymin, double xmax, double ymax,
    const std::shared_ptr<TTexture>& texture, double scale, int64_t index)
{
    try {
        const std::shared_ptr<Objet_Dessin> shape = Liste_Objet(index);
        const double stepX = texture->PasdeduplicationX * scale;
        const double stepY = texture->PasdeduplicationY * scale;
        const double width = xmax - xmin;
        const double height = ymax - ymin;
        const auto polygon = std::dynamic_pointer_cast<Objet_Polygon>(shape);
        const auto spline = std::dynamic_pointer_cast<Objet_Spline>(shape);
        if (polygon)
            Geometrie::Construc_TabEquaDroite(polygon->LPointsX, polygon->LPointsY);
        else if (spline)
            Geometrie::Construc_TabEquaDroite(spline->LocalPointsX, spline->LocalPointsY);
        const double columns = std::trunc(width / stepX + 1);
        const double rows = std::trunc(height / stepY + 1);
        const int64_t last = texture->TabLines.LastIndex();
        // A step far below the box would lay more lines than anyone can see and freeze the
        // command: nothing is laid, and the log says why.
        const bool laid = stepX > 0 && stepY > 0 && width > 0 && height > 0;
        if (laid
            && !(
                (columns + 1) * (rows + 1) * static_cast<double>(last + 1) <= Module1::Nb_Max_Lignes_Motif)) {
            const vk::RuntimeException refused(
                QStringLiteral("A texture step of %1 by %2 gives too many tiles for the shape")
                    .arg(stepX)
                    .arg(stepY));
            vk::reportError(&refused, QStringLiteral("WDessin:Texture_Rect"));
        } else if (laid) {
            Nb_groupe += 1;
            std::function<void(double, double, double, double)> clip;
            if (std::dynamic_pointer_cast<Objet_Oval>(shape))
                clip = [&](double a, double b, double c, double e) {
                    AddToTextureWithOval(shape, 0.001, a, b, c, e);
                };
            else if (std::dynamic_pointer_cast<Objet_Arc>(shape))
                clip = [&](double a, double b, double c, double e) {
                    AddToTextureWithArc(shape, 0.001, a, b, c, e);
                };
            else if (polygon)
                clip = [&](double a, double b, double c, double e) {
                    AddToTextureWithPolygon(shape, a, b, c, e);
                };
            else if (spline)
                clip = [&](double a, double b, double c, double e) {
                    AddToTextureWithSpline(spline, a, b, c, e);
                };
            else
                clip = [&](double a, double b, double c, double e) {
                    AddToTextureWithRect(shape, 0.001, a, b, c, e);
                };
            // A tile without lines lays nothing, however many tiles there are.
            double x = xmin - stepX;
            for (int64_t j = 0; last >= 0 && j <= static_cast<int64_t>(columns); ++j) {
                x += stepX;
                double y = ymin - stepY;
                for (int64_t k = 0; k <= static_cast<int64_t>(rows); ++k) {
                    y += stepY;
                    for (int64_t l = 0; l <= last; ++l) {
                        const TLine& t = texture->TabLines(l);
                        clip(t.Pt1X * scale + x, t.Pt1Y * scale + y, t.Pt2X * scale + x, t.Pt2Y * scale + y);
                    }
                }
            }
        }
        NbSelected = 0;
        Liste_Selected.ResizeTo(0);
        Geometrie::TabEquaDroite.ResizeTo(-1);
    }
    VK_CATCH("WDessin:Texture_Rect")
}
