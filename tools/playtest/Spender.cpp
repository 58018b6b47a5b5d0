/*
 * Turns stock into merged, worn and bought things by walking routes of button names. SpendAll
 * merges and dresses first, then asks Affordable for a fresh list after each purchase, since
 * buying changes what the stock can pay for. The Add functions read the game to pair each price
 * with a route, and Follow taps that route and returns to the main menu, where the next one
 * starts.
 */
#include "playtest/Spender.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "engine/scene/Scenes.h"
#include "menus/buildings/BuildingNotification.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryLevelUpgradeCost.h"
#include "meta/inventory/OwnedItem.h"
#include "meta/merge/MergeManager.h"
#include "meta/upgrades/UpgradesManager.h"
#include "playtest/Player.h"
#include "playtest/Playtest.h"
#include "services/stock/Stock.h"

namespace brimhold {
namespace {

/// Long enough for a window to open.
constexpr double SecondsAfterTap = 0.5;
constexpr auto InventoryButton = "RightRail/Inventory";

std::optional<OwnedItem> Worn(EquipmentType type) {
    return OwnedItem::Find(InventoryEquipmentManager::GetEquipmentByType(type));
}

/// A row of the upgrade window may be waiting for a quest.
bool IsOnSale(int upgradeId) {
    // A row that waits is inactive, so the search has to include those; it relies on the row being
    // in the scene.
    return Scenes::FindObject(fmt::format("Upgrade{}", upgradeId), Include::Inactive)->IsActive();
}

}  // namespace

Spender::Spender(Playtest& playtest, Player& player) : playtest(playtest), player(player), finger(playtest) {}

void Spender::SpendAll() {
    MergeAll();
    WearTheRarest();
    // Compares only the first cost, as a bare number whatever its resource: 40 of one goes before
    // 50 of another.
    for (auto purchases = Affordable(); !purchases.empty(); purchases = Affordable())
        Buy(std::ranges::min(purchases, {}, [](const Purchase& each) { return each.price.front().Count; }));
}

void Spender::MergeAll() {
    while (MergeManager::CanMergeAll()) Follow({InventoryButton, "OpenMerge", "MergeAll", "Collect"});
}

// What is worn is read anew for each item, so one put on a moment ago counts. Equal rarity changes
// nothing, and an empty slot takes the first that fits.
void Spender::WearTheRarest() {
    for (const OwnedItem& item : OwnedItem::AllSorted()) {
        const std::optional<OwnedItem> worn = Worn(item.design.Type());
        if (item.design.IsWeapon() || (worn && worn->design.Rarity() >= item.design.Rarity())) continue;
        Follow({InventoryButton, fmt::format("Item{}", item.uniqueId), "Equip"});
    }
}

// Checks that the first currency went down. Without this, a tap that bought nothing would leave
// the same cheapest purchase, and SpendAll would repeat it for ever.
void Spender::Buy(const Purchase& purchase) {
    const int currency = purchase.price.front().ResourceType;
    const int before = Stock::GetCount(currency);
    Follow(purchase.route);
    if (Stock::GetCount(currency) >= before) throw std::runtime_error(purchase.route.back() + " sold nothing");
}

// Each name is looked for on the screen that the tap before it opened, hence the wait between
// them.
void Spender::Follow(const Route& route) {
    for (const std::string& name : route) {
        finger.ScrollTo(name);
        finger.Tap(name);
        playtest.Wait(SecondsAfterTap);
    }
    player.ReturnToMenu();
}

std::vector<Spender::Purchase> Spender::Affordable() {
    std::vector<Purchase> purchases;
    AddAbilityLevels(purchases);
    AddUpgrades(purchases);
    for (const OwnedItem& item : OwnedItem::AllSorted()) {
        if (InventoryEquipmentManager::IsEquipedItem(item.uniqueId)) AddGear(purchases, item);
    }
    // Here the whole price counts, not only its first cost.
    std::erase_if(purchases, [](const Purchase& each) { return !Stock::IsEnough(each.price); });
    return purchases;
}

void Spender::AddAbilityLevels(std::vector<Purchase>& purchases) {
    const std::vector<int> buildings = BuildingsUpgradeSaveManager::GetUnlockedBuildings();
    for (int card = 0; card < CountOf(buildings); ++card) {
        for (int slot = 0; slot < BuildingsUpgradeSaveManager::SlotCount; ++slot) {
            if (!BuildingNotification::CanUpgradeBuildingAbility(buildings[card], slot)) continue;
            // Names on screen count from one, in the order of the unlocked buildings: card 0 and
            // slot 2 give Card1/Face and Slot3/Buy.
            purchases.push_back(
                {BuildingsUpgradeSaveManager::GetCost(buildings[card], slot),
                 {"BuildingsTab", fmt::format("Card{}/Face", card + 1), fmt::format("Slot{}/Buy", slot + 1)}});
        }
    }
}

void Spender::AddUpgrades(std::vector<Purchase>& purchases) {
    for (const int id : UpgradesManager::GetAllCharacteristicsIds()) {
        if (!UpgradesManager::CanUpgradeToNextLevel(id) || !IsOnSale(id)) continue;
        purchases.push_back(
            {UpgradesManager::GetCost(id).Cost, {"RightRail/Upgrades", fmt::format("Upgrade{}/Buy", id)}});
    }
}

// Adds at most one purchase for armour and two for a weapon, whose buttons are reached by another
// route.
void Spender::AddGear(std::vector<Purchase>& purchases, const OwnedItem& item) {
    const bool isWeapon = item.design.IsWeapon();
    const auto inWeapons = [&](std::string_view button) {
        return Route{"RightRail/Weapons", fmt::format("{}/{}", EnumName(item.design.Weapon()), button)};
    };
    if (!item.IsAtMaxLevel()) {
        const Route inInventory{InventoryButton, fmt::format("{}Slot", EnumName(item.design.Type())), "LevelUp"};
        purchases.push_back({item.LevelUpCost().Cost, isWeapon ? inWeapons("LevelUp") : inInventory});
    }
    if (isWeapon && item.design.MergeTarget())
        purchases.push_back(
            {InventoryLevelUpgradeCost::GetWeaponCraftCost(item.design.Rarity()).Cost, inWeapons("RarityUp")});
}

}  // namespace brimhold
