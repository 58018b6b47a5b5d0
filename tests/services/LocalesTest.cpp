/*
 * Checks where displayed texts come from: an entity's own fields, or the language table with its
 * placeholders. Lookups that find nothing give a fallback instead of failing.
 */
#include "core/ApplicationLoader.h"
#include "engine/platform/Assets.h"
#include "services/locales/LocalesManager.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using LocalesTest = GameTest;

TEST_F(LocalesTest, AnEntityPrefersItsLocaleTexts) {
    AddEntities("{1: {Name: Short, LocaleName: Shown, Description: Plain}, 2: {}}");
    EXPECT_EQ(LocalesManager::LocaleNameEntity(1), "Shown");
    EXPECT_EQ(LocalesManager::LocaleDescriptionEntity(1), "Plain");
    // Entity 2 exists without a name and logs one error, while entity 3 doesn't exist and logs
    // two. Both give an empty text.
    for (const int id : {2, 3}) EXPECT_EQ(LocalesManager::LocaleNameEntity(id), "");
    EXPECT_THAT(errors, testing::ElementsAre("EntityData Id: 2 has no locale", "Missing entity 3", "EntityData null"));
}

TEST_F(LocalesTest, TheTableFillsInStringsAndTheLanguageIsRemembered) {
    const auto loadTable = [] {
        Assets::Provide("Language/Languages.json", R"({"En": {"key": "A&B&C", "blank": null}, "Ua": {"key": "так"}})");
        LocalesManager::Initialization();
    };
    // Until a table is loaded, a key stands for itself.
    EXPECT_EQ(LocalesManager::Locale("key"), "key");
    loadTable();
    // Each & takes the next value. A missing value leaves nothing in its place, and a surplus one
    // is ignored.
    EXPECT_EQ(LocalesManager::Locale("key", {"x"}), "AxBC");
    EXPECT_EQ(LocalesManager::Locale("key", {"x", "y", "z"}), "AxByC");
    EXPECT_EQ(LocalesManager::Locale("blank"), "");

    LocalesManager::SetLanguage(Language::Ua, true);
    ApplicationLoader::CallSaveEvent();
    Restart();
    loadTable();
    EXPECT_EQ(LocalesManager::Locale("key"), "так");
    // The key is absent from this language, so it is returned as it is; the null stored under En
    // counts as an empty text.
    EXPECT_EQ(LocalesManager::Locale("blank"), "blank");
}

}  // namespace
}  // namespace brimhold
