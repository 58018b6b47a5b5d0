/*
 * Applies rows to receivers and keeps the books on every effect that lasts. ApplyEffect either
 * continues the effect that the same source and row left on the receiver, or replaces it with a
 * new one; an effect with a duration is registered here and kept by its receiver. All removals,
 * whether by source, by receiver or by the caster's death, end in RemoveEffect, which updates both
 * sides before the type's manager undoes the effect.
 */
#include "battle/spells/effects/EffectsManager.h"

#include <unordered_map>

#include "battle/spells/effects/Effect.h"
#include "battle/spells/effects/EffectManagerBase.h"
#include "battle/spells/effects/EffectReceiver.h"

namespace brimhold {

namespace {

/// A source exists here for as long as one of its effects is kept.
struct Source {
    /// A receiver is listed once for each effect that it keeps.
    std::vector<Ref<EffectReceiver>> effectReceivers;
    std::vector<Ref<Health>> casters;
    // Set by any effect that is to outlast its source, and used up by the first removal of the
    // whole source.
    bool ignoresNextRemoval = false;
};

// The two maps mirror each other: a caster listed in a source has that source's ID in its own
// list. Unregister looks both up with at() and relies on this.
struct State {
    std::unordered_map<std::string, Source> sources;
    std::unordered_map<Ref<Health>, std::vector<std::string>> CasterSourceIds;
};
PerRun<State> state;

Source* FindSource(const std::string& sourceId) {
    const auto found = state->sources.find(sourceId);
    return found == state->sources.end() ? nullptr : &found->second;
}

void Register(const Effect& effect, bool dontRemoveEffectOnEnd) {
    const std::string& sourceId = effect.SourceData.SourceId;
    Source& source = state->sources[sourceId];
    source.effectReceivers.push_back(effect.Receiver);
    source.ignoresNextRemoval |= dontRemoveEffectOnEnd;
    const Ref<Health> caster = effect.SourceData.SourceHealth;
    // A spell with several rows registers its caster repeatedly, but the ID must enter the
    // caster's list only once, since Unregister removes it once.
    if (caster && AddUnique(source.casters, caster)) state->CasterSourceIds[caster].push_back(sourceId);
}

void Unregister(const Effect& effect) {
    const std::string& sourceId = effect.SourceData.SourceId;
    Source& source = state->sources.at(sourceId);
    RemoveFirst(source.effectReceivers, effect.Receiver);
    // A receiver holding two effects of this source is listed twice, so the first to end leaves
    // one entry and the second empties the list and closes the source.
    if (!source.effectReceivers.empty()) return;

    for (const Ref<Health>& caster : source.casters) {
        std::vector<std::string>& sourceIds = state->CasterSourceIds.at(caster);
        RemoveFirst(sourceIds, sourceId);
        if (sourceIds.empty()) state->CasterSourceIds.erase(caster);
    }
    state->sources.erase(sourceId);
}

}  // namespace

SpellTarget EffectsManager::GetTarget(const SpellData& spellData, HealthType casterHealthType,
                                      std::vector<TargetPair> availableTargets, Ref<Health> casterHealth) {
    // The first row alone decides who can be targeted; a spell without rows, or whose first type
    // has no manager, gets no target.
    const EffectManagerBase* manager =
        spellData.Effects.empty() ? nullptr : EffectManagerBase::For(spellData.Effects.front().Type);
    if (!manager) return {};
    CheckIgnoredTargets(spellData, availableTargets, casterHealth);
    const HealthType side = EffectManagerBase::GetCorrectHealthType(casterHealthType, spellData.Target);
    return SpellTarget(manager->GetTarget(side, std::move(availableTargets)));
}

void EffectsManager::CheckIgnoredTargets(const SpellData& spellData, std::vector<TargetPair>& availableTargets,
                                         Ref<Health> casterHealth) {
    if (!spellData.IgnoreCasterTarget) return;
    std::erase_if(availableTargets, [&](const TargetPair& target) { return target.health == casterHealth; });
}

void EffectsManager::ApplyEffect(const EffectApplication& application) {
    const Ref<EffectReceiver> receiver = application.receiver;
    // Asked again after an old effect is removed, because undoing it can kill the unit.
    const auto canReceive = [&] { return receiver && receiver->CanReceive(); };
    if (!canReceive()) return;

    const EffectData& row = application.effectData;
    const EffectManagerBase* manager = EffectManagerBase::For(row.Type);
    if (!manager) return Log::Error("An effect of the type {} cannot be applied", EnumName(row.Type));

    if (const auto current = receiver->GetActiveEffect(application.sourceData.SourceId, application.effectIndex)) {
        if (current->CanContinueAs(row)) {
            // The new values must be in place before the tick that uses them. This tick comes even
            // if the row skips the one on applying.
            current->UpdateValues(row);
            return manager->OnTick(*current);
        }
        RemoveEffect(*current);
        if (!canReceive()) return;
    }
    if (application.dontRemoveEffectOnEnd && row.Duration < 0) return Log::Error("Wrong Effect Data Duration!!!");

    // Some managers already act on the unit here, by a push, a fall or a shield charge, so all the
    // checks come first.
    const std::shared_ptr<Effect> effect = manager->CreateEffect(application);
    if (!effect) return;
    // Kept before its first tick, so that a death in that tick ends it like any other.
    if (row.Duration != 0) {
        Register(*effect, application.dontRemoveEffectOnEnd);
        receiver->Keep(effect);
    }
    if (!row.SkipTickOnAply) manager->OnTick(*effect);
}

void EffectsManager::OnTick(Effect& effect) {
    EffectManagerBase::For(effect.EffectData.Type)->OnTick(effect);
}

void EffectsManager::RemoveEffect(Effect& effect) {
    // Only the first call gets past this, so a nested removal of the same effect cannot unregister
    // it twice.
    if (!effect.Stop()) return;
    // The books are closed first: undoing an effect can kill, and that comes back here.
    const auto keepAlive = effect.shared_from_this();
    Unregister(effect);
    // The receiver drops its pointer here; keepAlive holds the effect for the manager's call
    // below.
    effect.Receiver->OnRemoveEffect(effect);
    EffectManagerBase::For(effect.EffectData.Type)->OnRemoveEffect(effect);
}

void EffectsManager::RemoveEffects(const std::string& sourceId) {
    Source* source = FindSource(sourceId);
    // For a source whose effects outlast it, the first call only clears the flag; a second call
    // would end them.
    if (!source || std::exchange(source->ignoresNextRemoval, false)) return;
    // Copied because removals shrink the list and finally delete the source. A receiver listed
    // twice has lost all its effects by its second turn, hence the `true` for ignoring missing
    // ones.
    for (const Ref<EffectReceiver>& receiver : std::vector(source->effectReceivers)) {
        RemoveEffects(receiver, sourceId, true);
    }
}

void EffectsManager::RemoveEffects(Ref<EffectReceiver> effectReceiver, const std::string& sourceId,
                                   bool ignoreMissingEffects) {
    const Source* source = FindSource(sourceId);
    if (!source) return;
    if (!Contains(source->effectReceivers, effectReceiver)) {
        if (!ignoreMissingEffects) Log::Error("Something wrong");
        return;
    }
    for (const auto& effect : effectReceiver->GetAllEffects()) {
        if (effect->SourceData.SourceId == sourceId) RemoveEffect(*effect);
    }
}

void EffectsManager::OnDeathCaster(Ref<Health> casterHealth) {
    if (!casterHealth) return Log::Error("Something wrong");
    const auto found = state->CasterSourceIds.find(casterHealth);
    if (found == state->CasterSourceIds.end()) return;

    const std::vector<std::string> sourceIds = std::move(found->second);
    state->CasterSourceIds.erase(found);
    // The caster leaves all its sources before any effect ends. Otherwise Unregister would look up
    // the caster's entry, erased just above, and at() would throw; a source closed by a nested
    // death would fail here likewise.
    for (const std::string& sourceId : sourceIds) RemoveFirst(state->sources.at(sourceId).casters, casterHealth);
    for (const std::string& sourceId : sourceIds) RemoveEffects(sourceId);
}

int EffectsManager::KeptEffectCount() {
    int count = 0;
    // One list entry stands for one effect: two receivers with two effects each make four.
    for (const auto& [sourceId, source] : state->sources) count += CountOf(source.effectReceivers);
    return count;
}

}  // namespace brimhold
