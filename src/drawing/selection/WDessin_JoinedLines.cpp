// Selection of joined lines: from one selected line, every line that continues it end to end,
// on the visible layers, joins the selection. The lines' ends are sorted by place once, so that
// a chain of many lines costs a lookup a line, where each line once took a walk over the drawing.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "drawing/selection/WDessin_SelectionCount.h"
#include "drawing/selection/WDessin_SelectionSupport.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

struct Bout {
    double x;
    double y;
};

// Exact equality: lines join only where their ends are the same point.
bool Meme_Point(const Objet_Dessin& o, int64_t k, const Bout& e)
{
    return o.LPointsX(k) == e.x && o.LPointsY(k) == e.y;
}

// A point by the bits of its coordinates, which two points share exactly when they are equal
// (zero taken with its one sign); a coordinate that is no number has none, as it equals nothing.
struct Cle {
    uint64_t x;
    uint64_t y;
    auto operator<=>(const Cle&) const = default;
};

bool cleDe(double x, double y, Cle& key)
{
    if (std::isnan(x) || std::isnan(y))
        return false;
    key = { std::bit_cast<uint64_t>(x == 0 ? 0.0 : x), std::bit_cast<uint64_t>(y == 0 ? 0.0 : y) };
    return true;
}

// The ends of the lines of the visible layers, in the order of a walk over the layers from the
// first, each layer's objects in turn: the first unselected line at a point is the first of its
// entries that is not selected. Lines only join the selection while the command runs, so an entry
// passed over once is passed over for good.
class Bouts_Des_Lignes {
public:
    explicit Bouts_Des_Lignes(WDessin& w)
        : w_(w)
    {
        int64_t rank = 0;
        for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l) {
            const Layer& layer = *w.Tab_Layers(l);
            if (!layer.Fl_Visible)
                continue;
            const int64_t stop = layer.first_object + layer.nombre_object;
            for (int64_t i = layer.first_object; i < stop; ++i, ++rank) {
                const std::shared_ptr<Objet_Dessin>& o = w.Liste_Objet(i);
                if (!o || !dynamic_cast<const Objet_Line*>(o.get())) {
                    if (!o)
                        (void)w.Return_Type_Objet(i); // reports the missing object
                    continue;
                }
                for (int64_t k = 0; k < 2; ++k) {
                    Cle key {};
                    if (cleDe(o->LPointsX(k), o->LPointsY(k), key))
                        ends_.push_back({ key, rank, i, 0 });
                }
            }
        }
        std::sort(ends_.begin(), ends_.end(), [](const Entree& a, const Entree& b) {
            return std::tie(a.key, a.rank) < std::tie(b.key, b.rank);
        });
        for (size_t at = 0; at < ends_.size(); ++at)
            ends_[at].next = at;
    }

    // The first unselected line with an end at `end`; -1 when there is none.
    int64_t Premiere(const Bout& end)
    {
        Cle key {};
        if (!cleDe(end.x, end.y, key))
            return -1;
        const auto run = std::lower_bound(
            ends_.begin(), ends_.end(), key, [](const Entree& e, const Cle& k) { return e.key < k; });
        if (run == ends_.end() || run->key != key)
            return -1;
        // The run's first entry keeps where the next look at the point starts.
        size_t& from = run->next;
        for (size_t at = from; at < ends_.size() && ends_[at].key == key; ++at) {
            from = at;
            if (!w_.Liste_Objet(ends_[at].index)->isSelected)
                return ends_[at].index;
        }
        from = ends_.size();
        return -1;
    }

private:
    struct Entree {
        Cle key;
        int64_t rank;
        int64_t index;
        size_t next = 0; // in a run's first entry: where its unselected entries may start
    };
    WDessin& w_;
    std::vector<Entree> ends_;
};

} // namespace
void WDessin::DoSelect_Joined_Lines()
{
    try {
        const QString line = QStringLiteral("O_Line");
        if (NbSelected != 1 || Return_Type_Objet(Liste_Selected(1)) != line) {
            vk::ui().msgBox(Translation::dc_only_with_a_line());
            return;
        }
        const Objet_Dessin& start = *Liste_Objet(Liste_Selected(1));
        Bout first { start.LPointsX(0), start.LPointsY(0) };
        Bout second { start.LPointsX(1), start.LPointsY(1) };

        // Each step takes the first unselected line touching the end, in the order of a walk
        // from the first layer, and moves the end to that line's other end.
        Bouts_Des_Lignes ends(*this);
        auto scan = [&](Bout& end) {
            const int64_t i = ends.Premiere(end);
            if (i < 0)
                return false;
            Objet_Dessin& o = *Liste_Objet(i);
            const int64_t other = Meme_Point(o, 0, end) ? 1 : 0;
            Liste_Selected.Append(i);
            o.isSelected = true;
            NbSelected += 1;
            end = { o.LPointsX(other), o.LPointsY(other) };
            return true;
        };

        while (scan(first)) { }
        if (!(first.x == second.x && first.y == second.y)) {
            while (scan(second)) { }
        }
        Num_Displayed = NbSelected;
        Selection::ShowCount(*this, Num_Displayed);
        UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:DoSelect_Joined_Lines")
}
