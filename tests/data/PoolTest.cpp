/*
 * Exercises the reuse of prefab instances: what parks an object, who gets it back, and what must
 * be forgotten in between. The fixture registers templates that differ in their pooling flags, and
 * the tests take instances through Make, give them back by an explicit request, by switching them
 * off or by unloading a level, then compare references to see whether the same object came round
 * again. Delays run on game time, so the tests advance frames between the request and the check.
 */
#include "core/LevelUnload.h"
#include "core/PauseManager.h"
#include "data/pool/PrefabsManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;

class PoolTest : public GameTest {
protected:
    PoolTest() {
        AddTemplate("Pooled", "PrefabComponent: {CanPool: true}");
        AddTemplate("Other/Pooled", "from: Pooled");
        AddTemplate("Plain", "PrefabComponent: {DestroyOnLevelChange: true}");
        AddTemplate("Level", "PrefabComponent: {CanPool: true, DestroyOnLevelChange: true, NotDisableDestroy: true}");
    }

    // Setting withLevel ties this one instance to the level, so an unload takes it back even when
    // its template doesn't ask for that.
    static Ref<PrefabComponent> Make(std::string_view name, Ref<Transform> parent = {}, bool withLevel = false) {
        return PrefabsManager::Instantiate(Templates::Named(name)->Get<PrefabComponent>(), parent, withLevel);
    }
};

TEST_F(PoolTest, TheObjectParkedLastIsReusedFirstAndOnlyForItsOwnTemplate) {
    const auto first = Make("Pooled"), second = Make("Pooled");
    int parkings = 0;
    second->OnAddToPoolEvent.Add([&] { ++parkings; });
    const Tween move = Tweens::Move(second->transform, {9, 0, 0}, 1);
    // The repeated second is deliberate: the request for an object that is already parked must not
    // raise the event again or enter it twice, or two later callers would share it.
    for (const auto& instance : {first, second, second}) PrefabsManager::Destroy(instance);
    EXPECT_EQ(parkings, 1);
    EXPECT_FALSE(move.IsAlive());
    // The object keeps its own active flag and is inactive only through its parent, so moving it
    // under an active parent is enough to wake it.
    EXPECT_TRUE(second->object->IsActiveSelf() && !second->object->IsActive());

    // A template derived from Pooled has its own pool, so neither parked object may be returned
    // here.
    EXPECT_THAT(Make("Other/Pooled"), testing::AllOf(testing::Ne(first), testing::Ne(second)));
    const Ref<Transform> parent = SceneObject::Create("Parent")->transform;
    EXPECT_EQ(Make("Pooled", parent), second);
    EXPECT_EQ(second->transform->Parent(), parent);
    EXPECT_TRUE(second->object->IsActive() && !second->InPoolNow());
    EXPECT_EQ(Make("Pooled"), first);
    EXPECT_NE(Make("Pooled"), second);
}

TEST_F(PoolTest, ASecondRequestRemovesAtOnce) {
    const auto waiting = Make("Pooled"), hurried = Make("Pooled");
    PrefabsManager::Destroy(waiting, 1);
    PrefabsManager::Destroy(hurried, 1);
    // A repeated request ignores its own delay of 5 and parks the object immediately, while the
    // one asked for once still waits its full second.
    PrefabsManager::Destroy(hurried, 5);
    EXPECT_TRUE(hurried->InPoolNow());
    EXPECT_FALSE(waiting->InPoolNow());
    RunFor(1.1f);
    EXPECT_TRUE(waiting->InPoolNow());
}

TEST_F(PoolTest, NothingPendingReachesTheNextLife) {
    const auto instance = Make("Pooled");
    // Leaves several removals outstanding, by delay and by deactivation, plus one made while
    // already parked. If one survived into the next use, the new owner would lose the object
    // within the two seconds run below.
    PrefabsManager::Destroy(instance, 1);
    instance->object->SetActive(false);
    PrefabsManager::Destroy(instance);
    PrefabsManager::Destroy(instance, 1);

    ASSERT_EQ(Make("Pooled"), instance);
    instance->object->SetActive(true);
    RunFor(2);
    EXPECT_FALSE(instance->InPoolNow());
}

TEST_F(PoolTest, SwitchingOffReturnsItAfterAMomentOfGameTime) {
    const auto returning = Make("Pooled"), staying = Make("Level");
    returning->object->SetActive(false);
    // Switching it on again in the same frame doesn't call off the return.
    returning->object->SetActive(true);
    staying->object->SetActive(false);
    PauseManager::Pause();
    RunFor(1);
    EXPECT_FALSE(returning->InPoolNow());
    PauseManager::Unpause();
    RunFor(0.15f);
    EXPECT_TRUE(returning->InPoolNow());
    EXPECT_FALSE(staying->InPoolNow());
}

TEST_F(PoolTest, UnloadingALevelTakesBackWhatBelongsToIt) {
    AddScene("Field", "/Ground: {}");
    Scenes::LoadNow("Field");
    const Ref<Transform> ground = Scenes::FindObject("Ground")->transform;
    // This parks a level-marked object which the next unmarked Make picks up, as the last one
    // parked. Its mark must not carry over, so it dies with the scene.
    PrefabsManager::Destroy(Make("Pooled", ground, true));
    const auto unmarked = Make("Pooled", ground), marked = Make("Pooled", ground, true);
    const auto byTemplate = Make("Level", ground), plain = Make("Plain");

    LevelUnload::OnBeforeUnloadScene.Raise();
    Scenes::Unload("Field");
    RunFor(1);
    EXPECT_FALSE(unmarked || plain);
    EXPECT_TRUE(marked->InPoolNow() && byTemplate->InPoolNow());

    // A parked object can still be destroyed from outside, and the pool must then hand out a live
    // one instead of the dead entry.
    DestroyNow(marked->object);
    EXPECT_TRUE(Make("Pooled"));
    LevelUnload::OnBeforeUnloadScene.Raise();
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PoolTest, TemplatesAreFoundByIdAndStrangersAreRefused) {
    AddTemplate("Die", "PrefabComponent: {UniqueId: '19'}");
    // Twin inherits the id 19 from Die, so the id is listed twice. The first entry keeps it, as
    // the single name handed out shows.
    AddTemplate("Twin", "from: Die");
    AddEntities("PrefabsManagerData: {Prefabs: ['@Die', '@Twin']}");
    std::vector<std::string> handedOut;
    PrefabsManager::OnInstantiatePrefab.Add(
        [&](Ref<PrefabComponent> made) { handedOut.push_back(made->object->name); });

    EXPECT_TRUE(PrefabsManager::Instantiate("19"));
    EXPECT_FALSE(PrefabsManager::Instantiate("20"));
    EXPECT_FALSE(PrefabsManager::Instantiate(Ref<PrefabComponent>()));
    // This instance bypasses PrefabsManager, so giving it back reports an error and destroys it
    // instead of parking it.
    const Ref<SceneObject> stranger = Instantiate(Templates::Named("Pooled"));
    PrefabsManager::Destroy(stranger);
    Step();

    EXPECT_FALSE(stranger);
    EXPECT_THAT(handedOut, ElementsAre("Die"));
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("19"), "PrefabComponent is null", "Something Wrong: Pooled"));
}

}  // namespace
}  // namespace brimhold
