#include "dxf/import/blocks/DXF_BlockIndex.h"

#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/sections/DXF_RecentAnswers.h"

#include "platform/base/ByteHash.h"

#include <memory>

namespace DXF_Module {

namespace {

// The first index of each case-folded name of an array of shared records that have a Name. The
// records at the two ends of what was indexed tell whether the array is still the one indexed:
// a record that has gone, or another one in its place, means the array was emptied or refilled.
// The answers are also kept by the names as asked, which inserts repeat as they were written: a
// name asked before is not folded again, until the array changes.
template <class Record> class NameIndex {
public:
    int64_t find(const vk::Array<std::shared_ptr<Record>>& records, const QString& name)
    {
        // Most files have no external reference: an insert then folds no name.
        if (records.Count() == 0)
            return -1;
        refresh(records);
        if (const int64_t* kept = mRecent.find(name))
            return *kept;
        const auto known = mAsked.find(name);
        if (known != mAsked.end()) {
            mRecent.keep(name, known->second);
            return known->second;
        }
        // A file naming ever new blocks (most of them missing) does not grow the answers kept
        // without end.
        if (mAsked.size() >= MaxAskedNames)
            mAsked.clear();
        const auto first = mFirst.find(name.toCaseFolded());
        const int64_t found = mAsked.emplace(name, first != mFirst.end() ? first->second : -1).first->second;
        mRecent.keep(name, found);
        return found;
    }

private:
    void refresh(const vk::Array<std::shared_ptr<Record>>& records)
    {
        const int64_t count = records.Count();
        const bool same = mCount > 0 && count >= mCount && !mHead.expired() && !mTail.expired()
            && mHeadAt == records(0).get() && mTailAt == records(mCount - 1).get();
        if (!same) {
            mFirst.clear();
            mCount = 0;
        }
        if (count == mCount)
            return;
        // An entry appended may be the first of a name that found none before.
        mAsked.clear();
        mRecent.clear();
        mFirst.reserve(count);
        for (int64_t i = mCount; i < count; ++i) {
            if (!records(i))
                continue;
            mFirst.try_emplace(records(i)->Name.toCaseFolded(), i);
        }
        mCount = count;
        mHead = records(0);
        mHeadAt = records(0).get();
        mTail = records(count - 1);
        mTailAt = records(count - 1).get();
    }

    static constexpr qsizetype MaxAskedNames = 4096;
    vk::TextMap<int64_t> mFirst;
    vk::TextMap<int64_t> mAsked;
    DXF_Recent_Answers<int64_t> mRecent;
    int64_t mCount = 0;
    // The two ends, each with the address it refers to while it lives: told without taking a
    // hold of it, for every insert.
    std::weak_ptr<Record> mHead;
    std::weak_ptr<Record> mTail;
    const Record* mHeadAt = nullptr;
    const Record* mTailAt = nullptr;
};

} // namespace

int64_t DXF_Find_Block(const QString& name)
{
    static NameIndex<DXF_Block> index;
    return index.find(DXF_Blocks, name);
}

int64_t DXF_Find_XRef(const QString& name)
{
    static NameIndex<X_Ref> index;
    return index.find(DXF_XRefs, name);
}

} // namespace DXF_Module
