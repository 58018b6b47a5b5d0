/*
 * Follows the hero through skins, tools, blocking and the tables behind the upgrades. Most tests
 * place a hero from its template and then look for named objects in the scene, because a skin,
 * slot or shield that is put away is no longer found by its path. The last two need no hero and
 * ask the catalogue and the settings directly. Timing matters for weapons, which take part of a
 * second to appear and vanish.
 */
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/hero/PlayerBlockControl.h"
#include "battle/units/hero/PlayerSkin.h"
#include "battle/units/hero/PlayerUpgradeContainer.h"
#include "battle/units/hero/PlayerUpgradePrefabs.h"
#include "battle/units/hero/PlayerUpgradesConfig.h"
#include "battle/units/hero/PlayerWeapon.h"
#include "battle/units/hero/PlayerWeaponTrailEffect.h"
#include "core/ApplicationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/base/DeveloperMode.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Templates.h"
#include "support/WindowTest.h"

namespace brimhold {
namespace {

using enum PlayerSkinType;
using testing::ElementsAre;

class HeroTest : public WindowTest {
protected:
    // The entity has to exist before a hero is placed, so it is added in the constructor.
    HeroTest() { AddEntities("308: {CharacteristicBoostList: {MoveSpeed: 2}}"); }

    // Called by the tests and not during set-up, so that they can add listeners first or place a
    // second hero after a restart. The frame lets the hero finish his start.
    void PlaceHero() {
        hero = Instantiate(Templates::Named("Hero/Hero"));
        Step();
    }

    static bool Shows(std::string_view path) { return static_cast<bool>(Scenes::FindObject(path)); }

