/*
 * Checks, delivers and charges for a unit's spells, at once or timed by an animation. `CastSpell`
 * is the immediate path. `StartCastSpellWithAnimation` keeps a cast in `currentSpellCast`, waits
 * for the animator to come to rest, starts a clip or a jump, and reaches `CastSpell` again at the
 * release. The cast stays current until the animator rests once more, and meanwhile no other
 * animated cast is accepted. Death, disabling, the idle state and the time limit end it through
 * `StopCasting`, so code that calls out must check afterwards that its cast is still the current
 * one.
 */
#include "battle/spells/casting/SpellCaster.h"

#include "battle/spells/actions/ActionsManager.h"
#include "battle/spells/auras/AuraHolder.h"
#include "battle/spells/casting/SpellRegistryObjects.h"
#include "battle/spells/casting/strategies/SpellCasterZone.h"
#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/effects/EffectsManager.h"
#include "battle/spells/effects/types/FallEffectTemp.h"
#include "battle/spells/records/SpellDataExtensions.h"
#include "battle/spells/views/SpellViews.h"
#include "battle/spells/zones/SpellZone.h"
#include "battle/units/animation/AnimationEventsHandler.h"
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/movement/Turning.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/targeting/TriggerHolder.h"
#include "battle/units/vitals/Health.h"
#include "battle/units/vitals/Mana.h"
#include "core/ApplicationLoader.h"
#include "save/json/EasySerializer.h"
#include "services/sound/SoundManager.h"

