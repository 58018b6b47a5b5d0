/*
 * Remembers who last hurt the unit, and at its death throws it along an arc away from that source,
 * leaves it lying and then sinks it. A routine runs these steps, and its handle and the sinking
 * tween are kept so that Cancel can break off at any point. Cancel only halts the motion: the
 * materials, the outline and the view are put back by OnRespawn.
 */
#include "battle/units/feedback/UnitDeathAnimation.h"

#include "battle/units/movement/Arc.h"
#include "battle/units/movement/NavMeshMove.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

constexpr auto ParticlePrefab = "781708957184";
constexpr float ThrowDistance = 3;
constexpr float ThrowDrop = 0.75f;
constexpr float LyingTime = 1;
constexpr float SinkDepth = 1;
constexpr float SinkTime = 1;

}  // namespace

ENGINE_REGISTER(UnitDeathAnimation)
ENGINE_OPERATIONS(UnitDeathAnimation, StartAnimation, OnRespawn)

void UnitDeathAnimation::OnCreate() {
    materials.Remember(renderers);
    object->Get<Health>()->OnChangeHealth.Add(this, [this](float change, auto, Ref<SceneObject> source) {
        // Healing is passed over, so a healer never counts as the one to be thrown away from.
        if (change < 0) lastDamageSource = source;
    });
}

void UnitDeathAnimation::StartAnimation() {
    // A summon is back in its pool by now.
    if (needDeathAnimation && object->IsActive()) KnockBack();
    if (needParticle) Puff();
    SoundManager::PlayVariedSound("Poof2");
}

void UnitDeathAnimation::KnockBack() {
    // Navigation has to let go of the unit first, or it could contend with the routine for the
    // position.
    if (const auto move = object->Get<NavMeshMove>()) {
        move->DisableAgent();
        move->Stop();
    }
    materials.Apply(material);
    if (outline) outline->SetEnabled(false);

    const Vec3 here = transform->Position();
    // Without a known source the direction is zero, and the body comes down where it stood.
    // Otherwise, a unit at the origin hurt from (0, 0, -2) lands at (0, -0.75, 3).
    const Vec3 away = lastDamageSource ? Normalized(Flat(here - lastDamageSource->transform->Position())) : Vec3{};
    Cancel();
    dying = StartRoutine(FallAndSink(here, here + away * ThrowDistance - Axis::Up * ThrowDrop));
}

Routine UnitDeathAnimation::FallAndSink(Vec3 from, Vec3 to) {
    for (float time = 0; time < UNIT_DEATH_ANIMATION_TIME; time += Time::Delta()) {
        transform->SetPosition(PointOnArc(from, to, jumpHeight, time / UNIT_DEATH_ANIMATION_TIME));
        co_await NextFrame();
    }
    // One second each of flight, lying and sinking puts the hiding of the view about three seconds
    // after the death.
    co_await Seconds(LyingTime);
    sinking = Tweens::MoveY(transform, transform->Position().y - SinkDepth, SinkTime);
    // The tween runs by itself, so the routine waits out the same time before it hides the view.
    co_await Seconds(SinkTime);
    if (viewGO) viewGO->SetActive(false);
}

void UnitDeathAnimation::Puff() {
    const Ref<PrefabComponent> puff = PrefabsManager::Instantiate(ParticlePrefab);
    if (!puff) return;
    puff->transform->SetPosition(transform->Position() + Axis::Up);
    puff->object->Get<ParticleEmitter>()->Play();
}

void UnitDeathAnimation::OnRespawn() {
    // This comes first because a routine still running would move the unit and hide the view again
    // after the reset below.
    Cancel();
    // A source from the last life must not decide the direction of the next throw.
    lastDamageSource = nullptr;
    materials.Restore();
    if (outline) outline->SetEnabled(true);
    if (!viewGO) return;
    viewGO->transform->SetLocalPosition({});
    viewGO->transform->SetLocalEuler({});
    viewGO->SetActive(true);
}

void UnitDeathAnimation::Cancel() {
    // Stopping the routine does not reach a tween it has already started, so each is ended on its
    // own.
    dying.Stop();
    sinking.Kill();
}

}  // namespace brimhold