    Ref<SceneObject> hero;
};

TEST_F(HeroTest, OnlyAnUnlockedSkinIsWornAndItIsWornAgainAfterARestart) {
    PlaceHero();
    // Still locked, so the request changes nothing and the default model stays.
    PlayerSkin::ChangePlayerSkin(RedSkin);
    EXPECT_TRUE(Shows("Default/Model"));

    DeveloperMode::Set(true);
    // In developer mode this key unlocks and puts on the next skin. The error below confirms it,
    // as ArenaSkin is reported as already open.
    Input::QueueKey(Key::N, true);
    Step();
    EXPECT_FALSE(Shows("Default/Model"));
    PlayerSkin::UnlockPlayerSkin(ArenaSkin);
    EXPECT_THAT(errors, testing::Contains("ArenaSkin уже открыт!!!"));

    const auto savers = ApplicationLoader::SaveEvent.Snapshot().size();
    // A second initialization must not subscribe again, or the skins would be saved twice.
    PlayerSkin::Initialization();
    EXPECT_EQ(ApplicationLoader::SaveEvent.Snapshot().size(), savers);
    // The skin in use and the unlocked ones pass through the save here; after the restart both are
    // expected back.
    ApplicationLoader::CallSaveEvent();
    Restart();
    PlaceHero();
    EXPECT_THAT(PlayerSkin::GetAvailablePlayerSkins(), ElementsAre(Default, ArenaSkin));
    EXPECT_EQ(hero->Get<AnimatorHolder>()->Animator()->object, Scenes::FindObject("ArenaSkin/Model"));
}

TEST_F(HeroTest, ATagPicksTheToolAndTheSwordBringsTheShield) {
    std::vector<PlayerUpgradeType> changes;
    PlayerWeapon::OnChangeWeapon.Add([&](PlayerUpgradeType type) { changes.push_back(type); });
    PlaceHero();
    const Ref<PlayerWeapon> weapon = hero->Get<PlayerWeapon>();

    weapon->TakeWeapon("ResourceWood");
    // Hidden straight after being taken, the axe is still at full size half a second later and
    // gone after a full one.
    weapon->HideWeapon();
    RunFor(0.5f);
    EXPECT_EQ(The<Transform>("Default/Model/AxeSlot")->LocalScale(), Vec3(1));
    RunFor(0.5f);
    EXPECT_FALSE(Shows("AxeSlot"));

    // "Tree" asks for the axe as "ResourceWood" did, so it reports no change. That is why three
    // calls leave only two entries.
    weapon->TakeWeapon("Tree");
    weapon->TakeWeapon("Enemy");
    weapon->ShowTrail();
    RunFor(0.7f);
    EXPECT_THAT(changes, ElementsAre(PlayerUpgradeType::Axe, PlayerUpgradeType::Sword));
    EXPECT_TRUE(Shows("SwordSlot/Item/Trail") && Shows("ShieldHand") && !Shows("Back"));

    weapon->HideWeapon();
    RunFor(0.7f);
    // The shield moves with the sword: in the hand while the sword is out, on the back otherwise.
    EXPECT_TRUE(!Shows("SwordSlot") && !Shows("ShieldHand") && Shows("Back"));
}

TEST_F(HeroTest, ASkinThatIsTakenOffPutsItsGearAway) {
    PlaceHero();
    hero->Get<PlayerWeapon>()->TakeWeapon("Enemy");
    PlayerSkin::UnlockPlayerSkin(RedSkin);
    PlayerSkin::ChangePlayerSkin(RedSkin);
    RunFor(1.5f);
    // The sword was in hand when the default skin was taken off. No time is run after the change
    // back, so the gear must already be in its place when the skin returns.
    PlayerSkin::ChangePlayerSkin(Default);
    EXPECT_TRUE(!Shows("SwordSlot") && !Shows("ShieldHand") && Shows("Back"));
}

TEST_F(HeroTest, ATrailOutlivesTheItemInItsSlot) {
    PlaceHero();
    const auto slot = The<PlayerUpgradeContainer>("Default/Model/SwordSlot");
    const Ref<PlayerUpgradeItem> old = slot->GetItem();
    // Putting in the item that is already there must not lose the trail, which is moved from the
    // item to the slot.
    slot->SetNewItem(old);
    slot->DestroyItem();
    // Destruction takes effect with the frame; only then is the old reference empty.
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(slot->GetTrailEffect()->transform->Parent(), slot->transform);
}

TEST_F(HeroTest, BlockingFreezesHimAndUnblockingLeavesHimIdle) {
    PlaceHero();
    const Ref<Animator> animator = hero->Get<AnimatorHolder>()->Animator();
    hero->Get<PlayerBlockControl>()->Block();
    EXPECT_FALSE(hero->Get<NavAgent>()->IsEnabled() || Shows("Bar"));
    // The animator still answers while the hero is blocked, so it can be left in a state that
    // UnBlock has to clear, here without a frame in between.
    animator->SetTrigger("Death");
    RunFor(0.5f);
    ASSERT_EQ(animator->State(), "Death");
    hero->Get<PlayerBlockControl>()->UnBlock();
    EXPECT_TRUE(hero->Get<NavAgent>()->IsEnabled() && Shows("Bar"));
    EXPECT_EQ(animator->State(), "Idle");
}

TEST_F(HeroTest, TheCatalogueGivesTheBestModelNotAboveALevel) {
    Spawn(R"(
PlayerUpgradePrefabs: {prefabs: [Five, Three, One, Twin, Axe]}
/Five: {PlayerUpgradeItem: {type: Sword, level: 5}}
/Three: {PlayerUpgradeItem: {type: Sword, level: 3}}
/One: {PlayerUpgradeItem: {type: Sword, level: 1}}
/Twin: {PlayerUpgradeItem: {type: Sword, level: 3}}
/Axe: {PlayerUpgradeItem: {type: Axe, slotType: Head, level: 4}})");
    const auto catalogue = PlayerUpgradePrefabs::Instance();
    EXPECT_FALSE(catalogue->GetPrefab(PlayerUpgradeType::Sword, 0));
    // Level 4 has no sword of its own, so level 3 is the best below it. Two models share that
    // level and the later one in the list wins.
    EXPECT_EQ(catalogue->GetPrefab(PlayerUpgradeType::Sword, 4)->object->name, "Twin");
    // "Five" stands first in the list, so the choice goes by level and not by position.
    EXPECT_EQ(catalogue->GetPrefab(PlayerUpgradeType::Sword, 9)->object->name, "Five");
    EXPECT_EQ(catalogue->GetPrefab(UpgradeContainerType::Head, 9)->object->name, "Axe");
}

TEST_F(HeroTest, ToolLevelsAddUpAndRewardsDivide) {
    Spawn(R"(
PlayerUpgradesConfig:
  rewardPercent: [{25: 3}, {7: 0}]
  playerUpgrades:
    - {Type: Axe, LevelPowerData: [{Level: 1, Value: 10}, {Level: 2, Value: 20}, {Level: 3, Value: 30}]})");
    const auto config = PlayerUpgradesConfig::Instance();
    // The first call adds up the levels reached, 10 + 20, while the second returns the amount of
    // level 2 alone. A level or tool that is not listed gives 0.
    EXPECT_EQ(config->GetPlayerUpgradeValue(PlayerUpgradeType::Axe, 2), 30);
    EXPECT_EQ(config->GetPlayerUpgrades(PlayerUpgradeType::Axe, 2), 20);
    EXPECT_EQ(config->GetPlayerUpgrades(PlayerUpgradeType::Axe, 4), 0);
    EXPECT_EQ(config->GetPlayerUpgradeValue(PlayerUpgradeType::Bow, 2), 0);
    // The listed number is a divisor, and the result is cut to a whole number: 1000 / 3 is 333. A
    // divisor of 0 gives 0 instead of a division, and an id that is not listed is divided by 4.
    EXPECT_EQ(config->GerRewardPercent({25, 1000}), 333);
    EXPECT_EQ(config->GerRewardPercent({7, 1000}), 0);
    EXPECT_EQ(config->GerRewardPercent({18, 1000}), 250);
}

}  // namespace
}  // namespace brimhold
