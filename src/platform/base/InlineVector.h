#pragma once

// A vector that keeps up to N elements within itself, for the small lists that a drawing holds
// once per object and that mostly hold one element (a text's style runs and paragraph
// alignments, the glyph runs of a laid-out piece). Its head is two 32-bit counts beside the
// room for the elements, which the pointer to a block of its own shares once they no longer fit:
// 8 bytes around the room where QVarLengthArray and std::vector with room of their own carry 24.
//
// The operations are those of std::vector that such lists need, with its meaning (iterators are
// pointers; they and references go with any change of the size or room). The elements are taken
// to move without raising, as QString, Qt's shared values and the program's own do; an element
// that raises while it is copied in leaves the vector as it was.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vk {

template <class T, size_t N = 1> class InlineVector {
    static_assert(N >= 1);

public:
    using value_type = T;
    using size_type = size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    InlineVector() noexcept { }
    InlineVector(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    InlineVector(const InlineVector& other) { assign(other.begin(), other.end()); }
    InlineVector(InlineVector&& other) noexcept { take(other); }
    InlineVector& operator=(const InlineVector& other)
    {
        if (this != &other) {
            InlineVector copy(other);
            clear();
            release();
            take(copy);
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept
    {
        if (this != &other) {
            clear();
            release();
            take(other);
        }
        return *this;
    }
    InlineVector& operator=(std::initializer_list<T> values) { return *this = InlineVector(values); }
    ~InlineVector()
    {
        clear();
        release();
    }

    T* data() noexcept { return onHeap() ? mHeap : inlineRoom(); }
    const T* data() const noexcept { return onHeap() ? mHeap : inlineRoom(); }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + mSize; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + mSize; }

    size_t size() const noexcept { return mSize; }
    size_t capacity() const noexcept { return mCapacity; }
    bool empty() const noexcept { return mSize == 0; }

    T& operator[](size_t i) noexcept { return data()[i]; }
    const T& operator[](size_t i) const noexcept { return data()[i]; }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    T& back() noexcept { return data()[mSize - 1]; }
    const T& back() const noexcept { return data()[mSize - 1]; }

    void clear() noexcept
    {
        std::destroy(begin(), end());
        mSize = 0;
    }

    void reserve(size_t count)
    {
        if (count > mCapacity)
            moveTo(count);
    }

    // Gives back the room beyond the elements: within the vector when they fit there.
    void shrink_to_fit()
    {
        if (onHeap() && mSize < mCapacity)
            moveTo(mSize);
    }

    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    template <class... Args> T& emplace_back(Args&&... args)
    {
        if (mSize == mCapacity) {
            // Made before the move: the arguments may be elements of this very vector.
            T made(std::forward<Args>(args)...);
            moveTo(grown(mSize + 1));
            ::new (static_cast<void*>(end())) T(std::move(made));
        } else {
            ::new (static_cast<void*>(end())) T(std::forward<Args>(args)...);
        }
        ++mSize;
        return back();
    }

    iterator insert(const_iterator at, const T& value) { return insert(at, 1, value); }
    iterator insert(const_iterator at, T&& value)
    {
        const size_t place = static_cast<size_t>(at - begin());
        T moved(std::move(value));
        openGap(place, 1);
        ::new (static_cast<void*>(data() + place)) T(std::move(moved));
        ++mSize;
        return data() + place;
    }
    iterator insert(const_iterator at, size_t count, const T& value)
    {
        const size_t place = static_cast<size_t>(at - begin());
        if (count == 0)
            return data() + place;
        // The copies are made before anything moves: `value` may be an element, and a copy that
        // raises then leaves the vector as it was.
        InlineVector<T, N> copies;
        copies.reserve(count);
        for (size_t i = 0; i < count; ++i)
            copies.emplace_back(value);
        openGap(place, count);
        std::uninitialized_move(copies.begin(), copies.end(), data() + place);
        mSize += static_cast<uint32_t>(count);
        return data() + place;
    }

    iterator erase(const_iterator first, const_iterator last)
    {
        T* const from = begin() + (first - begin());
        T* const to = begin() + (last - begin());
        if (from != to) {
            T* const kept = std::move(to, end(), from);
            std::destroy(kept, end());
            mSize -= static_cast<uint32_t>(to - from);
        }
        return from;
    }
    iterator erase(const_iterator at) { return erase(at, at + 1); }

    // New elements made in place, of a kind that need not copy.
    void resize(size_t count)
    {
        if (count <= mSize) {
            erase(begin() + count, end());
            return;
        }
        if (count > mCapacity)
            moveTo(grown(count));
        while (mSize < count)
            emplace_back();
    }
    void resize(size_t count, const T& value)
    {
        if (count <= mSize) {
            erase(begin() + count, end());
            return;
        }
        insert(end(), count - mSize, value);
    }

    friend bool operator==(const InlineVector& a, const InlineVector& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool onHeap() const noexcept { return mCapacity > N; }
    T* inlineRoom() noexcept { return std::launder(reinterpret_cast<T*>(mInline)); }
    const T* inlineRoom() const noexcept { return std::launder(reinterpret_cast<const T*>(mInline)); }

    // The room to take for `needed` elements: twice the room held, as std::vector grows.
    size_t grown(size_t needed) const
    {
        if (needed > UINT32_MAX)
            throw std::length_error("vk::InlineVector: too many elements");
        return std::max<size_t>(needed, std::min<size_t>(size_t(2) * mCapacity, UINT32_MAX));
    }

    // Moves the elements to room for `count` (at least the size): within the vector when that
    // is room enough.
    void moveTo(size_t count)
    {
        count = std::max<size_t>(count, mSize);
        if (count > UINT32_MAX)
            throw std::length_error("vk::InlineVector: too many elements");
        if (count <= N) {
            if (!onHeap())
                return;
            T* const old = mHeap;
            std::uninitialized_move(old, old + mSize, inlineRoom());
            std::destroy(old, old + mSize);
            ::operator delete(old, std::align_val_t(alignof(T)));
            mCapacity = N;
            return;
        }
        T* const room = static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
        T* const old = data();
        std::uninitialized_move(old, old + mSize, room);
        std::destroy(old, old + mSize);
        release();
        mHeap = room;
        mCapacity = static_cast<uint32_t>(count);
    }

    // Makes room for `count` more elements at `place`, the elements from there moved up, and
    // leaves the gap unmade; the size is the caller's to count.
    void openGap(size_t place, size_t count)
    {
        if (mSize + count > mCapacity)
            moveTo(grown(mSize + count));
        T* const first = data() + place;
        T* const last = end();
        // The elements moved into room not made yet are made there; the others are assigned.
        const size_t moved = static_cast<size_t>(last - first);
        if (moved == 0)
            return;
        const size_t intoNew = std::min(moved, count);
        std::uninitialized_move(last - intoNew, last, last + count - intoNew);
        std::move_backward(first, last - intoNew, last + count - intoNew);
        std::destroy(first, first + std::min(count, moved));
    }

    // The block of its own, when it has one, given back (its elements already gone).
    void release() noexcept
    {
        if (onHeap())
            ::operator delete(mHeap, std::align_val_t(alignof(T)));
        mCapacity = N;
    }

    // Takes the other's elements, this one being empty and within itself; the other is left so.
    void take(InlineVector& other) noexcept
    {
        if (other.onHeap()) {
            mHeap = other.mHeap;
            mCapacity = other.mCapacity;
        } else {
            std::uninitialized_move(other.begin(), other.end(), inlineRoom());
            std::destroy(other.begin(), other.end());
        }
        mSize = other.mSize;
        other.mSize = 0;
        other.mCapacity = N;
    }

    template <class It> void assign(It first, It last)
    {
        reserve(static_cast<size_t>(last - first));
        for (; first != last; ++first)
            emplace_back(*first);
    }

    uint32_t mSize = 0;
    uint32_t mCapacity = N;
    union {
        alignas(T) unsigned char mInline[N * sizeof(T)];
        T* mHeap;
    };
};

} // namespace vk
