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
// The ends are found by their place (Segment_Ends), so that joining the segments of a large
// drawing takes about as long as reading them, where each step once walked the whole selection.
// Escape stops the conversion and leaves the drawing as it was.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "drawing/conversion/Conversion.h"
#include "drawing/conversion/Segment_Ends.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Points.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/KeyboardState.h"

#include <QPointF>

#include <typeinfo>

#include <unordered_map>
#include <vector>

namespace {

// The step an oval's outline is flattened at for its polygon.
constexpr double Pas_Ovale = 0.03;

bool estLigne(const std::shared_ptr<Objet_Dessin>& object)
{
    return std::dynamic_pointer_cast<Objet_Line>(object) != nullptr;
}

QPointF point(const Objet_Dessin& o, int64_t k)
{
    return { o.LPointsX(k), o.LPointsY(k) };
}

// How often the conversion asks whether the user pressed Escape: every so many objects or steps
// of a chain, the first time before any.
constexpr int64_t Pas_Annulation = 256;

// What the conversion changes of the drawing, kept so that Escape can leave it as it was: the
// list and the objects' selection flags, the selection and the layers' runs.
class Avant_Conversion {
public:
    explicit Avant_Conversion(WDessin& w)
        : liste_(w.Liste_Objet.Clone())
        , dim_(w.Dim_Liste)
        , selection_(w.Liste_Selected.Clone())
        , nbSelected_(w.NbSelected)
    {
        for (int64_t i = 0; i <= liste_.LastIndex(); ++i)
            flags_.push_back(liste_(i) && liste_(i)->isSelected);
        for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l)
            runs_.push_back({ w.Tab_Layers(l)->first_object, w.Tab_Layers(l)->nombre_object });
    }
    void restore(WDessin& w) const
    {
        w.Liste_Objet = liste_.Clone();
        for (int64_t i = 0; i <= liste_.LastIndex(); ++i)
            if (liste_(i))
                liste_(i)->isSelected = flags_[static_cast<size_t>(i)];
        w.Dim_Liste = dim_;
        w.Liste_Selected = selection_.Clone();
        w.NbSelected = nbSelected_;
        for (size_t l = 0; l < runs_.size() && static_cast<int64_t>(l) <= w.Tab_Layers.LastIndex(); ++l) {
            w.Tab_Layers(static_cast<int64_t>(l))->first_object = runs_[l].first;
            w.Tab_Layers(static_cast<int64_t>(l))->nombre_object = runs_[l].second;
        }
    }

private:
    vk::Array<std::shared_ptr<Objet_Dessin>> liste_;
    int64_t dim_;
    vk::Array<int64_t> selection_;
    int64_t nbSelected_;
    std::vector<bool> flags_;
    std::vector<std::pair<int64_t, int64_t>> runs_;
};

// Whether the user pressed Escape, asked at every Pas_Annulation-th call with that counter.
bool annule(int64_t& steps)
{
    return steps++ % Pas_Annulation == 0 && vk::UserCancelled();
}

// The joining of the selected segments, its steps as the rule above gives them, with the ends
// found through Segment_Ends. The segments are known by their rank in the selection; the
// selection list itself is left alone until the end, when every segment has left it, and the
// joined segments leave the drawing together.
class Joining {
public:
    Joining(WDessin& w, bool replaceLines, bool finish)
        : w_(w)
        , replace_(replaceLines)
        , finish_(finish)
        , lines_(w.NbSelected)
        , ends_(prepare())
    {
    }

