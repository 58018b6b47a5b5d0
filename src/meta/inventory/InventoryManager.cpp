#include "meta/inventory/InventoryManager.h"

#include <tuple>

#include "meta/inventory/EquipmentDesign.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/PlayerCharacteristicsBoost.h"
#include "save/SavedRecord.h"
#include "services/analytics/Analytics.h"
#include "services/stock/Stock.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

struct State {
    SavedRecord<InventorySave> save;
    std::vector<int> newInventoryItems;
    int nextNewUniqueId = 0;
};

void Start();
PerRun<State> state{&Start};

InventoryManager::Items& Owned() {
    return *state->save->InventoryItems;
}

void CreateDefaultSave() {
    state->save->InventoryItems.emplace();
    InventoryManager::Add(InventoryManager::FirstWeaponId, 0);
}

void OnCloseWindow(WindowType windowType) {
    if (windowType == WindowType::InventoryWindow) state->newInventoryItems.clear();
}

void Start() {
    if (!state->save->InventoryItems) CreateDefaultSave();
    InventoryEquipmentManager::Init();
    PlayerCharacteristicsBoost::Init();
    WindowManager::OnCloseWindow.Add(&OnCloseWindow);
}

const InventorySaveData* FindOrLog(int uniqueId, std::string_view asker) {
    const InventorySaveData* item = Owned().Find(uniqueId);
    if (!item) Log::Error("InventoryManager.{} => save.InventoryItems not contains uniqueId: {} ", asker, uniqueId);
    return item;
}

/// Why the item cannot be added, if it cannot.
std::optional<std::string> Refusal(int itemId, std::span<const int> leaving) {
    const EquipmentDesign design(itemId);
    if (!design.IsEquipment()) return fmt::format("not correct Inventory Item with itemId: {}", itemId);
    if (!design.IsWeapon()) return std::nullopt;

    for (const auto& [uniqueId, owned] : Owned()) {
        if (Contains(leaving, uniqueId)) continue;
        if (owned.Id == itemId) return fmt::format("save already has weapon with same itemId: {}", itemId);
        if (EquipmentDesign(owned.Id).IsWeaponOf(design.Weapon())) {
            return fmt::format("save already has weapon with same weaponType: {} itemId: {}", EnumName(design.Weapon()),
                               itemId);
        }
    }
    return std::nullopt;
}

void SetLevel(int uniqueId, int level) {
    InventorySaveData& item = Owned().at(uniqueId);
    item.Level = level;
    InventoryManager::OnUpdateItem.Raise(uniqueId, item.Id);
    InventoryManager::OnUpdateItemLevel.Raise();
}

void BuyLevel(int uniqueId, const CostData& price, int level, std::string_view eventName) {
    const int itemId = InventoryManager::GetInventoryItemId(uniqueId);
    if (itemId == 0 || !Stock::IsEnough(price)) return;
    Stock::Take(price);
    SetLevel(uniqueId, level);
    Analytics::CustomEvent(eventName, {{"id", itemId}, {"level", level}});
}

}  // namespace

void InventoryManager::Initialization() {
    state.EnsureStarted();
}

bool InventoryManager::CanAdd(int itemId, std::span<const int> leaving) {
    return !Refusal(itemId, leaving);
}

bool InventoryManager::Add(int uniqueId, int itemId, int itemLevel, std::span<const int> leaving) {
    if (const auto refusal = Refusal(itemId, leaving)) {
        Log::Error("InventoryManager.Add => {}", *refusal);
        return false;
    }
    if (Owned().contains(uniqueId)) {
        Log::Error("InventoryManager.Add => uniqueId is taken: {}", uniqueId);
        return false;
    }
    Owned()[uniqueId] = {itemId, itemLevel, EquipmentDesign(itemId).Rarity()};
    state->newInventoryItems.push_back(uniqueId);
    OnAdd.Raise(uniqueId, itemId);
    return true;
}

void InventoryManager::AddRange(int itemId, int count) {
    for (int added = 0; added < count; ++added) Add(itemId, 0);
}

void InventoryManager::Take(int uniqueId) {
    const InventorySaveData* item = Owned().Find(uniqueId);
    if (!item) return;
    const int itemId = item->Id;
    Owned().erase(uniqueId);
    OnTake.Raise(uniqueId, itemId);
}

void InventoryManager::Take(const std::vector<int>& uniqueIds) {
    for (const int uniqueId : uniqueIds) Take(uniqueId);
}

int InventoryManager::GenerateUniqueItemId() {
    int& id = state->nextNewUniqueId;
    ++id;
    while (Owned().contains(id)) ++id;
    return id;
}

const InventoryManager::Items& InventoryManager::GetInventoryItems() {
    return Owned();
}

const InventoryManager::Items& InventoryManager::GetSortedInventoryItems() {
    SortedInventoryItems();
    return Owned();
}

void InventoryManager::SortedInventoryItems() {
    const auto goesBefore = [](const InventorySaveData& a, const InventorySaveData& b) {
        return std::tuple(b.RarityType, EquipmentDesign(a.Id).Type(), a.Id, b.Level) <
               std::tuple(a.RarityType, EquipmentDesign(b.Id).Type(), b.Id, a.Level);
    };
    std::ranges::stable_sort(Owned(), goesBefore, &Items::value_type::second);
}

const InventorySaveData* InventoryManager::GetInventoryItem(int uniqueId) {
    return FindOrLog(uniqueId, "GetInventoryItem");
}

int InventoryManager::GetInventoryItemId(int uniqueId) {
    const InventorySaveData* item = FindOrLog(uniqueId, "GetInventoryItemId");
    return item ? item->Id : 0;
}

int InventoryManager::GetInventoryItemLevel(int uniqueId) {
    const InventorySaveData* item = FindOrLog(uniqueId, "GetInventoryItemLevel");
    return item ? item->Level : 0;
}

bool InventoryManager::ContainsInventoryItemId(int itemId) {
    return std::ranges::any_of(Owned(), [&](const auto& entry) { return entry.second.Id == itemId; });
}

bool InventoryManager::ContainsInventoryItemId(WeaponType weaponType) {
    return std::ranges::any_of(
        Owned(), [&](const auto& entry) { return EquipmentDesign(entry.second.Id).IsWeaponOf(weaponType); });
}

std::vector<int> InventoryManager::GetNewInventoryItems() {
    return state->newInventoryItems;
}

void InventoryManager::ResetNewStatus(int uniqueId) {
    RemoveFirst(state->newInventoryItems, uniqueId);
}

void InventoryManager::LevelUpItem(int uniqueId, const CostData& costData) {
    BuyLevel(uniqueId, costData, SaturatingAdd(GetInventoryItemLevel(uniqueId), 1), "LevelUpItem");
}

void InventoryManager::MaxLevelItem(int uniqueId, const CostData& costData, int maxLevel) {
    BuyLevel(uniqueId, costData, maxLevel, "MaxLevelItem");
}

void InventoryManager::LevelDownItem(int uniqueId, const CostData& costData) {
    const int itemId = GetInventoryItemId(uniqueId);
    if (itemId == 0) return;
    Stock::Add(costData);
    SetLevel(uniqueId, 0);
    Analytics::CustomEvent("LevelDownItem", {{"id", itemId}});
}

void InventoryManager::LoadSave() {
    state->save.LoadSave();
    if (!state->save->InventoryItems) CreateDefaultSave();
}

void InventoryManager::Save() {
    state->save.Save();
}

}  // namespace brimhold
