/*
 * Checks in a running battle that building abilities and unit spells have their effect. CastTest
 * starts the battle and places toughened units, so that wounds can add up without ending a fight.
 * AbilityTest compares the damage of each building slot before and after its cards are taken.
 * DuelTest sets one unit against one foe, watches them step by step and compares what it saw with
 * the table of fighters.
 */
#include <set>

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/cards/InGameCardsManager.h"
#include "battle/flow/dice/DiceManager.h"
#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/effects/types/FallEffectTemp.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/stats/CharacteristicIds.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/summons/Summons.h"
#include "battle/units/vitals/Health.h"
#include "battle/units/vitals/Mana.h"
#include "battle/units/vitals/Shield.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/UnitRecords.h"
#include "support/LevelTest.h"

namespace brimhold {
namespace {

/// The shipped buildings and units, against opponents that neither die nor kill.
class CastTest : public LevelTest, public Tracked {
protected:
    CastTest() {
        Launch();
        StartQuietBattle();
        InGameManager::DiceManager()->Cleanup();
        Toughen(&Wall());
        // From here on, a line logged as an error fails the running test. What was logged during
        // the launch and the set-up above is not checked.
        Log::OnLine.Add(this, [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
    }

    // Health is restored after the maximum is raised, so that the unit starts full at the new
    // maximum and Wounds begins at zero.
    static Ref<Health> Toughen(Ref<Health> unit) {
        unit->Characteristics()->SetBoost("Test", {{CharacteristicIds::MaxHealth, 1e5f}});
        unit->RestoreHealth();
        return unit;
    }
    static float Wounds(Ref<Health> unit) { return unit->MaxHealth() - unit->CurrentHealth(); }

    // Enemies stand at z 9 and allies at z 2, so a duel starts with the two 7 apart.
    static Ref<Health> PlaceEnemy(int id, float x = 0) {
        const Ref<Health> enemy = Toughen(AddEnemy(id));
        enemy->transform->SetPosition({x, 0, 9});
        return enemy;
    }
    static Ref<Health> PlaceAlly(int id) {
        InGameManager::PlayerUnitSpawner()->SpawnUnits(id, 1, {});
        // The last spawned unit is taken as the new one, which relies on the spawner adding to the
        // end of its list.
        const Ref<Health> ally = Toughen(InGameManager::PlayerUnitSpawner()->SpawnedUnits().back()->health);
        ally->transform->SetPosition({0, 0, 2});
        return ally;
    }
};

class AbilityTest : public CastTest, public testing::WithParamInterface<int> {
protected:
    /// What one use does to a fresh pack of enemies in the next few seconds.
    float DamageOf(Ref<InGameBuilding> building, int slot) {
        std::vector<Ref<Health>> pack;
        // Three enemies side by side, at x -1, 0 and 1, so that an ability aimed at one spot or
        // spread over several can show its damage.
        for (const float x : {-1.0f, 0.0f, 1.0f}) pack.push_back(PlaceEnemy(Runt, x));
        RunFor(1.1f);
        // Units that the ability itself spawns are toughened as well. This method runs six times
        // on one spawner in each test, hence AddUnique.
        InGameManager::PlayerUnitSpawner()->OnSpawnUnit.AddUnique(&ToughenNewcomer);
        building->UseAbility(slot, 1, false);
        RunFor(7);

        float damage = 0;
        for (const Ref<Health>& enemy : pack) {
            // Wounds are read before the kill, which clears the field for the next measurement.
            damage += Wounds(enemy);
            Kill(enemy);
        }
        // The player's units go too, or their attacks would add to the damage measured for the
        // next slot.
        InGameManager::PlayerUnitSpawner()->KillAll();
        return damage;
    }

private:
    static void ToughenNewcomer(Ref<Health> unit) { Toughen(unit); }
};

TEST_P(AbilityTest, EachSlotHurtsTheEnemyAndHurtsMoreWithAllItsCards) {
    BuildingsUpgradeSaveManager::OpenBuilding(GetParam());
    for (const int slot : {1, 2}) BuildingsUpgradeSaveManager::SetLevel(GetParam(), slot, 1);
    InGameManager::InGameBuildingManager()->CreateNewBuilding(GetParam());
    const Ref<InGameBuilding> building = InGameBuildingManager::BuildingsOnField().front();

    // A braced list is evaluated from left to right, so all three slots are measured in order, and
    // before the first card is drawn.
    const float plain[] = {DamageOf(building, 0), DamageOf(building, 1), DamageOf(building, 2)};
    const auto draw = [&] { return InGameCardsManager::Get3BuildingCards(building->HolderUniqueId); };
    // Draws afresh after each card is levelled up and ends when no card is offered, by which time
    // the building has them all.
    for (auto cards = draw(); !cards.empty(); cards = draw()) cards.front().LevelUpCard();

    for (const int slot : {0, 1, 2}) {
        EXPECT_GT(plain[slot], 0) << slot;
        // A slot that did 200 damage without cards has to do more than 300 with them.
        EXPECT_GT(DamageOf(building, slot), 1.5f * plain[slot]) << slot;
    }
}

// Each building id becomes a test of its own, with the id as the end of its name.
INSTANTIATE_TEST_SUITE_P(Buildings, AbilityTest, testing::Values(304, 310, 1024, 1030, 1031, 1032, 1033),
                         testing::PrintToStringParamName());

/// What a unit has been seen to do in a duel.
enum class Feat { Heals, RestoresMana, Shields, Summons, KnocksDown, Leaps, PassesItsFoe, Enrages, Weakens };

// The feats are the least that the unit must show. Others that are seen do not fail the test.
struct Fighter {
    const char* name;
    int id;
    std::set<Feat> feats;
};

// The name printed here also becomes the end of the test's name, so it has to be unique in the
// table and made of letters, digits and underscores.
void PrintTo(const Fighter& fighter, std::ostream* out) {
    *out << fighter.name;
}

class DuelTest : public CastTest, public testing::WithParamInterface<Fighter> {
protected:
    // Steps the game for 30 seconds of its own time and notes each feat at the first step that
    // shows it. Attack speeds are compared with those at the start, but health and mana with the
    // step before, so a heal counts even if the unit is still badly wounded.
    void Watch(Health& unit, Health& foe) {
        const auto attackSpeed = [](Health& of) {
            return of.Characteristics()->GetCharacteristic(CharacteristicIds::AttackSpeed);
        };
        const float ownSpeed = attackSpeed(unit);
        const float foeSpeed = attackSpeed(foe);
        const Ref<Mana> mana = unit.object->Get<Mana>();
        for (const double end = Time::Now() + 30; Time::Now() < end;) {
            const float healthBefore = unit.CurrentHealth();
            const float manaBefore = mana->CurrentMana();
            Step();
            // Looked up again after every step, since either component may be missing at first and
            // appear during the duel.
            const auto summons = unit.object->Get<Summons>();
            const auto fall = foe.object->Get<FallEffectTemp>();
            const bool isCasting = unit.spellCaster->CurrentSpellCast();
            const float lead = unit.transform->Position().z - foe.transform->Position().z;
            Note(Feat::Heals, unit.CurrentHealth() > healthBefore);
            Note(Feat::RestoresMana, mana->CurrentMana() > manaBefore);
            Note(Feat::Shields, unit.shield->CurrentShieldCapacity() > 0);
            Note(Feat::Summons, summons && !summons->Units().empty());
            Note(Feat::KnocksDown, fall && fall->IsActiveNow());
            Note(Feat::Leaps, isCasting && unit.transform->Position().y > 0.5f);
            // Allies face towards larger z, so the lead starts near -7 and turns positive once the
            // unit is beyond its foe. Enemies are left out because they advance the other way.
            Note(Feat::PassesItsFoe, isCasting && unit.HealthType == HealthType::Ally && lead > 0.5f);
            Note(Feat::Enrages, attackSpeed(unit) > ownSpeed);
            Note(Feat::Weakens, attackSpeed(foe) < foeSpeed);
        }
    }

    std::set<Feat> seen;

private:
    void Note(Feat feat, bool happens) {
        if (happens) seen.insert(feat);
    }
};

TEST_P(DuelTest, AUnitWoundsItsFoeCastsAllItsSpellsAndDoesWhatItIsKnownFor) {
    const int id = GetParam().id;
    const bool isEnemy = EntitiesDataManager::GetEntityType(id) == EntityType::Enemy;
    const Ref<Health> unit = isEnemy ? PlaceEnemy(id) : PlaceAlly(id);
    const Ref<Health> foe = isEnemy ? PlaceAlly(Guard) : PlaceEnemy(Runt);
    std::set<int> cast;
    // Subscribed before Watch starts stepping, so that the first cast of the duel is recorded too.
    unit->spellCaster->OnCastSpell.Add(this, [&](int spellId) { cast.insert(spellId); });

    Watch(*unit, *foe);
    EXPECT_GT(Wounds(foe), 0);
    // Every spell in the unit's data has to be cast at least once within the 30 seconds. Further
    // spell ids are allowed.
    EXPECT_THAT(cast, testing::IsSupersetOf(EntitiesDataManager::GetComponent<SpellsList>(id).Spells));
    EXPECT_THAT(seen, testing::IsSupersetOf(GetParam().feats));
}

// An empty set asks for no feat: such a unit only has to wound its foe and cast its spells. A new
// unit needs just a line here.
const Fighter Fighters[] = {
    {"Goblin", 306, {}},
    {"GoblinArcher", 314, {}},
    {"Ogre", 315, {Feat::KnocksDown}},
    {"Scarab", 2133, {}},
    {"SandPriest", 2134, {Feat::Heals, Feat::RestoresMana}},
    {"MummyLord", 2135, {Feat::Summons}},
    {"FrostWolf", 2137, {Feat::Leaps}},
    {"IceGuard", 2138, {Feat::Shields}},
    {"YetiKing", 2139, {Feat::Weakens, Feat::Enrages}},
    {"Swordsman", 308, {}},
    {"Archer", 2120, {}},
    {"Knight", 2124, {Feat::Shields}},
    {"Berserker", 2121, {Feat::Heals}},
    {"Lancer", 2122, {Feat::PassesItsFoe}},
    {"Druid", 2123, {Feat::Heals, Feat::Summons}},
};

INSTANTIATE_TEST_SUITE_P(Units, DuelTest, testing::ValuesIn(Fighters), testing::PrintToStringParamName());

}  // namespace
}  // namespace brimhold
