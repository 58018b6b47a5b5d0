/*
 * Puts single units on a small field so that a test can watch them fight without a level or a
 * spawner. The constructor adds the shipped settings and its own fighter before it loads the
 * scene, because units look their entities up. Place goes through Kind to get a template, takes an
 * instance from the pool and returns its Health, which the other helpers accept as the handle of
 * the unit. RunUntil then drives the frames.
 */
#include "support/ArenaTest.h"

#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/stats/SourceIdManager.h"
#include "data/pool/PrefabsManager.h"
#include "data/records/UnitRecords.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace brimhold {

ArenaTest::ArenaTest() {
    AddShippedEntities("Characteristic/Characteristics");
    AddShippedEntities("Settings/Prefabs");
    AddEntities(fmt::format("{}:", FighterId) + R"(
  CharacteristicBoostList: {MaxHealth: 100, Power: 1, AttackSpeed: 1, MoveSpeed: 2}
  AutoAttackDamageComponent: {Damage: 10, DamageType: Physic})");
    // The drops that the base enemies name, with nothing in them.
    AddEntities("4400: {DropLootSlotTypeComponent: {Type: Resource}}\n4450: {from: 4400}");
    BuildField();
}

// The entities need no second call, since GameTest keeps them and provides them again. The
// template names and the scene belong to the run that ended: without the clear, Kind would take a
// template for known and not add it to the new run.
void ArenaTest::Restart() {
    GameTest::Restart();
    templateNames.clear();
    BuildField();
}

void ArenaTest::BuildField() {
    AddScene("Field", "/Ground: {from: Arena/Ground}");
    Scenes::LoadNow("Field");
}

void ArenaTest::AddShippedEntities(const std::string& name) {
    AddEntities(Files::Read(fmt::format("{}/Data/Entities/{}.yaml", Assets::Folder(), name)).value());
}

Ref<PrefabComponent> ArenaTest::Kind(const std::string& base, const std::string& yaml) {
    // The size is read before the insertion, so the first kind is Kind0 and the next Kind1. A
    // repeated key leaves the map as it was and yields the earlier name.
    const auto [entry, isNew] = templateNames.emplace(base + yaml, fmt::format("Kind{}", templateNames.size()));
    const std::string& name = entry->second;
    if (isNew) {
        // Two templates are layered so that `yaml` may hold an IDComponent of its own: it then
        // overrides the one in the Base template instead of repeating a key in the same document.
        AddTemplate(name + "Base", fmt::format("from: Units/Base/{}\nIDComponent: {{ID: {}}}", base, FighterId));
        AddTemplate(name, fmt::format("from: {}Base\n{}", name, yaml));
    }
    return Templates::Named(name)->Get<PrefabComponent>();
}

Ref<Health> ArenaTest::Place(Ref<PrefabComponent> kind, Vec3 position, float multiplier) {
    const Ref<SceneObject> unit = PrefabsManager::Instantiate(kind)->object;
    unit->transform->SetPosition(position);
    // A unit whose SpawnedUnit was removed, such as a Dummy, skips this, and the multiplier then
    // has no effect.
    if (const auto spawned = unit->Get<SpawnedUnit>()) spawned->Activate({.UnitsPowerMultiplier = multiplier});
    return unit->Get<Health>();
}

Ref<Health> ArenaTest::Place(const std::string& base, Vec3 position, const std::string& yaml) {
    return Place(Kind(base, yaml), position);
}

Ref<Health> ArenaTest::Dummy(HealthType side, Vec3 position, const std::string& yaml) {
    const Ref<Health> unit = Place("Unit", position, "SpawnedUnit: remove\n" + yaml);
    unit->SetHealthType(side);
    return unit;
}

void ArenaTest::Boost(Ref<Health> unit, int characteristicId, float flat, float percent) {
    unit->Characteristics()->AddBoost(SourceIdManager::RegisterNewSource("Test_"), {{characteristicId, flat, percent}});
}

bool ArenaTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each step, so one that already holds costs no frame. The
    // default of 20 seconds allows 1200 steps. The check after the loop counts a condition that
    // the last step fulfilled; it also means that the condition runs again after a success, so it
    // should have no side effects.
    for (int left = RoundToInt(seconds / FrameSeconds); left > 0 && !condition(); --left) Step();
    return condition();
}

}  // namespace brimhold
