#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

#include "engine/base/Tracked.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
///
/// `T` is a `Tracked` class or an interface that one implements, and may be incomplete where the reference is only
/// stored. References to one object stay equal after its death, so they are safe as keys.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? HandleOf(*target) : Handle{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), handle(other.TargetHandle()) {}

    /// The target or null, for use on the spot.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    Handle TargetHandle() const { return handle; }

    /// The same target seen as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    explicit operator bool() const { return handle.IsAlive(); }
    T& operator*() const {
        if (!handle.IsAlive()) ThrowEmptyRef(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle == other.TargetHandle();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Handle HandleOf(const T& object) {
        if constexpr (std::derived_from<T, Tracked>) {
            return object.OwnHandle();
        } else {
            return dynamic_cast<const Tracked&>(object).OwnHandle();
        }
    }

    T* target = nullptr;
    Handle handle;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.TargetHandle().Hash(); }
};
