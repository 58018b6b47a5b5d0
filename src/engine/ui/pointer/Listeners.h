#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerListener.h"

namespace engine {

/// The component as a pointer or drag listener that is to be called now, or null.
template <class Listener>
Listener* AsListening(Component& component) {
    Listener* const listener = component.IsLive() ? component.As<Listener>() : nullptr;
    return listener && listener->Listens() ? listener : nullptr;
}

template <class Listener>
bool HasListener(const SceneObject& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& component) { return AsListening<Listener>(*component); });
}

/// The nearest object on or above `hit` that hears presses.
inline Ref<SceneObject> PressReceiver(Ref<SceneObject> hit) {
    for (Ref<Transform> at = hit ? hit->transform : nullptr; at; at = at->Parent()) {
        if (HasListener<PointerListener>(*at->object)) return at->object;
    }
    return {};
}

}  // namespace engine
