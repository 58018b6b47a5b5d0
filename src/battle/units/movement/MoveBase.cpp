/*
 * Holds a unit's current order and leaves the actual movement to the subclass. An order to a point
 * drops the followed target, while an order to follow stores it with its offset. Both then call
 * HeadFor and switch on the moving flag together with the animator's.
 */
#include "battle/units/movement/MoveBase.h"

#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/stats/Characteristics.h"

namespace brimhold {

void MoveBase::OnCreate() {
    // Fetched before OnSpeedChange runs below, as an override may pass the speed to the animator.
    animatorHolder = object->Get<AnimatorHolder>();
    object->Get<Characteristics>()->OnUpdate.Add(this, [this](const std::vector<int>& ids) {
        if (Contains(ids, CharacteristicIds::MoveSpeed)) OnSpeedChange();
    });
    // The subscription reports only later changes, so the initial speed is applied here.
    OnSpeedChange();
}

float MoveBase::Speed() const {
    return object->Get<Characteristics>()->GetCharacteristic(CharacteristicIds::MoveSpeed);
}

void MoveBase::MoveTo(Vec3 position) {
    if (!IsEnabled()) return;
    target = nullptr;
    isPositionUpdated = false;
    HeadFor(position);
    SetMoving(true);
}

void MoveBase::MoveTo(Ref<Transform> followed, bool updatePosition, Vec3 offset) {
    if (!IsEnabled() || !followed) return;
    target = followed;
    targetOffset = offset;
    isPositionUpdated = updatePosition;
    HeadFor(TargetPoint());
    SetMoving(true);
}

void MoveBase::Stop() {
    target = nullptr;
    isPositionUpdated = false;
    SetMoving(false);
}

void MoveBase::SetMoving(bool moving) {
    isMoveNow = moving;
    animatorHolder->SetBool("Move", moving);
}

}  // namespace brimhold
