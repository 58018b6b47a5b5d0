/*
 * Checks that sprites are found by short name, by path and through an entity, and that failed
 * lookups return an empty sprite and log why.
 */
#include "services/SpriteManager.h"

#include "engine/platform/Assets.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using SpriteManagerTest = GameTest;

TEST_F(SpriteManagerTest, FindsSpritesByNameAndEntityAndLogsWhatIsMissing) {
    // B is provided before A, so finding A/Twin by its short name shows that the order of the
    // names decides and not the order of arrival.
    for (const std::string folder : {"B", "A"})
        Assets::Provide("Sprites/" + folder + "/Twin.svg", R"(<svg width="8" height="8"/>)");
    Assets::Provide("Data/Entities/Resource/Two.yaml", "{1: {Sprite: B/Twin}, 2: {Name: Bare}}");

    EXPECT_EQ(SpriteManager::GetSprite("Twin").Name(), "A/Twin");
    EXPECT_EQ(SpriteManager::GetSprite("B/Twin").Name(), "B/Twin");
    EXPECT_EQ(SpriteManager::GetEntitySprite(1).Name(), "B/Twin");

    EXPECT_FALSE(SpriteManager::GetSprite("Nothing"));
    EXPECT_FALSE(SpriteManager::GetEntitySprite(2));
    EXPECT_FALSE(SpriteManager::GetEntitySprite(3));
    // Three failed lookups give four errors, because the missing entity is reported twice.
    EXPECT_THAT(errors, testing::ElementsAre("No sprite Nothing", "EntityData Id: 2 has no sprite", "Missing entity 3",
                                             "EntityData null"));
}

}  // namespace
}  // namespace brimhold
