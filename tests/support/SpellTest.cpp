/*
 * Prepares the units, templates and spells that spell tests work with, and gives them two ways to
 * land a spell: through the caster, animation included, or straight onto the target's effect
 * receiver. The constructor adds entities and templates, and a restart adds the templates again.
 * Effects from either way carry the same source for the same unit.
 */
#include "support/SpellTest.h"

#include "battle/spells/records/SpellDataExtensions.h"

namespace brimhold {

SpellTest::SpellTest() {
    AddShippedEntities("Settings/Projectiles");
    AddTemplates();
    // The summon entity points at the template "@Pet", whose `IDComponent` carries `SummonId`
    // back, so the two must stay in step.
    AddEntities(fmt::format("{}: {{CharacteristicBoostList: {{MaxHealth: 100, MaxMana: 50}}}}\n", MageId) +
                fmt::format("{}: {{from: {}, Type: Summon, PrefabData: '@Pet'}}", SummonId, FighterId));
}

void SpellTest::Restart() {
    ArenaTest::Restart();
    AddTemplates();
}

void SpellTest::AddTemplates() {
    AddTemplate("Spark", "PrefabComponent: {CanPool: true}\nAutoDestroy: {destroyTime: 0.5}");
    AddTemplate("Glow", "PrefabComponent: {CanPool: true}");
    AddTemplate("Pet", fmt::format("from: Units/Base/Summon\nIDComponent: {{ID: {}}}", SummonId));
}

// Counts up before use, so the first spell gets 1001, clear of the mage's 901 and the summon's
// 902.
int SpellTest::Spell(const std::string& fields) {
    AddEntities(fmt::format("{}: {{SpellData: {{{}}}}}", ++lastSpellId, fields));
    return lastSpellId;
}

Ref<Health> SpellTest::Mage(float x, float z) {
    return Dummy(HealthType::Ally, {x, 0, z}, fmt::format("IDComponent: {{ID: {}}}", MageId));
}

SourceData SpellTest::SourceOf(Ref<Health> unit) {
    return {fmt::format("Unit_{}", unit.TargetHandle().Hash()), unit};
}

bool SpellTest::Cast(Ref<Health> caster, int spellId, Ref<Health> target) {
    // An empty target becomes no target at all, which leaves the choice to the caster.
    const auto given = target ? std::optional(SpellTarget(target)) : std::nullopt;
    return caster->spellCaster->StartCastSpellWithAnimation(spellId, SourceOf(caster), given);
}

void SpellTest::Apply(Ref<Health> source, int spellId, Ref<Health> target) {
    const SpellData& spell = SpellDataExtensions::GetDesignSpellData(spellId);
    target->effectReceiver->AddEffects(spell.Effects, SourceOf(source), spell.DontRemoveEffectOnEnd);
}

std::vector<float> SpellTest::HealthOf(const std::vector<Ref<Health>>& units) {
    std::vector<float> values;
    for (const Ref<Health>& unit : units) values.push_back(unit->CurrentHealth());
    return values;
}

std::vector<Ref<Transform>> SpellTest::Views(const std::string& name) {
    std::vector<Ref<Transform>> views;
    for (const Ref<PrefabComponent>& each : Scenes::FindAll<PrefabComponent>()) {
        if (each->UniqueId == name) views.push_back(each->transform);
    }
    return views;
}

}  // namespace brimhold
