#pragma once

// A shared reference for a field that is nil in most of the objects holding it (an object's
// arrow heads, its own dash pattern): one pointer wide while nil, where a vk::Ref takes two,
// at the price of a small block of its own (from the block pool) while it holds an object.
//
// It reads like a vk::Ref: `->` and `*` throw vk::NilObjectException when nil, it tests as a
// Boolean, compares by identity, and converts to a vk::Ref or a std::shared_ptr wherever one is
// asked for. A copy refers to the same object (the block is the holder's own, never shared).

#include "platform/base/BlockPool.h"
#include "platform/base/Ref.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace vk {

template <class T> class SlimRef {
public:
    using element_type = T;

    SlimRef() = default;
    SlimRef(std::nullptr_t) { }
    template <class U>
    requires std::is_convertible_v<U*, T*> SlimRef(std::shared_ptr<U> object) { take(std::move(object)); }
    template <class U>
    requires std::is_convertible_v<U*, T*> SlimRef(const Ref<U>& other) { take(other.shared()); }
    SlimRef(const SlimRef& other)
    {
        if (other.mHeld != nullptr)
            take(*other.mHeld);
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

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (mHeld == nullptr) [[unlikely]]
            detail::throwNilReference();
        return **mHeld;
    }

    explicit operator bool() const { return mHeld != nullptr; }
    T* get() const { return mHeld != nullptr ? mHeld->get() : nullptr; }
    const std::shared_ptr<T>& shared() const { return mHeld != nullptr ? *mHeld : nil(); }

    template <class U>
    requires std::is_convertible_v<T*, U*>
    operator Ref<U>() const { return Ref<U>(shared()); }
    template <class U>
    requires std::is_convertible_v<T*, U*>
    operator std::shared_ptr<U>() const { return shared(); }

    void reset() { release(std::exchange(mHeld, nullptr)); }

    friend void swap(SlimRef& a, SlimRef& b) noexcept { std::swap(a.mHeld, b.mHeld); }

    template <class U> friend bool operator==(const SlimRef& a, const SlimRef<U>& b)
    {
        return a.get() == b.get();
    }
    template <class U> friend bool operator==(const SlimRef& a, const Ref<U>& b)
    {
        return a.get() == b.get();
    }
    template <class U> friend bool operator==(const SlimRef& a, const std::shared_ptr<U>& b)
    {
        return a.get() == b.get();
    }
    friend bool operator==(const SlimRef& a, std::nullptr_t) { return a.mHeld == nullptr; }

private:
    // A nil shared pointer keeps the object's place as nil: the reference holds no block then.
    void take(std::shared_ptr<T> object)
    {
        if (!object)
            return;
        void* block = BlockPool::allocate(sizeof(std::shared_ptr<T>));
        mHeld = ::new (block) std::shared_ptr<T>(std::move(object));
    }
    static void release(std::shared_ptr<T>* held) noexcept
    {
        if (held == nullptr)
            return;
        std::destroy_at(held);
        BlockPool::deallocate(held, sizeof(std::shared_ptr<T>));
    }
    static const std::shared_ptr<T>& nil()
    {
        static const std::shared_ptr<T> none;
        return none;
    }

    std::shared_ptr<T>* mHeld = nullptr;
};

} // namespace vk
