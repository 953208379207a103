#pragma once

// A shared reference for a field that is nil in most of the objects holding it (an object's
// arrow heads, its own dash pattern): one pointer wide while nil, where a vk::Ref takes two,
// at the price of a small block (from the block pool) while it holds an object.
//
// It reads like a vk::Ref: `->` and `*` throw vk::NilObjectException when nil, it tests as a
// Boolean, compares by identity, and converts to a vk::Ref or a std::shared_ptr wherever one is
// asked for. A copy refers to the same object through the same block, which counts its holders
// (without atomic operations: a reference and its copies are used by one thread at a time, as the
// objects holding them are), so that the copies of a drawing's objects share their patterns'
// blocks and take no memory for them.

#include "platform/base/BlockPool.h"
#include "platform/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace vk {

namespace detail {

// What a reference that holds its object elsewhere (vk::SlimRef, vk::IndexedRef) offers from its
// get() and shared(): reading through it, the test as a Boolean, the conversions and the
// comparisons by identity.
template <class Derived, class T> class HeldReference {
public:
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = self().get();
        if (object == nullptr) [[unlikely]]
            throwNilReference();
        return *object;
    }
    explicit operator bool() const { return self().get() != nullptr; }

    template <class U>
    requires std::is_convertible_v<T*, U*>
    operator Ref<U>() const { return Ref<U>(self().shared()); }
    template <class U>
    requires std::is_convertible_v<T*, U*>
    operator std::shared_ptr<U>() const { return self().shared(); }

    template <class OtherDerived, class U>
    friend bool operator==(const HeldReference& a, const HeldReference<OtherDerived, U>& b)
    {
        return a.self().get() == static_cast<const OtherDerived&>(b).get();
    }
    template <class U> friend bool operator==(const Derived& a, const Ref<U>& b)
    {
        return a.get() == b.get();
    }
    template <class U> friend bool operator==(const Derived& a, const std::shared_ptr<U>& b)
    {
        return a.get() == b.get();
    }
    friend bool operator==(const Derived& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

} // namespace detail

template <class T> class SlimRef : public detail::HeldReference<SlimRef<T>, T> {
public:
    using element_type = T;

    SlimRef() = default;
    SlimRef(std::nullptr_t) { }
    template <class U>
    requires std::is_convertible_v<U*, T*> SlimRef(std::shared_ptr<U> object) { take(std::move(object)); }
    template <class U>
    requires std::is_convertible_v<U*, T*> SlimRef(const Ref<U>& other) { take(other.shared()); }
    SlimRef(const SlimRef& other)
        : mHeld(other.mHeld)
    {
        if (mHeld != nullptr)
            ++mHeld->holders;
    }
    SlimRef(SlimRef&& other) noexcept
        : mHeld(std::exchange(other.mHeld, nullptr))
    {
    }
    SlimRef& operator=(SlimRef other) noexcept
    {
        std::swap(mHeld, other.mHeld);
        return *this;
    }
    ~SlimRef() { release(mHeld); }

    T* get() const { return mHeld != nullptr ? mHeld->object.get() : nullptr; }
    const std::shared_ptr<T>& shared() const { return mHeld != nullptr ? mHeld->object : nil(); }

    // The holders of the object: the references sharing this one's block each count, as does
    // every other holder of the object; 0 when nil.
    long use_count() const { return mHeld != nullptr ? mHeld->object.use_count() - 1 + mHeld->holders : 0; }
    // Asks the memory for the block that counts the holders, without waiting for it: a walk over
    // many holders reads through the references a few steps later. Nothing when nil.
    void prefetchBlock() const
    {
        if (mHeld != nullptr)
            __builtin_prefetch(mHeld, 1);
    }

    void reset() { release(std::exchange(mHeld, nullptr)); }

    friend void swap(SlimRef& a, SlimRef& b) noexcept { std::swap(a.mHeld, b.mHeld); }

private:
    struct Held {
        std::shared_ptr<T> object;
        uint32_t holders;
    };

    // A nil shared pointer keeps the object's place as nil: the reference holds no block then.
    void take(std::shared_ptr<T> object)
    {
        if (!object)
            return;
        void* block = BlockPool::allocate(sizeof(Held));
        mHeld = ::new (block) Held { std::move(object), 1 };
    }
    static void release(Held* held) noexcept
    {
        if (held == nullptr || --held->holders != 0)
            return;
        std::destroy_at(held);
        BlockPool::deallocate(held, sizeof(Held));
    }
    static const std::shared_ptr<T>& nil()
    {
        static const std::shared_ptr<T> none;
        return none;
    }

    Held* mHeld = nullptr;
};

} // namespace vk
