#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/base/Faults.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scenes.h"
#include "playtest/Finger.h"
#include "playtest/Playtest.h"

namespace brimhold {

/// The shipped game, just launched as a fresh install, to be played by taps. A fault fails the test.
class PlayedGameTest : public testing::Test {
protected:
    PlayedGameTest() { Launch(); }
    ~PlayedGameTest() override { EXPECT_EQ(Faults::Count(), 0); }

    /// The next launch on the same data folder, as after a crash.
    void Launch() {
        if (game) {
            EXPECT_EQ(Faults::Count(), 0);
        }
        game.emplace(options);
    }
    void QuitAndLaunch() {
        game->Run("quit");
        Launch();
    }

    /// Leaves time for what the tap starts to appear.
    void Tap(std::string_view name) {
        Finger(*game).Tap(name);
        game->Wait(1);
    }

    /// The component of the object with this name or end of path.
    template <class T>
    static Ref<T> The(std::string_view path) {
        return Scenes::FindObject(path, Include::Inactive)->Get<T>();
    }

    DataFolder folder = DataFolder::Temporary();
    LaunchOptions options{.dataFolder = DataFolder::Path() / "Game"};
    std::optional<Playtest> game;
};

}  // namespace brimhold
