#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "data/records/DiceFace.h"
#include "engine/tween/Ease.h"

namespace brimhold {

/// Every motion of a die. Its flight is scripted rather than simulated: it tumbles about a random axis that turns into
/// the one which brings the rolled face up.
class DiceJumpAnim : public Component {
public:
    /// The rotation that shows this face on top.
    static Quat GetRotationForDiceFace(DiceFace face);
    /// A unit vector, tilted away from the world's axes so that a spin about it looks like a tumble.
    static Vec3 MakeSafeAxis(Vec3 axis);
    static float EaseOutCubic(float t) { return Eased(Ease::OutCubic, t); }
    static float EaseOutBounce(float t) { return Eased(Ease::OutBounce, t); }

    // These two are ignored while either of them is playing.
    void PlayJumpAnim(Vec3 targetPosition, DiceFace resultFace);
    /// On real time, because a card choice holds the game paused.
    void PlayUpgradeAnim();
    bool IsAnimNow() const { return currAnimCoro.IsRunning(); }

    /// Grows out of nothing at its start position.
    Routine PlayAppearAnim();
    void PlayDisappearAnim(std::function<void()> onComplete = {});
    /// Back to its start position and scale.
    void Cleanup();

    void SetJumpHeight(float height) { jumpHeight = height; }
    /// From take-off to just before touch-down, when the building fires.
    float AnimTime() const { return animDuration - FireLead; }

private:
    static constexpr float FireLead = 0.1f;

    void OnCreate() override;
    Routine Jump(Vec3 target, DiceFace face);
    Routine Land();
    Routine Bump();

    float animDuration = 1.5f;
    float jumpHeight = 5;
    std::string jumpSound;

    RoutineHandle currAnimCoro;
    Vec3 startPos;
    Vec3 startScale{1};

    ENGINE_COMPONENT(DiceJumpAnim, Component, (animDuration, jumpHeight, jumpSound))
};

}  // namespace brimhold
