/*
 * Drives a unit's effects and auras by hand. The start finds the receiver and the aura holder
 * once, each operation then acts on one of them, and every update copies the receiver's effects
 * into a list for viewing.
 */
#include "devtools/EffectTest.h"

#include "battle/spells/auras/Aura.h"
#include "battle/spells/auras/AuraHolder.h"
#include "battle/spells/effects/Effect.h"
#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/records/SpellDataExtensions.h"

namespace brimhold {

ENGINE_REGISTER(EffectTest)
ENGINE_OPERATIONS(EffectTest, AddEffect, RemoveAuraSourceId, MoveFromAura, RemoveAura)

namespace {

constexpr const char* EffectSourceId = "10";
constexpr const char* AuraSourceId = "100";

}  // namespace

void EffectTest::OnStart() {
    receiver = object->Get<EffectReceiver>();
    // The holder is searched for under the parent, so this object must have one. Finding no holder
    // is allowed, and the aura operations then do nothing.
    auraHolder = transform->Parent()->object->GetInChildren<AuraHolder>();
}

void EffectTest::OnUpdate() {
    // Rebuilt from nothing each frame, so effects that have ended do not linger in the list.
    effects.clear();
    for (const auto& effect : receiver->GetAllEffects()) effects.emplace_back(effect.get());
}

void EffectTest::AddEffect() {
    const SpellData& spell = SpellDataExtensions::GetDesignSpellData(spellId);
    receiver->AddEffects(spell.Effects, {EffectSourceId, nullptr}, spell.DontRemoveEffectOnEnd);
}

void EffectTest::RemoveAuraSourceId() {
    if (auraHolder) auraHolder->RemoveAurasBySourceId(AuraSourceId);
}

void EffectTest::MoveFromAura() {
    // Effects that came from an aura are found by its AuraId. This takes them off the receiver and
    // leaves the aura itself in its holder.
    if (currentAura) receiver->RemoveEffects(currentAura->AuraId, true);
}

void EffectTest::RemoveAura() {
    if (auraHolder) auraHolder->RemoveAura(currentAura);
}

}  // namespace brimhold
