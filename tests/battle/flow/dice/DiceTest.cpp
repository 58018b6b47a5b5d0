/*
 * Runs a die inside a simulated battle and checks it by time, position and label. The fixture
 * records each ability use with its moment and count, so firing is judged by what reaches the
 * ability event, not by the die's own state. Time moves only through RunFor, and each expectation
 * depends on the seconds run before it. The animation tests drive the jump directly, while the
 * later ones put up a building and let the manager start the die.
 */
#include "battle/flow/dice/Dice.h"

#include <map>

#include "battle/flow/InGameManager.h"
#include "battle/flow/abilities/AbilityManager.h"
#include "battle/flow/dice/DiceBuildingPlace.h"
#include "battle/flow/dice/DiceFaceViewLabels.h"
#include "battle/flow/dice/DiceJumpAnim.h"
#include "battle/flow/dice/DiceManager.h"
#include "core/PauseManager.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "support/BuildingsTest.h"

namespace brimhold {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Pair;

class Die : public BuildingsTest {
protected:
    Die() {
        AbilityManager::OnUseAbility.Add([this](const InGameAbilityData&, int count) {
            uses.push_back({Time::Now(), count});
        });
    }

    static DiceManager& Manager() { return *InGameManager::DiceManager(); }
    static Ref<Dice> MainDie() { return Manager().GetMainDice(); }

    // The number facing up is found by geometry: of all labels on the die, the one highest in the
    // world. This needs a die with a non-zero scale, since at scale 0 the labels share one height.
    static Ref<WorldText> TopLabel() {
        const auto labels = MainDie()->object->GetAllInChildren<WorldText>();
        return std::ranges::max(labels, {}, [](Ref<WorldText> label) { return label->transform->Position().y; });
    }

    struct Use {
        double time;
        int count;
    };
    std::vector<Use> uses;
};

TEST_F(Die, RollsEachFaceOfTheBuildingsSlotsEquallyOften) {
    const DiceRollFace faces;
    std::map<DiceFace, int> rolls;
    // Indexing the map adds a key only for a face that was rolled, so the four keys expected below
    // also prove that the other two faces do not come up for these slots.
    for (int roll = 0; roll < 4000; ++roll) ++rolls[faces.RollWithInfo({0, 2}).face];

    using enum DiceFace;
    EXPECT_THAT(rolls, ElementsAre(Pair(Top, _), Pair(Left, _), Pair(Front, _), Pair(Bottom, _)));
    // Four faces share 4000 rolls, 1000 each on average. The standard deviation is about 27, so a
    // margin of 100 leaves room for chance but not for a skewed die.
    for (const auto& [face, count] : rolls) EXPECT_NEAR(count, 1000, 100);

    // With no slots to choose from, the roll falls back to Top and reports an error.
    EXPECT_EQ(faces.RollWithInfo({}).face, Top);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("No valid dice faces to roll!")));
}

TEST_F(Die, ShowsEveryRolledFaceOnTopWithItsNumberUpright) {
    using enum DiceFace;
    // A die without a building rests at scale 0, so it is enlarged by hand before its labels are
    // compared by height.
    MainDie()->transform->SetLocalScale(Vec3(1));
    const Ref<DiceJumpAnim> anim = MainDie()->object->Get<DiceJumpAnim>();
    // Top comes twice in a row so that a jump ending on the face already shown is covered as well.
    for (const DiceFace face : {Top, Top, Left, Front, Right, Back, Bottom}) {
        anim->PlayJumpAnim({1, 2, 3}, face);
        RunFor(0.75f);
        EXPECT_GT(MainDie()->transform->Position().y, 4);
        // The rotation is a quaternion and must keep length 1 in mid-turn, or the die would be
        // distorted.
        EXPECT_NEAR(glm::length(MainDie()->transform->Rotation()), 1, 1e-3f);
        RunFor(0.9f);

        EXPECT_EQ(MainDie()->transform->Position(), Vec3(1, 2, 3));
        EXPECT_EQ(TopLabel()->object->GetInParents<DiceFaceViewLabelItem>()->face, face);
        // Being on top is not enough: the label's up direction must also point along z, or the
        // number would be read sideways.
        EXPECT_GT(TopLabel()->transform->Up().z, 0.99f) << EnumName(face);
    }
}

