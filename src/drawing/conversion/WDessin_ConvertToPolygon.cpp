// Convert to polygon. One object turns into the polygon of its outline in its own place of the
// list, with its look, layer, groups and selection, so that the selection and the layers' ranges
// stay right. The command turns one selected segment into a polygon of equal segments (the
// number asked, kept for the next time in the window); any other selection has its shapes
// turned into polygons and its segments that meet end to end joined into one polygon a chain.
//
// Joining is greedy and follows the selection's order: a chain starts at a segment with one
// free end (or, when every segment meets two others, at the last one), and grows by the first
// selected segment that touches its last point, until the segment just added meets no other.
// The joined segments leave the drawing, each chain's polygon taking its first segment's place
// and layer; or, for the fill commands, stay deselected beside polygons on the active layer.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "drawing/conversion/Conversion.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Points.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <QPointF>

namespace {

constexpr double Tour_Complet = Geometrie::Tour;
constexpr double Pas_Ovale = 0.03;

bool estLigne(const std::shared_ptr<Objet_Dessin>& object)
{
    return std::dynamic_pointer_cast<Objet_Line>(object) != nullptr;
}

QPointF point(const Objet_Dessin& o, int64_t k)
{
    return { o.LPointsX(k), o.LPointsY(k) };
}

bool memePoint(const QPointF& a, const QPointF& b)
{
    return Geometrie::Points_egal(a.x(), a.y(), b.x(), b.y());
}

// The chains of the selected segments, each made one polygon, until no segment is left in the
// selection.
void joinLines(WDessin& w, bool replaceLines, bool finish)
{
    std::shared_ptr<Objet_Dessin> polygon;
    while (w.NbSelected > 0) {
        int64_t start = 0;
        int64_t code = 0;
        for (int64_t p = 1; p <= w.NbSelected; ++p) {
            if (!estLigne(w.Liste_Objet(w.Liste_Selected(p)))) {
                w.Deselectionne_Objet(p);
                continue;
            }
            code = w.NbSommetsCommuns(p);
            if (code == 0) {
                w.Deselectionne_Objet(p);
                break;
            }
            if (code == 10 || code == 11 || p == w.NbSelected) {
                start = p;
                break;
            }
        }
        if (start == 0)
            continue;

        // The chain's first segment: from its free end (P0 of a segment in a loop or a knot).
        const std::shared_ptr<Objet_Dessin> first = w.Liste_Objet(w.Liste_Selected(start));
        const QPointF from = point(*first, code == 10 ? 1 : 0);
        QPointF last = point(*first, code == 10 ? 0 : 1);
        if (polygon)
            polygon->Min_Max();
        const int64_t before = w.Dim_Liste;
        w.Add_Polygon(from.x(), from.y(), first->Ep_Trait, first->CLine, first->Rares().hexColorLine, 0,
            QString(), false, false, false, false, 100, 100);
        polygon = Conversion::Objet_Ajoute(w, before);
        polygon->isSelected = true;
        Conversion::Copie_Tirets(*polygon, *first);
        polygon->LPointsX.Append(last.x());
        polygon->LPointsY.Append(last.y());
        if (!replaceLines) {
            w.Deselectionne_Objet(start);
        } else {
            polygon->Num_Layer = first->Num_Layer;
            w.Liste_Objet(w.Liste_Selected(start)) = polygon;
            w.Liste_Objet.Remove(w.Dim_Liste);
            w.Dim_Liste -= 1;
            w.Liste_Selected.Remove(start);
            w.NbSelected -= 1;
        }

        // Growth: the first selected segment that touches the last point, each time.
        do {
            code = 0;
            for (int64_t j = 1; j <= w.NbSelected; ++j) {
                const std::shared_ptr<Objet_Dessin> next = w.Liste_Objet(w.Liste_Selected(j));
                if (!estLigne(next))
                    continue;
                const bool atStart = memePoint(point(*next, 0), last);
                if (!atStart && !memePoint(point(*next, 1), last))
                    continue;
                last = point(*next, atStart ? 1 : 0);
                polygon->LPointsX.Append(last.x());
                polygon->LPointsY.Append(last.y());
                code = w.NbSommetsCommuns(j);
                if (replaceLines)
                    w.Delete_Objet(w.Liste_Selected(j), finish);
                else
                    w.Deselectionne_Objet(j);
                break;
            }
        } while (code != 0);
    }
    if (polygon)
        polygon->Min_Max();
}

} // namespace

