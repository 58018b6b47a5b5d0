#pragma once

#include <vector>

#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/cards/InGameCardData.h"
#include "support/LevelTest.h"

namespace brimhold {

/// A battle without a spawner, in which the player owns the buildings and cards below instead of the shipped ones.
class BuildingsTest : public LevelTest {
protected:
    // Both cool down for 4 seconds, and have the abilities below.
    static constexpr int Tower = 9201;  ///< Shot, Scatter, Recruit.
    static constexpr int Camp = 9202;   ///< Recruit, Shot, Scatter.

    static constexpr int Shot = 9211;     ///< Casts `Dart`.
    static constexpr int Scatter = 9212;  ///< Casts it at different enemies.
    static constexpr int Recruit = 9213;  ///< Spawns a `Guard`.
    static constexpr int Dart = 9220;     ///< Homes, for 18 damage.

    // Each has three levels.
    static constexpr int HasteCard = 9231;    ///< Of both buildings: 25% off the cooldown.
    static constexpr int ChargesCard = 9232;  ///< Of Shot and Scatter: 1.5 more casts.
    static constexpr int DamageCard = 9233;   ///< Of Shot: 10, then 20 more damage; its third level has no data.
    static constexpr int HealthCard = 9234;   ///< Of Recruit: 10, 30, 50 more health.
    static constexpr int ArmourCard = 9235;   ///< Of Recruit: the same again.
    static constexpr int DieCard = 9236;      ///< A main card: 1 more on the bottom face.

    BuildingsTest();

    /// Raises a building with its slots at these levels.
    static Ref<InGameBuilding> Build(int buildingId, std::vector<int> levels = {1, 0, 0});
    /// The next level of a card of the building, or with `abilityId` of that ability.
    static InGameCardData Offer(Ref<InGameBuilding> building, int cardId, int abilityId = 0);
    /// The same for a main card.
    static InGameCardData Offer(int cardId);
};

}  // namespace brimhold
