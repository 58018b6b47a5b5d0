#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades its object and everything below it, and decides whether they take input. At alpha 0 they are neither laid out
/// nor drawn, but alpha alone never keeps a touch from them.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When false, the widgets below still stop a touch but do not answer it.
    bool interactable = true;
    /// When false, touches pass through to whatever lies behind.
    bool catchesPointer = true;

    /// The enabled group on this very object, or null.
    static const CanvasGroup* On(const SceneObject& object);
    /// Whether no group on or above the object is at alpha 0.
    static bool Shows(const SceneObject& object);
    /// Whether every group on or above the object is interactable.
    static bool AllowsInput(const SceneObject& object);

    ENGINE_COMPONENT(CanvasGroup, Component, (alpha, interactable, catchesPointer))
};

}  // namespace engine
