#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "battle/flow/InGameManager.h"
#include "battle/flow/levels/LevelsManager.h"
#include "engine/platform/Files.h"
#include "engine/render/gl/Gpu.h"
#include "playtest/Player.h"
#include "playtest/Playtest.h"
#include "services/graphics/GraphicsSettings.h"

// The shipped game as a whole, played from the save of someone who has come far.
namespace brimhold {
namespace {

constexpr int LastMeadowLevel = 4;
constexpr int LastLevel = 19;
constexpr int MostBattles = 80;
constexpr auto SaveName = "KVTSave.json";

/// Played once, which takes about half a minute.
const std::string& LateSave() {
    static const std::string save = [] {
        Playtest playtest;
        for (int battles = 0; battles < MostBattles && LevelsManager::CurrentLevel() < LastLevel; ++battles) {
            playtest.Run("campaign greedy 1");
        }
        playtest.Run("quit");
        return Files::Read(DataFolder::Path() / SaveName).value();
    }();
    return save;
}

/// A data folder whose late player is about to fight this level.
class LatePlayer {
public:
    explicit LatePlayer(int level) {
        std::filesystem::create_directories(options.dataFolder);
        if (Files::WriteDurably(std::filesystem::path(options.dataFolder) / SaveName, LateSave())) {
            throw std::runtime_error("cannot write the save");
        }
        Playtest playtest(options);
        LevelsManager::SetLevel(level);
        playtest.Run("quit");
    }
    ~LatePlayer() { std::filesystem::remove_all(options.dataFolder); }

    const LaunchOptions options{.dataFolder = std::filesystem::temp_directory_path() /
                                              fmt::format("brimhold-benchmark-{}", getpid())};
};

/// `peakMB` is the whole process's, so it means something only when nothing has been drawn before.
void GameSimulatesALateBattle(benchmark::State& state) {
    const LatePlayer late(LastLevel);
    Playtest playtest(late.options);
    Player player(playtest, Player::Picks::Greedy);
    double gameSeconds = 0;
    for (auto _ : state) gameSeconds += player.PlayBattle().seconds;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["timesRealTime"] = {gameSeconds, benchmark::Counter::kIsRate};
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(GameSimulatesALateBattle)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// With a window, its shaders and the first picture.
void GameShowsItsFirstFrame(benchmark::State& state) {
    const LatePlayer late(LastLevel);
    for (auto _ : state) {
        Playtest playtest(late.options);
        playtest.Step();
        playtest.Screenshot();
    }
}
BENCHMARK(GameShowsItsFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Ten seconds from the thick of a battle. Reading the picture back stands in for presenting it.
void GameDrawsALateBattle(benchmark::State& state) {
    constexpr double OpeningSeconds = 45;
    const LatePlayer late(static_cast<int>(state.range(0)));
    Playtest playtest(late.options);
    GraphicsSettings::ChangeGraphicsSettings(GraphicsSettingType::Medium);
    Player player(playtest, Player::Picks::Greedy);
    player.StartBattle();
    player.FightFor(OpeningSeconds);
    playtest.Screenshot();

    for (auto _ : state) {
        state.PauseTiming();
        player.FightFor(Playtest::FrameSeconds / 2);
        state.ResumeTiming();
        playtest.Screenshot();
    }
    if (!InGameManager::IsGameNow()) state.SkipWithError("the battle ended too soon");
    state.counters["drawCalls"] = Gpu::FrameStatistics().drawCalls;
    state.counters["triangles"] = Gpu::FrameStatistics().triangles;
}
BENCHMARK(GameDrawsALateBattle)
    ->ArgName("level")
    ->Arg(LastMeadowLevel)
    ->Arg(LastLevel)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace brimhold
