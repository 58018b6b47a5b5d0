#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/ui/PointerListener.h"

namespace engine {

class SceneObject;
struct PointerEvent;

/// Turns what a finger does into calls on the listeners under it. It follows the first finger down and ignores the
/// others meanwhile, so that two buttons are never pressed at once.
class PointerRouter {
public:
    /// How far a finger may stray and still be tapping.
    static constexpr float DragThreshold = 20;

    void Handle(const PointerEvent& event);
    void TurnWheel(Vec2 position, Vec2 notches);

private:
    void Press();
    void Follow();
    void Release(bool lifted);
    void Hover(Ref<SceneObject> receiver);
    void OfferDrag();

    std::optional<int> finger;
    Pointer pointer;
    /// What the finger went down on, and the objects at or above it that are answering.
    Ref<SceneObject> touched;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Ref<SceneObject> hovered;
};

}  // namespace engine
