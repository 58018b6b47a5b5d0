/*
 * Builds the menu windows over a small campaign and leaves them ready for taps. The entities come
 * first, then the windows that show them, then the stock and the window manager, and a short run
 * lets the first window appear. FinishLevel feeds a made-up result straight to the result window,
 * so no battle has to be played.
 */
#include "support/MenuTest.h"

#include "battle/flow/levels/LevelResult.h"
#include "menus/results/VictoryDefeatWindow.h"

namespace brimhold {

MenuTest::MenuTest() {
    // Barracks and Tower are the default buildings. Cannon is the reward of level index 0 and
    // Lodge is in neither list, so it has no way to open here. Level index 1 rewards Barracks,
    // which the player already owns. Of Field's five levels, index 4 has no reward. Barracks and
    // Lodge share the main resource 1042, so spending on one affects what the other can afford.
    AddEntities(R"(
CardsManagerData: {DefaultBuildings: [304, 310]}
WindowsViewDataManager: {ResourceTypeStyleDatas: [{Resources: [1016], Back: "#102030", Light: Red, Border: Red, Glow: Red}]}
25: {Type: Resource, Name: Gold, Sprite: Resources/Gold}
1016: {Type: Resource, Name: Gems, Sprite: Resources/Gem}
501: {Type: Ability, Name: Jab, AbilityComponentData: {MaxLevel: 3}}
502: {Type: Ability, Name: Swing, AbilityComponentData: {MaxLevel: 3, AbilityViewType: Strong}}
503: {Type: Ability, Name: Smash, AbilityComponentData: {MaxLevel: 3, AbilityViewType: Ultimate}}
600: {Type: Card, Name: Haste, CardDataComponent: {MaxLevel: 2}}
304: {Type: Building, Name: Barracks, BuildingDataComponent: {MainResource: 1042, Abilities: [501, 502, 503]}}
310: {Type: Building, Name: Tower, BuildingDataComponent: {MainResource: 1044, Abilities: [501, 502, 503]}}
320: {Type: Building, Name: Cannon, BuildingDataComponent: {MainResource: 1045, Abilities: [501, 502, 503]}}
330: {Type: Building, Name: Lodge, BuildingDataComponent: {MainResource: 1042, Abilities: [501, 502, 503]}}
1020:
  Type: Location
  Name: Field
  LocationViewDataComponent: {Number: 1}
  LocationLevelDataComponent:
    LevelCount: 5
    RewardDatas:
      - {LevelIndex: 0, Id: 320}
      - {LevelIndex: 1, Id: 304}
      - {LevelIndex: 2, Id: 600}
      - {LevelIndex: 3, Id: 1016, Count: 30}
1021: {Type: Location, Name: Hill, LocationViewDataComponent: {Number: 2}, LocationLevelDataComponent: {LevelCount: 3}}
1022: {Type: Location, Name: Peak, LocationViewDataComponent: {Number: 3}, LocationLevelDataComponent: {LevelCount: 1}}
)");
    // All windows hang under one canvas and must exist before the window manager is initialized
    // below.
    Spawn(R"(
Canvas:
MainCanvas:
/Battle: {from: Windows/Battle}
/Buildings: {from: Windows/Buildings}
/Upgrades: {from: Windows/BuildingUpgrades}
/BottomBar: {from: Windows/BottomBar}
/ResourceBar: {from: Windows/ResourceBar}
/Result: {from: Windows/VictoryDefeat}
/Reveal: {from: Windows/OneOfThreeRewards}
/SettingsWindow: {from: Windows/Settings}
/Tutorial: {from: Windows/Tutorial}
)");
    Stock::Initialization();
    WindowManager::Initialization();
    // Runs 18 frames, so that a test starts with the battle window already open.
    RunFor(0.3f);
}

void MenuTest::FinishLevel(int level, bool won, float experience) {
    // Fields not set here keep their defaults, so a test sees only what the level, the outcome and
    // the experience bring about.
    LevelResult result;
    result.Level = level;
    result.IsComplete = won;
    result.LevelExperience = experience;
    // The window must have been created by the constructor, as it is fetched and not made here.
    WindowManager::GetWindow<VictoryDefeatWindow>()->OpenWindowData(result);
}

}  // namespace brimhold
