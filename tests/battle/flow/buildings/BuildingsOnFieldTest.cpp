/*
 * Checks buildings standing in a battle: the places they take, the cooldown bar, the multiplier
 * label and firing without a die. The last test needs no battle and follows the animation that
 * swaps one stage of a building for the next. The tests trigger an action, let time run and
 * compare what the scene shows with the expected state.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/BuildingDoneAnimation.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/buildings/InGameBuildingPlaceManger.h"
#include "battle/flow/buildings/StagesView.h"
#include "battle/flow/dice/DiceManager.h"
#include "engine/render/ParticleText.h"
#include "engine/render/WorldSprite.h"
#include "support/BuildingsTest.h"

namespace brimhold {
namespace {

using BuildingsOnField = BuildingsTest;

TEST_F(BuildingsOnField, FillThePlacesInOrderAndNoMore) {
    InGameBuildingManager& manager = *InGameManager::InGameBuildingManager();
    // Dart is a spell and not a building, so nothing is raised and no place is used up.
    manager.CreateNewBuilding(Dart);
    EXPECT_TRUE(manager.Buildings.empty());

    for (int count = 0; count < 4; ++count) manager.CreateNewBuilding(Tower);
    ASSERT_EQ(manager.Buildings.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        const Ref<InGameBuilding> building = manager.Buildings[index];
        EXPECT_EQ(building->transform->Position(),
                  InGameManager::InGameBuildingPlaceManger()->Places[index]->transform->Position());
        EXPECT_EQ(manager.GetBuilding(building->HolderUniqueId), building);
    }
}

TEST_F(BuildingsOnField, TheBarRefillsOverTheShortenedCooldown) {
    InGameManager::DiceManager()->Cleanup();
    const Ref<InGameBuilding> tower = Build(Tower);
    const Ref<Transform> fill = tower->transform->Find("Bars/Cooldown/Fill");
    const Ref<WorldSprite> sprite = fill->object->Get<WorldSprite>();
    // The card's first level brings the cooldown down to 3 s. It is taken before the shot, so that
    // the shot's cooldown runs at that length.
    Offer(tower, HasteCard).LevelUpCard();
    tower->UseAbility(0, 1, true);

    RunFor(0.75f);
    EXPECT_NEAR(tower->GetCooldown().remaining, 2.25f, 0.02f);
    EXPECT_NEAR(fill->LocalScale().x, 0.25f, 0.01f);
    EXPECT_NEAR(sprite->color.g, 0.46f, 0.02f);
    // The fill is scaled about its centre, so it has to shift as it grows to keep its left end
    // still. At scale 0.25 the centre sits 0.375 of the width left of the middle.
    const float leftEnd = fill->LocalPosition().x - fill->LocalScale().x * sprite->size->x / 2;
    EXPECT_NEAR(leftEnd, -sprite->size->x / 2, 1e-4f);

    RunFor(2.3f);
    EXPECT_EQ(sprite->color, Color::Green);
}

TEST_F(BuildingsOnField, TheMultiplierShowsTheSlotsCountAndNotTheFaces) {
    const Ref<InGameBuilding> tower = Build(Tower);
    const Ref<ParticleText> label = tower->object->GetInChildren<ParticleText>();
    tower->UseAbility(0, 2, true);
    Step(2);
    EXPECT_EQ(label->ParticleCount(), 0);

    Offer(tower, ChargesCard, Shot).LevelUpCard();
    tower->UseAbility(0, 5, true);
    Step(2);
    // The face of 2 alone showed nothing above. With the card the slot itself casts twice, and a
    // face of 5 still shows x2, not x10.
    EXPECT_EQ(label->ParticleCount(), 1);
    EXPECT_EQ(label->text, "x2");
}

TEST_F(BuildingsOnField, WithoutADieTheFirstThatIsReadyFiresEachSecond) {
    InGameManager::DiceManager()->Cleanup();
    const Ref<InGameBuilding> tower = Build(Tower);
    const Ref<InGameBuilding> camp = Build(Camp);
    InGameBuildingManager& manager = *InGameManager::InGameBuildingManager();
    manager.StartRoutine(manager.CubeSimulation());

    RunFor(3.5f);
    // The tower was built first and took the first turn. The camp fired a second later, so it has
    // a second more to wait.
    EXPECT_NEAR(tower->GetCooldown().remaining, 1.5f, 0.1f);
    EXPECT_NEAR(camp->GetCooldown().remaining, 2.5f, 0.1f);
}

using BuildingStages = EngineTest;

TEST_F(BuildingStages, TheNextStageDropsIntoThePlaceOfTheLast) {
    const Ref<SceneObject> site = Spawn("{StagesView: {single: true}, BuildingDoneAnimation: {}, /Old: {}, /New: {}}");
    const Ref<StagesView> stages = site->Get<StagesView>();
    const auto isShown = [&](const char* name) { return site->transform->Find(name)->object->IsActive(); };
    int completions = 0;
    stages->SetStage(0, false);
    site->Get<BuildingDoneAnimation>()->StartAnimation([&] { ++completions; }, stages, 1);

    RunFor(1);
    EXPECT_TRUE(isShown("Old") && !isShown("New"));
    RunFor(0.5f);
    EXPECT_TRUE(!isShown("Old") && isShown("New"));
    // By 1.5 s the stages have been swapped while the site is still 2 up, so it is the new stage
    // that comes down. The callback waits for the end of the drop.
    EXPECT_FLOAT_EQ(site->transform->Position().y, 2);
    EXPECT_EQ(completions, 0);

    RunFor(1.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(Length(site->transform->Position()), 1e-4f);
    EXPECT_LT(Distance(site->transform->LocalScale(), Vec3(1)), 1e-4f);
    EXPECT_GT(site->transform->Up().y, 0.9999f);
}

}  // namespace
}  // namespace brimhold
