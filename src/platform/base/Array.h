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
// bits), so data() serves hot loops and the checked access stays two predictable branches.
//
// Note: Array<int64_t>(5) has six elements (last index 5); Array<int64_t>{5} has one, 5.

#include "platform/base/Exceptions.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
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

// Contiguous storage for the elements of one array.
template <class T> class ArrayBuffer {
public:
    ArrayBuffer() = default;
    explicit ArrayBuffer(size_t count)
    {
        reallocate(count);
        std::uninitialized_value_construct_n(mData, count);
        mSize = count;
    }
    template <class It> ArrayBuffer(It first, size_t count)
    {
        reallocate(count);
        std::uninitialized_copy_n(first, count, mData);
        mSize = count;
    }
    ArrayBuffer(const ArrayBuffer&) = delete;
    ArrayBuffer& operator=(const ArrayBuffer&) = delete;
    ~ArrayBuffer()
    {
        std::destroy_n(mData, mSize);
        std::allocator<T>().deallocate(mData, mCapacity);
    }

    T* data() { return mData; }
    const T* data() const { return mData; }
    size_t size() const { return mSize; }

    void resize(size_t count)
    {
        if (count <= mSize) {
            std::destroy(mData + count, mData + mSize);
            mSize = count;
            return;
        }
        if (count > mCapacity)
            reallocate(std::max(count, mCapacity * 2));
        std::uninitialized_value_construct(mData + mSize, mData + count);
        mSize = count;
    }

    template <class... Args> T& emplaceBack(Args&&... args)
    {
        if (mSize < mCapacity) {
            ::new (static_cast<void*>(mData + mSize)) T(std::forward<Args>(args)...);
            return mData[mSize++];
        }
        // The new element is built before the old block goes away: args may refer to an
        // element of this very array.
        const size_t capacity = std::max<size_t>(8, mCapacity * 2);
        T* block = std::allocator<T>().allocate(capacity);
        try {
            ::new (static_cast<void*>(block + mSize)) T(std::forward<Args>(args)...);
        } catch (...) {
            std::allocator<T>().deallocate(block, capacity);
            throw;
        }
        try {
            std::uninitialized_move_n(mData, mSize, block);
        } catch (...) {
            std::destroy_at(block + mSize);
            std::allocator<T>().deallocate(block, capacity);
            throw;
        }
        adopt(block, capacity);
        return mData[mSize++];
    }

    void insert(size_t index, T value)
    {
        emplaceBack(std::move(value));
        std::rotate(mData + index, mData + mSize - 1, mData + mSize);
    }

    void erase(size_t index)
    {
        std::move(mData + index + 1, mData + mSize, mData + index);
        std::destroy_at(mData + mSize - 1);
        --mSize;
    }

private:
    void reallocate(size_t capacity)
    {
        T* block = std::allocator<T>().allocate(capacity);
        try {
            std::uninitialized_move_n(mData, mSize, block);
        } catch (...) {
            std::allocator<T>().deallocate(block, capacity);
            throw;
        }
        adopt(block, capacity);
    }

    // Takes a block that already holds the mSize moved elements.
    void adopt(T* block, size_t capacity)
    {
        std::destroy_n(mData, mSize);
        std::allocator<T>().deallocate(mData, mCapacity);
        mData = block;
        mCapacity = capacity;
    }

    T* mData = nullptr;
    size_t mSize = 0;
    size_t mCapacity = 0;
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

template <class T> class Array {
    using Buffer = detail::ArrayBuffer<T>;

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // An empty array (last index -1).
    Array()
        : mStore(std::make_shared<Buffer>())
    {
    }

    // An array of lastIndex + 1 default-valued elements; -1 gives an empty array.
    explicit Array(int64_t lastIndex)
        : mStore(std::make_shared<Buffer>(countFor(lastIndex)))
    {
    }

    Array(std::initializer_list<T> values)
        : mStore(std::make_shared<Buffer>(values.begin(), values.size()))
    {
    }

    template <std::input_iterator It>
    Array(It first, It last)
        : Array()
    {
        for (; first != last; ++first)
            mStore->emplaceBack(*first);
    }

    // A handle without storage.
    static Array Nil() { return Array(NilTag {}); }
    bool isNil() const { return !mStore; }

    // Checked element access.
    T& operator()(int64_t index) { return checked(index); }
    const T& operator()(int64_t index) const { return const_cast<Array*>(this)->checked(index); }

    int64_t Count() const { return static_cast<int64_t>(store().size()); }
    int64_t LastIndex() const { return Count() - 1; }
    size_t size() const { return store().size(); }
    bool empty() const { return store().size() == 0; }

    // Keeps the leading values; new elements are default-valued; -1 empties the array.
    void ResizeTo(int64_t lastIndex) { store().resize(countFor(lastIndex)); }

    void Append(const T& value) { store().emplaceBack(value); }
    void Append(T&& value) { store().emplaceBack(std::move(value)); }
    void Add(const T& value) { Append(value); }
    void Add(T&& value) { Append(std::move(value)); }

    // Inserts before element index; index may equal Count() (then it appends).
    void Insert(int64_t index, T value)
    {
        Buffer& s = store();
        if (static_cast<uint64_t>(index) > s.size())
            detail::throwArrayIndex(index, static_cast<int64_t>(s.size()));
        s.insert(static_cast<size_t>(index), std::move(value));
    }

    void Remove(int64_t index)
    {
        checked(index);
        mStore->erase(static_cast<size_t>(index));
    }

    // Removes the last element and returns it.
    T Pop()
    {
        Buffer& s = store();
        if (s.size() == 0)
            detail::throwArrayIndex(0, 0);
        T last = std::move(s.data()[s.size() - 1]);
        s.erase(s.size() - 1);
        return last;
    }

    void RemoveAll() { store().resize(0); }

    // Index of the first element from start on that equals value (texts without regard to
    // case, shared pointers by identity), -1 when there is none.
    int64_t IndexOf(const T& value, int64_t start = 0) const
    {
        const Buffer& s = store();
        for (size_t i = static_cast<size_t>(std::max<int64_t>(start, 0)); i < s.size(); ++i) {
            if (detail::arrayElementsEqual(s.data()[i], value))
                return static_cast<int64_t>(i);
        }
        return -1;
    }

    // Ascending order; equal elements keep their order.
    void Sort() { Sort(detail::arrayElementLess<T>); }
    template <class Less> void Sort(Less less)
    {
        Buffer& s = store();
        std::stable_sort(s.data(), s.data() + s.size(), less);
    }

    // An independent array holding copies of the elements; a nil array clones to nil.
    Array Clone() const
    {
        if (!mStore)
            return Nil();
        Array copy(NilTag {});
        copy.mStore = std::make_shared<Buffer>(mStore->data(), mStore->size());
        return copy;
    }

    // True when both handles refer to the same storage (or both are nil).
    bool sharesStorageWith(const Array& other) const { return mStore == other.mStore; }

    T* data() { return store().data(); }
    const T* data() const { return store().data(); }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }

private:
    struct NilTag { };
    explicit Array(NilTag) { }

    static size_t countFor(int64_t lastIndex)
    {
        if (lastIndex < -1)
            detail::throwArrayIndex(lastIndex, 0);
        return static_cast<size_t>(lastIndex + 1);
    }

    Buffer& store() const
    {
        if (!mStore) [[unlikely]]
            detail::throwNilArray();
        return *mStore;
    }

    T& checked(int64_t index)
    {
        Buffer* s = mStore.get();
        if (!s) [[unlikely]]
            detail::throwNilArray();
        if (static_cast<uint64_t>(index) >= s->size()) [[unlikely]]
            detail::throwArrayIndex(index, static_cast<int64_t>(s->size()));
        return s->data()[index];
    }

    std::shared_ptr<Buffer> mStore;
};

} // namespace vk
