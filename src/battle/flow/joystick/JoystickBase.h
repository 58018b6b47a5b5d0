#pragma once

#include <cmath>

#include "core/Prelude.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"

namespace brimhold {

/// A floating stick that appears under a finger anywhere in its rectangle. The variants differ in how they take a drag.
class JoystickBase : public Component, public PointerListener, public DragListener {
public:
    /// The player's setting, which all joysticks share. While it is off they still follow the finger, but never fade.
    static bool JoystickShow();
    static void SetJoystickShow(bool show);

    /// Each axis is in [-1, 1].
    Vec2 Direction() const { return input; }
    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float zone) { deadZone = std::abs(zone); }

    void Show() { FadeTo(1); }
    void Hide() { FadeTo(0); }

    /// How far the handle leans for an input: not at all inside the dead zone, and at most 1.
    Vec2 HandleInput(Vec2 rawInput) const;
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;

protected:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Release(); }

    Vec2 Radius() const { return background->Size() / 2.0f; }
    /// An offset on the screen, counted in radii of the background.
    Vec2 InRadii(Vec2 offset) const;
    void SetInput(Vec2 rawInput) { input = glm::clamp(rawInput, -1.0f, 1.0f); }
    void LeanHandle(Vec2 lean) { handle->SetAnchoredPosition(Radius() * lean * handleRange); }
    void Release();

    Ref<RectTransform> background;
    bool isDragging = false;

private:
    void OnStart() override;
    void FadeTo(float alpha);

    /// The handle's travel, in radii of the background.
    float handleRange = 1;
    float deadZone = 0;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> handle;
    Vec2 input;

    ENGINE_COMPONENT(JoystickBase, Component, (handleRange, deadZone, canvasGroup, background, handle))
};

}  // namespace brimhold
