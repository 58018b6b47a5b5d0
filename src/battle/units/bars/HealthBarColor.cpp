/*
 * Colours the fill once at the start, switches the container on and off without a tween, and
 * slides and scales the fill to follow the value.
 */
#include "battle/units/bars/HealthBarColor.h"

#include "battle/units/vitals/Health.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float HealthBarWidth = 0.96f;
const Quat Tilt = FromEuler({-60, 180, 0});

}  // namespace

ENGINE_REGISTER(HealthBarColor)

void HealthBarColor::OnStart() {
    const Ref<Transform> parent = transform->Parent();
    const Ref<Health> health = parent ? parent->object->Get<Health>() : nullptr;
    // Without a Health on the parent, the sprite keeps the colour it already has.
    if (health) fillImage->color = health->HealthType == HealthType::Enemy ? EnemyColor : PlayerColor;
}

void HealthBarColor::Hide(float, bool onDeath) {
    if (!alwaysShow || onDeath) container->SetActive(false);
}

void HealthBarColor::Orient() {
    transform->SetRotation(Tilt);
}

void HealthBarColor::AnimatedChange() {
    const Ref<Transform> fill = fillImage->transform;
    Tweens::Kill(fill);
    // Half of the lost width keeps the left edge at -0.48: at half health the centre moves to
    // -0.24 and the fill is 0.48 wide.
    Tweens::LocalMoveX(fill, (Fraction() - 1) * HealthBarWidth / 2, FillTime).Linear();
    Tweens::ScaleX(fill, Fraction(), FillTime).Linear();
    // Rounded up, so that 0.2 hit points still read as 1.
    if (countText) countText->text = std::to_string(CeilToInt(currentValue));
}

}  // namespace brimhold
