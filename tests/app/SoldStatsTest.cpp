/*
 * Checks that each item and upgrade on sale changes the wall's stats, and that even the smallest
 * such bonus shows in a fight. SmallestOnSale gathers the weakest boosts, and Trials says which
 * enemy and which measure reveal each stat. Fight then plays a duel of fixed length on a fresh
 * install. A bonus counts as working when its duel differs from the one without it in the
 * direction of its sign.
 */
#include <map>

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/flow/dice/DiceManager.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "meta/inventory/EquipmentDesign.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/upgrades/UpgradesManager.h"
#include "playtest/Player.h"
#include "support/PlayedGameTest.h"

namespace brimhold {
namespace {

using Boost = CharacteristicBoostValue;

constexpr int Goblin = 306;
constexpr int MummyLord = 2135;
constexpr double DuelSeconds = 40;
/// Lets both sides last the whole duel, however the campaign is tuned.
constexpr Boost Sturdy{.CharacteristicID = CharacteristicIds::MaxHealth, .Value = 9999};

/// How a fight between the keeper and one enemy stands after a while.
struct Duel {
    float wallHealth = 0;
    float damageDealt = 0;
    float secondsUntilFirstBlow = 0;
};

/// Against whom each stat is tried, and what more of it must raise.
const struct Trial {
    int stat;
    int enemy;
    // A pointer to a member of Duel, so a row can name its measure and one expression can read it
    // from different duels.
    float Duel::*measure;
} Trials[] = {
    {CharacteristicIds::MaxHealth, Goblin, &Duel::wallHealth},
    {CharacteristicIds::HealthRegeneration, Goblin, &Duel::wallHealth},
    {CharacteristicIds::PhysicalResistance, Goblin, &Duel::wallHealth},
    {CharacteristicIds::MagicResistance, MummyLord, &Duel::wallHealth},
    {CharacteristicIds::Power, Goblin, &Duel::damageDealt},
    {CharacteristicIds::AttackSpeed, Goblin, &Duel::damageDealt},
    {CharacteristicIds::PushPower, Goblin, &Duel::secondsUntilFirstBlow},
};

class LongSoldStatsTest : public PlayedGameTest {
protected:
    LongSoldStatsTest() { Player(*game).ReturnToMenu(); }

    static Ref<Health> Wall() { return Scenes::Find<PlayerWall>()->health; }
    static float WallStat(int id) { return Wall()->Characteristics()->GetCharacteristic(id); }
    // A flat boost leaves the percentage at zero and the other way round, so the sum is the one
    // that is set, with its sign.
    static float Amount(const Boost& boost) { return boost.Value + boost.PercentValue; }

    /// The smallest bonus on sale of each stat, apart for flat and percent ones and for gains and losses.
    static std::vector<Boost> SmallestOnSale() {
        std::map<std::tuple<int, bool, bool>, Boost> smallest;
        const auto note = [&](const Boost& boost) {
            // Flat +10, percent +10 and flat -10 of one stat are three kinds, because their sizes
            // cannot be compared with each other.
            const std::tuple kind(boost.CharacteristicID, boost.Value == 0, Amount(boost) > 0);
            // An entry that exists is left alone and returned, so the first boost of a kind is
            // compared with itself and stays. Offers of 10, 5 and 8 end with 5.
            Boost& known = smallest.try_emplace(kind, boost).first->second;
            if (std::abs(Amount(boost)) < std::abs(Amount(known))) known = boost;
        };
        for (const int itemId : EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Equipment)) {
            std::ranges::for_each(EquipmentDesign(itemId).Boosts(), note);
        }
        for (const int id : UpgradesManager::GetAllCharacteristicsIds()) {
            // The first level stands for the upgrade's smallest step. It is noted as a flat bonus
            // and so competes with flat item boosts on the same stat.
            note({.CharacteristicID = id, .Value = UpgradesManager::GetValueByLevel(id, 1)});
        }

        std::vector<Boost> boosts;
        for (const auto& [kind, boost] : smallest) boosts.push_back(boost);
        return boosts;
    }

