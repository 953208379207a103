// The objects near a strip of the cached picture, found through a grid of cells.

#include "drawing/render/StripIndex.h"

#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A box over more cells than this is looked at by every query instead of being filed.
constexpr int64_t kMostCells = 16;

// How far the filed boxes stand out of the objects' own, wider than their visible margin: the
// strip tests each object found itself.
constexpr double kMargin = 1.0;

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

bool StripIndex::Matches(const WDessin& w) const
{
    return mLayout == layoutOf(w);
}

StripIndex::StripIndex(const WDessin& w)
    : mLayout(layoutOf(w))
{
    for (int64_t l = 0; l <= w.Tab_Layers.LastIndex(); ++l) {
        const Layer& layer = *w.Tab_Layers(l);
        if (!layer.Fl_Visible)
            continue;
        const int64_t last = layer.first_object + layer.nombre_object - 1;
        for (int64_t i = layer.first_object; i <= last; ++i) {
            Objet_Dessin& o = *w.Liste_Objet(i);
            const bool isText = o.Return_type() == Code_Objet::String;
            if (!isText && std::isfinite(o.Ep_Trait))
                mWidestStroke = std::max(mWidestStroke, o.Ep_Trait);
            mEntries.push_back({ i, l, isText });
            mBoxes.push_back(boxOf(o));
        }
    }
    // The cells cover the finite boxes, about two entries a cell.
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    for (const Box& b : mBoxes) {
        if (!(std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom)))
            continue;
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.right);
        bottom = std::max(bottom, b.bottom);
    }
    mSeen.assign(mEntries.size(), 0);
    if (!(left <= right && top <= bottom)) {
        for (uint32_t k = 0; k < mEntries.size(); ++k)
            mEverywhere.push_back(k);
        return;
    }
    const double side = std::max(1.0, std::ceil(std::sqrt(static_cast<double>(mEntries.size()) / 2.0)));
    mColumns = mRows = static_cast<int64_t>(side);
    mLeft = left;
    mTop = top;
    mCellW = std::max((right - left) / side, 1e-9);
    mCellH = std::max((bottom - top) / side, 1e-9);

    // Two passes: count the entries of each cell, then place them.
    std::vector<uint32_t> counts(static_cast<size_t>(mColumns * mRows) + 1, 0);
    std::vector<char> filed(mEntries.size(), 0);
    for (uint32_t k = 0; k < mEntries.size(); ++k) {
        int64_t c0, r0, c1, r1;
        if (mEntries[k].text || !cellRange(mBoxes[k], c0, r0, c1, r1) || (c1 - c0 + 1) * (r1 - r0 + 1) > kMostCells) {
            mEverywhere.push_back(k);
            continue;
        }
        filed[k] = 1;
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c)
                ++counts[static_cast<size_t>(r * mColumns + c)];
    }
    mCellStart.assign(counts.size(), 0);
    uint32_t total = 0;
    for (size_t c = 0; c + 1 < counts.size(); ++c) {
        mCellStart[c] = total;
        total += counts[c];
    }
    mCellStart.back() = total;
    mCellEntries.resize(total);
    std::vector<uint32_t> next(mCellStart.begin(), mCellStart.end() - 1);
    for (uint32_t k = 0; k < mEntries.size(); ++k) {
        if (!filed[k])
            continue;
        int64_t c0, r0, c1, r1;
        cellRange(mBoxes[k], c0, r0, c1, r1);
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c)
                mCellEntries[next[static_cast<size_t>(r * mColumns + c)]++] = k;
    }
}

StripIndex::Box StripIndex::boxOf(const Objet_Dessin& o)
{
    return { o.Min_x - kMargin, o.Min_y - kMargin, o.Max_x + kMargin, o.Max_y + kMargin };
}

void StripIndex::Renew(uint32_t k, const Objet_Dessin& o)
{
    if (mEntries[k].text)
        mBoxes[k] = boxOf(o);
}

// The cells a box covers, clamped to the grid; false when the box has no finite bounds.
bool StripIndex::cellRange(const Box& b, int64_t& c0, int64_t& r0, int64_t& c1, int64_t& r1) const
{
    if (!(std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom)))
        return false;
    auto cell = [](double v, double origin, double size, int64_t count) {
        const double c = std::floor((v - origin) / size);
        return static_cast<int64_t>(std::clamp(c, 0.0, static_cast<double>(count - 1)));
    };
    c0 = cell(b.left, mLeft, mCellW, mColumns);
    c1 = cell(b.right, mLeft, mCellW, mColumns);
    r0 = cell(b.top, mTop, mCellH, mRows);
    r1 = cell(b.bottom, mTop, mCellH, mRows);
    return c0 <= c1 && r0 <= r1;
}

const std::vector<uint32_t>& StripIndex::Query(double left, double top, double right, double bottom)
{
    mFound.clear();
    if (++mQuery == 0) { // the counter went round: forget every earlier query
        std::fill(mSeen.begin(), mSeen.end(), 0);
        mQuery = 1;
    }
    const Box area { left, top, right, bottom };
    auto take = [&](uint32_t k) {
        if (mSeen[k] == mQuery)
            return;
        mSeen[k] = mQuery;
        const Box& b = mBoxes[k];
        // Not finite: left to the object's own test.
        const bool apart = b.right < area.left || b.bottom < area.top || b.left > area.right || b.top > area.bottom;
        if (!apart)
            mFound.push_back(k);
    };
    for (const uint32_t k : mEverywhere)
        take(k);
    int64_t c0, r0, c1, r1;
    if (mColumns > 0 && cellRange(area, c0, r0, c1, r1)) {
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c) {
                const size_t cell = static_cast<size_t>(r * mColumns + c);
                for (uint32_t e = mCellStart[cell]; e < mCellStart[cell + 1]; ++e)
                    take(mCellEntries[e]);
            }
    }
    std::sort(mFound.begin(), mFound.end());
    return mFound;
}
