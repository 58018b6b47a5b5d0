/*
 * Describes one flow of a resource, tells which flows may be summed, and turns a flow into the
 * fields of an event.
 */
#pragma once

#include <string>

#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/GameAnalResType.h"

namespace brimhold {

enum class ResourceFlowType { Source = 1, Sink = 2 };
ENGINE_ENUM(ResourceFlowType, Source, Sink)

enum class GameAnalCurrencyType { Coin, rewardTicket, Resource, ad, money, levelPoint, arenaPoint };
ENGINE_ENUM(GameAnalCurrencyType, Coin, rewardTicket, Resource, ad, money, levelPoint, arenaPoint)

/// An amount of a resource that was gained or spent.
struct ResourceEventData {
    ResourceFlowType FlowType = ResourceFlowType::Source;
    GameAnalCurrencyType CurrencyType = GameAnalCurrencyType::Coin;
    // Positive for a sink as well, since `CheckData` subtracts what was spent.
    int Amount = 0;
    GameAnalResType ResourceItemType = GameAnalResType::None;
    std::string ItemId;

    /// Whether the two differ in nothing but their amounts.
    bool IsMatch(const ResourceEventData& another) const {
        // A new field has to be compared here too, or rows that differ in it would be merged and
        // one of its values lost.
        return FlowType == another.FlowType && CurrencyType == another.CurrencyType &&
               ResourceItemType == another.ResourceItemType && ItemId == another.ItemId;
    }

    AnalyticsData ToDictionary() const {
        // Enums go out under their enumerators' names, so renaming one changes the reported data.
        return {{"flowType", FlowType},
                {"currency", CurrencyType},
                {"amount", Amount},
                {"itemType", ResourceItemType},
                {"itemId", ItemId}};
    }
};

}  // namespace brimhold
