#include "core/ApplicationLoader.h"
#include "engine/platform/Files.h"
#include "playtest/Player.h"
#include "save/backends/SaveFile.h"
#include "save/json/EasyDeserializer.h"
#include "support/PlayedGameTest.h"

namespace brimhold {
namespace {

using Records = std::map<std::string, std::string>;

class LongCrashTest : public PlayedGameTest {
protected:
    /// What the main file holds, without what changes by itself.
    static Records OnDisk() {
        auto records =
            EasyDeserializer::Deserialize<Records>(Files::Read(DataFolder::Path() / SaveFile::MainName).value());
        for (const char* key : {"SaveTime", "AnalyticsCache"}) records.erase(key);
        return records;
    }

    /// A line for each record that a save pass would change now.
    static std::string Unsaved() {
        Records saved = OnDisk();
        ApplicationLoader::CallSaveEvent();
        std::string changes;
        for (const auto& [key, text] : OnDisk()) {
            // Looking at the inventory sorts it.
            if (key == "Inventory" && std::ranges::is_permutation(saved[key], text)) continue;
            if (saved[key] != text) changes += fmt::format("{}: {} became {}\n", key, saved[key], text);
        }
        return changes;
    }
};

TEST_F(LongCrashTest, AllThatABattleGivesIsOnDiskWhenItsResultShows) {
    for (int battle = 0; battle < 4; ++battle) {
        Player(*game, Player::Picks::Greedy).Fight();
        game->Wait(5);
        EXPECT_EQ(Unsaved(), "") << "after battle " << battle;

        Launch();
        Player(*game).ReturnToMenu();
        EXPECT_EQ(Unsaved(), "") << "at the launch after battle " << battle;
    }
}

}  // namespace
}  // namespace brimhold
