#pragma once

#include <map>
#include <string>

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabComponent.h"
#include "support/GameTest.h"

namespace brimhold {

/// A flat field, walkable from x = -8 to 8 and from z = -6 to 30, on which a test stands units made from the shipped
/// base templates. Entities that a test adds must come before its first unit.
class ArenaTest : public GameTest {
protected:
    /// The entity of every unit unless its YAML names another: 100 health, blows of 10 every 1.5 s, speed 2, and a
    /// power that is 0 until it is boosted by a percentage.
    static constexpr int FighterId = 900;

    ArenaTest();
    void Restart() override;

    /// A pooled template that extends Units/Base/`base` with `yaml`. Equal arguments give the same one.
    Ref<PrefabComponent> Kind(const std::string& base, const std::string& yaml = "");
    /// Takes a unit from the pool, places it, and activates it if it is a spawner's.
    Ref<Health> Place(Ref<PrefabComponent> kind, Vec3 position, float multiplier = 1);
    Ref<Health> Place(const std::string& base, Vec3 position, const std::string& yaml = "");
    /// A unit that can be hit, and neither searches nor fights back.
    Ref<Health> Dummy(HealthType side, Vec3 position, const std::string& yaml = "");

    static Ref<BattleUnitBase> Brain(Ref<Health> unit) { return unit->object->Get<BattleUnitBase>(); }
    static bool IsParked(Ref<Component> part) { return part->object->Get<PrefabComponent>()->InPoolNow(); }
    /// Adds a boost under a source of its own.
    static void Boost(Ref<Health> unit, int characteristicId, float flat, float percent = 0);

    /// Steps until `condition` holds; false when it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 20);

    /// Brings back one shipped file of entities or settings, such as "Settings/Prefabs".
    void AddShippedEntities(const std::string& name);

private:
    void BuildField();

    std::map<std::string, std::string> templateNames;
};

}  // namespace brimhold
