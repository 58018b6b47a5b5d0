#pragma once

#include <string>

namespace brimhold {

/// One card on offer: the next level of a card that some holder owns, or a building to raise.
struct InGameCardData {
    /// The `HolderId` of every card of a main draw.
    static constexpr int MainHolderId = -1;

    int CardId = 0;
    /// The building entity, or `MainHolderId`.
    int HolderId = 0;
    std::string HolderUniqueId;

    bool IsAbilityCard = false;
    int AbilityId = 0;
    std::string AbilityUniqueId;

    bool IsCreateBuildingCard = false;
    int BuildingId = 0;
    /// The place that was free when it was drawn.
    int PlaceId = 0;
    std::string PlaceUniqueId;

    /// How many times it has been picked in this battle.
    int Level = 0;
    int MaxLevel = 0;

    /// Takes the card.
    void LevelUpCard() const;
};

}  // namespace brimhold
