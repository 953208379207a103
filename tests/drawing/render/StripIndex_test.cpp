// The objects a strip of the picture is drawn with: those of the visible layers whose box meets
// the strip's rectangle, layer after layer in the order of the layer table, each layer's run in
// list order, whatever the number of layers and wherever their objects lie.

#include "drawing/SelectionTestSupport.h"

#include "drawing/render/StripIndex.h"

#include <random>
#include <tuple>

using namespace seltest;

namespace {

class StripQuery : public SelectionTest { };

TEST_F(StripQuery, FindsTheObjectsOfEachVisibleLayerInDrawingOrder)
{
    // Layer 0 (the window's own) and four more: a hidden one, an empty one, and objects of every
    // layer spread over the same area, so that each cell of the index holds several layers.
    layer(false);
    layer();
    layer();
    layer();
    std::mt19937 random { 7 };
    const auto uniform
        = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    for (const int64_t l : { 0, 1, 2, 4 }) {
        for (int k = 0; k < 150; ++k) {
            const double x = uniform(0, 500), y = uniform(0, 500);
            add(line(x, y, x + uniform(-20, 20), y + uniform(-20, 20)), l);
        }
    }
    const auto strips = StripIndex::FromBoxes(*w);
    for (int k = 0; k < 30; ++k) {
        const double left = uniform(-50, 500), top = uniform(-50, 500);
        const double size = k % 6 == 0 ? uniform(300, 800) : uniform(0, 60);
        std::vector<std::pair<int64_t, int64_t>> scanned, found;
        for (int64_t l = 0; l <= w->Tab_Layers.LastIndex(); ++l) {
            const Layer& on = *w->Tab_Layers(l);
            if (!on.Fl_Visible)
                continue;
            for (int64_t i = on.first_object; i < on.first_object + on.nombre_object; ++i) {
                const Objet_Dessin& o = *w->Liste_Objet(i);
                if (!(o.Max_x < left || o.Max_y < top || o.Min_x > left + size || o.Min_y > top + size))
                    scanned.emplace_back(i, l);
            }
        }
        for (const StripIndex::Entry& e : strips->Query(*w, left, top, left + size, top + size))
            found.emplace_back(e.object, e.layer);
        EXPECT_EQ(found, scanned) << "rectangle at " << left << ", " << top << " of " << size;
    }
}

} // namespace
