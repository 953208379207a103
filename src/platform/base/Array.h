#pragma once

// Arrays shared by their holders, with checked indexes.
//
// An Array is a handle on shared storage: copying an Array copies the handle, so every holder
// sees later changes made through any other one; Clone() makes an independent copy (a shallow
// one for elements that are themselves shared pointers). Elements are indexed from 0,
// operator()(i) checks the index and throws OutOfBoundsException, LastIndex() is -1 for an
// empty array.
//
// A nil array (Array::Nil()) is a handle without storage, which the program tells apart from
// an empty array (a nil dash array means a solid line). Every access to a nil array
// throws NilObjectException; isNil() is the one question it answers.
//
// Elements live in one contiguous block (also for bool, which std::vector would pack into
// bits), so data() serves hot loops and the checked access stays two predictable branches. A
// handle is one pointer; a small array is one allocation (handle count, slot and elements), an
// empty array none until it gets elements or is shared, and two arrays made together
// (MakeTogether) share one allocation, or none of their own when they are made in the room that
// their owner set aside in its own block (MakeTogetherIn, ArraysInOwner). The handles are counted without
// atomic operations: an array is used by one thread at a time (the program's arrays live on its GUI thread).
//
// Note: Array<int64_t>(5) has six elements (last index 5); Array<int64_t>{5} has one, 5.

#include "platform/base/BlockPool.h"
#include "platform/base/Exceptions.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vk {