    // Gives the selection's count the palette shows at the end when a segment left the
    // selection on the way, -1 when none did. When the user pressed Escape, it stops with the
    // drawing half changed (cancelled() tells), for the caller to put back.
    int64_t run()
    {
        // A segment that meets no other leaves the selection before the first chain.
        for (int64_t r = 0; r < ends_.Count(); ++r)
            if (ends_.Code(r) == 0) {
                segment(r).isSelected = false;
                ends_.Remove(r);
            }
        std::shared_ptr<Objet_Dessin> polygon;
        while (ends_.Remaining() > 0) {
            if (annule(steps_)) {
                cancelled_ = true;
                return -1;
            }
            int64_t start = ends_.FirstLoose();
            if (start < 0)
                start = ends_.LastRemaining();
            int64_t code = ends_.Code(start);
            if (code == 0) {
                deselect(start);
                continue;
            }

            // The chain's first segment: from its free end (P0 of a segment in a loop or a knot).
            const std::shared_ptr<Objet_Dessin> first = w_.Liste_Objet(index_[static_cast<size_t>(start)]);
            const QPointF from = point(*first, code == 10 ? 1 : 0);
            QPointF last = point(*first, code == 10 ? 0 : 1);
            if (polygon)
                polygon->Min_Max();
            const int64_t before = w_.Dim_Liste;
            w_.Add_Polygon(from.x(), from.y(), first->Ep_Trait, first->CLine, first->Rares().hexColorLine, 0,
                QString(), false, false, false, false, 100, 100);
            polygon = Conversion::Objet_Ajoute(w_, before);
            polygon->isSelected = true;
            Conversion::Copie_Tirets(*polygon, *first);
            polygon->LPointsX.Append(last.x());
            polygon->LPointsY.Append(last.y());
            if (!replace_) {
                deselect(start);
            } else {
                polygon->Num_Layer = first->Num_Layer;
                w_.Liste_Objet(index_[static_cast<size_t>(start)]) = polygon;
                w_.Liste_Objet.Remove(w_.Dim_Liste);
                w_.Dim_Liste -= 1;
                ends_.Remove(start);
            }

            // Growth: the first selected segment that touches the last point, each time.
            for (int64_t next = ends_.FirstTouching(last.x(), last.y()); next >= 0;
                 next = ends_.FirstTouching(last.x(), last.y())) {
                if (annule(steps_)) {
                    cancelled_ = true;
                    return -1;
                }
                const Conversion::Segment_Ends::Segment& s = ends_.At(next);
                const bool atStart = ends_.Meet(s.x[0], s.y[0], last.x(), last.y());
                last = atStart ? QPointF(s.x[1], s.y[1]) : QPointF(s.x[0], s.y[0]);
                polygon->LPointsX.Append(last.x());
                polygon->LPointsY.Append(last.y());
                if (replace_)
                    remove(next);
                else
                    deselect(next);
            }
        }
        if (polygon)
            polygon->Min_Max();
        finishLists();
        return shown_;
    }

    bool cancelled() const { return cancelled_; }

private:
    Objet_Dessin& segment(int64_t rank) { return *w_.Liste_Objet(index_[static_cast<size_t>(rank)]); }

    // The segments of the selection in its order; the rest leaves it, keeping its flag.
    Conversion::Segment_Ends prepare()
    {
        std::vector<Conversion::Segment_Ends::Segment> segments;
        for (int64_t p = 1; p <= lines_; ++p) {
            const int64_t index = w_.Liste_Selected(p);
            const Objet_Dessin& object = *w_.Liste_Objet(index);
            if (!estLigne(w_.Liste_Objet(index)))
                continue;
            index_.push_back(index);
            segments.push_back(
                { { object.LPointsX(0), object.LPointsX(1) }, { object.LPointsY(0), object.LPointsY(1) } });
        }
        return Conversion::Segment_Ends(
            std::move(segments), Geometrie::Tolerance_Points_egal(Contexte_Dessin_Courant()));
    }

    // The segment leaves the selection, and so does every segment of its outermost group.
    void deselect(int64_t rank)
    {
        Objet_Dessin& object = segment(rank);
        if (!object.isGrouped) {
            object.isSelected = false;
            ends_.Remove(rank);
        } else {
            if (groups_.empty())
                for (int64_t r = 0; r < ends_.Count(); ++r)
                    groups_[segment(r).LastGroupNumber()].push_back(r);
            for (int64_t r : groups_[object.LastGroupNumber()])
                if (ends_.Stays(r)) {
                    segment(r).isSelected = false;
                    ends_.Remove(r);
                }
        }
        shown_ = ends_.Remaining();
    }

