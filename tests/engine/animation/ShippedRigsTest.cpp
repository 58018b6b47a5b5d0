/*
 * Loads the rigs that ship with the game and holds the unit rigs to the contract that battle code
 * depends on: which events a strike, shot or cast sends, and in which states the layers end. The
 * parameterised tests run once per rig name, set parameters as a unit would and let game time
 * pass. The events gathered by the fixture are cleared wherever only a later part counts.
 */
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/platform/Assets.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using ShippedRigs = EngineTest;

TEST_F(ShippedRigs, AllLoad) {
    const std::vector<std::string> paths = Assets::List(Rig::Folder, ".yaml");
    // Without this check an empty or misplaced folder would let the test pass with nothing loaded.
    EXPECT_FALSE(paths.empty());
    for (const std::filesystem::path path : paths)
        Rig::Named(path.lexically_relative(Rig::Folder).replace_extension().generic_string());
}

/// What the units' logic relies on.
class UnitRig : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    UnitRig() {
        animator->SetRig(GetParam());
        animator->OnClipEvent.Add([this](const std::string& name) { events.push_back(name); });
    }

    Ref<Animator> animator = SceneObject::Create("Model")->Add<Animator>();
    std::vector<std::string> events;
};

TEST_P(UnitRig, StrikesAndShootsOnceALoop) {
    animator->SetBool("Move", true);
    animator->SetBool("Attack", true);
    // Two strikes fit into 3 seconds at normal speed. Below, an AttackSpeed of 2 fits two shots
    // into 1.5, so the parameter has to scale the clip.
    RunFor(3);
    EXPECT_THAT(events, ElementsAre("StartHit", "Hit", "StartHit", "Hit"));

    events.clear();
    animator->SetBool("Attack", false);
    animator->SetBool("Shooting", true);
    animator->SetFloat("AttackSpeed", 2);
    RunFor(1.5f);
    EXPECT_THAT(events, ElementsAre("TakeArrow", "Hit", "TakeArrow", "Hit"));
}

TEST_P(UnitRig, ACastInterruptsTheAttackSendsOneHitAndComesToRest) {
    animator->SetBool("Attack", true);
    animator->SetBool("IsAction", true);
    std::vector<std::string> casts{"SkillCast", "ReplacableSkill"};
    if (animator->RigName() == "YetiKing") casts.insert(casts.end(), {"Roar", "Throw", "Enrage"});
    for (const std::string& trigger : casts) {
        // Puts the rig back into an attack before each cast, so there is something to interrupt.
        // Attack stays true all along, so ending in Idle also shows that the attack doesn't resume
        // while IsAction is set.
        animator->Play("Attack");
        animator->SetTrigger(trigger);
        events.clear();
        RunFor(4);
        EXPECT_THAT(events, ElementsAre("Hit")) << trigger;
        EXPECT_EQ(animator->State(0), "Idle");
        EXPECT_EQ(animator->State(1), "None");
    }
}

TEST_P(UnitRig, GetsBackOnItsFeetAfterALeapOrAKnockDown) {
    for (const char* trigger : {"JumpAttack", "Fall"}) {
        animator->SetTrigger(trigger);
        Step();
        // The state entered bears the same name as its trigger.
        EXPECT_EQ(animator->State(), trigger);
        RunFor(4.1f);
        EXPECT_EQ(animator->State(), "Idle");
    }
}

TEST_P(UnitRig, TheDeadStayDownAndStrikeNoMore) {
    animator->SetBool("Attack", true);
    // The cast is one frame old when death arrives, so its pending Hit must be dropped as well.
    // Death must also win over the triggers set in the same frame.
    animator->SetTrigger("SkillCast");
    Step();
    for (const char* trigger : {"Death", "Fall", "SkillCast", "Hitted"}) animator->SetTrigger(trigger);
    RunFor(5);
    EXPECT_EQ(animator->State(), "Death");
    EXPECT_THAT(events, ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Shipped, UnitRig,
                         testing::Values("Humanoid", "Archer", "Berserker", "Druid", "FrostWolf", "Goblin",
                                         "GoblinArcher", "IceGuard", "Keeper", "Knight", "Lancer", "MummyLord", "Ogre",
                                         "SandPriest", "Scarab", "Treant", "YetiKing"),
                         [](const auto& rig) { return std::string(rig.param); });

}  // namespace
}  // namespace engine
