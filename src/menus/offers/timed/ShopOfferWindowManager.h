#pragma once

#include <string>

#include "menus/offers/timed/ShopOfferWindowData.h"

namespace brimhold {

/// Starts the timed offers when their quests complete, and ends them when they are bought. Their history is saved, but
/// which of them are running is not: a restart ends them all.
class ShopOfferWindowManager {
public:
    /// With the product of a run that has started.
    static inline StaticEvent<const std::string&> OnAddNewOffer;

    /// Starts listening for quests. The first use of any other member does this too.
    static void Init();

    /// Whether the product's offer is running.
    static bool HasOffer(const std::string& productId);
    /// Null for a product without an offer.
    static const ShopOfferWindowData* GetOfferData(const std::string& productId);
    /// In UTC seconds; 0 before the first run.
    static double GetStartTimeOffer(const std::string& productId);
    /// What is left of a last run of this length, down to 0.
    static float GetLeftTime(const std::string& productId, float showTime);

    // These three are false for a product without both an offer and a history.
    /// The last run is still within its time.
    static bool HasShowTime(const std::string& productId);
    static bool HasCooldown(const std::string& productId);
    /// It has a run left, or one to go on with.
    static bool CanShow(const std::string& productId);

    /// Starts a run, or goes on with one that is within its time. Nothing happens when the panel has no badge free.
    static void ShowOfferItem(const std::string& productId, const ShopOfferWindowData& data);
    static void HideOfferItem(const std::string& productId);
    /// Records that a run starts now.
    static void Save(const std::string& productId);

    static void LoadSave();
    static void Save();
};

}  // namespace brimhold