    // The joined segment leaves the drawing (together with the others, at the end).
    void remove(int64_t rank)
    {
        const int64_t index = index_[static_cast<size_t>(rank)];
        ends_.Remove(rank);
        if (gone_.empty())
            gone_.assign(static_cast<size_t>(w_.Dim_Liste) + 1, 0);
        gone_[static_cast<size_t>(index)] = 1;
        const int64_t layer = w_.Liste_Objet(index)->Num_Layer;
        if (finish_ && layer >= 0 && layer <= w_.Tab_Layers.LastIndex()) {
            goneByLayer_.resize(static_cast<size_t>(w_.Tab_Layers.Count()), 0);
            goneByLayer_[static_cast<size_t>(layer)] += 1;
        }
    }

    // The selection ends empty, the joined segments leave the list and the layers' ranges
    // follow.
    void finishLists()
    {
        vk::Array<int64_t> rest;
        rest.Append(w_.Liste_Selected(0));
        for (int64_t p = lines_ + 1; p <= w_.Liste_Selected.LastIndex(); ++p)
            rest.Append(w_.Liste_Selected(p));
        w_.Liste_Selected = rest;
        w_.NbSelected = 0;
        if (!gone_.empty())
            Conversion::Retire_Objets(w_, gone_);
        int64_t before = 0;
        for (size_t l = 0; l < goneByLayer_.size(); ++l) {
            Layer& layer = *w_.Tab_Layers(static_cast<int64_t>(l));
            layer.first_object -= before;
            layer.nombre_object -= goneByLayer_[l];
            before += goneByLayer_[l];
        }
    }

    WDessin& w_;
    bool replace_;
    bool finish_;
    int64_t lines_; // the selection's length when the joining starts
    std::vector<int64_t> index_; // the object of each rank
    Conversion::Segment_Ends ends_;
    std::unordered_map<int64_t, std::vector<int64_t>> groups_;
    std::vector<char> gone_;
    std::vector<int64_t> goneByLayer_;
    int64_t shown_ = -1; // the selection's count when a segment last left it
    int64_t steps_ = 0; // towards the next question whether the user pressed Escape
    bool cancelled_ = false;
};

} // namespace

void WDessin::DoConvertObjectToPolygon(int64_t index)
{
    try {
        if (index < 1 || index > Dim_Liste)
            return;
        const std::shared_ptr<Objet_Dessin> object = Liste_Objet(index);
        // A segment, the kind a join is made of, has no polygon form of its own.
        const Objet_Dessin& kind = *object;
        if (typeid(kind) == typeid(Objet_Line))
            return;
        vk::Ref<Objet_Polygon> polygon;
        if (std::dynamic_pointer_cast<Objet_Rect>(object))
            polygon = Geometrie::DoConvertRectToPolygon(object);
        else if (std::dynamic_pointer_cast<Objet_RRect>(object))
            polygon = Geometrie::DoConvertRRectToPolygon(object);
        else if (std::dynamic_pointer_cast<Objet_Oval>(object))
            polygon = Geometrie::DoConvertOvalToPolygon(object, 0, Geometrie::Tour, Pas_Ovale);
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
            const Avant_Conversion before(*this);
            // The first question comes with the joining's first chain, or after as many shapes.
            int64_t steps = 1;
            for (int64_t p = NbSelected; p >= 1; --p) {
                if (annule(steps)) {
                    before.restore(*this);
                    return;
                }
                DoConvertObjectToPolygon(Liste_Selected(p));
            }
            // The palette counts the selection as the last segment to leave it left it.
            Joining joining(*this, replaceLines, finish);
            const int64_t shown = joining.run();
            if (joining.cancelled()) {
                before.restore(*this);
                return;
            }
            if (shown >= 0) {
                Num_Displayed = shown;
                Selection::ShowCount(*this, Num_Displayed);
            }
        }
        if (!finish)
            return;
        Conversion::Termine_Conversion(*this, Num_Displayed,
            [](const Objet_Dessin& o) { return dynamic_cast<const Objet_Polygon*>(&o) != nullptr; });
    }
    VK_CATCH("WDessin:DoConverttoPolygon")
}
