/*
 * Checks that saved progress survives damaged files, version changes, a full disk and a kill in
 * the middle of a write. LaunchWith puts chosen texts in the main and backup files and restarts
 * the game, which then decides which one to load. The tests look at the loaded Mark, the reported
 * error codes, the stated loss and the files left on disk. Files that can't be used must be kept
 * under a numbered name beside the original, never deleted.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "save/SavedRecord.h"
#include "save/backends/FileSaveLoadDataManagerOneDataWithBackup.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using Store = SaveLoadDataManager;
using BackEnd = FileSaveLoadDataManagerOneDataWithBackup;
using SaveLoss = BackEnd::SaveLoss;
using Text = std::optional<std::string>;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Mark tells which file was loaded. Without the QuestManagerSave key the save still loads but
// counts as incomplete, so a complete backup is preferred to it.
std::string SaveText(std::string_view mark, bool complete = true, int version = 2) {
    return fmt::format(R"({{"SaveVersion":"{}","Mark":"{}"{}}})", version, mark,
                       complete ? R"(,"QuestManagerSave":"")" : "");
}

/// While it exists no file can grow beyond a few bytes.
class TinyDisk {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process, so the handler is
    // set before the limit is lowered. With SIG_IGN the write fails with an error instead.
    explicit TinyDisk(void (*onOverflow)(int)) : previousHandler(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &previousLimit);
        // Just the soft limit is lowered. The hard one stays, because a process without special
        // rights couldn't raise it again.
        const rlimit tiny{20, previousLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyDisk() {
        // The limit goes back first, so that no write can exceed it once the previous handler is
        // in place.
        setrlimit(RLIMIT_FSIZE, &previousLimit);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    void (*previousHandler)(int);
    rlimit previousLimit{};
};

class SaveFileTest : public GameTest {
protected:
    // An absent text means no file, which is a different case from an empty file. The folder is
    // emptied first, so that numbered files from an earlier case don't shift the numbers of this
    // one.
    void LaunchWith(const Text& mainText, const Text& backupText) {
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path())) remove_all(entry);
        if (mainText) {
            // WriteDurably gives something true when it fails.
            ASSERT_FALSE(Files::WriteDurably(main, *mainText));
        }
        if (backupText) {
            ASSERT_FALSE(Files::WriteDurably(backup, *backupText));
        }
        Restart();
    }

    static std::filesystem::path Aside(std::filesystem::path file, int number = 1) {
        return file += fmt::format(".damaged{}", number);
    }

    static std::vector<std::string> Reports() {
        std::vector<std::string> codes = AnalyticsIds();
        // Cuts off the length of the prefix without looking at it, so it relies on the recorded
        // ids being save errors.
        for (std::string& code : codes) code.erase(0, std::string_view("SaveError:").size());
        return codes;
    }

    const std::filesystem::path main = DataFolder::Path() / SaveFile::MainName;
    const std::filesystem::path backup = DataFolder::Path() / SaveFile::BackupName;
    // Each of these must be refused: an empty file, a text cut off inside a string, bytes that
    // aren't text, a list, an object without entries, entries that aren't strings, and a version
    // that is no number or is absent.
    const std::vector<std::string> damagedTexts{"",
                                                SaveText("cut").substr(0, 30),
                                                "\xff\xfe garbage",
                                                "[1,2]",
                                                "{}",
                                                R"({"SaveVersion":2,"QuestManagerSave":""})",
                                                R"({"SaveVersion":"2","QuestManagerSave":{}})",
                                                R"({"SaveVersion":"two","QuestManagerSave":""})",
                                                R"({"QuestManagerSave":""})"};
};

// Values are stored as JSON texts inside the JSON file, hence the escaped quotes; a group is one
// such text with its keys inside. The save event writes the main file alone, and SaveAll(false)
// brings the backup up as well.
TEST_F(SaveFileTest, OnlyThePeriodicPassWritesTheBackup) {
    Store::Save("Levels", std::vector<std::string>{"a"});
    Store::Save("Group", "Key", 0.5f);
    ApplicationLoader::CallSaveEvent();
    const std::string expected =
        R"({"SaveVersion":"2","Levels":"[\"a\"]","SaveTime":"1749988800","Group":"{\"Key\":\"0.5\"}"})";
    EXPECT_EQ(Files::Read(main), expected);
    EXPECT_FALSE(Files::Exists(backup));
    EXPECT_EQ(Preferences::GetString("SaveTime"), "1749988800");

    Restart();
    EXPECT_FALSE(ApplicationLoader::IsFirstLaunch());
    EXPECT_EQ(Store::Load<float>("Group", "Key"), 0.5f);
    Store::SaveAll(false);
    EXPECT_EQ(Files::Read(backup), expected);
}

// A backup wins when the main file is absent or unusable, or when it is complete and the main file
// isn't. If both are incomplete, the main file stays. Loss is None with no files at all, since
// nothing was there to lose, and All when files exist but none can be used.
TEST_F(SaveFileTest, TheBackupIsUsedOnlyWhenItIsBetter) {
    const struct {
        Text main, backup;
        const char* mark;
        std::vector<std::string> reports;
        SaveLoss loss;
    } cases[] = {
        {{}, {}, "", {}, SaveLoss::None},
        {SaveText("main"), SaveText("backup"), "main", {}, SaveLoss::None},
        {{}, SaveText("backup", false), "backup", {}, SaveLoss::SinceBackup},
        {SaveText("main", false), {}, "main", {"LoadBackupSave"}, SaveLoss::None},
        {SaveText("main", false), SaveText("backup"), "backup", {"LoadBackupSave"}, SaveLoss::SinceBackup},
        {SaveText("main", false), SaveText("backup", false), "main", {"LoadBackupSave"}, SaveLoss::None},
        {SaveText("main", false), "garbage", "main", {"LoadBackupSave", "LoadSaveErrorBackupEmpty"}, SaveLoss::None},
        {"", SaveText("backup"), "backup", {"LoadBackupSave"}, SaveLoss::SinceBackup},
        {"garbage",
         SaveText("backup", false),
         "backup",
         {"LoadSaveErrorEmpty", "LoadBackupSave"},
         SaveLoss::SinceBackup},
        {"", {}, "", {"LoadBackupSave"}, SaveLoss::All},
        {"garbage", "", "", {"LoadSaveErrorEmpty", "LoadBackupSave"}, SaveLoss::All},
        {{}, "{}", "", {"LoadSaveErrorBackupEmpty"}, SaveLoss::All},
    };
    for (const auto& c : cases) {
        // Names the pair of texts in the message when a case fails.
        SCOPED_TRACE(c.main.value_or("no main") + " / " + c.backup.value_or("no backup"));
        LaunchWith(c.main, c.backup);
        EXPECT_EQ(Store::Load("Mark"), c.mark);
        EXPECT_THAT(Reports(), ElementsAreArray(c.reports));
        EXPECT_EQ(BackEnd::Loss(), c.loss);
    }
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndTheOtherOneCounts) {
    for (const std::string& damaged : damagedTexts) {
        SCOPED_TRACE(damaged);
        LaunchWith(damaged, SaveText("backup"));
        // This pass writes both files anew, and the damaged text must still be there afterwards.
        Store::SaveAll(false);
        EXPECT_EQ(Store::Load("Mark"), "backup");
        EXPECT_EQ(Files::Read(Aside(main)), damaged);

        LaunchWith(SaveText("main"), damaged);
        Store::SaveAll(false);
        EXPECT_EQ(Store::Load("Mark"), "main");
        EXPECT_EQ(Files::Read(Aside(backup)), damaged);
    }
}

// Two damaged main files in a row get the numbers 1 and 2, so the second doesn't replace the
// first. The backup is numbered separately and starts at 1 again.
TEST_F(SaveFileTest, StartingAfreshDeletesNoDamagedFile) {
    LaunchWith("first", "backup");
    EXPECT_TRUE(ApplicationLoader::IsFirstLaunch());
    ASSERT_FALSE(Files::WriteDurably(main, "second"));
    Restart();
    Store::SaveAll(false);
    EXPECT_EQ(Files::Read(Aside(main, 1)), "first");
    EXPECT_EQ(Files::Read(Aside(main, 2)), "second");
    EXPECT_EQ(Files::Read(Aside(backup)), "backup");
}

TEST_F(SaveFileTest, AnUnreadableFileIsReportedAndKept) {
    ASSERT_FALSE(Files::WriteDurably(backup, SaveText("backup")));
    // A folder in place of the main file can't be read as a file, whatever rights the test runs
    // with. It gets its own code, LoadSaveError, and is moved aside like a damaged file.
    create_directory(main);
    Restart();
    EXPECT_EQ(Store::Load("Mark"), "backup");
    EXPECT_THAT(Reports(), ElementsAre("LoadSaveError", "LoadBackupSave"));
    EXPECT_TRUE(is_directory(Aside(main)));
}

// Both files are well formed but carry version 1 where 2 is current. They are set aside, the game
// starts as on a first launch, and the loss is reported as total.
TEST_F(SaveFileTest, ASaveOfAnotherVersionIsSetAsideAndThePreferencesWiped) {
    LaunchWith(SaveText("old", true, 1), SaveText("older", true, 1));
    EXPECT_TRUE(ApplicationLoader::IsFirstLaunch());
    EXPECT_FALSE(Store::Contains("Mark"));
    EXPECT_EQ(BackEnd::Loss(), SaveLoss::All);
    EXPECT_FALSE(Files::Exists(main) || Files::Exists(backup));
    EXPECT_EQ(Files::Read(Aside(main)), SaveText("old", true, 1));
    EXPECT_EQ(Files::Read(Aside(backup)), SaveText("older", true, 1));

    // A preference set after that start is gone after the next one too, and the old save set aside
    // earlier stays as it was.
    Preferences::SetInt("Old", 1);
    Restart();
    EXPECT_FALSE(Preferences::Has("Old"));
    EXPECT_EQ(Files::Read(Aside(main)), SaveText("old", true, 1));
}

TEST_F(SaveFileTest, AFullDiskLeavesBothFilesAsTheyWere) {
    LaunchWith(SaveText("main"), SaveText("backup"));
    std::vector<std::string> codes;
    FileSaveLoadDataManagerOneDataWithBackup::OnSaveError.Add([&](std::string_view code) { codes.emplace_back(code); });
    Store::Save("Mark", "newer");
    {
        // The signal is ignored so that the write fails and SaveAll can report it. The limit holds
        // for the whole process, so the block ends it before the checks.
        const TinyDisk disk(SIG_IGN);
        Store::SaveAll(false);
    }
    EXPECT_THAT(codes, ElementsAre("SaveToPathError"));
    EXPECT_EQ(Files::Read(main), SaveText("main"));
    EXPECT_EQ(Files::Read(backup), SaveText("backup"));
    // The time of the save is recorded only when the save succeeded.
    EXPECT_FALSE(Preferences::Has("SaveTime"));

    // The failed pass didn't drop the new value from memory, so the next one can still write it.
    Store::SaveAll(true);
    Restart();
    EXPECT_EQ(Store::Load("Mark"), "newer");
}

TEST_F(SaveFileTest, AKillInMidWriteLosesNothingThatWasSaved) {
    LaunchWith(SaveText("main"), {});
    Store::Save("Mark", "newer");
    const auto dieWriting = [] {
        // The first write over the limit kills the process on the spot, with no chance to clean up
        // or finish.
        const TinyDisk disk([](int) { std::raise(SIGKILL); });
        Store::SaveAll(true);
    };
    // EXPECT_EXIT runs this in a child process. The files on disk are shared with it, so the
    // restart below sees what the killed write left behind.
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Store::Load("Mark"), "main");
}

}  // namespace
}  // namespace brimhold
