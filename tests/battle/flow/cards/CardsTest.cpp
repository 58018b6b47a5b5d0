/*
 * Checks which cards are offered and what taking them does. The first test covers the split of a
 * main draw into buildings and cards, which needs no battle. The rest build towers or camps, take
 * cards with LevelUpCard, and read the effect on later draws, on the building's casts, cooldown
 * and spell damage, or on the units it spawns.
 */
#include <set>

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/cards/InGameCardsManager.h"
#include "battle/flow/cards/InGameCardsRandomizer.h"
#include "battle/spells/modificators/Modificators.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/feedback/TempUnitsVisualChangesManager.h"
#include "battle/units/vitals/Health.h"
#include "support/BuildingsTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(MainDrawMix, HoldsTwoBuildingsBesideCardsAndThreeOnlyWhenThereArePlenty) {
    using Mix = InGameCardsRandomizer::Mix;
    // A Mix holds buildings first, then cards. With cards allowed but none available, five
    // buildings give a draw of three, while three give just two. With cards turned off, those
    // three all come. A kind that is turned off is not made up for by the other, so the last two
    // rows draw fewer than three.
    const struct {
        Mix available;
        bool withBuildings, withCards;
        Mix drawn;
    } cases[] = {
        {{5, 4}, true, true, {2, 1}},  {{5, 0}, true, true, {3, 0}},  {{3, 0}, true, true, {2, 0}},
        {{1, 4}, true, true, {1, 2}},  {{0, 4}, true, true, {0, 3}},  {{3, 4}, true, false, {3, 0}},
        {{0, 4}, true, false, {0, 0}}, {{5, 2}, false, true, {0, 2}},
    };
    for (const auto& c : cases) {
        // The row's index, which works because c is a reference into cases and not a copy.
        EXPECT_EQ(InGameCardsRandomizer::MainDrawMix(3, c.available, c.withBuildings, c.withCards), c.drawn)
            << &c - cases;
    }
}

class Cards : public BuildingsTest {
protected:
    /// The building or the card of each offer.
    static std::vector<int> MainDraw() {
        std::vector<int> ids;
        for (const InGameCardData& card :
             InGameCardsManager::Get3MainCards(InGameManager::MainHolderUniqueId(), true, true)) {
            ids.push_back(card.IsCreateBuildingCard ? card.BuildingId : card.CardId);
        }
        return ids;
    }

    /// Every pair of ability and card that many draws bring up.
    static std::set<std::pair<int, int>> AllOffers(Ref<InGameBuilding> building, const std::vector<int>& ignored = {}) {
        // The set sorts by ability and then by card, so results can be compared in order. A
        // building's own cards come under ability 0.
        std::set<std::pair<int, int>> offers;
        // A draw shows at most three offers, so it takes many to be practically sure of seeing
        // each one.
        for (int draw = 0; draw < 30; ++draw) {
            for (const InGameCardData& card :
                 InGameCardsManager::Get3BuildingCards(building->HolderUniqueId, ignored)) {
                offers.emplace(card.AbilityId, card.CardId);
            }
        }
        return offers;
    }

    static Ref<Health> RecruitAt(Ref<InGameBuilding> camp) {
        // The unit is spawned within the call, so back() is the new one.
        camp->UseAbility(0, 1, false);
        return InGameManager::PlayerUnitSpawner()->SpawnedUnits().back()->health;
    }
};

TEST_F(Cards, AMainDrawOffersTheBuildingsThatDoNotStandYetWhileThereIsRoom) {
    EXPECT_THAT(MainDraw(), UnorderedElementsAre(Tower, Camp, DieCard));
    Build(Tower);
    EXPECT_THAT(MainDraw(), ElementsAre(Camp, DieCard));
    Build(Tower);
    Build(Tower);
    // Three towers fill the three places, so the camp is no longer offered although it does not
    // stand.
    EXPECT_THAT(MainDraw(), ElementsAre(DieCard));
}

TEST_F(Cards, ABuildingOffersItsOwnCardsAndThoseOfItsUnlockedSlotsUpToTheirCaps) {
    const Ref<InGameBuilding> tower = Build(Tower, {1, 1, 0});
    EXPECT_THAT(AllOffers(tower), ElementsAre(Pair(0, HasteCard), Pair(Shot, ChargesCard), Pair(Shot, DamageCard),
                                              Pair(Scatter, ChargesCard)));

    // Three levels exhaust the card for Shot. Scatter still offers it, so the cap is counted per
    // ability.
    for (int pick = 0; pick < 3; ++pick) Offer(tower, ChargesCard, Shot).LevelUpCard();
    EXPECT_THAT(AllOffers(tower, {HasteCard}), ElementsAre(Pair(Shot, DamageCard), Pair(Scatter, ChargesCard)));
    EXPECT_EQ(InGameCardsManager::BuildingLevels(), 3);
    EXPECT_EQ(InGameCardsManager::MainLevels(), 0);
    EXPECT_TRUE(TempUnitsVisualChangesManager::IsHasCard(Shot, ChargesCard));
}

TEST_F(Cards, EachLevelReplacesTheOneBefore) {
    const Ref<InGameBuilding> tower = Build(Tower);
    // The dart's own damage is 18. Level 1 adds 10, and level 2 adds 20 in its place, giving 38;
    // on top of each other they would give 48.
    const struct {
        int casts;
        float cooldown, damage;
    } levels[] = {{2, 3, 28}, {4, 2, 38}};

    for (const auto& level : levels) {
        Offer(tower, ChargesCard, Shot).LevelUpCard();
        Offer(tower, HasteCard).LevelUpCard();
        Offer(tower, DamageCard, Shot).LevelUpCard();
        EXPECT_EQ(tower->GetInGameAbilityData(Shot)->UseCount(), level.casts);
        EXPECT_EQ(tower->Cooldown(), level.cooldown);
        EXPECT_EQ(tower->object->Get<Modificators>()->GetModifiedSpellData(Dart).Effects[0].Value, level.damage);
    }
}

TEST_F(Cards, StatCardsAddUpAndReachOnlyUnitsSpawnedAfterwards) {
    const Ref<InGameBuilding> camp = Build(Camp);
    const Ref<Health> veteran = RecruitAt(camp);
    Offer(camp, HealthCard, Recruit).LevelUpCard();
    Offer(camp, ArmourCard, Recruit).LevelUpCard();
    EXPECT_EQ(RecruitAt(camp)->MaxHealth(), 40 + 10 + 10);

    Offer(camp, HealthCard, Recruit).LevelUpCard();
    // The health card's second level gives 30 in place of its first 10, while the other card's 10
    // stays: 40 + 30 + 10 = 80.
    EXPECT_EQ(RecruitAt(camp)->MaxHealth(), 40 + 30 + 10);
    EXPECT_EQ(veteran->MaxHealth(), 40);
}

TEST_F(Cards, ALevelWithoutDataLeavesTheLastInForce) {
    const Ref<InGameBuilding> tower = Build(Tower);
    for (int pick = 0; pick < 3; ++pick) Offer(tower, DamageCard, Shot).LevelUpCard();
    // The third pick finds no data, so the 38 of the second level stays and an error is logged.
    EXPECT_EQ(tower->object->Get<Modificators>()->GetModifiedSpellData(Dart).Effects[0].Value, 38);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Missing level boost")));
}

}  // namespace
}  // namespace brimhold