namespace detail {

[[noreturn, gnu::cold, gnu::noinline]] inline void throwArrayIndex(int64_t index, int64_t count)
{
    throw OutOfBoundsException(
        QStringLiteral("Index %1 is outside the array bounds (last index %2)").arg(index).arg(count - 1));
}

[[noreturn, gnu::cold, gnu::noinline]] inline void throwNilArray()
{
    throw NilObjectException(QStringLiteral("The array is nil"));
}

// The storage of arrays: one block (from the block pool while it is small) holds a head, the slot of each of
// its arrays (usually one, two for arrays made together) and each slot's inline room, so that a small array
// is one allocation, handle count and elements together. An array that outgrows its room moves its elements
// to a separate block of their own; the slot stays where it is, since the handles point at it. The block goes
// when the last handle on any of its arrays goes.
//
// A block may also lie inside a larger block of its owner (an object made with room for its point arrays,
// see ArraysInOwner below). Such a block is freed with its owner's: the last handle on its arrays destroys
// their elements and leaves the memory to the owner. An owner that goes while some handle on its arrays is
// still held leaves its whole block to that handle: the last one frees it.
struct ArrayBlockHead {
    uint32_t refs; // handles on the arrays of the block; staticRefs for the shared empty slot
    uint32_t room : 24; // inline elements of each array
    uint32_t count : 4; // arrays in the block
    uint32_t inOwner : 1; // the block lies inside its owner's block
    uint32_t ownerGone : 1; // that owner went before the handles: the last handle frees the owner's block
};
static_assert(sizeof(ArrayBlockHead) == 8);
inline constexpr uint32_t staticRefs = UINT32_MAX;
inline constexpr uint32_t maxArraysInBlock = 8;
// An array with more room than a head counts keeps its elements in a block of their own from the start.
inline constexpr size_t maxInlineRoom = (size_t(1) << 24) - 1;
inline constexpr size_t arraySlotBytes = 16;

// The bytes of a block of `count` arrays with inline room for `room` elements of `elementBytes` each.
constexpr size_t arrayBlockBytes(size_t count, size_t room, size_t elementBytes)
{
    return sizeof(ArrayBlockHead) + count * arraySlotBytes + count * room * elementBytes;
}

// Where an owner that went records, in its own dead memory just before the head, the block to free.
struct OwnerBlockRecord {
    uint32_t offset; // from the owner's block to the head
    uint32_t bytes; // of the owner's block
};

[[gnu::noinline]] inline void freeOwnerBlock(ArrayBlockHead* head) noexcept
{
    OwnerBlockRecord record;
    std::memcpy(&record, reinterpret_cast<char*>(head) - sizeof record, sizeof record);
    BlockPool::deallocate(reinterpret_cast<char*>(head) - record.offset, record.bytes);
}

[[noreturn, gnu::cold, gnu::noinline]] inline void throwArrayTooLong()
{
    throw std::length_error("array too long");
}

template <class T> struct ArraySlot {
    T* data;
    uint32_t size;
    uint32_t capacity;
};

// The one slot that every array holds before it gets elements of its own: it is never written,
// and it is not counted (its head says so).
template <class T> struct alignas(std::max_align_t) EmptyArrayBlock {
    ArrayBlockHead head { staticRefs, 0, 1, 0, 0 };
    ArraySlot<T> slot { nullptr, 0, 0 };
};

template <class T> class ArrayStore {
public:
    using Slot = ArraySlot<T>;
    static_assert(alignof(T) <= BlockPool::alignment);
    static_assert(sizeof(ArrayBlockHead) % alignof(T) == 0 && sizeof(ArrayBlockHead) % alignof(Slot) == 0);
    static_assert(sizeof(Slot) == arraySlotBytes);

    static inline EmptyArrayBlock<T> emptyBlock;

    static ArrayBlockHead* headOf(uintptr_t bits)
    {
        return reinterpret_cast<ArrayBlockHead*>(bits & ~indexMask);
    }
    static Slot* slotOf(uintptr_t bits)
    {
        return reinterpret_cast<Slot*>((bits & ~indexMask) + sizeof(ArrayBlockHead)) + (bits & indexMask);
    }
    static uintptr_t emptyBits() { return reinterpret_cast<uintptr_t>(&emptyBlock); }
    static bool isBare(uintptr_t bits) { return bits != 0 && headOf(bits)->refs == staticRefs; }

    static void retain(uintptr_t bits)
    {
        if (bits != 0 && headOf(bits)->refs != staticRefs)
            ++headOf(bits)->refs;
    }
    static void release(uintptr_t bits)
    {
        if (bits == 0)
            return;
        ArrayBlockHead* head = headOf(bits);
        if (head->refs != staticRefs && --head->refs == 0)
            destroy(head);
    }

    // A block of `count` arrays with room for `room` elements each, every array holding
    // `size` default-valued elements; the handles are bits | index, each counted once.
    static uintptr_t make(uint32_t count, size_t size, size_t room)
    {
        room = std::max(room, size);
        if (room > UINT32_MAX)
            throwArrayTooLong();
        const size_t inlineRoom = room <= maxInlineRoom ? room : 0;
        auto* head = static_cast<ArrayBlockHead*>(BlockPool::allocate(bytesFor(count, inlineRoom)));
        *head = ArrayBlockHead { 0, static_cast<uint32_t>(inlineRoom), count, 0, 0 };
        fill(head, count, size, room);
        return reinterpret_cast<uintptr_t>(head);
    }

    // The same in the room that an owner prepared (ArraysInOwner::prepare) for `count` arrays.
    static uintptr_t makeIn(void* place, uint32_t count, size_t size)
    {
        auto* head = static_cast<ArrayBlockHead*>(place);
        if (!head->inOwner || head->count != 0 || head->refs != 0 || size > head->room)
            throw std::logic_error("no room prepared for arrays in their owner");
        head->count = count;
        fill(head, count, size, head->room);
        return reinterpret_cast<uintptr_t>(head);
    }

    // One array holding copies of the elements, in a block of its own sized for them.
    template <class It> static uintptr_t copyOf(It first, size_t count)
    {
        const uintptr_t bits = make(1, 0, count);
        Slot* slot = slotOf(bits);
        try {
            std::uninitialized_copy_n(first, count, slot->data);
        } catch (...) {
            destroy(headOf(bits));
            throw;
        }
        slot->size = static_cast<uint32_t>(count);
        return bits;
    }

    static void resize(uintptr_t bits, size_t count)
    {
        if (count > UINT32_MAX)
            throwArrayTooLong();
        Slot& s = *slotOf(bits);
        const size_t size = s.size;
        if (count <= size) {
            std::destroy(s.data + count, s.data + size);
            s.size = static_cast<uint32_t>(count);
            return;
        }
        if (count > s.capacity)
            moveTo(bits, std::max<size_t>(count, size_t(s.capacity) * 2));
        std::uninitialized_value_construct_n(s.data + size, count - size);
        s.size = static_cast<uint32_t>(count);
    }

    template <class... Args> static T& emplaceBack(uintptr_t bits, Args&&... args)
    {
        Slot& s = *slotOf(bits);
        if (s.size < s.capacity) {
            ::new (static_cast<void*>(s.data + s.size)) T(std::forward<Args>(args)...);
            return s.data[s.size++];
        }
        // The new element is built before the old elements move: args may refer to an element
        // of this very array.
        const size_t capacity = std::max<size_t>(8, size_t(s.capacity) * 2);
        if (capacity > UINT32_MAX)
            throwArrayTooLong();
        T* block = std::allocator<T>().allocate(capacity);
        try {
            ::new (static_cast<void*>(block + s.size)) T(std::forward<Args>(args)...);
        } catch (...) {
            std::allocator<T>().deallocate(block, capacity);
            throw;
        }
        try {
            std::uninitialized_move_n(s.data, s.size, block);
        } catch (...) {
            std::destroy_at(block + s.size);
            std::allocator<T>().deallocate(block, capacity);
            throw;
        }
        adopt(bits, block, capacity);
        return s.data[s.size++];
    }

    // Appends n elements, the k-th (from 0) made from make(k), into room made at most once and
    // without writing default values first. make must not read the array (its elements may move).
    template <class Make> static void appendMade(uintptr_t bits, size_t n, Make& make)
    {
        Slot& s = *slotOf(bits);
        const size_t count = size_t(s.size) + n;
        if (count > UINT32_MAX)
            throwArrayTooLong();
        if (count > s.capacity)
            moveTo(bits, std::max<size_t>(count, size_t(s.capacity) * 2));
        T* to = s.data + s.size;
        size_t k = 0;
        try {
            for (; k < n; ++k)
                ::new (static_cast<void*>(to + k)) T(make(k));
        } catch (...) {
            std::destroy_n(to, k);
            throw;
        }
        s.size = static_cast<uint32_t>(count);
    }

    static void insert(uintptr_t bits, size_t index, T value)
    {
        emplaceBack(bits, std::move(value));
        Slot& s = *slotOf(bits);
        std::rotate(s.data + index, s.data + s.size - 1, s.data + s.size);
    }

    static void erase(uintptr_t bits, size_t index)
    {
        Slot& s = *slotOf(bits);
        std::move(s.data + index + 1, s.data + s.size, s.data + index);
        std::destroy_at(s.data + s.size - 1);
        --s.size;
    }

private:
    static constexpr uintptr_t indexMask = BlockPool::alignment - 1;
    static_assert(maxArraysInBlock <= indexMask + 1);

    static size_t bytesFor(uint32_t count, size_t room) { return arrayBlockBytes(count, room, sizeof(T)); }
    static Slot* slots(ArrayBlockHead* head)
    {
        return reinterpret_cast<Slot*>(reinterpret_cast<char*>(head) + sizeof(ArrayBlockHead));
    }

    // Gives the arrays of the block their elements, each within the inline room or, when it
    // needs more, in a block of its own; counts one handle on each.
    static void fill(ArrayBlockHead* head, uint32_t count, size_t size, size_t room)
    {
        // Numbers within the inline room, as every drawing object's points are made: nothing can
        // fail, and a default value is all zero bits.
        if constexpr (std::is_arithmetic_v<T>) {
            if (room <= head->room) {
                Slot* const s = slots(head);
                T* const data = inlineData(head, 0);
                for (uint32_t i = 0; i < count; ++i)
                    s[i] = Slot { data + size_t(i) * head->room, static_cast<uint32_t>(size), head->room };
                // The usual one or two points are written in place, without a call of memset.
                for (uint32_t i = 0; i < count; ++i) {
                    T* const p = s[i].data;
                    if (size > 0)
                        p[0] = T();
                    if (size > 1)
                        p[1] = T();
                    if (size > 2)
                        std::memset(static_cast<void*>(p + 2), 0, (size - 2) * sizeof(T));
                }
                head->refs = count;
                return;
            }
        }
        uint32_t made = 0;
        try {
            for (; made < count; ++made) {
                Slot* slot = slots(head) + made;
                slot->data = inlineData(head, made);
                slot->size = 0;
                slot->capacity = head->room;
                if (room > head->room) {
                    slot->data = std::allocator<T>().allocate(room);
                    slot->capacity = static_cast<uint32_t>(room);
                }
                std::uninitialized_value_construct_n(slot->data, size);
                slot->size = static_cast<uint32_t>(size);
            }
        } catch (...) {
            // The slot that failed holds no element yet, but may hold its own block.
            destroy(head, made + 1);
            throw;
        }
        head->refs = count;
    }
    static T* inlineData(ArrayBlockHead* head, uint32_t index)
    {
        return reinterpret_cast<T*>(slots(head) + head->count) + index * head->room;
    }
    static bool isInline(ArrayBlockHead* head, uint32_t index)
    {
        return slots(head)[index].data == inlineData(head, index);
    }

    // Destroys the elements of the first `made` arrays (all by default) and frees the block, or
    // leaves it to its owner while that owner lives.
    [[gnu::noinline]] static void destroy(ArrayBlockHead* head, uint32_t made = UINT32_MAX)
    {
        const uint32_t count = head->count;
        for (uint32_t i = 0; i < std::min(count, made); ++i) {
            Slot& s = slots(head)[i];
            std::destroy_n(s.data, s.size);
            if (!isInline(head, i))
                std::allocator<T>().deallocate(s.data, s.capacity);
        }
        if (!head->inOwner)
            BlockPool::deallocate(head, bytesFor(count, head->room));
        else if (head->ownerGone)
            freeOwnerBlock(head);
        else
            head->refs = 0;
    }

    static void moveTo(uintptr_t bits, size_t capacity)
    {
        if (capacity > UINT32_MAX)
            throwArrayTooLong();
        Slot& s = *slotOf(bits);
        T* block = std::allocator<T>().allocate(capacity);
        try {
            std::uninitialized_move_n(s.data, s.size, block);
        } catch (...) {
            std::allocator<T>().deallocate(block, capacity);
            throw;
        }
        adopt(bits, block, capacity);
    }

    // Takes a block that already holds the moved elements.
    static void adopt(uintptr_t bits, T* block, size_t capacity)
    {
        Slot& s = *slotOf(bits);
        std::destroy_n(s.data, s.size);
        if (!isInline(headOf(bits), static_cast<uint32_t>(bits & indexMask)))
            std::allocator<T>().deallocate(s.data, s.capacity);
        s.data = block;
        s.capacity = static_cast<uint32_t>(capacity);
    }
};

// Element equality as IndexOf sees it: texts compare without regard to case.
template <class T> bool arrayElementsEqual(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, QString>)
        return a.compare(b, Qt::CaseInsensitive) == 0;
    else
        return a == b;
}

