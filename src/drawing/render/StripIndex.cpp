// The objects near a strip of the cached picture, found through the drawing's box index.

#include "drawing/render/StripIndex.h"

#include "drawing/WDessin.h"
#include "drawing/selection/WDessin_BoxIndex.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The layers' runs over the list, as StripIndex::mLayout keeps them.
std::vector<int64_t> layoutOf(const WDessin& w)
{
    std::vector<int64_t> layout { w.Liste_Objet.LastIndex() };
    for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l) {
        const Layer& layer = *w.Tab_Layers(l);
        layout.insert(layout.end(), { layer.Fl_Visible ? 1 : 0, layer.first_object, layer.nombre_object });
    }
    return layout;
}

} // namespace

void StripIndex::TakeStroke(double& widest, Objet_Dessin& o)
{
    if (std::isfinite(o.Ep_Trait) && o.Ep_Trait > widest && o.Return_type() != Code_Objet::String)
        widest = o.Ep_Trait;
}

StripIndex::StripIndex(const WDessin& w, double widestStroke)
    : mLayout(layoutOf(w))
    , mWidestStroke(widestStroke)
{
}

StripIndex::StripIndex(const WDessin& w)
    : mLayout(layoutOf(w))
{
    for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l) {
        const Layer& layer = *w.Tab_Layers(l);
        if (!layer.Fl_Visible)
            continue;
        const int64_t last = layer.first_object + layer.nombre_object - 1;
        for (int64_t i = layer.first_object; i <= last; ++i)
            TakeStroke(mWidestStroke, *w.Liste_Objet(i));
    }
}

std::shared_ptr<StripIndex> StripIndex::FromBoxes(WDessin& w, const std::shared_ptr<StripIndex>& before)
{
    auto index = std::make_shared<StripIndex>(w, w.Index_Des_Boites().Trait_Max());
    index->TakeAnswer(before);
    return index;
}

std::shared_ptr<StripIndex> StripIndex::Outdated(const std::shared_ptr<StripIndex>& before)
{
    std::shared_ptr<StripIndex> index(new StripIndex());
    index->TakeAnswer(before);
    return index;
}

void StripIndex::TakeAnswer(const std::shared_ptr<StripIndex>& before)
{
    if (!before || !before->mAnswer.held)
        return;
    mFound = std::move(before->mFound);
    mAnswer = std::move(before->mAnswer);
    before->mAnswer.held = false;
}

const Index_Boites& StripIndex::Boxes(WDessin& w)
{
    return w.Index_Des_Boites();
}

std::optional<double> StripIndex::WidestWidth(WDessin& w)
{
    return w.Index_Des_Boites().Epaisseur_Max();
}

bool StripIndex::Matches(const WDessin& w) const
{
    return mLayout == layoutOf(w);
}

const std::vector<StripIndex::Entry>& StripIndex::Query(
    WDessin& w, double left, double top, double right, double bottom)
{
    const Index_Boites& boxes = Boxes(w);
    std::vector<int64_t> layout = layoutOf(w);
    if (mAnswer.held && mAnswer.version == boxes.Version() && mAnswer.left == left && mAnswer.top == top
        && mAnswer.right == right && mAnswer.bottom == bottom && mAnswer.layout == layout)
        return mFound;
    // The whole picture's query finds most of the drawing, the strips after it few: the room of
    // a large answer goes at the next query instead of staying with the picture. An answer is
    // kept for the same query again only up to a size.
    constexpr size_t keptRoom = 16384;
    constexpr size_t keptAnswer = 8 * keptRoom;
    mAnswer.held = false;
    if (mFound.capacity() > keptAnswer || mPositions.capacity() > keptRoom) {
        std::vector<Entry>().swap(mFound);
        std::vector<int64_t>().swap(mPositions);
    }
    mFound.clear();
    // Visible layers whose runs follow one another are searched as one span, whose answer is
    // shared out among them: a search per layer would go through the rectangle's cells, and the
    // objects of every layer they hold, once for each layer of the drawing. A hidden layer ends a
    // span, so that no search walks its run; an empty one holds no position and does not.
    const int64_t indexed = boxes.Dernier();
    const int64_t layers = w.Tab_Layers.LastIndex();
    const auto shown
        = [&](int64_t l) { return w.Tab_Layers(l)->Fl_Visible && w.Tab_Layers(l)->nombre_object > 0; };
    const auto lastOf
        = [&](int64_t l) { return w.Tab_Layers(l)->first_object + w.Tab_Layers(l)->nombre_object - 1; };
    for (int64_t l = 0; l <= layers;) {
        if (!shown(l)) {
            ++l;
            continue;
        }
        int64_t end = l; // the span's last layer
        for (int64_t k = l + 1;; ++k) {
            while (k <= layers && w.Tab_Layers(k)->nombre_object <= 0)
                ++k;
            if (k > layers || !w.Tab_Layers(k)->Fl_Visible
                || w.Tab_Layers(k)->first_object != lastOf(end) + 1)
                break;
            end = k;
        }
        boxes.Dans_Rectangle(left, top, right, bottom, w.Tab_Layers(l)->first_object,
            std::min(lastOf(end), indexed), mPositions);
        for (int64_t k = l; k <= end; ++k) {
            if (!shown(k))
                continue;
            // Positions past the list's end are left to the walk, which meets them as a rebuild does.
            const int64_t first = w.Tab_Layers(k)->first_object;
            const int64_t last = lastOf(k);
            const auto begin = std::lower_bound(mPositions.begin(), mPositions.end(), first);
            const auto stop = std::upper_bound(begin, mPositions.end(), std::min(last, indexed));
            for (auto i = begin; i < stop; ++i)
                mFound.push_back({ static_cast<int32_t>(*i), static_cast<int32_t>(k) });
            for (int64_t i = std::max(first, indexed + 1); i <= last; ++i)
                mFound.push_back({ static_cast<int32_t>(i), static_cast<int32_t>(k) });
        }
        l = end + 1;
    }
    if (mFound.size() <= keptAnswer)
        mAnswer = { true, boxes.Version(), left, top, right, bottom, std::move(layout) };
    return mFound;
}
