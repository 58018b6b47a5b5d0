/*
 * Keeps the player's count of each resource in a saved map and announces the changes. The forms of
 * `Add` and `Take` for costs and lists lead down to the one with an id and a count, which changes
 * the map, then reports to analytics unless the source is `None`, then raises the event if asked.
 * Subscribers therefore read the new count.
 */
#include "services/stock/Stock.h"

#include "save/SavedRecord.h"
#include "services/analytics/ResourceAnalytic.h"

namespace brimhold {
namespace {

struct StockSave {
    static constexpr std::string_view SaveKey = "StockSave";

    /// A new player starts with one of each of two building resources.
    OrderedMap<int, int> Resources{{1042, 1}, {1044, 1}};

    ENGINE_RECORD(StockSave, (Resources))
};

// Lets a listener for any change subscribe once. A call with `needEvent` false raises neither
// event.
void RelayChanges() {
    for (auto* change : {&Stock::OnAddResource, &Stock::OnTakeResource}) {
        change->Add([] { Stock::OnUpdateStock.Raise(); });
    }
}

PerRun<SavedRecord<StockSave>> save{&RelayChanges};

OrderedMap<int, int>& Counts() {
    return (*save)->Resources;
}

}  // namespace

void Stock::Initialization() {
    save.EnsureStarted();
}

void Stock::Add(int resourceType, int count, GameAnalResType source, std::string_view itemId, bool needEvent) {
    int& held = Counts()[resourceType];
    // Written before the event, because a subscriber may change the map that `held` points into.
    held = SaturatingAdd(held, count);
    if (source != GameAnalResType::None) ResourceAnalytic::AddEvent(resourceType, count, source, itemId, false);
    if (needEvent) OnAddResource.Raise(resourceType, count);
}

void Stock::Add(Cost cost, GameAnalResType source, std::string_view itemId, bool needEvent) {
    Add(cost.ResourceType, cost.Count, source, itemId, needEvent);
}

// Lists are taken by value, because a subscriber may change the caller's list in mid-walk.
void Stock::Add(CostData costData, GameAnalResType source, std::string_view itemId, bool needEvent) {
    for (const Cost& cost : costData.Cost) Add(cost, source, itemId, needEvent);
}

// Takes what there is and stops at 0: 8 from a held 5 leaves 0, while analytics and the event
// still carry 8. Ask `IsEnough` first where the full price must be paid.
void Stock::Take(int resourceType, int count, GameAnalResType source, std::string_view itemId, bool needEvent) {
    int* held = Counts().Find(resourceType);
    if (!held) return;
    *held = std::max(0, SaturatingSubtract(*held, count));
    if (source != GameAnalResType::None) ResourceAnalytic::AddEvent(resourceType, count, source, itemId, true);
    if (needEvent) OnTakeResource.Raise(resourceType, count);
}

// Unlike the plain form, this one announces a cost whose resource was never added.
void Stock::Take(Cost cost, GameAnalResType source, std::string_view itemId, bool needEvent) {
    // Passes false, or a held resource would be announced twice.
    Take(cost.ResourceType, cost.Count, source, itemId, false);
    if (needEvent) OnTakeResource.Raise(cost.ResourceType, cost.Count);
}

void Stock::Take(std::vector<Cost> costs, GameAnalResType source, std::string_view itemId, bool needEvent) {
    for (const Cost& cost : costs) Take(cost, source, itemId, needEvent);
}

void Stock::Take(const CostData& costData, GameAnalResType source, std::string_view itemId, bool needEvent) {
    // The vector is copied into the by-value parameter, which keeps the walk apart from the
    // caller's list.
    Take(costData.Cost, source, itemId, needEvent);
}

bool Stock::IsEnough(int resourceType, int count) {
    // Resource 0 is free. Any other needs an entry, so even a count of 0 fails for one never
    // added.
    return resourceType == 0 || (Contains(resourceType) && GetCount(resourceType) >= count);
}

bool Stock::IsEnough(std::span<const Cost> costs) {
    // An empty list is enough.
    return std::ranges::all_of(costs, [](const Cost& cost) { return IsEnough(cost); });
}

int Stock::GetCount(int resourceType) {
    return Counts().ValueOr(resourceType);
}

bool Stock::Contains(int resourceType) {
    return Counts().contains(resourceType);
}

const OrderedMap<int, int>& Stock::Resources() {
    return Counts();
}

void Stock::Save() {
    save->Save();
}

}  // namespace brimhold
