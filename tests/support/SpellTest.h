#pragma once

#include <string>
#include <vector>

#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/effects/EffectsManager.h"
#include "battle/spells/views/SpellCarrier.h"
#include "engine/scene/Scenes.h"
#include "support/ArenaTest.h"

namespace brimhold {

/// The arena with the shipped spell carriers. Spells, like all entities, must be added before the first unit.
class SpellTest : public ArenaTest {
protected:
    /// Has 50 mana and never regains any.
    static constexpr int MageId = 901;
    static constexpr int SummonId = 902;
    static constexpr const char* Hurts10 = "Target: Enemy, Effects: [{Type: Damage, Value: 10}]";

    SpellTest();
    void Restart() override;

    /// Adds a spell with these fields of `SpellData`, and returns its id.
    int Spell(const std::string& fields);

    /// Units that stand still and cast only when told to.
    Ref<Health> Ally(float x, float z) { return Dummy(HealthType::Ally, {x, 0, z}); }
    Ref<Health> Enemy(float x, float z) { return Dummy(HealthType::Enemy, {x, 0, z}); }
    Ref<Health> Mage(float x, float z);

    /// Always the same source for one unit.
    static SourceData SourceOf(Ref<Health> unit);
    /// With its animation, if it has one; at `target`, or else at whom the caster finds.
    static bool Cast(Ref<Health> caster, int spellId, Ref<Health> target = {});
    /// Lands the spell's rows on `target` without any delivery.
    static void Apply(Ref<Health> source, int spellId, Ref<Health> target);

    static std::vector<float> HealthOf(const std::vector<Ref<Health>>& units);
    /// The projectiles, chains, throws and zones that are out of the pool.
    static int CarrierCount() { return CountOf(Scenes::FindAll<SpellCarrier>()); }
    /// The visible copies of a template. The tests have "@Spark" and "@Glow".
    static std::vector<Ref<Transform>> Views(const std::string& name);

private:
    static void AddTemplates();

    int lastSpellId = 1000;
};

}  // namespace brimhold
