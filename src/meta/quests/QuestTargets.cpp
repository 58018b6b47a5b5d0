/*
 * Answers what a quest can count and where its targets are, from two sources: scene targets
 * grouped by first name, and function groups such as the stock, which read their values from other
 * managers. The free Send functions turn those managers' events into quest events for
 * QuestManager. A function group takes precedence over scene targets of the same name.
 * QuestManager owns the instance it uses and calls back into it for live values, while this class
 * asks QuestManager which pattern of a quest applies.
 */
#include "meta/quests/QuestTargets.h"

#include "meta/inventory/InventoryManager.h"
#include "meta/merge/MergeManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestTarget.h"
#include "meta/upgrades/UpgradesManager.h"
#include "services/stock/Stock.h"

namespace brimhold {
namespace {

constexpr std::string_view UpgradeBuilding = "36";
constexpr std::string_view MergeBuilding = "2003";

void SendCollect(int resourceType, int count) {
    QuestManager::Event("Stock", std::to_string(resourceType), "Collect", count);
}

void SendSpend(int resourceType, int count) {
    QuestManager::Event("Stock", std::to_string(resourceType), "Spend", count);
}

void SendUpgrade(int characteristicId) {
    QuestManager::Event("PlayerUpgrade", std::to_string(characteristicId), "Upgrade", 1);
}

void SendMerge(const MergedData& merged) {
    // Without a merged id there is no item to name, so no event is sent.
    if (merged.MergedUniqueId.empty()) return;
    // 0 for a weapon that was raised, which has left the inventory by now.
    const int itemId = InventoryManager::GetInventoryItems().ValueOr(merged.MergedUniqueId.front()).Id;
    QuestManager::Event("Merge", std::to_string(itemId), "Merge", 1);
}

}  // namespace

QuestTargets::QuestTargets() {
    AddStockFunctions();
    AddPlayerUpgradeFunctions();
}

void QuestTargets::AddStockFunctions() {
    questTargetFunctions["Stock"] = {&Stock::GetCount, "Collect", {}};
    // AddUnique keeps a repeated registration from counting the same resource twice.
    Stock::OnAddResource.AddUnique(&SendCollect);
    Stock::OnTakeResource.AddUnique(&SendSpend);
}

void QuestTargets::AddPlayerUpgradeFunctions() {
    questTargetFunctions["PlayerUpgrade"] = {&UpgradesManager::GetLevel, "Upgrade", UpgradeBuilding};
    UpgradesManager::OnUpgrade.AddUnique(&SendUpgrade);
}

void QuestTargets::AddMergeFunctions() {
    // With no value reader, GetValue gives 0 for merges, so their progress comes from the events
    // alone.
    questTargetFunctions["Merge"] = {nullptr, {}, MergeBuilding};
    MergeManager::OnMergedOneItemData.AddUnique(&SendMerge);
}

void QuestTargets::AddQuestTarget(Ref<QuestTarget> questTarget) {
    AddUnique(questTargets[questTarget->FirstName], questTarget);
}

void QuestTargets::RemoveQuestTarget(Ref<QuestTarget> questTarget) {
    if (Targets* group = questTargets.Find(questTarget->FirstName)) RemoveFirst(*group, questTarget);
}

QuestTargets::Targets QuestTargets::GetQuestTargets(const QuestData& quest) const {
    const QuestEvents& search = QuestManager::GetEventsForSearch(quest);
    // A function group yields at most its building as a target; the stock has none and yields an
    // empty list.
    if (const GroupFunctions* group = questTargetFunctions.Find(search.FirstName)) {
        const Ref<QuestTarget> building =
            group->building.empty() ? Ref<QuestTarget>() : FindBuilding(group->building, search.UniqueName);
        if (!building) return {};
        return {building};
    }

    // This is a copy, so the filtering below leaves the registered targets untouched.
    Targets targets = questTargets.ValueOr(search.FirstName);
    // A target whose object went without unregistering counts for nothing.
    std::erase_if(targets, [](Ref<QuestTarget> t) { return !t; });
    // A unique name takes precedence over the second name, yet the key is compared with both names
    // of each target.
    const std::string& key = search.UniqueName.empty() ? search.SecondName : search.UniqueName;
    if (key == QuestEvents::AnyMember) return targets;
    std::erase_if(targets, [&](Ref<QuestTarget> t) { return t->SecondName != key && t->UniqueName != key; });
    return targets;
}

int QuestTargets::GetValue(const QuestData& quest) const {
    const QuestEvents& search = QuestManager::GetEventsForSearch(quest);
    const QuestEvents& counted = QuestManager::GetEventsForComplete(quest);
    if (const GroupFunctions* group = questTargetFunctions.Find(counted.FirstName)) {
        // Only one event per group has a live value: "Collect" for stock 5 reads GetCount(5),
        // while "Spend" gives 0.
        const bool hasValue = counted.EventName == group->valueEvent && search.SecondName != QuestEvents::AnyMember;
        return group->value && hasValue ? group->value(QuestEvents::IdOf(counted.SecondName)) : 0;
    }
    if (quest.OverrideQuestEventsForComplete) return 0;

    int total = 0;
    for (const Ref<QuestTarget> target : GetQuestTargets(quest)) {
        // Source is set here because a QuestTarget registers itself only after finding one.
        const int value = target->Source()->GetEventValue(search.EventName);
        // Values of 2, 5 and 1 give 8 when summed and 5 otherwise, where the best single target
        // counts.
        total = quest.CountingType == CountingType::Sum ? SaturatingAdd(total, value) : std::max(total, value);
    }
    return total;
}

bool QuestTargets::CanComplete(const QuestData& quest) const {
    const QuestEvents& search = QuestManager::GetEventsForSearch(quest);
    if (ContainsFunction(search)) return true;
    const Targets targets = GetQuestTargets(quest);
    // No targets counts as able to complete, so a quest whose targets are not loaded is not closed
    // early by CheckQuestComplete. Otherwise one able target is enough.
    return targets.empty() || std::ranges::any_of(targets, [&](Ref<QuestTarget> target) {
               return target->Source()->CanComplete(search.EventName);
           });
}

Ref<QuestTarget> QuestTargets::FindBuilding(std::string_view secondName, const std::string& uniqueName) const {
    for (const Ref<QuestTarget> building : questTargets.ValueOr("Building")) {
        if (!building) continue;
        // A given unique name replaces the default building's second name altogether; the first
        // match in order of registration wins.
        if (uniqueName.empty() ? building->SecondName == secondName : building->UniqueName == uniqueName) {
            return building;
        }
    }
    return {};
}

}  // namespace brimhold
