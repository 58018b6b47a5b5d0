/*
 * Checks what the player sees of a unit: health bars, countdowns, hit and death effects, card
 * gear, damage numbers, pooled views and small looping animations. Most tests spawn a view from
 * yaml, trigger it directly or through a unit's health, and look at it just before and just after
 * a change is due. Many timings are therefore close to a limit on purpose, and changing a duration
 * in a view can move its check to the wrong side. Pool tests also compare objects, to tell a
 * reused view from a new one.
 */
#include "battle/units/bars/HealthBarCanvas.h"
#include "battle/units/feedback/CoolDown3DView.h"
#include "battle/units/feedback/ExclamationAnimation.h"
#include "battle/units/feedback/PushingOnHit.h"
#include "battle/units/feedback/TempUnitsVisualChangesManager.h"
#include "battle/units/feedback/UnitDeathAnimation.h"
#include "battle/units/views/DamageView.h"
#include "battle/units/views/OldObjectPool.h"
#include "battle/units/views/ParticleOnHitBehaviour.h"
#include "battle/units/views/Rotate360Component.h"
#include "data/pool/PrefabsManager.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

class UnitViewsTest : public ArenaTest {
protected:
    static Ref<SceneObject> Part(Ref<Component> whole, const char* path) {
        return whole->transform->Find(path)->object;
    }
    // Goes through PrefabsManager and not Spawn, so a view that was parked earlier can be handed
    // out again. The template must have been added under this name first.
    static Ref<SceneObject> Pooled(const char* name) {
        return PrefabsManager::Instantiate(Templates::Named(name)->Get<PrefabComponent>())->object;
    }
};

TEST_F(UnitViewsTest, TheSpriteBarShowsForAWhileAfterEachWound) {
    const auto unit = Dummy(HealthType::Enemy, {});
    const auto bar = Part(unit, "Bar/Container");
    const auto fill = Part(unit, "Bar/Container/Fill");
    Step();
    EXPECT_FALSE(bar->IsActive());

    unit->ChangeHealth(-74.9f);
    // Together with the shorter wait below, this puts the hiding between 2.9 and 3.1 seconds after
    // the wound.
    RunFor(2.9f);
    EXPECT_TRUE(bar->IsActive());
    // 25.1 health is left and the text rounds it up, while the fill shows the true share of about
    // 0.25.
    EXPECT_EQ(bar->GetInChildren<WorldText>()->text, "26");
    EXPECT_EQ(fill->Get<WorldSprite>()->color.Hex(), "E53C00");
    EXPECT_NEAR(fill->transform->LocalScale().x, 0.25f, 0.01f);
    // Scaling alone would draw in both ends of the fill, so it's also moved to the left.
    EXPECT_NEAR(fill->transform->LocalPosition().x, -0.36f, 0.01f);
    RunFor(0.2f);
    EXPECT_FALSE(bar->IsActive());
}

TEST_F(UnitViewsTest, ANewMaximumReachesBothBarsButShowsNeitherOnTheDead) {
    const auto unit = Dummy(HealthType::Ally, {}, R"(
Health: {healthBar: Model}
/Bar: {HealthBarColor: {alwaysShow: true}}
/Model:
  HealthBar: {barParent: Parent, fillTransform: Parent/Fill, hpCountText: Parent}
  /Parent: {WorldText: , /Fill: })");
    const auto modelBar = Part(unit, "Model/Parent");
    const auto spriteBar = Part(unit, "Bar/Container");
    RunFor(1);
    // At full health the model bar stays hidden; the sprite bar is visible because of alwaysShow.
    EXPECT_FALSE(modelBar->IsActive());
    EXPECT_TRUE(spriteBar->IsActive());

    unit->ChangeHealth(-49.6f);
    Boost(unit, CharacteristicIds::MaxHealth, 100);
    RunFor(1);
    EXPECT_TRUE(modelBar->IsActive());
    EXPECT_EQ(modelBar->Get<WorldText>()->text, "100");
    // The wound left 50.4 of 100. After the maximum rises to 200 the bar is still half full, so
    // the share is kept: 50.4 of 200 would fill only a quarter.
    EXPECT_NEAR(Part(unit, "Model/Parent/Fill")->transform->LocalScale().y, 0.5f, 0.01f);

    unit->ChangeHealth(-500);
    RunFor(0.3f);
    // A change of maximum normally refreshes both bars, alwaysShow included, and must not bring
    // them back over a dead unit.
    Boost(unit, CharacteristicIds::MaxHealth, 100);
    EXPECT_FALSE(modelBar->IsActive());
    EXPECT_FALSE(spriteBar->IsActive());
}