TEST_F(Die, AnUpgradeBumpsItOnRealTimeAndTheNextLandingSetsItsSizeBack) {
    MainDie()->transform->SetLocalScale(Vec3(1));
    const Ref<DiceJumpAnim> anim = MainDie()->object->Get<DiceJumpAnim>();
    PauseManager::Pause();
    anim->PlayUpgradeAnim();
    // The game is paused here, so the bump can only advance on real time.
    RunFor(0.2f);
    EXPECT_NEAR(MainDie()->transform->LocalScale().x, 1.25f, 0.01f);
    RunFor(0.3f);
    EXPECT_FALSE(anim->IsAnimNow());
    // The finished bump leaves the die slightly too large, between 1.01 and 1.1. The landing below
    // must therefore set the scale to exactly 1 and not just keep what it finds.
    const float left = MainDie()->transform->LocalScale().y;
    EXPECT_GT(left, 1.01f);
    EXPECT_LT(left, 1.1f);

    PauseManager::Unpause();
    anim->PlayJumpAnim({1, 2, 3}, DiceFace::Top);
    RunFor(1.6f);
    EXPECT_EQ(MainDie()->transform->LocalScale(), Vec3(1));
}

TEST_F(Die, WaitsForABuildingAndThenFiresItJustAsEachCooldownEnds) {
    RunFor(2);
    EXPECT_EQ(MainDie()->transform->LocalScale(), Vec3(0));

    const double builtAt = Time::Now();
    const Ref<InGameBuilding> tower = Build(Tower);
    RunFor(10.5f);

    // Uses come at about 0.375 s plus the jump, then 4 s and 8 s after that. A fourth would need
    // more than 12 s, so 10.5 s hold three.
    ASSERT_EQ(uses.size(), 3u);
    EXPECT_NEAR(uses[0].time - builtAt, 0.375 + MainDie()->object->Get<DiceJumpAnim>()->AnimTime(), 0.1);
    EXPECT_NEAR(uses[1].time - uses[0].time, 4, 0.05);
    EXPECT_NEAR(uses[2].time - uses[1].time, 4, 0.05);
    EXPECT_EQ(MainDie()->transform->Position(), tower->DiceBuildingPlace()->transform->Position());
    EXPECT_EQ(TopLabel()->text, std::to_string(uses.back().count));
}

TEST_F(Die, KeepsItsCardsUntilItIsCleanedUp) {
    Offer(DieCard).LevelUpCard();
    Offer(DieCard).LevelUpCard();
    Build(Tower, {0, 0, 1});
    RunFor(2.5f);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].count, 3);
    // The label is held on to, because after the cleanup the same one must read 1 again, without
    // the two level-ups.
    const Ref<WorldText> bottom = TopLabel();
    EXPECT_EQ(bottom->text, "3");

    Manager().Cleanup();
    // Six seconds outlast the 4 s between uses, so a die still at work would have fired again.
    RunFor(6);
    EXPECT_EQ(uses.size(), 1u);
    EXPECT_EQ(bottom->text, "1");
}

TEST_F(Die, ATemporaryOneIgnoresCooldownsAndLeavesThePlaceFree) {
    // The main die is put out of play first, so the uses counted below come from the temporary
    // one.
    Manager().Cleanup();
    const Ref<InGameBuilding> tower = Build(Tower);
    Manager().AddAndStartTempDice(3, 2.5f);
    const Ref<Dice> extra = Manager().GetTempDices().front();

    RunFor(2.9f);
    // Two uses within 2.9 s are possible only without waiting for the 4 s cooldown.
    EXPECT_EQ(uses.size(), 2u);
    EXPECT_LT(tower->GetCooldown().remaining, 0);
    // The building is taken while the temporary die works on it and becomes available again once
    // that die is gone.
    EXPECT_FALSE(MainDie()->IsBuildingAvailable(tower));

    RunFor(2);
    EXPECT_EQ(uses.size(), 2u);
    EXPECT_FALSE(extra);
    EXPECT_TRUE(Manager().GetTempDices().empty());
    EXPECT_TRUE(MainDie()->IsBuildingAvailable(tower));
}

TEST_F(Die, DoesNotHangInTheAirWhenTheBattleEndsMidJump) {
    Build(Tower);
    RunFor(1);
    InGameManager::FakeWin();
    // A jump lands within about 1.6 s, so two seconds are enough for one cut short to be cleared
    // away.
    RunFor(2);
    EXPECT_FALSE(Scenes::Find<Dice>());
}

}  // namespace
}  // namespace brimhold
