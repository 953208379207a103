#pragma once

// The pass over the drawing window's pattern segment lists (Module1::Tab_Texture_X and
// Tab_Texture_Y, two entries per segment) that the texture cutters share. The segments are the
// pairs (n - 1, n) for n = the last index at the start, n - 2, ... while n >= 1, so with an odd
// number of entries entry 0 is never visited. Entry n is the segment's second end.
//
// A visited pair may have its ends rewritten, be removed, or be followed by pieces appended at
// the end of the lists, which the pass never visits. Removals are only marked while the pass runs
// and done in one sweep when it ends (also when it ends by an error), so that a cut that removes
// most segments of a big fill costs one walk of the lists instead of one shift per segment. The
// result is what removing at once would give: the entries that stay keep their order, then come
// the appended pieces in the order they were appended, each as its first then its second point.

#include "platform/base/Array.h"

#include <QPointF>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Hachures {

class PassePaires {
public:
    PassePaires(vk::Array<double>& X, vk::Array<double>& Y)
        : mX(X)
        , mY(Y)
        , mRemoved(static_cast<size_t>(X.Count()), false)
    {
    }
    PassePaires(const PassePaires&) = delete;
    PassePaires& operator=(const PassePaires&) = delete;
    ~PassePaires() { Termine(); }

    // The index of the last entry present at the start.
    int64_t Dernier() const { return static_cast<int64_t>(mRemoved.size()) - 1; }

    QPointF Point(int64_t n) const { return QPointF(mX(n), mY(n)); }
    void Ecrit(int64_t n, const QPointF& p)
    {
        mX(n) = p.x();
        mY(n) = p.y();
    }
    // Removes the pair (n - 1, n).
    void Retire(int64_t n)
    {
        mRemoved[static_cast<size_t>(n)] = true;
        mRemoved[static_cast<size_t>(n - 1)] = true;
    }
    void Ajoute(const QPointF& a, const QPointF& b)
    {
        mAppended.push_back(a);
        mAppended.push_back(b);
    }

    // Puts the lists in their final state; the pass is over.
    void Termine() noexcept
    {
        if (mDone)
            return;
        mDone = true;
        try {
            compacte(mX, [](const QPointF& p) { return p.x(); });
            compacte(mY, [](const QPointF& p) { return p.y(); });
        } catch (...) {
            // Only growing the lists can fail (memory); what was kept so far stays.
        }
    }

private:
    template <class Coordonnee> void compacte(vk::Array<double>& list, Coordonnee&& coordonnee)
    {
        const size_t count = std::min(mRemoved.size(), list.size());
        double* data = list.data();
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            if (!mRemoved[i])
                data[kept++] = data[i];
        }
        for (size_t i = count; i < list.size(); ++i)
            data[kept++] = data[i];
        list.ResizeTo(static_cast<int64_t>(kept) - 1);
        for (const QPointF& p : mAppended)
            list.Append(coordonnee(p));
    }

    vk::Array<double>& mX;
    vk::Array<double>& mY;
    std::vector<bool> mRemoved;
    std::vector<QPointF> mAppended;
    bool mDone = false;
};

} // namespace Hachures