TEST_F(UnitViewsTest, TheCanvasBarFadesInOnAWoundAndRoundsToEven) {
    const auto bar = Spawn(R"(
CanvasGroup: {alpha: 0}
ShowableComponent:
HealthBarCanvas: {showable: ., fillImage: Fill, countText: Count}
/Fill: {Image: }
/Count: {Text: })");
    bar->Get<HealthBarCanvas>()->SetMaxValue(50);
    bar->Get<HealthBarCanvas>()->UpdateValue(12.5f);
    RunFor(0.3f);
    EXPECT_EQ(bar->Get<CanvasGroup>()->alpha, 1);
    // 12.5 lies midway between two numbers: rounding half up would give 13, while half to even
    // gives 12.
    EXPECT_EQ(bar->GetInChildren<Text>()->text, "12");

    bar->Get<HealthBarCanvas>()->Hide(0, true);
    RunFor(0.3f);
    EXPECT_EQ(bar->Get<CanvasGroup>()->alpha, 0);
}

TEST_F(UnitViewsTest, ACountdownHidesWhenItHasRunOut) {
    const auto view =
        Spawn("{CoolDown3DView: {text: Time, container: Time}, /Time: {WorldText: }}")->Get<CoolDown3DView>();
    Step();
    view->ShowTimer(2.5f);
    RunFor(2.5f);
    // The countdown is still visible when its 2.5 seconds are over, and may take up to one more
    // second to hide.
    EXPECT_TRUE(Part(view, "Time")->IsActive());
    RunFor(1);
    EXPECT_FALSE(Part(view, "Time")->IsActive());
}

TEST_F(UnitViewsTest, AHitFlashesAndPushesOnlyWithPushPower) {
    const auto attacker = Dummy(HealthType::Ally, {-2, 0, 5});
    const auto unit = Dummy(HealthType::Enemy, {0, 0, 5});
    // A reference, so the later checks read the material as it is then and not a copy from before
    // the hit.
    const Material& material = unit->object->GetInChildren<ModelRenderer>()->material;
    unit->ChangeHealth(-1, attacker->object);
    EXPECT_NE(material, Material{});
    RunFor(0.6f);
    EXPECT_EQ(material, Material{});
    // The first hit came from an attacker without PushPower, so it flashes but moves nothing.
    EXPECT_NEAR(unit->transform->Position().x, 0, 0.01f);

    Boost(attacker, CharacteristicIds::PushPower, 7);
    unit->ChangeHealth(-1, attacker->object);
    RunFor(0.6f);
    // The attacker stands at x -2, so a push away from it goes towards positive x.
    EXPECT_NEAR(unit->transform->Position().x, 0.3f, 0.01f);
    unit->object->Get<PushingOnHit>()->PushBack(2, 0.5f);
    RunFor(0.6f);
    // A direct push covers its whole distance of 2, from z 5 to 7, within the half second it was
    // given.
    EXPECT_NEAR(unit->transform->Position().z, 7, 0.01f);
}

