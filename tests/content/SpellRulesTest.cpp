/*
 * Checks that the data of each spell is complete enough for its kind of attack and that its views
 * fit the way it is cast. ForEachSpell feeds two of the tests. The last test instead starts from
 * abilities, cards and units, sorts the spells that they use by how targets are found, and then
 * looks only at those that never get a list of targets.
 */
#include <set>

#include "battle/spells/modificators/ModificatorData.h"
#include "battle/spells/records/SpellData.h"
#include "battle/spells/views/AutoDestroy.h"
#include "battle/units/combat/RangeUnit.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabComponent.h"
#include "data/pool/PrefabData.h"
#include "data/records/AbilityComponentData.h"
#include "data/records/CardRecords.h"
#include "data/records/UnitRecords.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

using Entities = EntitiesDataManager;
using enum SpellAttackType;

class SpellRulesTest : public EngineTest {
protected:
    static void ForEachSpell(const std::function<void(const SpellData&)>& check) {
        for (const EntityData* entity : Entities::GetEntitiesByType(EntityType::Spell)) {
            SCOPED_TRACE(entity->ItemName());
            check(entity->GetComponent<SpellData>());
        }
    }

    static bool Flies(const SpellData& spell) {
        // A zone flies only if it is thrown. Of the other kinds, the three below send something
        // out, so they need a speed to arrive at all.
        if (spell.AttackType == Zone) return spell.SpellZoneData.ActivationType == ZoneActivationType::Throw;
        return spell.AttackType == Single || spell.AttackType == MultiTarget || spell.AttackType == Bounce;
    }

    /// A view that its spell holds must not leave by itself, and any other must.
    static void ExpectView(Ref<PrefabComponent> view, bool isHeld) {
        if (!view) return;
        // The two values must differ: a held view with AutoDestroy would vanish under its spell,
        // and one that isn't held would stay forever without it. A view that isn't set has passed
        // already.
        EXPECT_NE(static_cast<bool>(view->object->Get<AutoDestroy>()), isHeld)
            << view->EnsureUniqueId() << (isHeld ? " must not have" : " needs") << " AutoDestroy";
    }
};

TEST_F(SpellRulesTest, EverySpellCanDoWhatItSays) {
    ForEachSpell([](const SpellData& spell) {
        EXPECT_FALSE(spell.Effects.empty());
        EXPECT_FALSE(spell.IsVisibleDurationErrorMessage());
        // These checks read as "if the first part is false, the second must hold", so a spell with
        // an attack type of None needs no Target.
        EXPECT_TRUE(spell.AttackType == None || spell.Target != HealthType::None) << "it needs a Target";
        EXPECT_TRUE(!Flies(spell) || spell.SpellViewData.ProjectileSpeed > 0) << "it needs a ProjectileSpeed";
        // Auras always pulse, but a zone does so only while it lasts. A zone with a Duration of 0
        // strikes once and can do without a period.
        const bool repeats = spell.AttackType == Aura || (spell.AttackType == Zone && spell.Duration > 0);
        EXPECT_TRUE(!repeats || spell.EffectPeriod > 0) << "it needs an EffectPeriod";
        for (const EffectData& row : spell.Effects) {
            // Only 0 is refused here, so a negative Duration passes.
            EXPECT_TRUE(row.Type != EffectType::CharacteristicChange || row.Duration != 0)
                << "a boost needs a Duration";
        }
    });
}

TEST_F(SpellRulesTest, EveryViewIsTakenAwayOnce) {
    ForEachSpell([](const SpellData& spell) {
        const SpellViewData& views = spell.SpellViewData;
        for (const auto& oneShot :
             {views.StartAnimationCastPointSpellEffect, views.StartCastPointSpellEffect, views.StartSpellEffect,
              views.StartAnimationEffect, views.HitEffect, views.DirectedProjectile}) {
            ExpectView(oneShot, false);
        }
        // The same field has two owners: an aura leaves its SpellEffect to end by itself, while
        // the other attack types hold it.
        ExpectView(views.SpellEffect, spell.AttackType != Aura);
        // A lasting zone holds its view for as long as it runs; with a Duration of 0 nothing is
        // left to take the view away, so it must destroy itself.
        ExpectView(views.ZoneEffect, spell.Duration > 0);
        ExpectView(views.AuraEffect, true);
        for (const EffectData& row : spell.Effects) ExpectView(row.ParticleEffect, true);
    });
}

/// What a unit fights as: its template, or for a wall the level's wall, whose keeper shoots from it.
Ref<SceneObject> FighterOf(const EntityData& unit) {
    // The wall is judged by the level's template, not by a prefab of its own, because the
    // RangeUnit check below needs the object that really shoots.
    if (unit.Type == EntityType::PlayerWall) return Templates::Named("Levels/Wall");
    const Ref<PrefabComponent> prefab = unit.GetComponent<PrefabData>().PrefabComponent;
    return prefab ? prefab->object : nullptr;
}

TEST_F(SpellRulesTest, EveryDirectedViewHasAListOfTargetsToTurnTo) {
    // A building's ability and a ranged unit's attack name one main target, which the caster turns no view to. Skills,
    // melee attacks and the pulses of an aura find a list of their own.
    std::set<int> atOneTarget, atAList;
    for (const EntityData* entity : Entities::GetEntitiesByType(EntityType::Ability)) {
        const auto& ability = entity->GetComponent<AbilityComponentData>();
        if (ability.Type == AbilityType::UseSpell) atOneTarget.insert(ability.SpellId);
        if (ability.Type != AbilityType::Spawn) continue;
        // The units that it sends out learn every spell that its cards change, as a skill.
        for (const int cardId : entity->GetComponent<CardsListDataComponent>().Cards) {
            for (const CardLevelData& level : Entities::GetComponent<CardDataComponent>(cardId).Levels) {
                // A card level can carry other kinds of records, in which case there is no spell
                // to learn from it.
                const auto* change = FindRecord<ModificatorMainData>(level.AdditionalComponents);
                if (change) atAList.insert(change->SpellId);
            }
        }
    }
    for (const EntityType kind :
         {EntityType::PlayerUnit, EntityType::Enemy, EntityType::Summon, EntityType::PlayerWall}) {
        for (const EntityData* entity : Entities::GetEntitiesByType(kind)) {
            const Ref<SceneObject> unit = FighterOf(*entity);
            // A unit without a prefab never fights, so neither its attack nor its skills count.
            if (!unit) continue;
            const int attack = entity->GetComponent<AutoAttackSpellComponent>().SpellId;
            (unit->Get<RangeUnit>() ? atOneTarget : atAList).insert(attack);
            for (const int skill : entity->GetComponent<SpellsList>().Spells) atAList.insert(skill);
        }
    }

    for (const int id : atOneTarget) {
        // An id of 0 stands for no spell and has no data to look up.
        if (id == 0 || atAList.contains(id)) continue;
        const auto& spell = Entities::GetComponent<SpellData>(id);
        // An aura cast at one target is still fine, since its pulses find their own list.
        EXPECT_TRUE(spell.AttackType == Aura || !spell.SpellViewData.DirectedProjectile)
            << Entities::GetEntity(id)->ItemName() << " is only ever cast at one main target, so its DirectedProjectile"
            << " never shows: a StartCastPointSpellEffect does";
    }
}

}  // namespace
}  // namespace brimhold
