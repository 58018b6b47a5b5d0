/*
 * Repeats a spell around a holder by casting it through the holder's own `SpellCaster`.
 * `AuraHolder` creates and starts the aura, and both the end of its duration and outside removal
 * go back through the holder to `OnRemoveAura`. Its effects are filed under a fresh `AuraId`, so
 * they can be cleared without touching others from the same source.
 */
#include "battle/spells/auras/Aura.h"

#include "battle/spells/auras/AuraHolder.h"
#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/effects/EffectsManager.h"
#include "battle/spells/records/SpellDataExtensions.h"
#include "battle/spells/views/SpellViews.h"
#include "battle/units/stats/SourceIdManager.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {

namespace {

constexpr float ViewHeight = 0.3f;

}  // namespace

Aura::Aura(int spellId, const SourceData& sourceData, Ref<brimhold::AuraHolder> auraHolder)
    : AuraId(SourceIdManager::RegisterNewSource("Aura_")),
      SourceId(sourceData.SourceId),
      SpellId(spellId),
      AuraHolder(auraHolder),
      spellData(SpellDataExtensions::GetModifiedSpellData(spellId, sourceData.Modificators())) {}

void Aura::Start() {
    Log::Info("Aura start work");
    auraEffect = SpellViews::Attach(spellData.SpellViewData.AuraEffect, AuraHolder->transform, Axis::Up * ViewHeight);
    if (spellData.Duration > 0) EndAfter(spellData.Duration);
    // Without a period there is a single pulse, now; a duration then only sets how long its
    // effects and view stay.
    if (spellData.EffectPeriod > 0) {
        StartTick(spellData.EffectPeriod);
    } else {
        Tick();
    }
}

void Aura::Tick() {
    const Ref<Health> holder = AuraHolder->HolderHealth;
    if (holder->IsDeath() || !holder->spellCaster) return;

    const SpellTarget targets = EffectsManager::GetTarget(spellData, holder->HealthType,
                                                          AuraHolder->GetTargets(spellData.RadiusToTarget), holder);
    // `isAuraTick` makes the caster charge the price per tick and deliver the spell, where a plain
    // cast would start another aura.
    if (holder->spellCaster->CastSpell(SpellId, {AuraId, holder}, targets,
                                       {.ignoreCooldown = true, .isAuraTick = true})) {
        OnAuraSuccesTick.Raise(this);
    }
    // A pulse that ended the aura went on to its remaining targets.
    if (IsStopped() && !spellData.DontRemoveEffectOnEnd) EffectsManager::RemoveEffects(AuraId);
}

void Aura::RemoveAura() {
    if (AuraHolder) AuraHolder->RemoveAura(this);
}

void Aura::OnRemoveAura() {
    // Stopped first, so that `Tick` can tell when its own pulse brought it here.
    Stop();
    PrefabsManager::Destroy(auraEffect.Get());
    EffectsManager::RemoveEffects(AuraId);
    Log::Info("Aura stop work");
}

}  // namespace brimhold
