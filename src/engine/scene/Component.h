#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/content/Content.h"
#include "engine/scene/Routine.h"

/// Ends a component class and lists the fields that content can set and that a copy of a template carries over:
/// `ENGINE_COMPONENT(ShakeOnDamage, Component, (health, view, strength))`.
#define ENGINE_COMPONENT(Type, Base, Fields) ENGINE_DERIVED_RECORD(Type, Base, Fields)

namespace engine {

class SceneObject;
class Transform;

/// One piece of a scene object's behaviour. A subclass overrides the callbacks it needs and pays only for those.
///
/// Create comes once, on inactive objects too. Enable and disable follow `IsLive`. Start comes once, later in the frame
/// in which the component first went live, and before any update. Destroy comes last, after disable, while references
/// to everything that dies with it still hold. An exception that leaves a callback is counted as a fault.
///
/// A destroyed component's memory lasts to the end of the frame, so one may be destroyed under its own running method.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that carries this component, and its transform. The engine sets both before any callback.
    Ref<SceneObject> object;
    Ref<Transform> transform;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object: between its enable and disable callbacks.
    bool IsLive() const { return live; }

    /// Runs `routine` up to its first wait. It ends for good when the object goes inactive or the component is
    /// destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after some game time, as a routine of this component.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);
    void StopRoutines();

    /// This component as a class or interface `T`, or null. It remembers the answer for each pair of types.
    template <class T>
    T* As();

private:
    friend class Lifecycle;
    friend class SceneGraph;
    friend class SceneObject;

    enum Phase { FixedUpdate, Update, LateUpdate, PhaseCount };
    static constexpr int NotListed = -1;

    /// For one component class: where each type asked for lies inside it.
    using CastOffsets = std::vector<std::ptrdiff_t>;
    static constexpr auto OffsetUnknown = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr auto OffsetNone = OffsetUnknown - 1;
    static std::size_t NextCastIndex();

    /// Whether to wait with `OnCreate` until the rest of the scene or template copy has been created.
    virtual bool CreatesLast() const { return false; }
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // Reaching one of these defaults shows that the class does not use the phase, and takes it off that list.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool destroyed = false;
    std::array<bool, PhaseCount> usesPhase{true, true, true};
    std::array<int, PhaseCount> placeInPhase{NotListed, NotListed, NotListed};
    CastOffsets* castOffsets = nullptr;
    std::vector<RoutineHandle> routines;

    ENGINE_RECORD(Component, (enabled))
};

template <class T>
T* Component::As() {
    static const std::size_t index = NextCastIndex();
    if (index >= castOffsets->size()) castOffsets->resize(index + 1, OffsetUnknown);

    std::ptrdiff_t& offset = (*castOffsets)[index];
    auto* const self = reinterpret_cast<std::byte*>(this);
    if (offset == OffsetUnknown) {
        T* const found = dynamic_cast<T*>(this);
        offset = found ? reinterpret_cast<const std::byte*>(found) - self : OffsetNone;
    }
    return offset == OffsetNone ? nullptr : reinterpret_cast<T*>(self + offset);
}

}  // namespace engine
