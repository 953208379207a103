#pragma once

// A shared reference four bytes wide, for a field that nearly all the objects holding it leave
// nil and that a kind holds twice (a segment's arrow heads at its two ends): both then take the
// room of one pointer.
//
// It reads like a vk::SlimRef: `->` and `*` throw vk::NilObjectException when nil, it tests as a
// Boolean, compares by identity, and converts to a vk::Ref, a vk::SlimRef or a std::shared_ptr
// wherever one is asked for. It holds its object through an entry of a table of held objects,
// one table for each type, kept to the end of the process; the entry counts the references
// sharing it, so that a copy takes no memory, and goes with the last of them. Entries are made
// and freed under a lock, so that references may live on any thread; an entry never moves, so
// reading through a reference takes none, and a copy or the end of a reference that is not the
// last counts with one atomic step, as a shared pointer's does.

#include "platform/base/Ref.h"
#include "platform/base/SlimRef.h"

#include <cstddef>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vk {

namespace detail {

template <class T> class HeldTable {
public:
    struct Entry {
        std::shared_ptr<T> object;
        std::atomic<uint32_t> holders { 0 };
        uint32_t nextFree = 0;
    };

    // Entry 0 is never handed out: index 0 is nil.
    static Entry& at(uint32_t index) { return sChunks[index >> chunkBits][index & chunkMask]; }

    static uint32_t take(std::shared_ptr<T> object)
    {
        const std::lock_guard<std::mutex> hold(lock());
        uint32_t index = sFree;
        if (index != 0) {
            sFree = at(index).nextFree;
        } else {
            if (sUsed == 0)
                sUsed = 1;
            if (sUsed == chunkSize * maxChunks)
                throw std::length_error("too many held objects");
            Entry*& chunk = sChunks[sUsed >> chunkBits];
            if (chunk == nullptr)
                chunk = new Entry[chunkSize];
            index = sUsed++;
        }
        Entry& entry = at(index);
        entry.object = std::move(object);
        entry.holders.store(1, std::memory_order_relaxed);
        return index;
    }

    // A reference to the entry is copied: the caller holds one, so the entry cannot go meanwhile.
    static void retain(uint32_t index) { at(index).holders.fetch_add(1, std::memory_order_relaxed); }

    // The references sharing the entry.
    static uint32_t holders(uint32_t index) { return at(index).holders.load(std::memory_order_acquire); }

    static void release(uint32_t index) noexcept
    {
        Entry& entry = at(index);
        // Only the last reference reaches the free list: no other is left to copy from.
        if (entry.holders.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        std::shared_ptr<T> last;
        {
            const std::lock_guard<std::mutex> hold(lock());
            last = std::move(entry.object);
            entry.nextFree = sFree;
            sFree = index;
        }
        // The object goes outside the lock: its destructor may hold references of its own.
    }

private:
    static constexpr uint32_t chunkBits = 10;
    static constexpr uint32_t chunkSize = uint32_t(1) << chunkBits;
    static constexpr uint32_t chunkMask = chunkSize - 1;
    static constexpr uint32_t maxChunks = uint32_t(1) << 14;

    // Made on first use and never destroyed: references may still go while static objects are.
    static std::mutex& lock()
    {
        static std::mutex* made = new std::mutex;
        return *made;
    }
    // Zero until used: the pages of chunks never made cost no memory.
    static inline Entry* sChunks[maxChunks] = {};
    static inline uint32_t sUsed = 0;
    static inline uint32_t sFree = 0;
};

} // namespace detail

template <class T> class IndexedRef : public detail::HeldReference<IndexedRef<T>, T> {
    using Table = detail::HeldTable<T>;

public:
    using element_type = T;

    IndexedRef() = default;
    IndexedRef(std::nullptr_t) { }
    template <class U>
    requires std::is_convertible_v<U*, T*> IndexedRef(std::shared_ptr<U> object) { take(std::move(object)); }
    template <class U>
    requires std::is_convertible_v<U*, T*> IndexedRef(const Ref<U>& other) { take(other.shared()); }
    template <class U>
    requires std::is_convertible_v<U*, T*> IndexedRef(const SlimRef<U>& other) { take(other.shared()); }
    IndexedRef(const IndexedRef& other)
        : mIndex(other.mIndex)
    {
        if (mIndex != 0)
            Table::retain(mIndex);
    }
    IndexedRef(IndexedRef&& other) noexcept
        : mIndex(std::exchange(other.mIndex, 0))
    {
    }
    IndexedRef& operator=(IndexedRef other) noexcept
    {
        std::swap(mIndex, other.mIndex);
        return *this;
    }
    ~IndexedRef() { release(mIndex); }

    T* get() const { return mIndex != 0 ? Table::at(mIndex).object.get() : nullptr; }
    const std::shared_ptr<T>& shared() const { return mIndex != 0 ? Table::at(mIndex).object : nil(); }

    template <class U>
    requires std::is_convertible_v<T*, U*>
    operator SlimRef<U>() const { return SlimRef<U>(shared()); }

    // The holders of the object: the references sharing this one's entry each count, as does
    // every other holder of the object; 0 when nil.
    long use_count() const
    {
        if (mIndex == 0)
            return 0;
        return Table::at(mIndex).object.use_count() - 1 + static_cast<long>(Table::holders(mIndex));
    }
    // Asks the memory for the entry, without waiting for it: a walk over many holders reads
    // through the references a few steps later. Nothing when nil.
    void prefetchBlock() const
    {
        if (mIndex != 0)
            __builtin_prefetch(&Table::at(mIndex), 1);
    }

    void reset() { release(std::exchange(mIndex, 0)); }

    friend void swap(IndexedRef& a, IndexedRef& b) noexcept { std::swap(a.mIndex, b.mIndex); }

private:
    // A nil shared pointer keeps the reference nil: it holds no entry then.
    void take(std::shared_ptr<T> object)
    {
        if (object)
            mIndex = Table::take(std::move(object));
    }
    static void release(uint32_t index) noexcept
    {
        if (index != 0)
            Table::release(index);
    }
    static const std::shared_ptr<T>& nil()
    {
        static const std::shared_ptr<T> none;
        return none;
    }

    uint32_t mIndex = 0;
};

} // namespace vk
