#pragma once

// A reference to an object that fails catchably when it is nil: -> and * on a nil Ref throw
// NilObjectException instead of crashing. A Ref is a std::shared_ptr underneath and converts to
// and from one implicitly, so the two mix freely.
//
//   vk::Ref<Layer> layer = Layer::make();
//   if (vk::isa<Objet_Arc>(obj)) { auto arc = vk::cast<Objet_Arc>(obj); ... }

#include "platform/base/BlockPool.h"
#include "platform/base/Exceptions.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vk {

namespace detail {

[[noreturn, gnu::cold, gnu::noinline]] inline void throwNilReference()
{
    throw NilObjectException(QStringLiteral("The object reference is nil"));
}

} // namespace detail

template <class T> class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) { }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(std::shared_ptr<U> object)
        : mObject(std::move(object))
    {
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : mObject(other.shared())
    {
    }

    template <class... Args> static Ref make(Args&&... args)
    {
        return Ref(std::make_shared<T>(std::forward<Args>(args)...));
    }
    // The same, its block (object and count) from the block pool: for what each object of a
    // drawing may hold one of (a dash, a hatch, arrow heads), made and freed by the ten thousand,
    // which the general heap hands out and takes back more slowly.
    template <class... Args> static Ref makeInPool(Args&&... args)
    {
        return Ref(std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...));
    }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!mObject) [[unlikely]]
            detail::throwNilReference();
        return *mObject;
    }

    explicit operator bool() const { return mObject != nullptr; }
    T* get() const { return mObject.get(); }
    const std::shared_ptr<T>& shared() const& { return mObject; }
    // A reference about to go hands its object on without touching its count.
    std::shared_ptr<T> shared() && { return std::move(mObject); }

    template <class U>
    requires std::is_convertible_v<T*, U*>
    operator std::shared_ptr<U>() const { return mObject; }

    void reset() { mObject.reset(); }

    template <class U> friend bool operator==(const Ref& a, const Ref<U>& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.mObject; }
    template <class U> friend bool operator==(const Ref& a, const std::shared_ptr<U>& b)
    {
        return a.get() == b.get();
    }

private:
    std::shared_ptr<T> mObject;
};

template <class T> Ref(std::shared_ptr<T>) -> Ref<T>;

// True when the object is a U (or derives from it); false for nil.
template <class U, class T> bool isa(const std::shared_ptr<T>& object)
{
    return dynamic_cast<const U*>(object.get()) != nullptr;
}
template <class U, class T> bool isa(const Ref<T>& object)
{
    return isa<U>(object.shared());
}

// The same object seen as a U; throws IllegalCastException when it is not one. Nil stays nil.
template <class U, class T> Ref<U> cast(const std::shared_ptr<T>& object)
{
    if (!object)
        return nullptr;
    std::shared_ptr<U> result = std::dynamic_pointer_cast<U>(object);
    if (!result)
        throw IllegalCastException(QStringLiteral("The object is not of the class asked for"));
    return result;
}
template <class U, class T> Ref<U> cast(const Ref<T>& object)
{
    return cast<U>(object.shared());
}

} // namespace vk

template <class T> struct std::hash<vk::Ref<T>> {
    size_t operator()(const vk::Ref<T>& ref) const noexcept { return std::hash<T*>()(ref.get()); }
};