// Ascending order of Sort(): texts without regard to case; not-a-number values go last so
// that the order stays a strict weak order.
template <class T> bool arrayElementLess(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, QString>)
        return a.compare(b, Qt::CaseInsensitive) < 0;
    else if constexpr (std::is_floating_point_v<T>)
        return a < b || (!std::isnan(a) && std::isnan(b));
    else
        return a < b;
}

} // namespace detail

// Room for the arrays of an owner inside the owner's own block: an allocator that makes such an
// owner (a drawing object with its point arrays) sizes one block for both, prepares the room, and
// the owner's constructor makes its arrays in it (Array::MakeTogetherIn).
struct ArraysInOwner {
    // The bytes to set aside for `count` arrays of `room` elements of `elementBytes` each.
    static constexpr size_t bytes(size_t count, size_t room, size_t elementBytes)
    {
        return detail::arrayBlockBytes(count, room, elementBytes);
    }
    // Marks the room at `place` (aligned to the block pool's alignment, after at least eight
    // bytes of the owner) as prepared, with room for `room` elements in each array, none made yet.
    static void prepare(void* place, size_t room)
    {
        if (room > detail::maxInlineRoom)
            detail::throwArrayTooLong();
        // The head is made whole, then stored at once: set field by field in place, its bit
        // fields would first read the new block's memory, which is not in the cache yet.
        const detail::ArrayBlockHead head { 0, static_cast<uint32_t>(room), 0, 1, 0 };
        ::new (place) detail::ArrayBlockHead(head);
    }
    // The owner's block is about to go: true when no handle holds an array of the room any
    // more, and the caller frees the block; false when some handle still does, which then frees
    // the block (`bytes` long, from `ownerBlock`) when it goes.
    static bool ownerGoes(void* place, void* ownerBlock, size_t bytes) noexcept
    {
        auto* head = static_cast<detail::ArrayBlockHead*>(place);
        if (head->refs == 0)
            return true;
        const detail::OwnerBlockRecord record { static_cast<uint32_t>(static_cast<char*>(place)
                                                    - static_cast<char*>(ownerBlock)),
            static_cast<uint32_t>(bytes) };
        std::memcpy(static_cast<char*>(place) - sizeof record, &record, sizeof record);
        head->ownerGone = 1;
        return false;
    }
};