TEST_F(UnitViewsTest, ACorpseIsThrownFromItsKillerAndSinksUnlessItRespawns) {
    for (const bool respawns : {false, true}) {
        const auto killer = Dummy(HealthType::Ally, {-5, 0, 0});
        const auto unit = Dummy(HealthType::Enemy, {});
        unit->ChangeHealth(-500, killer->object);
        RunFor(1.5f);
        // The killer stands at x -5, so the body lands on the far side at x 3, and by now it has
        // begun to sink.
        EXPECT_LT(Distance(unit->transform->Position(), {3, -0.75f, 0}), 0.1f);
        EXPECT_EQ(unit->object->GetInChildren<ModelRenderer>()->material.cover, 0.6f);

        // Respawning in the middle of the sinking stops it: the body stays at -0.75 and its view
        // remains on, where the other one sinks a further 1 and is hidden.
        if (respawns) unit->object->Get<UnitDeathAnimation>()->OnRespawn();
        RunFor(1.7f);
        EXPECT_NEAR(unit->transform->Position().y, respawns ? -0.75f : -1.75f, 0.1f);
        EXPECT_EQ(Part(unit, "View")->IsActive(), respawns);
    }
}

TEST_F(UnitViewsTest, CardGearShowsOnUnitsSpawnedAfterTheCardInTheSameBattle) {
    // Spawns a new unit at each call, because gear is expected on units that appear after the card
    // was taken.
    const auto wearsGear = [&] {
        const auto unit = Spawn("{UnitVisualChangeByCard: {abilityId: 5, cardId: 6, visualObject: Gear}, /Gear: }");
        return Part(unit->transform, "Gear")->IsActive();
    };
    // The card matches but the ability doesn't; both ids have to fit.
    TempUnitsVisualChangesManager::OnLevelUp(4, 6);
    EXPECT_FALSE(wearsGear());
    TempUnitsVisualChangesManager::OnLevelUp(5, 6);
    EXPECT_TRUE(wearsGear());
    // The chosen cards are kept by static calls, outside any unit, so a new level has to clear
    // them.
    TempUnitsVisualChangesManager::OnStartLevel();
    EXPECT_FALSE(wearsGear());
}

TEST_F(UnitViewsTest, ADamageNumberIsStyledByItsKindAndReturnsToThePool) {
    AddTemplate("Number", R"(
PrefabComponent: {CanPool: true}
WorldText:
DamageView: {countText: ., healColor: "#00FF00", physicDamageColor: "#FFFFFF", magicDamageColor: "#0000FF",
             critDamageColor: "#FF0000"})");
    // A count of 0 is treated as healing and shown as 1. Healing keeps its own colour even when
    // critical, but a critical number still grows from 6 to 9.
    const struct {
        int count;
        bool isCrit;
        const char* look;
    } cases[] = {
        {0, false, "1 00FF00 6"}, {-37, false, "37 0000FF 6"}, {-5, true, "5 FF0000 9"}, {5, true, "5 00FF00 9"}};
    for (const auto& c : cases) {
        const auto view = Pooled("Number")->Get<DamageView>();
        const auto text = view->object->Get<WorldText>();
        view->StartAnimation(c.count, {}, c.isCrit, DamageType::Magic);
        EXPECT_EQ(fmt::format("{} {} {}", text->text, text->color.Hex(), text->fontSize), c.look);
        RunFor(1.1f);
        EXPECT_TRUE(IsParked(view));
    }
}

TEST_F(UnitViewsTest, TheOldPoolReusesViewsByKind) {
    AddTemplate("Number", "{WorldText: , DamageView: {type: Damage, countText: .}}");
    Spawn("{OldObjectPool: {prefabs: ['@Number'], hidedTransform: Parked}, /Parked: {active: false}}");
    const auto view = OldObjectPool::GetObject(ViewObjectType::Damage);
    OldObjectPool::AddToPool(view);
    EXPECT_FALSE(view->IsActive());
    // With true, the pool has to give a new object although a parked one is available; the plain
    // call after it takes the parked one.
    EXPECT_NE(OldObjectPool::GetObject(ViewObjectType::Damage, true), view);
    EXPECT_EQ(OldObjectPool::GetObject(ViewObjectType::Damage), view);
    EXPECT_TRUE(view->IsActive());
    // No prefab of this kind was registered, so the result is empty.
    EXPECT_FALSE(OldObjectPool::GetObject(ViewObjectType::Tip));
}

