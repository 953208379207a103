// Convert to lines: every selected shape is replaced by one segment for each edge of its
// outline, on the shape's layer, in its stroke width, colour (its colour text included), groups
// and dash, fully opaque and without arrow heads; the new segments are selected. Curves and
// boxes are flattened first; a texture area gives one segment per pair of its points.
//
// No closing edge is added: an outline closes only where its point list comes back to its
// first point, as a flattened box, oval or filled arc does.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "drawing/conversion/Conversion.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

#include <vector>

namespace {

// The step an oval's outline is flattened at for lines.
constexpr double Pas_Ovale_Lignes = 0.06;

// The outline whose edges become segments: a new polygon for curves and boxes, the object
// itself for a polygon or a Bezier curve; nil for a kind that has none.
vk::Ref<Objet_Dessin> contour(const std::shared_ptr<Objet_Dessin>& object)
{
    if (std::dynamic_pointer_cast<Objet_Rect>(object))
        return Geometrie::DoConvertRectToPolygon(object);
    if (std::dynamic_pointer_cast<Objet_RRect>(object))
        return Geometrie::DoConvertRRectToPolygon(object);
    if (std::dynamic_pointer_cast<Objet_Oval>(object))
        return Geometrie::DoConvertOvalToPolygon(object, 0, Geometrie::Tour, Pas_Ovale_Lignes);
    if (std::dynamic_pointer_cast<Objet_Arc>(object))
        return Geometrie::DoConvertArcToPolygon(object);
    if (auto spline = std::dynamic_pointer_cast<Objet_Spline>(object))
        return Geometrie::DoConvertSplineToPolygon(spline);
    if (std::dynamic_pointer_cast<Objet_Polygon>(object))
        return object;
    return nullptr;
}

// One selected segment from (x1, y1) to (x2, y2) in the look of `source`, on its layer: the
// creation gives it the active layer, and that layer's colour when the layer imposes one, which
// the source's own colour and colour text replace.
void segment(WDessin& w, const Objet_Dessin& source, double x1, double y1, double x2, double y2)
{
    const int64_t before = w.Dim_Liste;
    const QString hex = source.Rares().hexColorLine;
    w.Add_Line(x1, y1, x2, y2, source.Ep_Trait, source.CLine, hex, false, false, false, 100);
    Objet_Dessin& line = *Conversion::Objet_Ajoute(w, before);
    line.Num_Layer = source.Num_Layer;
    line.CLine = source.CLine;
    line.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, hex);
    line.Range_Rares();
    line.Min_Max();
    line.isSelected = true;
}

// The segments after index `last` take every group of `source`, in order, and its dash.
void groupesEtTirets(WDessin& w, const Objet_Dessin& source, int64_t last)
{
    for (int64_t i = last + 1; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& line = *w.Liste_Objet(i);
        if (source.isGrouped) {
            line.isGrouped = true;
            for (int64_t number : source.Num_Group)
                line.Num_Group.Append(number);
        }
        Conversion::Copie_Tirets(line, source);
    }
}

} // namespace

bool WDessin::DoConvertObjectToLines(int64_t index)
{
    try {
        if (index < 1 || index > Dim_Liste)
            return false;
        const std::shared_ptr<Objet_Dessin> object = Liste_Objet(index);
        const int64_t last = Dim_Liste;
        if (auto texture = std::dynamic_pointer_cast<Objet_Texture>(object)) {
            const int64_t lastPoint = texture->Tabx.LastIndex();
            for (int64_t j = 0; j <= lastPoint; j += 2)
                segment(*this, *texture, texture->Tabx(j), texture->Taby(j), texture->Tabx(j + 1),
                    texture->Taby(j + 1));
            groupesEtTirets(*this, *texture, last);
            return true;
        }
        const vk::Ref<Objet_Dessin> outline = contour(object);
        if (!outline)
            return false;
        double x = outline->LPointsX(0);
        double y = outline->LPointsY(0);
        const int64_t lastPoint = outline->LPointsX.LastIndex();
        for (int64_t k = 1; k <= lastPoint; ++k) {
            const double nx = outline->LPointsX(k);
            const double ny = outline->LPointsY(k);
            segment(*this, *outline, x, y, nx, ny);
            x = nx;
            y = ny;
        }
        groupesEtTirets(*this, *outline, last);
        return true;
    }
    VK_CATCH("WDessin:DoConvertObjectToLines", false)
}

void WDessin::DoConverttoLines()
{
    try {
        // The sources converted leave the list together after the walk: the list that taking
        // each out at once would give, without shifting the rest of it for every one.
        std::vector<char> converted(static_cast<size_t>(Dim_Liste) + 1, 0);
        for (int64_t n = Dim_Liste; n >= 1; --n) {
            Objet_Dessin& object = *Liste_Objet(n);
            if (!object.isSelected)
                continue;
            if (DoConvertObjectToLines(n))
                converted[n] = 1;
            else if (!dynamic_cast<Objet_Line*>(&object))
                object.isSelected = false;
        }
        Conversion::Retire_Objets(*this, converted);
        Ordonne_Liste();
        Conversion::Reconstruit_Selection(*this);
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
        UpdateWPictAndRedraw();
        Empile_Undo();
    }
    VK_CATCH("WDessin:DoConverttoLines")
}
