#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace brimhold {

/// Lets a card bob and sway, a little out of step with its neighbours.
class CardItemLevitationAnim : public Component {
public:
    void PlayAnim();
    /// Puts the card back where it stood when the floating began, whatever has moved it since.
    void StopAnim();

private:
    void TempStartPos();
    void ResetPos();

    float amplitude = 5;
    float duration = 1.5f;
    float delayRandomRange = 0.3f;
    float rotationAngle = 2.5f;
    float rotationDuration = 2;

    bool isFloating = false;
    Vec3 startPos;
    Quat startRot;
    Tween levitateTween;
    Tween rotateTween;

    ENGINE_COMPONENT(CardItemLevitationAnim, Component,
                     (amplitude, duration, delayRandomRange, rotationAngle, rotationDuration))
};

}  // namespace brimhold
