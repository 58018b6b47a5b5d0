/*
 * Starts the whole game on a level with fixed numbers and gives tests direct control of its
 * battle. Launch provides entities, unit templates and the scene, starts the game and steps until
 * the level is ready. StartBattle or StartQuietBattle comes after that, and AddEnemy and Kill then
 * change the field without waiting for the spawner or for blows. Spawner and Wall reach into the
 * running level, so they need a finished Launch.
 */
#include "support/LevelTest.h"

#include "app/StartGame.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelLoader.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/vitals/Health.h"
#include "engine/platform/Assets.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

// Brute and Scholar extend Runt and change only what is listed: Brute has 60 health instead of 20
// but keeps the speed, the blow and the other boosts. Each names a prefab of its own, which Launch
// provides under the same id.
constexpr const char* Entities = R"(
9100:
  CharacteristicBoostList: {MaxHealth: 1000}
9101:
  PrefabData: "@Test/9101"
  CharacteristicBoostList: {MaxHealth: 20, Power: 1%, AttackSpeed: 1, MoveSpeed: 2}
  AutoAttackDamageComponent: {Damage: 50, DamageType: Physic}
9102: {from: 9101, PrefabData: "@Test/9102", CharacteristicBoostList: {MaxHealth: 60}}
9103: {from: 9101, PrefabData: "@Test/9103", CharacteristicBoostList: {UnitNetWorth: 2.5}}
9104:
  PrefabData: "@Test/9104"
  CharacteristicBoostList: {MaxHealth: 40, Power: 1, AttackSpeed: 1.5, MoveSpeed: 2}
  AutoAttackDamageComponent: {Damage: 6, DamageType: Physic}
)";

constexpr const char* BaseLevel = R"(
from: Levels/Level
InGameManager:
  useTestConfig: true
  testLevelConfig: {AvailableEnemies: [9101], AllUnitsPower: 300, ExperienceReward: 110}
/Wall: {IDComponent: {ID: 9100}, StartEvent: remove, /Search: {SearchTarget: {targets: []}}}
)";

// Ten simulated seconds at 60 frames each. The limit keeps a level that never gets ready from
// hanging the test.
constexpr int MostFramesToLoad = 600;

}  // namespace

void LevelTest::Launch(std::string_view levelConfig, std::string_view level) {
    Assets::Provide("Data/Entities/Enemy/Test.yaml", Entities);
    for (const int id : {Runt, Brute, Scholar, Guard}) {
        // The text holds the base template and, after the comma, a component to add, since ": {}"
        // follows it below. Runt becomes {from: Units/Base/MeleeEnemy, Enemy: {}, IDComponent:
        // {ID: 9101}}.
        const char* const role = id == Guard ? "MeleeAlly, PlayerUnit" : "MeleeEnemy, Enemy";
        AddTemplate(fmt::format("Test/{}", id),
                    fmt::format("{{from: Units/Base/{}: {{}}, IDComponent: {{ID: {}}}}}", role, id));
    }
    AddTemplate("Test/Level", BaseLevel);
    // The arguments are laid over BaseLevel, so a test names only what differs. With both empty,
    // the line ends as {testLevelConfig: {}}, }, which is valid because YAML allows a comma before
    // the closing brace.
    AddScene("Meadow", fmt::format("/Level: {{from: Test/Level, InGameManager: {{testLevelConfig: {{{}}}}}, {}}}",
                                   levelConfig, level));

    StartGame();
    for (int frame = 0; frame < MostFramesToLoad && !LevelLoader::IsLevelReady(); ++frame) Step();
    // One more frame lets the level run once after it reports ready.
    Step();
}

void LevelTest::StartBattle() {
    GameManager::OnTap();
    DeclineCards();
}

void LevelTest::StartQuietBattle() {
    StartBattle();
    // Stopping comes second, because the spawner belongs to a battle that has begun.
    EnemyManager::StopSpawn();
}

bool LevelTest::IsChoosing() {
    return WindowManager::IsWindowOpen(WindowType::OneOfThreeCardsWindow);
}

void LevelTest::DeclineCards() {
    WindowManager::CloseWindow(WindowType::OneOfThreeCardsWindow);
}

EnemySpawner& LevelTest::Spawner() {
    return *EnemyManager::Spawner();
}

Health& LevelTest::Wall() {
    return *InGameManager::PlayerWall()->health;
}

Ref<Health> LevelTest::AddEnemy(int id, float price) {
    Spawner().SpawnEnemy(id, price);
    // The enemy is charged to the budget here: with 300 left and a price of 4, 296 remain. Tests
    // that count the remaining power depend on this.
    Spawner().LeftAllUnitsPower -= price;
    // The enemy just spawned is taken to be the last in the list.
    const Ref<Health> enemy = Spawner().SpawnedEnemies().back()->health;
    // Both protections are lifted by hand so that the enemy can be aimed at and hurt without
    // waiting for its entrance.
    enemy->SetImmortal(false);
    enemy->SetNonTarget(false);
    return enemy;
}

void LevelTest::Kill(Ref<Health> health) {
    // Immortality is lifted first so that the loss takes effect. A million is far above any health
    // set here, the wall's 1000 included.
    health->SetImmortal(false);
    health->ChangeHealth(-1e6f);
}

}  // namespace brimhold
