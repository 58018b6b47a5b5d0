/*
 * Plays the equipment windows by tapping named buttons and checks that the changes survive a
 * relaunch and reach the wall in battle. The tests hand out items and currency straight through
 * the managers, do the rest by taps, and read the outcome from the live wall, the stock and the
 * worn item. Values read before a change serve as the baseline for those read after it, so the
 * order of reading, giving and tapping matters.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/OwnedItem.h"
#include "playtest/Player.h"
#include "services/stock/Stock.h"
#include "support/PlayedGameTest.h"

namespace brimhold {
namespace {

constexpr int Tunic = 2;
constexpr int Jerkin = 80;
constexpr int Rifle = 4010;

/// A player who has been handed some loot, and does the rest by taps.
class OutfitterTest : public PlayedGameTest {
protected:
    OutfitterTest() { ToMenu(); }

    void ToMenu() { Player(*game).ReturnToMenu(); }
    void Relaunch() {
        QuitAndLaunch();
        ToMenu();
    }
    void TapAll(std::initializer_list<std::string> names) {
        for (const std::string& name : names) Tap(name);
    }
    void StartBattle() {
        // A card choice follows the start button, so it gets a second to come up and one card is
        // taken before the battle is checked.
        Tap("BattleWindow/Start");
        game->Wait(1);
        Tap("Card1");
        ASSERT_TRUE(InGameManager::IsGameNow());
    }

    // Returns the unique id of the new copy rather than its item id, because the inventory buttons
    // are named after the copy, as in "Item" or "Pick" plus that number.
    static int Give(int itemId) {
        const int uniqueId = InventoryManager::GenerateUniqueItemId();
        InventoryManager::Add(uniqueId, itemId, 0);
        return uniqueId;
    }
    static OwnedItem Worn(EquipmentType type) {
        return OwnedItem::Find(InventoryEquipmentManager::GetEquipmentByType(type)).value();
    }
    static Health& Wall() { return *Scenes::Find<PlayerWall>()->health; }
    // The wall's health and the keeper's attack sit on the same object, so the unit is reached
    // through the health component.
    static float KeeperDamage() { return Wall().object->Get<BattleUnitBase>()->GetAutoAttackDamage().damage; }
    static float KeeperSpeed() { return Wall().Characteristics()->GetCharacteristic(CharacteristicIds::AttackSpeed); }
    static int Gold() { return Stock::GetCount(StaticIds::Gold); }
};

TEST_F(OutfitterTest, ArmourThatIsPutOnStrengthensTheWallInEveryBattle) {
    const float bare = Wall().MaxHealth();
    Give(Tunic);
    // The list is built before TapAll runs, so the jerkin is already owned when the inventory
    // opens.
    TapAll({"RightRail/Inventory", fmt::format("Item{}", Give(Jerkin)), "Equip", "Close"});
    // The bare health was read before the tunic was given, so the sum holds the jerkin's boost
    // alone. A tunic bonus left behind by the swap would break the equality.
    const float armoured = bare + EquipmentDesign(Jerkin).Boosts().front().Value;

    StartBattle();
    EXPECT_EQ(Wall().CurrentHealth(), armoured);
    ToMenu();
    EXPECT_EQ(Wall().MaxHealth(), armoured) << "the next level's wall";
    Relaunch();
    EXPECT_EQ(Wall().CurrentHealth(), armoured);
}

TEST_F(OutfitterTest, LevelsAreBoughtAndSoldBackForTheSameGold) {
    Give(Tunic);
    // Adds the difference, so the player ends with exactly 320 whatever they had: 50 owned means
    // 270 more.
    Stock::Add(StaticIds::Gold, 320 - Gold());
    const float health = Wall().MaxHealth();
    TapAll({"RightRail/Inventory", "ChestSlot", "LevelUp", "MaxLevel"});
    Relaunch();
    // Reaching the top level costs 300 of the 320 gold. The reset below has to return all 300, and
    // take away the 90 health.
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Wall().MaxHealth(), health + 90);

    TapAll({"RightRail/Inventory", "ChestSlot", "LevelDown", "ConfirmReset"});
    Relaunch();
    EXPECT_EQ(Gold(), 320);
    EXPECT_EQ(Wall().MaxHealth(), health);
}

TEST_F(OutfitterTest, ThreeTunicsBecomeAJerkinThatIsWorn) {
    // Each call hands out another tunic. All three exist before the first tap, since the list of
    // names is complete by then.
    const auto pick = [] { return fmt::format("Pick{}", Give(Tunic)); };
    TapAll({"RightRail/Inventory", "OpenMerge", pick(), pick(), pick(), "Merge", "Collect", "Close", "Close"});
    EXPECT_TRUE(Finger::Reachable("BattleWindow/Start"));
    Relaunch();
    EXPECT_EQ(Worn(EquipmentType::Chest).design.Id(), Jerkin);
    EXPECT_FALSE(InventoryManager::ContainsInventoryItemId(Tunic));
}

TEST_F(OutfitterTest, AWeaponIsRaisedAndAnotherIsTakenUpInBattle) {
    Give(Rifle);
    Stock::Add(StaticIds::Gold, 50);
    // Brings the blueprints to exactly 4, so the count of 0 further down shows that the whole
    // price was taken.
    Stock::Add(StaticIds::WeaponBlueprint, 4 - Stock::GetCount(StaticIds::WeaponBlueprint));
    const float damage = KeeperDamage();
    TapAll({"RightRail/Weapons", "Pistol/LevelUp", "Pistol/RarityUp", "Close"});
    EXPECT_THAT(game->State()["errors"], testing::IsEmpty());
    Relaunch();
    EXPECT_EQ(Worn(EquipmentType::Weapon).design.Rarity(), RarityType::Uncommon);
    EXPECT_EQ(Worn(EquipmentType::Weapon).level, 1);
    EXPECT_EQ(Stock::GetCount(StaticIds::WeaponBlueprint), 0);
    EXPECT_GT(KeeperDamage(), damage);

    // Read after the relaunch, so the rifle is compared with the pistol as it was raised and
    // saved.
    const float speed = KeeperSpeed();
    StartBattle();
    TapAll({"Place/Weapon", "Row/Riffle"});
    EXPECT_GT(KeeperSpeed(), speed);
    EXPECT_FALSE(Finger::Reachable("Row/Pistol")) << "the row folds";
    Relaunch();
    EXPECT_EQ(Worn(EquipmentType::Weapon).design.Id(), Rifle);
}

}  // namespace
}  // namespace brimhold
