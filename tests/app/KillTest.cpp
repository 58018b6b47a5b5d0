#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/ApplicationLoader.h"
#include "playtest/Playtest.h"
#include "save/backends/SaveFile.h"

namespace brimhold {
namespace {

namespace fs = std::filesystem;
using Json = Playtest::Json;

constexpr int Kills = 5;
constexpr auto Script = "monkey 300";

/// Follows the writes of the main save file from outside the game.
class SaveWatcher {
public:
    explicit SaveWatcher(const fs::path& folder) { inotify_add_watch(queue, folder.c_str(), IN_CREATE | IN_MOVED_TO); }
    ~SaveWatcher() { close(queue); }

    /// Takes in what has happened, waiting this long for something to. False when nothing has.
    bool Hear(int milliseconds) {
        pollfd request{queue, POLLIN};
        if (poll(&request, 1, milliseconds) <= 0) return false;
        alignas(inotify_event) char bytes[4096];
        const ssize_t size = read(queue, bytes, sizeof bytes);
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(bytes + at);
            if (std::string_view(event->name).starts_with(SaveFile::MainName))
                ++(event->mask & IN_CREATE ? begun : completed);
            at += sizeof *event + event->len;
        }
        return true;
    }

    int begun = 0;
    int completed = 0;

private:
    const int queue = inotify_init1(IN_CLOEXEC);
};

/// Kills `playtest` in the middle of a run whose every save is known, because one seed gives one run.
/// Each `--gtest_random_seed` is another run.
class LongKillTest : public testing::Test {
protected:
    static Json Progress(const Playtest& game) {
        const Json state = game.State();
        return {state["level"], state["stock"]};
    }

    /// What each save of the undisturbed run holds, after what a fresh install starts with.
    std::vector<Json> Rehearse() const {
        const fs::path folder = DataFolder::Path() / "rehearsal";
        fs::create_directory(folder);
        SaveWatcher launch(folder);
        Playtest game({.dataFolder = folder, .run = {.seed = seed}});
        while (launch.Hear(0)) {
        }
        std::vector<Json> saves(1 + launch.completed, Progress(game));
        ApplicationLoader::SaveEvent.Add([&] { saves.push_back(Progress(game)); });
        game.Run(Script);
        return saves;
    }

    pid_t Spawn(const fs::path& folder) const {
        const std::string command =
            fmt::format("exec '{}/playtest' --data-dir '{}' --seed {} - >/dev/null <<END\n{}\nEND",
                        fs::canonical("/proc/self/exe").parent_path().string(), folder.string(), seed, Script);
        const char* const arguments[] = {"sh", "-c", command.c_str(), nullptr};
        pid_t process = 0;
        if (posix_spawnp(&process, "sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0)
            throw std::runtime_error("cannot start a shell");
        return process;
    }

    /// Returns how many saves the game completed.
    int KillNearSave(const fs::path& folder, int save, std::chrono::microseconds delay) const {
        SaveWatcher watcher(folder);
        const pid_t process = Spawn(folder);
        while (watcher.begun < save && watcher.Hear(120'000)) {
        }
        std::this_thread::sleep_for(delay);
        kill(process, SIGKILL);
        int status = 0;
        waitpid(process, &status, 0);
        while (watcher.Hear(0)) {
        }

        const char* moment = watcher.begun > watcher.completed ? "during a save" : "between saves";
        fmt::print("{} {}\n", WIFSIGNALED(status) ? "killed" : "ended", moment);
        EXPECT_GE(watcher.begun, save);
        return watcher.completed;
    }

    const std::uint64_t seed = GTEST_FLAG_GET(random_seed);
    DataFolder scratch = DataFolder::Temporary();
};

TEST_F(LongKillTest, TheGameStartsWithTheLastCompletedSave) {
    const std::vector<Json> saves = Rehearse();
    ASSERT_NE(saves.front(), saves.back());

    RandomGenerator random(seed);
    for (int round = 0; round < Kills; ++round) {
        const fs::path folder = DataFolder::Path() / std::to_string(round);
        fs::create_directory(folder);
        // Mostly as a write begins, and otherwise in the play that follows one.
        const std::chrono::microseconds delay(random.Range(0, round % 3 == 2 ? 100'000 : 200));
        const int completed = KillNearSave(folder, random.Range(1, CountOf(saves) - 1), delay);

        const Playtest game({.dataFolder = folder});
        EXPECT_EQ(Progress(game), saves.at(completed)) << "after " << completed << " saves";
        EXPECT_THAT(game.State()["errors"], testing::IsEmpty());
    }
}

}  // namespace
}  // namespace brimhold
