#pragma once

#include <string>

#include "core/Prelude.h"
#include "data/SerializedDictionary.h"

namespace brimhold {

class InGameBuildingManager;

/// Drives a battle by hand: keys for level-ups, speed and clearing the field, and operations for buttons.
/// docs/developer-tools.md lists them.
class BuildingTest : public Component {
public:
    // For a developer to watch.
    /// The level that each card picked from here has reached, by its owner and its id.
    SerializedDictionary<std::string, int> cardLevels;
    float allReceivedExperience = 0;
    /// The game time for which enemies have been spawning.
    float currentGameTime = 0;
    int currentLevel = 0;

    // These do nothing outside a battle.
    void CreateBuilding();
    /// Takes the first building of a main draw.
    void Show3XForMainAndPickBuilding();
    /// Takes any card of a draw for the building `testBuildingIndex`.
    void Show3XForBuildingAndPickOne();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnAddExperience(int count) { allReceivedExperience += static_cast<float>(count); }
    void ReadLevelUpKeys();
    void ReadSpeedInput();
    /// Offers this building's cards, or a new building when it is the next to be built.
    void LevelUpBuilding(int index);

    int createBuildingId = 0;
    int testBuildingIndex = 0;
    Ref<InGameBuildingManager> manager;
    /// The fingers of the last change of speed are still down.
    bool isSpeedTouchHeld = false;

    ENGINE_COMPONENT(BuildingTest, Component, (createBuildingId, testBuildingIndex))
};

}  // namespace brimhold