TEST_F(UnitViewsTest, AHitViewDiesDownAndComesBackWhole) {
    // The `~` is an empty entry in the list, which a hit has to pass over without trouble.
    AddTemplate("Bolt", R"(
PrefabComponent: {CanPool: true}
ParticleEmitter: {rate: 10, loop: true}
ParticleOnHitBehaviour: {particleToStopOnHit: [.], gameObjectsToDisableOnHit: [Core, ~], destroyTimeAfterHit: 1}
/Core:)");
    const auto view = Pooled("Bolt")->Get<ParticleOnHitBehaviour>();
    view->OnHit();
    RunFor(0.8f);
    // The second hit starts the one-second countdown afresh. At 1.6 seconds after the first hit
    // the view is still out, and it's parked 1.1 seconds after the second.
    view->OnHit();
    RunFor(0.8f);
    EXPECT_FALSE(IsParked(view));
    EXPECT_FALSE(Part(view, "Core")->IsActive());
    EXPECT_FALSE(view->object->Get<ParticleEmitter>()->IsEmitting());
    RunFor(0.3f);
    ASSERT_EQ(Pooled("Bolt"), view->object);
    // The hit had switched this part off; a view from the pool must come back with it on.
    EXPECT_TRUE(Part(view, "Core")->IsActive());
}

TEST_F(UnitViewsTest, ASpritePulsesFromWhereItStarts) {
    const struct {
        const char* color;
        float far;
    } cases[] = {{"#FFFFFF00", 0.3f}, {"#FFFFFF", 0.7f}};
    for (const auto& c : cases) {
        const auto sprite = Spawn(fmt::format("WorldSprite: {{color: '{}'}}\n", c.color) +
                                  "FadeSpriteRendererTweenAnimation: {spriteRenderer: ., maxValuePercent: 0.3}")
                                ->Get<WorldSprite>();
        const float start = sprite->color.a;
        // This moment finds the pulse at its far end, and one second later it's back where it
        // began.
        RunFor(3);
        EXPECT_NEAR(sprite->color.a, c.far, 0.02f);
        RunFor(1);
        EXPECT_NEAR(sprite->color.a, start, 0.02f);
    }
}

TEST_F(UnitViewsTest, AnExclamationMarkWobblesOnlyWhileItIsOn) {
    const auto mark = Spawn("{WorldSprite: , ExclamationAnimation: {spriteRenderer: .}}");
    // A mark at rest has a scale of 1 on each axis; any clear departure from that counts as
    // wobbling.
    const auto wobbles = [&] { return Distance(mark->transform->LocalScale(), Vec3(1)) > 0.001f; };
    mark->Get<ExclamationAnimation>()->StartAnimation();
    EXPECT_TRUE(RunUntil(wobbles, 2.2f));
    mark->Get<ExclamationAnimation>()->StopAnimation();
    RunFor(0.6f);
    EXPECT_FALSE(mark->Get<WorldSprite>()->IsEnabled());
    // Here the wait has to run out. It's longer than the 2.2 seconds in which a running mark must
    // have wobbled.
    EXPECT_FALSE(RunUntil(wobbles, 3));
}

TEST_F(UnitViewsTest, ASpinGoesOnPastAFullTurnAndAPanelFollowsTheCamera) {
    const auto camera = Spawn("{Camera: , Rotate360Component: {rotationSpeed: 2}}");
    const auto panel = Spawn("AlwaysLookAtCamera:");
    RunFor(2.5f);
    // Two seconds a turn fits this result: 2.5 seconds make 450 degrees, which reads as 90. A spin
    // that ended after one full turn would leave the panel at 0.
    EXPECT_NEAR(panel->transform->Euler().y, 90, 4);
    camera->Get<Rotate360Component>()->SetEnabled(false);
    RunFor(0.5f);
    // With the spin switched off the camera stands still, so the panel must keep its angle and not
    // drift.
    EXPECT_NEAR(panel->transform->Euler().y, 90, 4);
}

}  // namespace
}  // namespace brimhold
