#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace brimhold {

enum class PunchType { Size, Position };
ENGINE_ENUM(PunchType, Size, Position)

/// Answers a click of the button beside it, or its toggle going on, with a quick punch and the button sound.
class ButtonPunch : public Component {
public:
    /// Raised when the newest punch ends; those that a later click cut short never report.
    Event<> OnComplete;

    void Clicked();
    /// Reports the end of the punch with this number, unless a later one has begun.
    void OnCompleteAnimation(int index);
    bool IsPlayed() const { return isPlayed; }

private:
    void OnCreate() override;
    Tween PunchSize();
    Tween PunchPosition(bool interrupts);

    float PunchPower = -0.2f;
    brimhold::PunchType PunchType = brimhold::PunchType::Size;

    Tween punch;
    bool isPlayed = false;
    int animationIndex = 0;
    Vec3 startPosition;
    Vec3 startScale{1};

    ENGINE_COMPONENT(ButtonPunch, Component, (PunchPower, PunchType))
};

}  // namespace brimhold
