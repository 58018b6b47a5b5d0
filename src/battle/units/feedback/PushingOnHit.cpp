/*
 * Hits and spells both end in Slide, which keeps a single tween in pushingTween and starts none
 * for a unit that is dead or has no Health. The health events feed the hits in, and death kills a
 * slide under way.
 */
#include "battle/units/feedback/PushingOnHit.h"

#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float HitPushDistance = 0.3f;
constexpr float HitPushTime = 0.55f;

}  // namespace

ENGINE_REGISTER(PushingOnHit)

void PushingOnHit::OnCreate() {
    if (!health) health = object->Get<Health>();
    if (!health) return;
    health->OnChangeHealth.Add(this, &PushingOnHit::OnChangeHealth);
    health->OnDeath.Add(this, [this] { pushingTween.Kill(); });
}

void PushingOnHit::OnChangeHealth(float change, Ref<SceneObject>, Ref<SceneObject> source) {
    // Healing, a disabled component, the player and a source without push power are all ruled out
    // here. PushBack goes past these checks and meets only those in Slide.
    if (change >= 0 || !IsLive() || health->IsPlayer || !Characteristics::HasPushPower(source)) return;
    // Normalizing makes the push equally long at any distance: a unit at (0, 0, 5) hit from the
    // origin slides to (0, 0, 5.3).
    Slide(Normalized(transform->Position() - source->transform->Position()) * HitPushDistance, HitPushTime);
}

void PushingOnHit::PushBack(float power, float duration) {
    Slide(Axis::Forward * power, duration);
}

void PushingOnHit::Slide(Vec3 offset, float duration) {
    if (!health || health->IsDeath()) return;
    // The new target is measured from where the unit is now, so a push that is cut short loses the
    // rest of its way.
    pushingTween.Kill();
    pushingTween = Tweens::Move(transform, transform->Position() + offset, duration);
}

}  // namespace brimhold