void WDessin::DoConvertObjectToPolygon(int64_t index)
{
    try {
        if (index < 1 || index > Dim_Liste)
            return;
        const std::shared_ptr<Objet_Dessin> object = Liste_Objet(index);
        vk::Ref<Objet_Polygon> polygon;
        if (std::dynamic_pointer_cast<Objet_Rect>(object))
            polygon = Geometrie::DoConvertRectToPolygon(object);
        else if (std::dynamic_pointer_cast<Objet_RRect>(object))
            polygon = Geometrie::DoConvertRRectToPolygon(object);
        else if (std::dynamic_pointer_cast<Objet_Oval>(object))
            polygon = Geometrie::DoConvertOvalToPolygon(object, 0, Tour_Complet, Pas_Ovale);
        else if (std::dynamic_pointer_cast<Objet_Arc>(object))
            polygon = Geometrie::DoConvertArcToPolygon(object);
        else if (auto spline = std::dynamic_pointer_cast<Objet_Spline>(object))
            polygon = Geometrie::DoConvertSplineToPolygon(spline);
        else if (auto curve = std::dynamic_pointer_cast<Objet_Bezier>(object))
            polygon = Geometrie::DoConvertBezierToPolygon(curve);
        // A flattening that failed has reported itself; the object then keeps its place.
        if (polygon)
            Liste_Objet(index) = polygon.shared();
    }
    VK_CATCH("WDessin:DoConvertObjectToPolygon")
}

void WDessin::DoConverttoPolygon(bool replaceLines, bool finish)
{
    try {
        if (NbSelected == 1 && estLigne(Liste_Objet(Liste_Selected(1)))) {
            // One segment: cut into the number of equal segments asked.
            const Conversion::Nombre_Saisi asked = Conversion::Demande_Nombre(
                Translation::dc_Converttopolygon(), Translation::dc_nbSegments(), vk::Str(nbSeg));
            if (asked.refused)
                return;
            nbSeg = asked.value;
            if (asked.ok) {
                const int64_t index = Liste_Selected(1);
                if (vk::Ref<Objet_Polygon> polygon
                    = Geometrie::DoConvertLineToPolygon(Liste_Objet(index), nbSeg))
                    Liste_Objet(index) = polygon.shared();
            }
        } else {
            // The shapes become polygons in place; they keep their flags but leave the list of
            // segments to join, and so do the segments that meet no other.
            for (int64_t p = NbSelected; p >= 1; --p)
                DoConvertObjectToPolygon(Liste_Selected(p));
            for (int64_t p = NbSelected; p >= 1; --p) {
                Objet_Dessin& object = *Liste_Objet(Liste_Selected(p));
                const bool line = dynamic_cast<Objet_Line*>(&object) != nullptr;
                if (line && NbSommetsCommuns(p) != 0)
                    continue;
                if (line)
                    object.isSelected = false;
                Liste_Selected.Remove(p);
                NbSelected -= 1;
            }
            joinLines(*this, replaceLines, finish);
        }
        if (!finish)
            return;
        Conversion::Termine_Conversion(*this, Num_Displayed,
            [](const Objet_Dessin& o) { return dynamic_cast<const Objet_Polygon*>(&o) != nullptr; });
    }
    VK_CATCH("WDessin:DoConverttoPolygon")
}
