/*
 * Keeps a selection of up to three owned items and merges it in two stages. Merge plans the
 * outcome, then CarryOut adds the new items, takes the old ones, pays the refunds and raises the
 * events. MergeOneItem plans the player's own picks, while MergeAll writes each triple of copies
 * into that same selection before planning it. MergeWeapon swaps a single item and leaves the
 * selection alone.
 */
#include "meta/merge/MergeManager.h"

#include <array>
#include <map>

#include "meta/inventory/InventoryLevelUpgradeCost.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/OwnedItem.h"
#include "meta/merge/RewardItemsWindow.h"
#include "save/SavedRecord.h"
#include "services/analytics/Analytics.h"
#include "services/stock/Stock.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

struct MergeSave {
    static constexpr std::string_view SaveKey = "Merge";

    /// The scripted results that have been given out.
    std::vector<int> MergeItems;

    ENGINE_RECORD(MergeSave, (MergeItems))
};

/// A new player's first merges of an item show both things that it can become.
constexpr struct {
    int itemId;
    std::array<int, 2> results;
} FirstMergeItems[] = {{2, {80, 70}}};

struct State {
    SavedRecord<MergeSave> save;
    OrderedMap<EquipmentType, std::vector<int>> cacheMergeEquipments;
    std::vector<int> currUniqueIds;
};

void Init();
PerRun<State> state{&Init};

void OnOpenWindow(WindowType windowType) {
    // Runs on both opening and closing, so picks from one visit do not carry over into the next.
    if (windowType == WindowType::MergeWindow) MergeManager::Cleanup();
}

void Init() {
    for (const int itemId : EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Equipment)) {
        const EquipmentDesign item(itemId);
        if (item.Rarity() == RarityType::Uncommon) state->cacheMergeEquipments[item.Type()].push_back(itemId);
    }
    WindowManager::OnOpenWindow.AddUnique(&OnOpenWindow);
    WindowManager::OnCloseWindow.AddUnique(&OnOpenWindow);
}

bool IsOwned(int uniqueId) {
    return InventoryManager::GetInventoryItems().contains(uniqueId);
}

std::optional<int> TakeScriptedResult(int itemId) {
    for (const auto& script : FirstMergeItems) {
        if (script.itemId != itemId) continue;
        for (const int result : script.results) {
            // AddUnique succeeds only for a result not yet on record. Merging item 2 thus gives 80
            // the first time and 70 the second; from the third on nothing is returned and the
            // random pool decides.
            if (AddUnique(state->save->MergeItems, result)) return result;
        }
    }
    return std::nullopt;
}

CostData RefundFor(std::span<const int> uniqueIds) {
    CostData refund;
    for (const int uniqueId : uniqueIds) {
        const int level = InventoryManager::GetInventoryItemLevel(uniqueId);
        refund.AddCount(InventoryLevelUpgradeCost::GetItemUpgradeCost(1, level));
    }
    return refund;
}

/// Every three copies of a mergeable entity, by entity id and then in the inventory's order.
std::vector<std::vector<int>> Triples() {
    std::map<int, std::vector<int>> copiesByItem;
    for (const auto& [uniqueId, item] : InventoryManager::GetInventoryItems()) {
        copiesByItem[item.Id].push_back(uniqueId);
    }

    constexpr int Count = MergeManager::MergeNeedCount;
    std::vector<std::vector<int>> triples;
    for (const auto& [itemId, copies] : copiesByItem) {
        if (!MergeManager::CorrectMergeData(copies.front())) continue;
        // With seven copies, 7, then 4, then 1 remain at each test, so two triples come out and
        // the last copy is kept.
        for (auto first = copies.begin(); copies.end() - first >= Count; first += Count) {
            triples.emplace_back(first, first + Count);
        }
    }
    return triples;
}

/// The new items come before the old ones go, so that each can take over the slot of one that it replaces.
void CarryOut(const std::vector<MergedData>& planned) {
    std::vector<MergedData> results;
    for (const MergedData& data : planned) {
        // A refused item is left out of the results, so the second loop neither takes its copies
        // nor pays its refund.
        if (!InventoryManager::Add(data.NewUniqueId, data.NewItemId, data.NewItemLevel, data.MergedUniqueId)) continue;
        results.push_back(data);
        MergeManager::OnMergedOneItemData.Raise(data);
    }
    for (const MergedData& data : results) {
        InventoryManager::Take(data.MergedUniqueId);
        Stock::Add(data.RefaundCostData);
    }

    const Ref<RewardItemsWindow> window = WindowManager::GetWindow<RewardItemsWindow>();
    if (window && !results.empty()) window->OpenWindowData(results);
    // The used-up picks must go, or the full selection would make AddToMerge refuse the next pick.
    MergeManager::Cleanup();
    MergeManager::OnMergedUpdate.Raise();
}

}  // namespace

