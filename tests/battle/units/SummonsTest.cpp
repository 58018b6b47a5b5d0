/*
 * Checks how a master's Summons component places, moves, reuses and releases its units. The Summon
 * helper does the whole joining sequence, after which the tests move the master, kill units or
 * announce a level unload. Slots are offsets from the master, and a unit's slot depends on its
 * place in the list at the latest join. Released units go back to the pool, so a later summon can
 * be the same object in a new life.
 */
#include "battle/units/summons/Summons.h"

#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/summons/SummonedUnit.h"
#include "core/LevelUnload.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;

class SummonsTest : public ArenaTest {
protected:
    // The unit takes its master's side and learns its effect and master before it joins the list.
    // RestoreHealth comes last and so fills it to the maximum it has by then.
    Ref<SummonedUnit> Summon(const std::string& effectId = "Effect") {
        const auto health = Place("Summon", master->transform->Position() + Axis::Forward);
        const auto unit = health->object->Get<SummonedUnit>();
        unit->BattleUnit->SetBattleSide(master->HealthType);
        unit->Initialization({effectId, master}, summons);
        summons->AddUnit(unit);
        health->RestoreHealth();
        return unit;
    }

    Ref<Health> master = Place("MeleeAlly", {});
    // Must stay below master: members are initialised in the order of declaration, and this one is
    // added to the master's object.
    Ref<Summons> summons = master->object->Add<Summons>();
};

TEST_F(SummonsTest, SlotsAreLaidAnewOnlyWhenSomebodyJoins) {
    const auto first = Summon("A");
    const auto second = Summon("B");
    const auto third = Summon("B");
    summons->RemoveUnitsByEffectId("A");
    EXPECT_TRUE(IsParked(first));
    EXPECT_THAT(summons->Units(), ElementsAre(second, third));
    // The second unit is now first in the list but keeps the slot it was given as the second of
    // three.
    EXPECT_EQ(summons->GetPositionByMasterOffset(second), Vec3(1, 0, 1));

    const auto newcomer = Summon();
    // The join lays out all the slots again: this unit moves to the first one and the newcomer
    // gets the third.
    EXPECT_EQ(summons->GetPositionByMasterOffset(second), Vec3(-1, 0, 0));
    EXPECT_EQ(summons->GetPositionByMasterOffset(newcomer), Vec3(-1, 0, 1));
}

TEST_F(SummonsTest, ASummonWalksAfterItsMasterAndTeleportsWhenLeftBehind) {
    const auto unit = Summon();
    int teleports = 0;
    summons->OnSummonTeleportToMaster.Add([&] { ++teleports; });
    const auto distanceToSlot = [&] {
        return Distance(unit->transform->Position(), summons->GetPositionByMaster(unit));
    };

    master->transform->SetPosition({0, 0, 9});
    RunFor(5);
    // A gap of this size is walked, and the unit stops some way short of its slot, 1.7 to 3.1 from
    // it.
    EXPECT_NEAR(distanceToSlot(), 2.4f, 0.7f);
    EXPECT_EQ(teleports, 0);
    // A sudden jump of 16 is too far to walk. The teleport puts the unit right on its slot, within
    // 0.1, and is announced once.
    master->transform->SetPosition({0, 0, 25});
    RunFor(0.6f);
    EXPECT_LT(distanceToSlot(), 0.1f);
    EXPECT_EQ(teleports, 1);
}

TEST_F(SummonsTest, AReusedSummonLivesFightsAndDiesAgain) {
    const auto unit = Summon();
    RunFor(1);
    unit->health->ChangeHealth(-500);
    // The master's Power is doubled between the two lives, and the second life must start with 200
    // health.
    Boost(master, CharacteristicIds::Power, 0, 1);
    ASSERT_EQ(Summon(), unit);
    EXPECT_EQ(unit->health->CurrentHealth(), 200);

    master->TechnicDeath();
    const auto enemy = Place("MeleeEnemy", {0, 0, 5});
    RunFor(4);
    EXPECT_EQ(unit->object->Get<AnimatorHolder>()->Animator()->State(), "Attack");
    EXPECT_LT(enemy->CurrentHealth(), 100);
    EXPECT_LT(unit->health->CurrentHealth(), 200);
    // A height left over from the first death would show here.
    EXPECT_NEAR(unit->transform->Position().y, 0, 0.1f);

    summons->KillAllSummons();
    EXPECT_TRUE(IsParked(unit));
}

TEST_F(SummonsTest, ASummonThatGoesWithTheLevelLeavesItsFightAndItsMaster) {
    const auto unit = Summon();
    Dummy(HealthType::Enemy, {0, 0, 3});
    RunFor(1);
    // Without a target at this point, the last check of the test would prove nothing.
    ASSERT_TRUE(unit->BattleUnit->CurrentTargetHealth);

    LevelUnload::OnBeforeUnloadScene.Raise();
    EXPECT_TRUE(IsParked(unit));
    EXPECT_TRUE(summons->Units().empty());
    EXPECT_FALSE(unit->BattleUnit->CurrentTargetHealth);
}

}  // namespace
}  // namespace brimhold
