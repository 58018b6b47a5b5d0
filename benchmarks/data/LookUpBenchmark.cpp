#include <benchmark/benchmark.h>

#include "data/entities/EntitiesDataManager.h"
#include "data/objects/CacheComponents.h"
#include "data/objects/IDComponent.h"
#include "data/pool/PrefabsManager.h"
#include "data/records/UnitRecords.h"
#include "engine/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Templates.h"

namespace brimhold {
namespace {

/// An object with as many components as a unit has, the one that is looked for last.
Ref<PrefabComponent> UnitTemplate() {
    constexpr int Components = 14;
    std::string yaml = "PrefabComponent: {CanPool: true}\n";
    for (int i = 1; i <= Components; ++i) yaml += fmt::format("TriggerObserver#{}:\n", i);
    Assets::Provide("Templates/Unit.yaml", yaml + "IDComponent: {ID: 1}");
    return Templates::Named("Unit")->Get<PrefabComponent>();
}

void ComponentLookUp(benchmark::State& state) {
    const Engine run;
    const Ref<SceneObject> unit = PrefabsManager::Instantiate(UnitTemplate())->object;
    for (auto _ : state) benchmark::DoNotOptimize(CacheComponents::GetCachedComponent<IDComponent>(unit));
}
BENCHMARK(ComponentLookUp);

void EntityRecordLookUp(benchmark::State& state) {
    const Engine run;
    Assets::Hide("Data/Entities");
    Assets::Provide("Data/Entities/Unit.yaml",
                    "1: {AutoAttackDamageComponent: , AutoAttackSpellComponent: , SpellsList: }");
    for (auto _ : state) benchmark::DoNotOptimize(EntitiesDataManager::FindComponent<SpellsList>(1));
}
BENCHMARK(EntityRecordLookUp);

void ReuseAndPark(benchmark::State& state) {
    Engine run;
    const Ref<PrefabComponent> unit = UnitTemplate();
    for (auto _ : state) {
        PrefabsManager::Destroy(PrefabsManager::Instantiate(unit));
        run.Step(0);
    }
}
BENCHMARK(ReuseAndPark);

}  // namespace
}  // namespace brimhold
