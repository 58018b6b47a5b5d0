#include "battle/spells/effects/types/FallEffectTemp.h"

#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/combat/MeleUnit.h"
#include "battle/units/feedback/PushingOnHit.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/vitals/Health.h"
#include "engine/navigation/NavAgent.h"

namespace brimhold {

ENGINE_REGISTER(FallEffectTemp)

namespace {

constexpr float SlowestFall = 0.8f;
constexpr float FastestFall = 1.2f;
/// How long the unit stumbles on before it is stopped.
constexpr float StumbleTime = 1;

}  // namespace

void FallEffectTemp::Activate() {
    if (!isActiveNow && object->Get<PushingOnHit>()) fall = StartRoutine(Fall());
}

Routine FallEffectTemp::Fall() {
    SetDown(true);
    const float speed = Random::Range(SlowestFall, FastestFall);
    if (const auto animator = object->Get<AnimatorHolder>()) {
        animator->SetFloat("FallSpeed", speed);
        animator->SetTrigger("Fall");
    }
    co_await Seconds(StumbleTime);

    const Ref<MoveBase> move = object->Get<MoveBase>();
    const Ref<NavAgent> agent = object->Get<NavAgent>();
    const std::optional<Vec3> march = agent && IsIdle() ? agent->Destination() : std::nullopt;
    if (move) {
        move->Stop();
        // It may be ordered to march or to chase while it lies, and must not glide off on its back.
        move->SetSpeedMulty(0);
    }
    co_await Seconds(LyingTime + 1 / speed);

    Deactivate();
    // A march is ordered only when a unit turns idle, so nobody else would send it on its way again.
    if (march && move && IsIdle() && !move->IsMoveNow()) move->MoveTo(*march);
}

void FallEffectTemp::Deactivate() {
    if (!isActiveNow) return;
    fall.Stop();
    SetDown(false);
    if (const auto move = object->Get<MoveBase>()) move->ResetSpeedMulty();
    if (const auto animator = object->Get<AnimatorHolder>()) animator->ResetTrigger("Fall");
}

void FallEffectTemp::SetDown(bool down) {
    isActiveNow = down;
    object->Get<PushingOnHit>()->SetEnabled(!down);
    object->Get<Health>()->reactOnHit = !down;
    if (const auto melee = object->Get<MeleUnit>()) melee->SetEnabled(!down);
}

bool FallEffectTemp::IsIdle() const {
    const Ref<BattleUnitBase> unit = object->Get<BattleUnitBase>();
    return unit && unit->CurrentUnitState() == BattleUnitState::Idle;
}

}  // namespace brimhold