template <class T> class Array {
    using Store = detail::ArrayStore<T>;
    using Slot = detail::ArraySlot<T>;

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // An empty array (last index -1). It takes no memory until it gets elements or a second
    // handle.
    Array()
        : mBits(Store::emptyBits())
    {
    }

    // An array of lastIndex + 1 default-valued elements; -1 gives an empty array.
    explicit Array(int64_t lastIndex)
        : Array()
    {
        if (const size_t count = countFor(lastIndex))
            mBits = Store::make(1, count, count);
    }

    Array(std::initializer_list<T> values)
        : Array()
    {
        if (values.size() > 0)
            mBits = Store::copyOf(values.begin(), values.size());
    }

    template <std::input_iterator It>
    Array(It first, It last)
        : Array()
    {
        for (; first != last; ++first)
            Append(*first);
    }

    Array(const Array& other)
        : mBits(other.shareable())
    {
        Store::retain(mBits);
    }
    Array(Array&& other) noexcept
        : mBits(std::exchange(other.mBits, 0))
    {
    }
    Array& operator=(const Array& other)
    {
        ++sStructureChanges;
        const uintptr_t bits = other.shareable();
        Store::retain(bits);
        Store::release(mBits);
        mBits = bits;
        return *this;
    }
    Array& operator=(Array&& other) noexcept
    {
        ++sStructureChanges;
        if (this != &other) {
            Store::release(mBits);
            mBits = std::exchange(other.mBits, 0);
        }
        return *this;
    }
    ~Array() { Store::release(mBits); }

    // A handle without storage.
    static Array Nil() { return Array(NilTag {}); }
    bool isNil() const { return mBits == 0; }

    // Gives both arrays lastIndex + 1 default-valued elements, their storage in one block with
    // inline room for `room` elements each: two arrays that always go together (the X and Y of
    // points) then cost one allocation. They stay two independent arrays.
    static void MakeTogether(Array& first, Array& second, int64_t lastIndex, size_t room)
    {
        const uintptr_t bits = Store::make(2, countFor(lastIndex), room);
        Store::release(first.mBits);
        Store::release(second.mBits);
        first.mBits = bits;
        second.mBits = bits | 1;
    }

    // The same in the room that an owner prepared (ArraysInOwner): the two arrays live in the
    // owner's block and cost no allocation of their own. They behave as any other pair: one
    // that outgrows the room moves its elements out, and a handle may outlive the owner.
    static void MakeTogetherIn(void* place, Array& first, Array& second, int64_t lastIndex)
    {
        const uintptr_t bits = Store::makeIn(place, 2, countFor(lastIndex));
        Store::release(first.mBits);
        Store::release(second.mBits);
        first.mBits = bits;
        second.mBits = bits | 1;
    }

    // The same two arrays for an owner that constructs its two members from them, neither made
    // empty first: MakePair or MakePairIn makes them, Array(pair, false) and Array(pair, true)
    // take the first and the second, each exactly once.
    struct Pair {
        uintptr_t bits;
    };
    static Pair MakePair(int64_t lastIndex, size_t room) { return { Store::make(2, countFor(lastIndex), room) }; }
    static Pair MakePairIn(void* place, int64_t lastIndex)
    {
        return { Store::makeIn(place, 2, countFor(lastIndex)) };
    }
    Array(Pair pair, bool second)
        : mBits(pair.bits | uintptr_t(second))
    {
    }

    // Another handle on the second array of the pair that MakeTogether made, from a handle on
    // the first (or on the first from one on the second): a pair that always goes together can
    // be held through one of its handles. Nil for an array not made in a pair.
    Array Partner() const
    {
        if (mBits == 0 || Store::isBare(mBits) || Store::headOf(mBits)->count != 2)
            return Nil();
        Array other = Nil();
        other.mBits = mBits ^ 1;
        Store::retain(other.mBits);
        return other;
    }

    // Whether the array has storage of its own: an empty array that was never shared has none,
    // so no other holder can see it, and MakeTogether may replace it.
    bool hasStorage() const { return mBits != 0 && !Store::isBare(mBits); }

    // Counts the changes of length, order or storage of all arrays of this element type (the
    // assignments, resizes, insertions, removals and sorts; not the writes of single elements),
    // so that whoever keeps positions in such an array can tell at once that none changed.
    static uint64_t StructureChanges() { return sStructureChanges; }

    // Checked element access.
    [[gnu::always_inline]] T& operator()(int64_t index) { return checked(index); }
    [[gnu::always_inline]] const T& operator()(int64_t index) const { return checked(index); }

    int64_t Count() const { return static_cast<int64_t>(slot().size); }
    int64_t LastIndex() const { return Count() - 1; }
    size_t size() const { return slot().size; }
    bool empty() const { return slot().size == 0; }

    // Keeps the leading values; new elements are default-valued; -1 empties the array.
    void ResizeTo(int64_t lastIndex)
    {
        const size_t count = countFor(lastIndex);
        if (count == 0 && empty())
            return;
        ++sStructureChanges;
        Store::resize(writable(count), count);
    }

    void Append(const T& value)
    {
        ++sStructureChanges;
        Store::emplaceBack(writable(), value);
    }
    void Append(T&& value)
    {
        ++sStructureChanges;
        Store::emplaceBack(writable(), std::move(value));
    }
    // The same, for a caller that appends one element at a time on a road that runs for every
    // object made: the element goes into the room there, and the growing of the storage is a
    // call, so that the road itself stays short.
    void AppendGrowingOutOfLine(T&& value)
    {
        if (mBits != 0 && !Store::isBare(mBits)) [[likely]] {
            Slot& s = *Store::slotOf(mBits);
            if (s.size < s.capacity) [[likely]] {
                ++sStructureChanges;
                ::new (static_cast<void*>(s.data + s.size)) T(std::move(value));
                ++s.size;
                return;
            }
        }
        appendOutOfLine(std::move(value));
    }
    // Appends count elements, the k-th (from 0) made from make(k), the storage grown once: for a
    // long run of values (a run of positions) that would otherwise be written twice or grown
    // step by step. make must not read this array. Should make throw, the array is as it was.
    template <class Make> void AppendMade(int64_t count, Make&& make)
    {
        if (count <= 0)
            return;
        ++sStructureChanges;
        Store::appendMade(writable(static_cast<size_t>(count)), static_cast<size_t>(count), make);
    }

    void Add(const T& value) { Append(value); }
    void Add(T&& value) { Append(std::move(value)); }

    // Inserts before element index; index may equal Count() (then it appends).
    void Insert(int64_t index, T value)
    {
        if (static_cast<uint64_t>(index) > size())
            detail::throwArrayIndex(index, Count());
        ++sStructureChanges;
        Store::insert(writable(), static_cast<size_t>(index), std::move(value));
    }

    void Remove(int64_t index)
    {
        checked(index);
        ++sStructureChanges;
        Store::erase(mBits, static_cast<size_t>(index));
    }

    // Removes the last element and returns it.
    T Pop()
    {
        Slot& s = slot();
        if (s.size == 0)
            detail::throwArrayIndex(0, 0);
        T last = std::move(s.data[s.size - 1]);
        ++sStructureChanges;
        Store::erase(mBits, s.size - 1);
        return last;
    }

    void RemoveAll() { ResizeTo(-1); }

    // Index of the first element from start on that equals value (texts without regard to
    // case, shared pointers by identity), -1 when there is none.
    int64_t IndexOf(const T& value, int64_t start = 0) const
    {
        const Slot& s = slot();
        for (size_t i = static_cast<size_t>(std::max<int64_t>(start, 0)); i < s.size; ++i) {
            if (detail::arrayElementsEqual(s.data[i], value))
                return static_cast<int64_t>(i);
        }
        return -1;
    }

    // Ascending order; equal elements keep their order.
    void Sort() { Sort(detail::arrayElementLess<T>); }
    template <class Less> void Sort(Less less)
    {
        Slot& s = slot();
        ++sStructureChanges;
        std::stable_sort(s.data, s.data + s.size, less);
    }

    // An independent array holding copies of the elements; a nil array clones to nil.
    Array Clone() const
    {
        if (isNil())
            return Nil();
        Array copy;
        const Slot& s = slot();
        if (s.size > 0)
            copy.mBits = Store::copyOf(s.data, s.size);
        return copy;
    }

    // True when both handles refer to the same array (or both are nil).
    bool sharesStorageWith(const Array& other) const
    {
        return mBits == other.mBits && (this == &other || !Store::isBare(mBits));
    }

    // Asks the memory for the array's storage ahead of a read that would otherwise wait for it,
    // as a walk over many scattered objects does; reads nothing itself.
    void Prefetch() const
    {
        if (mBits == 0)
            return;
        const char* slot = reinterpret_cast<const char*>(Store::slotOf(mBits));
        __builtin_prefetch(slot);
        __builtin_prefetch(slot + 40); // the first elements, inline after the slots
    }

    T* data() { return slot().data; }
    const T* data() const { return slot().data; }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }

