/*
 * Owns the running auras of one holder and passes their successful pulses on. Auras enter the list
 * before they start and leave it before they are shut down, because a pulse can kill the holder
 * and come back here in the middle of either step.
 */
#include "battle/spells/auras/AuraHolder.h"

#include "battle/spells/auras/Aura.h"
#include "battle/units/targeting/TriggerHolder.h"
#include "battle/units/vitals/Health.h"
#include "engine/physics/Collider.h"

namespace brimhold {

ENGINE_REGISTER(AuraHolder)

void AuraHolder::OnCreate() {
    triggerHolder = object->Get<TriggerHolder>();
    HolderHealth = object->GetInParents<Health>();
    HolderHealth->OnDeath.Add(this, &AuraHolder::RemoveAllAuras);
}

Ref<Aura> AuraHolder::CreateAura(int spellId, const SourceData& sourceData) {
    for (const auto& running : auras) {
        // The same spell from another source runs as a separate aura; only the pair of spell and
        // source must be unique.
        if (running->SpellId != spellId || running->SourceId != sourceData.SourceId) continue;
        Log::Error("Aura already active");
        return running.get();
    }
    // Listed before it starts, so that a death in its first pulse ends it like any other.
    const auto aura = auras.emplace_back(std::make_shared<Aura>(spellId, sourceData, this));
    aura->OnAuraSuccesTick.Add(this, &AuraHolder::OnAuraSuccessTick);
    aura->Start();
    return aura.get();
}

void AuraHolder::RemoveAura(Ref<Aura> aura) {
    const auto listed = std::ranges::find(auras, aura.Get(), [](const auto& each) { return each.get(); });
    if (listed == auras.end()) return;
    // Taking the pointer out keeps the aura alive through its shutdown, and a nested call for the
    // same aura finds nothing listed.
    const std::shared_ptr<Aura> ending = std::move(*listed);
    auras.erase(listed);
    ending->OnRemoveAura();
}

void AuraHolder::RemoveAurasBySourceId(const std::string& sourceId) {
    // Walks a copy, since `RemoveAura` erases from the list.
    for (const auto& aura : std::vector(auras)) {
        if (aura->SourceId == sourceId) RemoveAura(aura.get());
    }
}

void AuraHolder::RemoveAllAuras() {
    for (const auto& aura : std::vector(auras)) RemoveAura(aura.get());
}

std::vector<TargetPair> AuraHolder::GetTargets(float range) const {
    std::vector<TargetPair> targets = triggerHolder->GetTriggersHealths();
    std::erase_if(targets, [&](const TargetPair& target) {
        // A target exactly at `range` stays in.
        return Distance(target.collider->transform->Position(), transform->Position()) > range;
    });
    return targets;
}

}  // namespace brimhold
