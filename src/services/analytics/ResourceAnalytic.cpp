/*
 * Adds up resource changes that differ only in amount, and sends each sum as one event when the
 * game saves. Changes enter through `AddEvent`, wait in a list shared by the whole run, and leave
 * through `SendData`, which empties it.
 */
#include "services/analytics/ResourceAnalytic.h"

#include <charconv>

#include "core/ApplicationLoader.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/stock/Cost.h"
#include "services/stock/StaticIds.h"

namespace brimhold {
namespace {

struct State {
    /// Merged as they come, so a long battle costs no more than a short one.
    std::vector<ResourceEventData> list;
};
PerRun<State> state{[] { ApplicationLoader::SaveEvent.Add(&ResourceAnalytic::OnSave); }};

}  // namespace

void ResourceAnalytic::AddEvent(int resourceType, int count, GameAnalResType source, std::string_view itemId,
                                bool isSinkEvent) {
    const std::string item = itemId.empty() ? std::to_string(resourceType) : std::string(itemId);
    // The test is on the item's text, so gold that comes with an `itemId` of its own counts as
    // `Resource`.
    const bool isGold = item == std::to_string(StaticIds::Gold);
    AddEvent({isSinkEvent ? ResourceFlowType::Sink : ResourceFlowType::Source,
              isGold ? GameAnalCurrencyType::Coin : GameAnalCurrencyType::Resource, count, source, item});
}

void ResourceAnalytic::AddEvent(ResourceEventData eventData) {
    const auto match = std::ranges::find_if(state->list, [&](const auto& row) { return row.IsMatch(eventData); });
    if (match == state->list.end()) return state->list.push_back(std::move(eventData));
    // Gains of 5 and 7 from one source become a single row of 12, while a spend of 3 keeps its own
    // row.
    match->Amount = SaturatingAdd(match->Amount, eventData.Amount);
}

void ResourceAnalytic::SendData() {
    for (const ResourceEventData& row : GetMergedData()) AnalyticsSink::Send("resource", row.ToDictionary());
}

std::vector<ResourceEventData> ResourceAnalytic::GetMergedData() {
    // Taking the list and emptying it are one step, so no flow is sent twice.
    return std::exchange(state->list, {});
}

void ResourceAnalytic::CheckData(std::span<const ResourceEventData> mergedData) {
    // Wider than a row's amount, since one resource can have several rows near the limit of `int`.
    OrderedMap<int, std::int64_t> gained;
    OrderedMap<int, std::int64_t> spent;
    for (const ResourceEventData& row : mergedData) {
        int id = 0;
        // Items that do not begin with a number are named things, not resources, and are left out.
        if (std::from_chars(row.ItemId.data(), row.ItemId.data() + row.ItemId.size(), id).ec != std::errc{}) continue;
        (row.FlowType == ResourceFlowType::Source ? gained : spent)[id] += row.Amount;
    }
    for (const auto& [id, amount] : gained) Log::Info("{}:{}", Cost{id}.ResourceName(), amount - spent.ValueOr(id));
}

}  // namespace brimhold