private:
    static inline uint64_t sStructureChanges = 0;

    struct NilTag { };
    explicit Array(NilTag)
        : mBits(0)
    {
    }

    static size_t countFor(int64_t lastIndex)
    {
        if (lastIndex < -1)
            detail::throwArrayIndex(lastIndex, 0);
        return static_cast<size_t>(lastIndex + 1);
    }

    Slot& slot() const
    {
        if (mBits == 0) [[unlikely]]
            detail::throwNilArray();
        return *Store::slotOf(mBits);
    }

    [[gnu::noinline]] void appendOutOfLine(T&& value) { Append(std::move(value)); }

    // The handle, with storage of the array's own made for an array that has none yet (room
    // for `room` elements), so that it can be changed.
    uintptr_t writable(size_t room = 4) const
    {
        if (mBits == 0) [[unlikely]]
            detail::throwNilArray();
        if (Store::isBare(mBits))
            mBits = Store::make(1, 0, room);
        return mBits;
    }

    // The handle to share with a copy: an array without storage gets it first, so that the two
    // holders see the same later changes.
    uintptr_t shareable() const { return Store::isBare(mBits) ? writable() : mBits; }

    // Inlined wherever it is used: the compiler otherwise calls out of line for the element
    // reads of the objects' points, a call for every coordinate.
    [[gnu::always_inline]] T& checked(int64_t index) const
    {
        if (mBits == 0) [[unlikely]]
            detail::throwNilArray();
        Slot* s = Store::slotOf(mBits);
        if (static_cast<uint64_t>(index) >= s->size) [[unlikely]]
            detail::throwArrayIndex(index, static_cast<int64_t>(s->size));
        return s->data[index];
    }

    // The block of the array's storage with the array's index in it in the low bits; the shared
    // empty block for an array without storage of its own; 0 for nil.
    mutable uintptr_t mBits;
};

} // namespace vk
