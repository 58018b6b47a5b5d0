#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A control. It sinks and darkens under the finger and springs back, in the drawing only: its transform and colours
/// stay free for the game to animate.
class Widget : public Component, public PointerListener {
public:
    /// When false it is drawn dull and stops touches without answering them.
    bool interactable = true;
    /// How large it is drawn while held. At 1 it shows nothing of a press.
    float pressScale = 0.93f;

    /// Live, interactable, and under no group that forbids input.
    bool TakesInput() const;

    /// For drawing it and all below it.
    float DrawnScale() const { return LerpUnclamped(1.0f, pressScale, sunk); }
    Color DrawnTint() const;

protected:
    /// A click that it is allowed to answer.
    virtual void OnTap() {}

    void OnPointerDown(const Pointer&) override;
    void OnDisable() override;

private:
    void OnPointerEnter(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override;
    void OnPointerExit(const Pointer&) override;

    void Sink();
    void Rise();

    bool held = false;
    float sunk = 0;
    Tween spring;

    ENGINE_COMPONENT(Widget, Component, (interactable, pressScale))
};

}  // namespace engine
