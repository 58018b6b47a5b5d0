#include <benchmark/benchmark.h>

#include "app/Bindings.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "devtools/arena/ArenaTeam.h"
#include "engine/Engine.h"
#include "engine/base/Faults.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int WarmUpFrames = 900;

// The lines stand close, so that nearly everybody has a target and sees most of the others.
constexpr const char* Brawl = R"(
/Ground: {from: Arena/Ground}
/Defenders:
  position: [0, 0, 5]
  ArenaTeam: {kinds: ["@Arena/Swordsman", "@Arena/Archer"], width: 15, interval: 0, marchTo: ../Raiders}
/Raiders:
  position: [0, 0, 19]
  ArenaTeam: {kinds: ["@Arena/Raider", "@Arena/RaiderArcher"], width: 15, interval: 0, marchTo: ../Defenders}
)";

/// A whole frame, without drawing, of this many living units who fight, die and are replaced from the pool.
void FrameOfFightingUnits(benchmark::State& state) {
    const DataFolder dataFolder = DataFolder::Temporary();
    Engine engine({.seed = 1});
    BindSaveStore();
    Assets::Provide("Scenes/Brawl.yaml", Brawl);
    Scenes::LoadNow("Brawl");
    const auto teams = Scenes::FindAll<ArenaTeam>();
    for (const Ref<ArenaTeam>& team : teams) team->size = static_cast<int>(state.range(0)) / CountOf(teams);

    for (int frame = 0; frame < WarmUpFrames; ++frame) engine.Step(FrameSeconds);
    for (auto _ : state) engine.Step(FrameSeconds);

    for (const Ref<BattleUnitBase>& unit : Scenes::FindAll<BattleUnitBase>()) {
        if (unit->CurrentTargetHealth) state.counters["inBattle"] += 1;
    }
    for (const Ref<ArenaTeam>& team : teams) state.counters["lives"] += team->LivesBegun();
    if (Faults::Count() > 0) state.SkipWithError(Faults::First().c_str());
}
BENCHMARK(FrameOfFightingUnits)->Arg(40)->Arg(200)->Arg(400)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brimhold
