#include <benchmark/benchmark.h>

#include "app/Bindings.h"
#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/vitals/Health.h"
#include "engine/Engine.h"
#include "engine/base/Faults.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Templates.h"

namespace brimhold {
namespace {

constexpr int BlastId = 99000;
constexpr const char* Blast = R"(
99000:
  SpellData:
    AttackType: Zone
    Target: Ally
    SpellZoneData: {RadiusOrRange: 20, ZonePosition: CasterPosition}
    Effects:
      - {Type: Damage, Value: 0.001}
      - {Type: CharacteristicChange, Duration: 2, AdditionalComponents: {CharacteristicBoostList: {MoveSpeed: -30%}}}
)";

/// One cast of a blast that hurts and slows this many units, from the search to the last effect.
void BlastOnACrowd(benchmark::State& state) {
    const DataFolder dataFolder = DataFolder::Temporary();
    Engine engine({.seed = 1});
    BindSaveStore();
    Assets::Provide("Data/Entities/Spell/Benchmark.yaml", Blast);

    Ref<Health> caster;
    for (int count = 0; count < state.range(0); ++count) {
        const Placement placement{{count % 10, 0, count / 10}};
        caster = Instantiate(Templates::Named("SpellRange/Target"), {}, placement)->Get<Health>();
    }
    const SourceData source("Benchmark", caster);
    for (auto _ : state) {
        if (!caster->spellCaster->CastSpell(BlastId, source)) state.SkipWithError("The cast was refused");
        state.PauseTiming();
        engine.Step(1.0f / 60);
        state.ResumeTiming();
    }
    if (Faults::Count() > 0) state.SkipWithError(Faults::First().c_str());
}
BENCHMARK(BlastOnACrowd)->Arg(10)->Arg(100)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brimhold