namespace brimhold {

ENGINE_REGISTER(SpellCaster)

namespace {

constexpr std::string_view ACTION_PARAMETER_NAME = "IsAction";
constexpr std::string_view DEFAULT_CAST_TRIGGER = "SkillCast";
constexpr std::string_view REPLACABLE_CAST_TRIGGER = "ReplacableSkill";
constexpr std::string_view ANIMATION_FROM_REPLACE = "DefaultSkillAnimation";

// One is added after the clamp, so the final speed lies between 0.1 and 101 and cannot reach zero
// or turn negative.
constexpr float SlowestSpeedUp = -0.9f;
constexpr float FastestSpeedUp = 100;
constexpr float CastSoundCooldown = 0.05f;
constexpr float DirectedAimHeight = 0.5f;

float ManaCost(const SpellData& spell, CastOptions options) {
    // Fractions are dropped: a cost of 2.9 takes 2 mana, and one of 0.9 is free.
    return std::trunc(options.isAuraTick ? spell.ManaCostPerTick : spell.ManaCostUse);
}

Ref<Mana> ManaOf(const SourceData& source) {
    // A source without health yields no mana, which the checks below read as nothing to pay.
    return source.SourceHealth ? source.SourceObject()->Get<Mana>() : nullptr;
}

}  // namespace

void SpellCaster::OnCreate() {
    casterHealth = object->GetInParents<Health>();
    casterHealth->OnDeath.Add(this, &SpellCaster::OnDeath);
    triggerHolder = object->Get<TriggerHolder>();
    if (!auraHolder) auraHolder = casterHealth->object->GetInChildren<AuraHolder>();

    battleUnitBase = casterHealth->object->Get<BattleUnitBase>();
    if (battleUnitBase) battleUnitBase->OnSetState.Add(this, &SpellCaster::OnSetState);

    animatorHolder = casterHealth->object->Get<AnimatorHolder>();
    if (animatorHolder) {
        // The handler can be replaced while the unit lives, so the subscription is renewed on each
        // reset; the direct call covers the one already there.
        animatorHolder->OnEventHandlerReset.Add(this, &SpellCaster::ListenToAnimation);
        ListenToAnimation();
    }

    // Without a save key the cooldowns are neither loaded nor saved.
    if (!saveKey.empty()) {
        cooldowns.Load(saveKey);
        ApplicationLoader::SaveEvent.Add(this, &SpellCaster::SaveCooldowns);
    }
}

void SpellCaster::ListenToAnimation() {
    if (const auto handler = animatorHolder->AnimationEventHandler()) {
        handler->OnEvent.AddUnique(this, &SpellCaster::OnAnimationEvent);
    }
}

void SpellCaster::OnUpdate() {
    for (const int spellId : cooldowns.Advance(Time::Delta())) OnEndCooldown.Raise(spellId);
    if (currentSpellCast) UpdateCurrentCast();
}

void SpellCaster::OnDisable() {
    if (currentSpellCast) StopCasting();
}

void SpellCaster::OnSetState(BattleUnitState state) {
    // `StopCasting` empties `currentSpellCast` before it notifies the battle unit, so an idle
    // state raised from there does nothing here.
    if (state == BattleUnitState::Idle && currentSpellCast) StopCasting();
}

void SpellCaster::OnDeath() {
    StopCasting();
    EffectsManager::OnDeathCaster(casterHealth);
}

// Nothing is charged until the delivery has succeeded: a cast refused for want of a target leaves
// cooldown and mana as they were.
bool SpellCaster::CastSpell(int spellId, SourceData sourceData, const std::optional<SpellTarget>& target,
                            CastOptions options) {
    const std::optional<SpellData> spell = ReadySpell(spellId, sourceData, options);
    if (!spell) return false;

    // The pulses of an aura have the same attack type, and without the second test each would try
    // to start the aura again.
    const bool startsAura = spell->AttackType == SpellAttackType::Aura && !options.isAuraTick;
    if (!(startsAura ? StartAura(spellId, *spell, sourceData) : Deliver(spellId, *spell, sourceData, target))) {
        return false;
    }

    ShowRelease(*spell);
    if (!options.ignoreCooldown) AddCoolDown(spellId, *spell);
    if (!options.ignoreMana) TrySpendMana(ManaCost(*spell, options), ManaOf(sourceData));
    // Listeners hear of an aura when it starts, not at its pulses.
    if (!options.isAuraTick) OnCastSpell.Raise(spellId);
    return true;
}

// An animated cast passes here twice, when accepted and when released. Mana lost in between can
// therefore still refuse it, and its waiting zone is then removed.
std::optional<SpellData> SpellCaster::ReadySpell(int spellId, const SourceData& sourceData, CastOptions options) const {
    if (casterHealth->IsDeath()) return std::nullopt;
    if (!options.ignoreCooldown && GetLeftCoolDownTime(spellId) != 0) return std::nullopt;
    if (!SpellDataExtensions::IsSpell(spellId)) {
        Log::Error("Unknown spell {}", spellId);
        return std::nullopt;
    }

    SpellData spell = SpellDataExtensions::GetModifiedSpellData(spellId, sourceData.Modificators());
    // `Deliver` uses this strategy without testing it again. Auras need one too, for their pulses.
    if (!SpellCasterBase::For(spell.AttackType)) {
        Log::Error("Spell {} has the attack type {}, which nothing delivers", spellId, EnumName(spell.AttackType));
        return std::nullopt;
    }
    // Comes last because the cost is read from the modified data, so a modifier on the price
    // counts here.
    if (!options.ignoreMana && !IsEnoughMana(ManaCost(spell, options), ManaOf(sourceData))) return std::nullopt;
    return spell;
}

std::optional<SpellTarget> SpellCaster::ChooseTarget(const SpellData& spell, const SourceData& sourceData,
                                                     const std::optional<SpellTarget>& given) const {
    // A target chosen by the caller is taken as it is, with no check of range or fitness.
    if (given) return given;

    const TargetQuery query{
        .orderByDistance = true, .customRadius = spell.RadiusToTarget, .startFromRadius = spell.MinRadiusToTarget};
    const Ref<Health> source = sourceData.SourceHealth;
    // Without a trigger holder the candidate list is empty, and `CanUseThisTarget` then decides
    // whether the spell can go without a target.
    const SpellTarget found = EffectsManager::GetTarget(
        spell, source ? source->HealthType : sourceData.HealthType,
        triggerHolder ? triggerHolder->GetTriggersHealths(query) : std::vector<TargetPair>{}, source);
    return CanUseThisTarget(found, spell) ? std::optional(found) : std::nullopt;
}

// Decides what an empty target means. A splash still goes off with nobody near, a zone does so if
// its data needs no target, and `CastOnlyIfHasTarget` overrules both.
bool SpellCaster::CanUseThisTarget(const SpellTarget& target, const SpellData& spellData) {
    if (target.IsAvailableTarget()) return true;
    if (spellData.CastOnlyIfHasTarget) return false;
    switch (spellData.AttackType) {
        case SpellAttackType::None:
        case SpellAttackType::Splash:
        case SpellAttackType::Aura: return true;
        case SpellAttackType::Zone: return !spellData.SpellZoneData.NeedsTarget();
        default: return false;
    }
}

bool SpellCaster::StartAura(int spellId, const SpellData& spell, const SourceData& sourceData) {
    if (!auraHolder) {
        Log::Error("{} has no AuraHolder for spell {}", casterHealth->object->name, spellId);
        return false;
    }
    // The result is not looked at: an aura whose first pulse already ended it was still started,
    // so the cast counts and is charged.
    auraHolder->CreateAura(spellId, sourceData);
    SpellViews::Attach(spell.SpellViewData.SpellEffect, casterHealth->transform);
    return true;
}

bool SpellCaster::Deliver(int spellId, const SpellData& spell, const SourceData& sourceData,
                          const std::optional<SpellTarget>& given) {
    const std::optional<SpellTarget> target = ChooseTarget(spell, sourceData, given);
    // The strategy can also refuse, and then the projectile views are not shown and the caller
    // charges nothing.
    if (!target || !SpellCasterBase::For(spell.AttackType)->CastSpell({spellId, spell, sourceData, *target, *this})) {
        return false;
    }
    if (spell.SpellViewData.DirectedProjectile && target->IsList()) ShowDirectedProjectiles(spell, *target);
    return true;
}

void SpellCaster::ShowDirectedProjectiles(const SpellData& spell, const SpellTarget& target) const {
    for (const TargetPair& each : target.Targets()) {
        const auto view = SpellViews::Place(spell.SpellViewData.DirectedProjectile, SpellStartTransform()->Position());
        view->transform->LookAt(each.health->transform->Position() + Axis::Up * DirectedAimHeight);
        // Only an aura shows a projectile for each target. Any other spell with three targets
        // shows one, towards the first.
        if (spell.AttackType != SpellAttackType::Aura) return;
    }
}

void SpellCaster::ShowRelease(const SpellData& spell) const {
    SpellViews::Place(spell.SpellViewData.StartCastPointSpellEffect, SpellStartTransform()->Position());
    SpellViews::Attach(spell.SpellViewData.StartSpellEffect, casterHealth->transform);
    PlaySpellSound(spell.SpellSoundData.OnCast);
}

// True means that the cast was accepted, not that it has been released; the release may still fail
// or never come.
bool SpellCaster::StartCastSpellWithAnimation(int spellId, const SourceData& sourceData,
                                              const std::optional<SpellTarget>& target, CastOptions options) {
    std::optional<SpellData> spell = ReadySpell(spellId, sourceData, options);
    if (!spell) return false;
    // With no clip to play or no animator the spell is released at once, and this path does not
    // care whether another cast is under way.
    if (spell->SpellViewData.AnimationName.empty() || !animatorHolder) {
        return CastSpell(spellId, sourceData, target, options);
    }
    if (currentSpellCast) return false;

    const bool isAura = spell->AttackType == SpellAttackType::Aura;
    // An aura finds its targets at each pulse, so it may start with none. Any other spell must
    // have its target settled now, and keeps it until the release.
    const std::optional<SpellTarget> chosen = isAura ? target : ChooseTarget(*spell, sourceData, target);
    if (!isAura && !chosen) return false;

    // A unit that must stand waits for its whole body; any other only for its arms.
    const bool stands = spell->NeedStopToUse && battleUnitBase;
    // The resting state is "Idle" on layer 0 for a unit that stands, and "None" on layer 1 for the
    // rest.
    const auto cast = std::make_shared<SpellCast>(spellId, std::move(*spell), sourceData, chosen, options,
                                                  stands ? "Idle" : "None", stands ? 0 : 1);
    // Made current before the calls below, which can end it again through an event. The local
    // pointer keeps it alive for the comparison that follows.
    currentSpellCast = cast;
    animatorHolder->SetBool(ACTION_PARAMETER_NAME, true);
    if (battleUnitBase) battleUnitBase->OnStartActionAnimation();
    if (stands && casterHealth->move) casterHealth->move->Stop();
    OnStartAnimation.Raise();

    if (cast == currentSpellCast) {
        // Skipped when the cast has already been stopped, because `CastAction` uses
        // `currentSpellCast` without a test.
        animatorHolder->WaitForState(cast->WaitAnimationState, cast->WaitAnimationLayerIndex, [this] { CastAction(); });
    }
    return true;
}

void SpellCaster::CastAction() {
    const std::shared_ptr<SpellCast> cast = currentSpellCast;
    // From here on a "Hit" belongs to this cast; an earlier one could only come from a clip still
    // playing out.
    cast->WaitForState = false;
    if (!PlaceZoneInAdvance(*cast)) return StopCasting();
    ShowCastStart(cast->Spell);

    const SpellViewData& views = cast->Spell.SpellViewData;
    // A value of 0.5 gives speed 1.5, while -2 is clamped to -0.9 and gives 0.1.
    const float speed = std::clamp(views.AnimationSpeedUpPercent, SlowestSpeedUp, FastestSpeedUp) + 1;
    animatorHolder->SetFloat("CastSpeed", speed);
    // Set before the jump starts, so that "Hit" events of its animation are ignored and
    // `StopCasting` knows there is an action to stop.
    cast->IsAction = ActionsManager::IsAction(views.AnimationName);
    if (cast->IsAction) {
        ActionsManager::StartAction(views.AnimationName, *cast, casterHealth, this, speed,
                                    [this] { ReleaseCurrentCast(); });
    } else {
        animatorHolder->SetTriggerWithReplaceMechanic(views.AnimationName, DEFAULT_CAST_TRIGGER,
                                                      REPLACABLE_CAST_TRIGGER, ANIMATION_FROM_REPLACE,
                                                      views.AnimationName);
    }
}

/// False when the target that the zone belongs under is gone.
bool SpellCaster::PlaceZoneInAdvance(SpellCast& cast) {
    const SpellZoneData& zone = cast.Spell.SpellZoneData;
    // Other attack types and thrown zones have nothing to place yet, which counts as success.
    if (cast.Spell.AttackType != SpellAttackType::Zone || zone.ActivationType == ZoneActivationType::Throw) return true;
    // The target is present here: only an aura is accepted without one, and auras have returned
    // above.
    cast.SpellZone = SpellCasterZone::GetSpellZone({cast.SpellId, cast.Spell, cast.SourceData, *cast.Target, *this});
    return cast.SpellZone.IsSet();
}

void SpellCaster::ShowCastStart(const SpellData& spell) const {
    const SpellViewData& views = spell.SpellViewData;
    const Ref<Transform> castPoint = spellStartTransform ? spellStartTransform : casterHealth->transform;
    if (const auto view = SpellViews::Attach(views.StartAnimationCastPointSpellEffect, castPoint)) {
        view->transform->SetLocalScale(views.StartAnimationCastPointSpellEffect->transform->LocalScale());
    }
    if (const auto view = SpellViews::Attach(views.StartAnimationEffect, casterHealth->transform)) {
        view->transform->SetPosition(Flat(casterHealth->transform->Position()));
    }
    PlaySpellSound(spell.SpellSoundData.OnAnimationStart);
}

void SpellCaster::OnAnimationEvent(const std::string& eventName) {
    const SpellCast* cast = CurrentSpellCast();
    // A jump releases the cast itself when it lands. A clip with two "Hit" events gets through
    // here twice, and the second is logged and casts nothing.
    if (cast && !cast->IsAction && !cast->WaitForState && eventName == "Hit") ReleaseCurrentCast();
}

void SpellCaster::ReleaseCurrentCast() {
    const std::shared_ptr<SpellCast> cast = currentSpellCast;
    // Marked first: a kill during the delivery can end the cast, which must then leave its zone alone.
    if (std::exchange(cast->IsCastComplete, true)) {
        return Log::Error("Something wrong, double cast{}_SpellId{}", casterHealth->object->name, cast->SpellId);
    }
    // Checks and charges happen now, with the options given at acceptance. The stored target is
    // handed over, so no new one is looked for.
    CastSpell(cast->SpellId, cast->SourceData, cast->Target, cast->Options);
    // Still inactive means that the delivery was refused or did not use the zone. It must go now,
    // since `StopCasting` leaves the zone of a completed cast alone.
    if (cast->SpellZone && !cast->SpellZone->IsActivated()) cast->SpellZone->DestroyZone();

    // The delivery may have killed the caster and ended the cast. If not, the rest of the clip
    // plays out, and the return to the resting state ends it.
    if (cast == currentSpellCast) {
        animatorHolder->WaitForState(cast->WaitAnimationState, cast->WaitAnimationLayerIndex,
                                     [this] { StopCasting(); });
    }
}

void SpellCaster::UpdateCurrentCast() {
    SpellCast& cast = *currentSpellCast;
    // Also while the caster lies knocked down: a fall that outlasts the limit costs the cast.
    cast.CurrentCastDuration += Time::Delta();
    if (IsKnockedDown()) cast.LyingDuration += Time::Delta();
    // The caster keeps turning after a moving target for as long as the cast is current, also
    // after the release.
    const Ref<Health> target = cast.FirstTarget().health;
    if (target && !cast.Spell.SpellViewData.IgnoreLookAtTarget) {
        TurnTowards(*casterHealth->transform, target->transform->Position());
    }

    if (cast.CurrentCastDuration > MAX_CAST_DURATION) {
        const std::string line = fmt::format("Something wrong:{}", EasySerializer::Serialize(cast));
        // The last value tells whether the fall alone caused the timeout: 11 seconds with 4 of
        // them lying compares 7 with the limit. The report goes out before `StopCasting` lets go
        // of the cast.
        OnCastTimeout.Raise({cast, line, cast.CurrentCastDuration - cast.LyingDuration < MAX_CAST_DURATION});
        Log::Error("{}", line);
        StopCasting();
    }
}

bool SpellCaster::IsKnockedDown() const {
    const Ref<FallEffectTemp> fall = casterHealth->object->Get<FallEffectTemp>();
    return fall && fall->IsActiveNow();
}

void SpellCaster::StopCasting() {
    // Emptied first, so that a nested call from the notifications below finds no cast and cannot
    // end this one twice.
    const std::shared_ptr<SpellCast> cast = std::exchange(currentSpellCast, nullptr);
    if (animatorHolder) {
        // Drops the pending callbacks, which would otherwise fire for a cast that is gone or act
        // on the next one.
        animatorHolder->ClearWaitForStatesList();
        animatorHolder->SetBool(ACTION_PARAMETER_NAME, false);
    }
    if (battleUnitBase) battleUnitBase->OnStopActionAnimation();
    // On death this runs without a cast too; the animator and the battle unit are reset all the
    // same, but no end is announced.
    if (!cast) return;

    // A completed jump is left alone: it is still inside its own `Complete`, which stops it after
    // the callback.
    if (cast->IsAction && !cast->IsCastComplete) ActionsManager::StopAction(casterHealth);
    cast->StopCasting();
    OnEndAnimation.Raise();
}

void SpellCaster::AddCoolDown(int spellId, const SpellData& spellData) {
    if (spellData.Cooldown == 0) return;
    // A characteristic of 50 gives speed 1.5, so a cooldown of 6 seconds lasts 4. At -100 or below
    // the speed is not positive, and the full 6 seconds apply.
    const float speed = 1 + casterHealth->Characteristics()->GetCharacteristic(CharacteristicIds::CooldownSpeed) / 100;
    if (speed <= 0) Log::Error("{} has a cooldown speed of {}, which is ignored", casterHealth->object->name, speed);
    cooldowns.Start(spellId, speed > 0 ? spellData.Cooldown / speed : spellData.Cooldown);
}

bool SpellCaster::IsEnoughMana(float manaCount, Ref<Mana> mana) {
    // A caster without mana can afford anything, and a cost equal to the mana left is accepted.
    return !mana || manaCount <= mana->CurrentMana();
}

bool SpellCaster::TrySpendMana(float manaCount, Ref<Mana> mana) {
    if (!IsEnoughMana(manaCount, mana)) return false;
    if (mana) mana->ChangeValue(-manaCount);
    return true;
}

void SpellCaster::RemoveEffectOrAuraBySourceId(const std::string& sourceId) {
    if (casterHealth->effectReceiver) casterHealth->effectReceiver->RemoveEffects(sourceId, true);
    // What an aura's pulses left behind is filed under its own `AuraId`, not under `sourceId`, so
    // it goes away only with the aura itself.
    if (auraHolder) auraHolder->RemoveAurasBySourceId(sourceId);
}

RegistryObject SpellCaster::GetAdditionalData(int spellId) const {
    // Without a registry the answer is an empty object, the same for every spell.
    return SpellRegistryObjects ? SpellRegistryObjects->GetAdditionalDataForSpell(spellId) : RegistryObject{};
}

void SpellCaster::PlaySpellSound(const std::string& soundName) {
    // The short cooldown keeps many casts at the same moment from piling up one sound.
    SoundManager::PlaySound(soundName, {.cooldawn = CastSoundCooldown});
}

}  // namespace brimhold