void MergeManager::AddToMerge(int uniqueId) {
    if (CountOf(state->currUniqueIds) >= MergeNeedCount || !IsOwned(uniqueId)) return;
    // The pick is stored before the event, so listeners that call CanMerge already count it.
    if (AddUnique(state->currUniqueIds, uniqueId)) OnAddToMerge.Raise(uniqueId);
}

void MergeManager::RemoveFromMerge(int uniqueId) {
    RemoveFirst(state->currUniqueIds, uniqueId);
    OnRemoveFromMerge.Raise(uniqueId);
    if (state->currUniqueIds.empty()) OnResetMerge.Raise();
}

void MergeManager::Cleanup() {
    state->currUniqueIds.clear();
}

bool MergeManager::CanMerge() {
    const std::vector<int>& picks = state->currUniqueIds;
    // The count is tested first, so front never reads an empty selection. Ownership is asked again
    // because an item may have gone since it was picked.
    return CountOf(picks) == MergeNeedCount && CorrectMergeData(picks.front()) && std::ranges::all_of(picks, &IsOwned);
}

bool MergeManager::CanMergeAll() {
    return !Triples().empty();
}

bool MergeManager::CorrectMergeData(int uniqueId) {
    const std::optional<OwnedItem> item = OwnedItem::Find(uniqueId);
    return item && item->design.IsMergeable();
}

std::optional<MergedData> MergeManager::Merge() {
    if (!CanMerge()) return std::nullopt;
    const std::vector<int>& picks = state->currUniqueIds;
    const OwnedItem first = *OwnedItem::Find(picks.front());

    // GetNewItemId can record a scripted result as given. The copy lets a refusal undo that, or
    // the player would lose the result without ever getting the item.
    const MergeSave saveBefore = *state->save;
    const int newItemId = GetNewItemId(first.design);
    if (!InventoryManager::CanAdd(newItemId, picks)) {
        Log::Error("MergeManager.Merge => the inventory refuses itemId: {}", newItemId);
        *state->save = saveBefore;
        return std::nullopt;
    }

    Analytics::CustomEvent("MergeItem", {{"newId", newItemId}});
    // The result holds its own copy of the picks, because MergeAll overwrites the selection and
    // CarryOut empties it. With picks at levels 5, 3 and 1, the new item has level 5 and the
    // refund covers the other two.
    return MergedData{newItemId, first.level, InventoryManager::GenerateUniqueItemId(), picks,
                      RefundFor(std::span(picks).subspan(1))};
}

int MergeManager::GetNewItemId(const EquipmentDesign& item) {
    if (const std::optional<int> target = item.MergeTarget()) return *target;
    if (const std::optional<int> scripted = TakeScriptedResult(item.Id())) return *scripted;
    // A type gets a pool only when Init puts an id into it, so a pool that is found is never
    // empty.
    const std::vector<int>* pool = state->cacheMergeEquipments.Find(item.Type());
    return pool ? Random::Pick(*pool) : 0;
}

void MergeManager::MergeOneItem() {
    if (const std::optional<MergedData> data = Merge()) CarryOut({*data});
}

void MergeManager::MergeAll() {
    if (!CanMergeAll()) return;
    std::vector<MergedData> planned;
    for (const std::vector<int>& triple : Triples()) {
        // No two triples share an item, so all can be planned against the unchanged inventory
        // without using anything twice.
        state->currUniqueIds = triple;
        if (const std::optional<MergedData> data = Merge()) planned.push_back(*data);
    }
    CarryOut(planned);
}

int MergeManager::MergeWeapon(int uniqueId, int itemId, int level) {
    const std::vector<int> consumed{uniqueId};
    // Both checks come before any change, so a refusal leaves the old weapon owned.
    if (!IsOwned(uniqueId) || !InventoryManager::CanAdd(itemId, consumed)) {
        Log::Error("MergeManager.MergeWeapon => uniqueId: {} cannot become itemId: {}", uniqueId, itemId);
        return 0;
    }

    const MergedData data{itemId, level, InventoryManager::GenerateUniqueItemId(), consumed, {}};
    InventoryManager::Take(uniqueId);
    InventoryManager::Add(data.NewUniqueId, itemId, level);
    OnMergedOneItemData.Raise(data);
    OnMergedUpdate.Raise();
    return data.NewUniqueId;
}

void MergeManager::LoadSave() {
    state->save.LoadSave();
}

void MergeManager::Save() {
    state->save.Save();
}

}  // namespace brimhold
