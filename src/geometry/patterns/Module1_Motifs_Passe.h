#pragma once

// The pass over a pattern segment list that every clipping routine shares: the segments are
// visited from the last one present at the start down to the first; a visited segment may be
// changed in place, removed, or followed by pieces appended at the end of the list, which the
// pass never visits.
//
// Removals are only marked while the pass runs and done in one sweep when it ends (also when it
// ends by an error), so that clipping a long list costs one walk and not one shift of the list per
// removed segment. The result is the one that removing at once would give: the segments that stay
// keep their order, then come the appended pieces in the order they were appended.

#include "model/styles/TTexture.h"
#include "platform/base/Array.h"

#include <cstdint>
#include <vector>

namespace Module1 {

class PasseSegments {
public:
    explicit PasseSegments(vk::Array<TLine>& lines)
        : mLines(lines)
        , mRemoved(static_cast<size_t>(lines.Count()), false)
    {
    }
    PasseSegments(const PasseSegments&) = delete;
    PasseSegments& operator=(const PasseSegments&) = delete;
    ~PasseSegments() { Termine(); }

    // The index of the last segment present at the start; the pass runs from it down to 0.
    int64_t Dernier() const { return static_cast<int64_t>(mRemoved.size()) - 1; }
    TLine& operator()(int64_t index) { return mLines(index); }
    void Retire(int64_t index) { mRemoved[static_cast<size_t>(index)] = true; }
    void Ajoute(const TLine& piece) { mAppended.push_back(piece); }

    // Puts the list in its final state; the pass is over.
    void Termine() noexcept
    {
        if (mDone)
            return;
        mDone = true;
        try {
            TLine* data = mLines.data();
            size_t kept = 0;
            for (size_t i = 0; i < mRemoved.size(); ++i) {
                if (!mRemoved[i])
                    data[kept++] = data[i];
            }
            mLines.ResizeTo(static_cast<int64_t>(kept) - 1);
            for (const TLine& piece : mAppended)
                mLines.Append(piece);
        } catch (...) {
            // Only growing the list can fail (memory); the segments kept so far stay.
        }
    }

private:
    vk::Array<TLine>& mLines;
    std::vector<bool> mRemoved;
    std::vector<TLine> mAppended;
    bool mDone = false;
};

} // namespace Module1
