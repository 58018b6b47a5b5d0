/*
 * Turns the health and speed in an entity's boost list into a price, and caches it on the scene's
 * instance until the next Initialization. EnemySpawner drops the kinds that CanPrice refuses
 * before it asks for prices. The two averages are held per run, outside the component, and callers
 * can change them through the references they get.
 */
#include "battle/flow/enemies/EnemyPowerCalculator.h"

#include "battle/flow/enemies/EnemyManager.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/units/stats/CharacteristicBoostList.h"
#include "battle/units/stats/CharacteristicIds.h"
#include "data/entities/EntitiesDataManager.h"
#include "ui/SceneSingleton.h"

namespace brimhold {
namespace {

/// The part of an enemy's walk in which the player is not expected to hurt it.
constexpr float UnusableSeconds = 7.5f;

struct Averages {
    float oneUnitMediumHps = 8;
    float mediumPathTime = 12.5f;
};
PerRun<Averages> averages;
SceneSingleton<EnemyPowerCalculator> instance;

// A characteristic that is not listed counts as 0, which the callers treat as unfit for pricing.
float BaseValue(int unitId, int characteristicId) {
    const auto& boosts = EntitiesDataManager::GetComponent<CharacteristicBoostList>(unitId).Boosts;
    const auto boost = std::ranges::find(boosts, characteristicId, &CharacteristicBoostValue::CharacteristicID);
    return boost == boosts.end() ? 0 : boost->Value;
}

float PowerOf(int unitId) {
    const float health = BaseValue(unitId, CharacteristicIds::MaxHealth);
    const float speed = BaseValue(unitId, CharacteristicIds::MoveSpeed);
    if (health <= 0) Log::Error("Enemy {} has no health, so it cannot be priced", unitId);

    // A speed of 0 or less gives a time of 0, which the next check catches along with walks that
    // are too short.
    float pathTime = speed > 0 ? EnemyPowerCalculator::PATH_LENGHT / speed : 0;
    if (pathTime <= UnusableSeconds) {
        Log::Error("Enemy {} cannot be priced at speed {}, so it counts as an average walker", unitId, speed);
        // Taken from fresh defaults, so a changed run average does not alter the price. The
        // divisor is then 5.
        pathTime = Averages{}.mediumPathTime;
    }
    return health / (pathTime - UnusableSeconds);
}

}  // namespace

ENGINE_REGISTER(EnemyPowerCalculator)

Ref<EnemyPowerCalculator> EnemyPowerCalculator::Instance() {
    return instance.Get();
}

void EnemyPowerCalculator::Initialization() {
    UnitPowerById.clear();
    SetDefaults();
}

void EnemyPowerCalculator::SetDefaults() {
    *averages = {};
}

bool EnemyPowerCalculator::CanPrice(int unitId) {
    const float health = BaseValue(unitId, CharacteristicIds::MaxHealth);
    const float speed = BaseValue(unitId, CharacteristicIds::MoveSpeed);
    if (health <= 0) {
        Log::Error("EnemyPowerCalculator.CanPrice => enemy {} has no health", unitId);
        return false;
    }
    // These limits mirror those in PowerOf and must change together with them; the speed has to
    // stay below 25 / 7.5, about 3.33.
    if (speed <= 0 || PATH_LENGHT / speed <= UnusableSeconds) {
        Log::Error(
            "EnemyPowerCalculator.CanPrice => enemy {} has the speed {}, but only one above 0 and below {} can "
            "be priced",
            unitId, speed, PATH_LENGHT / UnusableSeconds);
        return false;
    }
    return true;
}

float EnemyPowerCalculator::GetUnitPower(int unitId) {
    // Without an instance there is no cache, so the price is worked out anew on each call.
    if (!Instance()) return PowerOf(unitId);
    OrderedMap<int, float>& known = Instance()->UnitPowerById;
    if (!known.contains(unitId)) known[unitId] = PowerOf(unitId);
    return known[unitId];
}

float& EnemyPowerCalculator::OneUnitMediumHps() {
    return averages->oneUnitMediumHps;
}

float& EnemyPowerCalculator::MediumPathTime() {
    return averages->mediumPathTime;
}

void EnemyPowerCalculator::OnUpdate() {
    const Ref<EnemySpawner> spawner = EnemyManager::Spawner();
    // Without a spawner the last copied values stay.
    if (!spawner) return;
    StartPower = spawner->StartAllUnitsPower;
    LeftPower = spawner->LeftAllUnitsPower;
}

}  // namespace brimhold
