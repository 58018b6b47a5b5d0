/*
 * Checks that preferences reach the disk and survive damage and failed writes. Restart stands for
 * a new run of the program, so a value read after it must have come from the file.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PreferencesTest : EngineTest {
    const fs::path file = DataFolder::Path() / "Preferences.json";
};

TEST_F(PreferencesTest, SurviveARestartUntilDeleted) {
    // Quotes, a line break and a letter beyond ASCII test the escaping in the file.
    Preferences::SetString("Name", "a \"wall\"\né");
    Preferences::SetInt("Count", -7);
    Preferences::SetInt("Gone", 1);
    Preferences::Delete("Gone");
    Restart();
    EXPECT_EQ(Preferences::GetString("Name"), "a \"wall\"\né");
    EXPECT_EQ(Preferences::GetInt("Count"), -7);
    // A value of another type counts as missing and yields the given default.
    EXPECT_EQ(Preferences::GetInt("Name", 3), 3);
    EXPECT_FALSE(Preferences::Has("Gone"));

    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::Has("Name"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAside) {
    // The text breaks off before its closing brace. Reading falls back to 0, and a later write
    // must not cost the player the damaged original.
    ASSERT_FALSE(Files::WriteDurably(file, "{\"Count\": 4"));
    EXPECT_EQ(Preferences::GetInt("Count"), 0);
    EXPECT_TRUE(Preferences::SetInt("Count", 5));
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{\"Count\": 4");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndMadeUpForByTheNext) {
    ASSERT_FALSE(Preferences::Has("Count"));
    // A directory in the file's place makes the write fail.
    fs::create_directory(file);
    EXPECT_FALSE(Preferences::SetInt("Count", 5));
    EXPECT_EQ(errors.size(), 1u);

    fs::remove(file);
    // The value is the same as in the failed call, so a write skipped for lack of change would be
    // noticed after the restart.
    EXPECT_TRUE(Preferences::SetInt("Count", 5));
    Restart();
    EXPECT_EQ(Preferences::GetInt("Count"), 5);
}

}  // namespace
}  // namespace engine