    /// Plays the first battle of a fresh install without its die and its waves.
    Duel Fight(int enemyId, const Characteristics::Boosts& bonus) {
        // Each fight lengthens the folder's name and so gets a folder without a save. Progress
        // from one duel would otherwise leak into the next.
        options.dataFolder += "Next";
        Launch();
        Player(*game).ReturnToMenu();
        // Set before the battle is started, so the bonus is in force from its first moment.
        Wall()->Characteristics()->SetBoost("Trial", bonus);
        Finger(*game).Tap("BattleWindow/Start");
        game->WaitUntil([] { return bool(Finger::Reachable("Card1")); }, 5);
        game->Wait(1);
        InGameManager::DiceManager()->Cleanup();
        // Spawning has to stop before the field is cleared, or more enemies could arrive after the
        // loop.
        EnemyManager::StopSpawn();
        for (const auto& [early, promised] : EnemyManager::Registry(EnemyManager::GetTargetsForAttack())) {
            early->TechnicDeath();
        }
        Finger(*game).Tap("Card1");

        EnemyManager::Spawner()->SpawnEnemy(enemyId, 0);
        // The field was emptied above, so the first target is the enemy that has just been
        // spawned. With others left, the duel would measure the wrong one.
        const Ref<Health> enemy = EnemyManager::GetTargetsForAttack().begin()->first;
        // Stored under a name of its own, so it stands beside the wall's "Trial" bonus instead of
        // replacing it.
        for (const Ref<Health> side : {enemy, Wall()}) side->Characteristics()->SetBoost("Sturdy", {Sturdy});

        const double start = Time::Now();
        // The first blow is the moment the wall drops below its maximum. A duel without a blow in
        // the whole time fails here.
        EXPECT_TRUE(game->WaitUntil([] { return Wall()->CurrentHealth() < Wall()->MaxHealth(); }, DuelSeconds));
        const auto untilFirstBlow = static_cast<float>(Time::Now() - start);
        // Fills the duel up to its fixed length, so that results can be compared: a first blow
        // after 12 seconds leaves 28 to wait.
        game->Wait(DuelSeconds - untilFirstBlow);
        return {Wall()->CurrentHealth(), enemy->MaxHealth() - enemy->CurrentHealth(), untilFirstBlow};
    }
};

TEST_F(LongSoldStatsTest, EveryItemAndEveryUpgradeReachesTheWall) {
    for (const int itemId : EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Equipment)) {
        // Everything owned is taken off and then removed, so each item is measured alone and not
        // on top of the one before.
        for (const auto& [uniqueId, item] : InventoryManager::Items(InventoryManager::GetInventoryItems())) {
            InventoryEquipmentManager::DequipItem(uniqueId);
            InventoryManager::Take(uniqueId);
        }
        const OrderedMap<int, float> bare = Wall()->Characteristics()->GetAllCharacteristics();
        // Nothing puts the item on here: adding it to the emptied inventory has to be enough for
        // the wall to gain its boosts.
        InventoryManager::Add(itemId, 0);
        for (const Boost& boost : EquipmentDesign(itemId).Boosts()) {
            const float gain = WallStat(boost.CharacteristicID) - bare.ValueOr(boost.CharacteristicID);
            // The product is positive when both have the same sign, so a boost of -5 that lowers
            // the stat by 5 passes with 25. A stat that did not move gives 0 and fails.
            EXPECT_GT(gain * Amount(boost), 0) << "item " << itemId << ", stat " << boost.CharacteristicID;
        }
    }
    for (const int id : UpgradesManager::GetAllCharacteristicsIds()) {
        const float before = WallStat(id);
        UpgradesManager::UpgradeToNextLevel(id);
        EXPECT_GT(WallStat(id), before) << "upgrade " << id;
    }
}

TEST_F(LongSoldStatsTest, EvenTheSmallestBonusOnSaleChangesABattle) {
    const std::vector<Boost> onSale = SmallestOnSale();
    // One plain duel per enemy serves all the comparisons. An enemy newly used in Trials needs an
    // entry here too, as at() throws on a missing key.
    const std::map<int, Duel> without{{Goblin, Fight(Goblin, {})}, {MummyLord, Fight(MummyLord, {})}};
    for (const Boost& boost : onSale) {
        SCOPED_TRACE(fmt::format("stat {} by {}", boost.CharacteristicID, Amount(boost)));
        const Trial* trial = std::ranges::find(Trials, boost.CharacteristicID, &Trial::stat);
        ASSERT_NE(trial, std::end(Trials)) << "it is on sale, and nothing shows what it does";

        // Reads the same measure from the duel with the bonus and from the plain one against the
        // same enemy.
        const float gain = Fight(trial->enemy, {boost}).*trial->measure - without.at(trial->enemy).*trial->measure;
        EXPECT_GT(gain * Amount(boost), 0);
    }
}

}  // namespace
}  // namespace brimhold
