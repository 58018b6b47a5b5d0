#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// The history of one offer.
struct ShopOfferWindowSaveData {
    /// When its last run started, in UTC seconds.
    double StartTime = 0;
    /// How many runs have started.
    int ShowCount = 0;
    /// During the last run.
    bool Purchased = false;

    ENGINE_RECORD(ShopOfferWindowSaveData, (StartTime, ShowCount, Purchased))
};

/// The history of the timed offers, by product id.
struct ShopOfferWindowSave {
    static constexpr std::string_view SaveKey = "ShopOfferWindowSave";

    OrderedMap<std::string, ShopOfferWindowSaveData> StartShopOffers;

    ENGINE_RECORD(ShopOfferWindowSave, (StartShopOffers))
};

}  // namespace brimhold
