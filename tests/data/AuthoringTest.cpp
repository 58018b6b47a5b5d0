/*
 * Tests the helpers for editing game data: the next free id, the lists of choices and event
 * handlers found by name. Entities are provided as small YAML texts, and Belfry is a stand-alone
 * record whose static event the handler test looks up.
 */
#include "data/authoring/ComponentIdAttribute.h"
#include "data/authoring/EventHandlersCreator.h"
#include "data/authoring/ZorvikDataHelper.h"
#include "data/authoring/ZorvikDataIdGenerator.h"
#include "engine/platform/Assets.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using AuthoringTest = GameTest;
using Choice = ZorvikDataHelper::Choice<int>;

TEST_F(AuthoringTest, NewIdsFollowTheHighestInTheirRange) {
    EXPECT_EQ(ZorvikDataIdGenerator::GetNextEntityId(), 1001);
    AddEntities("{25: {Name: Low}, 2000: {Name: Last}, 2077: {Name: High}}");
    // 2077 lies outside the range, so the highest id that counts is 2000.
    EXPECT_EQ(ZorvikDataIdGenerator::GetNextEntityId(), 2001);

    // Constructing an attribute is enough to register its id; 2500 is ignored as out of range.
    const ComponentIdAttribute low(1003), highest(1200), outside(2500);
    EXPECT_EQ(ZorvikDataIdGenerator::GetNextComponentId(), 1201);
}

TEST_F(AuthoringTest, ListsGoByFolderAndEachBeginsWithAnEmptyChoice) {
    Assets::Provide("Data/Entities/Resource/Some.yaml", "{25: {Name: Gold}, 7: {Name: Wood}}");
    Assets::Provide("Data/Entities/Equipment/Some.yaml", "2: {from: 7}");
    // Three lists follow one another, each led by an empty choice, and the last has no items.
    // Entity 2 takes its name from 7 but shows its own id.
    EXPECT_THAT(ZorvikDataHelper::GetItemsForShop(), ElementsAre(Choice{}, Choice{"Gold[25]", 25}, Choice{"Wood[7]", 7},
                                                                 Choice{}, Choice{"Wood[2]", 2}, Choice{}));
    EXPECT_THAT(ZorvikDataHelper::GetSounds(), Contains(ZorvikDataHelper::Choice<std::string>{"Hit", "Hit"}));
}

struct Belfry {
    static inline StaticEvent<int> OnRing;
    static inline int heard = 0;

    // Members are looked up by the names listed here.
    ENGINE_RECORD(Belfry, (OnRing, heard))
};

TEST_F(AuthoringTest, AStaticEventIsFoundByItsName) {
    // The plus sign makes this a plain function pointer, so unsubscribe is given the very value
    // that subscribe got.
    const auto listen = +[] { ++Belfry::heard; };
    const auto [subscribe, unsubscribe] = EventHandlersCreator::CreateHandlers<Belfry>("OnRing");
    Belfry::heard = 0;
    subscribe(listen);
    Belfry::OnRing.Raise(3);
    unsubscribe(listen);
    Belfry::OnRing.Raise(3);
    EXPECT_EQ(Belfry::heard, 1);

    // The name exists but is no event, so the handlers come back empty and an error is logged.
    EXPECT_FALSE(EventHandlersCreator::CreateHandlers<Belfry>("heard").subscribe);
    EXPECT_THAT(errors, Contains(testing::StartsWith("Event heard not found on ")));
}

}  // namespace
}  // namespace brimhold
