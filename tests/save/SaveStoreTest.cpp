/*
 * Checks the key and value store above the files, and the simpler back ends on their own. Values
 * live in memory until a save pass writes them, so the tests restart the game or create a second
 * back end to see what was really kept. The rest covers records with defaults, groups of keys,
 * values from a synchronisation, and values that can't be written.
 */
#include "save/SavedRecord.h"
#include "save/backends/FileSaveLoadDataManagerOneData.h"
#include "save/backends/PrefsSaveLoadDataManager.h"
#include "save/backends/PrefsSaveLoadDataManagerOneData.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using Store = SaveLoadDataManager;
using SaveStoreTest = GameTest;

struct Tree {
    static constexpr std::string_view SaveKey = "Tree";

    int height = 0;
    std::vector<Tree> branches;

    // Differs from the plain default height of 0, so a test can tell that this function supplied
    // the record.
    static Tree CreateDefaultSave() { return {.height = 1}; }
    ENGINE_RECORD(Tree, (height, branches))
};

TEST_F(SaveStoreTest, ARecordComesBackAsOfTheLastPass) {
    {
        SavedRecord<Tree> tree;
        EXPECT_EQ(tree->height, 1);
        tree->height = 5;
        ApplicationLoader::CallSaveEvent();
        tree->height = 6;
        // Save hands the 6 to the store, but no pass follows, so the restart brings back the 5.
        tree.Save();
    }
    Restart();
    EXPECT_EQ(SavedRecord<Tree>()->height, 5);

    // None of these texts holds a tree, so the record must start from CreateDefaultSave.
    for (const char* unusable : {"", "null", "7", "{"}) {
        Store::Save(Tree::SaveKey, unusable);
        EXPECT_EQ(SavedRecord<Tree>()->height, 1) << unusable;
    }
}

TEST_F(SaveStoreTest, AValueThatCannotBeSerialisedLeavesTheOldText) {
    Store::Save("Tree", Tree{.height = 5});
    Tree tooDeep;
    // Each round wraps the tree in one more object and list, which takes it past the depth the
    // serialiser accepts. The 5 saved before must survive the failed attempt.
    for (int i = 0; i < MaxJsonDepth; ++i) tooDeep = {.branches = {tooDeep}};
    Store::Save("Tree", tooDeep);
    EXPECT_EQ(Store::Load<Tree>("Tree").height, 5);
}

TEST_F(SaveStoreTest, GroupsGoWithTheirKeyAndWithEverything) {
    // An empty group name means a plain key outside any group.
    Store::Save("", "Plain", 1);
    Store::Save(Store::KeyData{"First", "Key"}, 2);
    Store::Save("Second", "Key", 3);
    EXPECT_EQ(Store::Load("Plain"), "1");
    EXPECT_EQ(Store::Load<int>(Store::KeyData{"First", "Key"}), 2);

    // Removing the group's name as a key removes the keys inside it.
    Store::RemoveKey("First");
    EXPECT_EQ(Store::Load("First", "Key"), "");
    Store::ClearAll();
    EXPECT_EQ(Store::Load("Second", "Key"), "");
    Store::SaveAll(true);
    // A pass over an empty store doesn't add a save time.
    EXPECT_FALSE(Store::Contains("SaveTime"));
}

TEST_F(SaveStoreTest, SynchronisedValuesComeBeforeStoredOnes) {
    int completions = 0;
    // The callback is used up by the first completed synchronisation; the second one doesn't call
    // it again.
    Store::SyncSave([&] { ++completions; });
    Store::OnSyncComplete({{"Tree", JsonValue::Parse(R"({ "height": 9, "more": [1.5, null] })")}});
    // The value comes back as compact text. Load finds it although the store itself doesn't
    // contain the key.
    EXPECT_EQ(Store::Load("Tree"), R"({"height":9,"more":[1.5,null]})");
    EXPECT_FALSE(Store::Contains("Tree"));

    // A new synchronisation replaces the earlier values, so an empty one takes the tree away.
    Store::OnSyncComplete({});
    EXPECT_EQ(Store::Load("Tree"), "");
    EXPECT_EQ(completions, 1);
}

TEST_F(SaveStoreTest, TheKeyRegistryIsASet) {
    for (const char* key : {"a", "b", "a"}) Store::KostulKeySave(key);
    EXPECT_EQ(Store::Load("KostulSaveKeys"), R"(["a","b"])");
}

template <class BackEnd>
class PlainBackEnds : public GameTest {};
using BackEnds =
    testing::Types<FileSaveLoadDataManagerOneData, PrefsSaveLoadDataManager, PrefsSaveLoadDataManagerOneData>;
// The empty last argument fills the macro's optional parameter, which some compilers warn about
// when it is left out.
TYPED_TEST_SUITE(PlainBackEnds, BackEnds, );

TYPED_TEST(PlainBackEnds, KeepKeysButHaveNoGroups) {
    TypeParam first;
    first.Save("Kept", "1");
    first.Save("Removed", "2");
    first.RemoveKeys(std::vector<std::string>{"Removed"});
    first.SaveAll(true);

    // A second instance sees just what the first one really stored.
    TypeParam second;
    EXPECT_EQ(second.Load("Kept"), "1");
    EXPECT_EQ(second.Load("Removed"), "");
    EXPECT_THROW(second.Load("Group", "Key"), std::logic_error);
    second.ClearAll();
    // ClearAll reaches the storage at once, with no SaveAll after it.
    EXPECT_EQ(TypeParam().Load("Kept"), "");
}

}  // namespace
}  // namespace brimhold
