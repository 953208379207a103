// The Distribute command: the units of the selection (see ArrangementUnits.h) are spread at equal
// steps of one edge or centre along one axis. The unit that reaches the low side of the selection
// frame (left, or top) stays; the step divides the span up to the far side into equal parts; the
// other units follow in the order of their left (top) edges, each placed one step further on, and
// the last lone object left over keeps its place. One undo state, also when nothing moved.
//
// Units are found and measured once, before anything moves; the order of placing is the order of
// the objects' own left (top) edges, earlier selection entries first among equal edges, which a
// sort gives at once: a unit's edges do not change until it is placed.

#include "drawing/WDessin.h"

#include "drawing/arrangement/ArrangementUnits.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

struct Entry {
    int64_t object = 0; // index in the object list
    bool grouped = false;
    int64_t group = 0;
    double key = 0; // left (top) edge of the object itself
};

struct Sides {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
};

} // namespace

void WDessin::DoDistribute(int64_t mode)
{
    try {
        using namespace Arrangement;
        Calcul_RectSelect(true);
        const Objet_Dessin& frame = *Liste_Objet(0);
        const double x0 = frame.LPointsX(0), y0 = frame.LPointsY(0);
        const double x1 = frame.LPointsX(1), y1 = frame.LPointsY(1);
        const bool horizontal = mode >= 1 && mode <= 3;

        // The units, their extents and the objects that lie on the frame's sides.
        GroupExtents groups;
        int64_t units = 0;
        Sides sides;
        std::vector<Entry> entries;
        entries.reserve(static_cast<size_t>(std::max<int64_t>(NbSelected, 0)));
        for (int64_t c = 1; c <= NbSelected; ++c) {
            const int64_t index = Liste_Selected(c);
            Objet_Dessin& o = *Liste_Objet(index);
            Entry entry { index, false, 0, horizontal ? o.Min_x : o.Min_y };
            entry.grouped = IsInGroup(o, entry.group);
            if (!entry.grouped) {
                units += 1;
            } else {
                const auto [place, added] = groups.try_emplace(entry.group, BoxOf(o));
                if (added)
                    units += 1;
                else
                    place->second.Widen(o);
            }
            if (o.Min_x == x0)
                sides.left = index;
            if (o.Min_y == y0)
                sides.top = index;
            if (o.Max_x == x1)
                sides.right = index;
            if (o.Max_y == y1)
                sides.bottom = index;
            entries.push_back(entry);
        }
        const int64_t firstSide = horizontal ? sides.left : sides.top;
        const int64_t lastSide = horizontal ? sides.right : sides.bottom;
        // A mode outside 1 to 6 is refused: nothing moves.
        const bool known = mode >= 1 && mode <= 6;
        if (units > 2 && known && firstSide > 0 && lastSide > 0) {
            auto unitOf = [&](int64_t index) -> Extent {
                Objet_Dessin& o = *Liste_Objet(index);
                int64_t group = 0;
                return IsInGroup(o, group) ? groups.at(group) : BoxOf(o);
            };
            const Extent first = unitOf(firstSide);
            const Extent last = unitOf(lastSide);
            const double n = static_cast<double>(units - 1);
            double step = 0, target = 0;
            switch (mode) {
            case 1:
                step = ((x1 - x0) - last.maxX + last.minX) / n;
                target = first.minX;
                break;
            case 2:
                step = (((x1 - x0) - (first.maxX - first.minX) * 0.5) - (last.maxX - last.minX) * 0.5) / n;
                target = (first.minX + first.maxX) * 0.5;
                break;
            case 3:
                step = ((x1 - x0) - first.maxX + first.minX) / n;
                target = first.maxX;
                break;
            case 4:
                step = ((y1 - y0) - last.maxY + last.minY) / n;
                target = first.minY;
                break;
            case 5:
                step = (((y1 - y0) - (first.maxY - first.minY) * 0.5) - (last.maxY - last.minY) * 0.5) / n;
                target = (first.minY + first.maxY) * 0.5;
                break;
            default:
                step = ((y1 - y0) - first.maxY + first.minY) / n;
                target = first.maxY;
                break;
            }

            // The first unit stays where it is: its entries leave the working list.
            Objet_Dessin& firstObject = *Liste_Objet(firstSide);
            int64_t firstGroup = 0;
            const bool firstGrouped = IsInGroup(firstObject, firstGroup);
            std::erase_if(entries, [&](const Entry& e) {
                return firstGrouped ? (e.grouped && e.group == firstGroup) : e.object == firstSide;
            });

            // The order of placing: by the objects' own edges, earlier entries first; an edge that
            // is not a number below infinity is never picked.
            std::vector<size_t> order;
            order.reserve(entries.size());
            for (size_t k = 0; k < entries.size(); ++k) {
                if (entries[k].key < std::numeric_limits<double>::infinity())
                    order.push_back(k);
            }
            std::stable_sort(order.begin(), order.end(),
                [&](size_t a, size_t b) { return entries[a].key < entries[b].key; });

            std::unordered_map<int64_t, std::vector<size_t>> members;
            for (size_t k = 0; k < entries.size(); ++k) {
                if (entries[k].grouped)
                    members[entries[k].group].push_back(k);
            }
            std::vector<bool> placed(entries.size(), false);
            size_t remaining = entries.size();
            size_t next = 0;
            while (remaining > 1) {
                target += step;
                while (next < order.size() && placed[order[next]])
                    ++next;
                if (next == order.size())
                    break;
                const Entry& picked = entries[order[next]];
                if (!picked.grouped) {
                    Align(*Liste_Objet(picked.object), mode, target);
                    placed[order[next]] = true;
                    remaining -= 1;
                    continue;
                }
                // Every selected member of the group moves by the same distance; a member's
                // offset is that of its own edge or centre from the group's.
                const double groupReference = Reference(mode, groups.at(picked.group));
                const std::vector<size_t>& group = members.at(picked.group);
                for (auto k = group.rbegin(); k != group.rend(); ++k) {
                    Objet_Dessin& member = *Liste_Objet(entries[*k].object);
                    Align(member, mode, target + Reference(mode, BoxOf(member)) - groupReference);
                    placed[*k] = true;
                }
                remaining -= group.size();
            }
        }
        Redraw_Selected();
        Empile_Undo();
    }
    VK_CATCH("WDessin:DoDistribute")
}
