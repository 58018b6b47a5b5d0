/*
 * Drives the card window the way a player does. It opens with offers for a building or with a main
 * draw, pauses the battle, takes a tap, and a moment later applies the pick, closes and resumes.
 * Most tests open it through Open or OnMainGetLevel, touch it through Tap, and compare the window,
 * the pause and the building around that moment. The last two look at a separate window for
 * filming, which is there in developer mode but not in a player's game.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/abilities/AbilityManager.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/cards/InGameCardsManager.h"
#include "battle/flow/cards/OneOfThreeCardsWindow.h"
#include "battle/flow/cards/OneOfThreeCardsWindowCreo.h"
#include "core/PauseManager.h"
#include "engine/platform/Input.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/pointer/TapTargets.h"
#include "playtest/Playtest.h"
#include "services/stock/StaticIds.h"
#include "services/stock/Stock.h"
#include "support/BuildingsTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

using testing::ElementsAre;

class CardWindow : public BuildingsTest {
protected:
    CardWindow() {
        WindowManager::CloseAllWindows();
        RunFor(5);
    }

    static OneOfThreeCardsWindow& Window() { return *WindowManager::GetWindow<OneOfThreeCardsWindow>(); }
    static Ref<SceneObject> Card(int index) { return Window().CardItems()[index]->object; }
    static Ref<SceneObject> ReRoll() { return Window().transform->Find("Content/ReRoll")->object; }
    static std::string Title() { return Window().transform->Find("Content/Title/Label")->object->Get<Text>()->text; }

    /// For each pip on show, whether it is lit.
    static std::vector<bool> Pips(int index) {
        std::vector<bool> pips;
        for (const Ref<Image>& pip : Card(index)->transform->Find("Upgrade/Stars")->object->GetAllInChildren<Image>()) {
            pips.push_back(pip->sprite.Name() == "Kit/Star");
        }
        return pips;
    }

    void Open(Ref<InGameBuilding> building, const std::vector<InGameCardData>& cards) {
        Window().OpenWindowData(building, cards);
        // The cards pop in over the first moments, and a tap needs them in place.
        RunFor(1);
    }

    /// False when a finger cannot reach it.
    bool Tap(Ref<SceneObject> target) {
        const std::optional<Vec2> point = TapTargets::PointOn(target);
        if (!point) return false;
        // Down and up are both queued before the one Step, so the tap is complete when this
        // returns.
        Input::QueuePointer({PointerEvent::Kind::Down, 0, *point});
        Input::QueuePointer({PointerEvent::Kind::Up, 0, *point});
        Step();
        return true;
    }
};

TEST_F(CardWindow, ATapLightsThePipAndThenTakesThatCardAloneAndResumes) {
    const Ref<InGameBuilding> tower = Build(Tower);
    const Ref<WorldSprite> marker = tower->transform->Find("LevelUp/Marker")->object->Get<WorldSprite>();
    // This level is the one lit pip and the cooldown of 3 below.
    Offer(tower, HasteCard).LevelUpCard();
    Open(tower, {Offer(tower, HasteCard), Offer(tower, ChargesCard, Shot)});
    EXPECT_TRUE(PauseManager::IsPause());
    EXPECT_TRUE(marker->IsEnabled());
    EXPECT_EQ(Title(), "Tower Level Up");
    EXPECT_FALSE(Card(2)->IsActive());
    EXPECT_THAT(Pips(0), ElementsAre(true, false, false));

    ASSERT_TRUE(Tap(Card(0)));
    // Comes while the first pick is pending and must count for nothing, so whether it reaches the
    // card is left unchecked.
    Tap(Card(1));
    EXPECT_THAT(Pips(0), ElementsAre(true, true, false));
    // The pip is lit at once, but the card takes effect only after a short wait.
    EXPECT_EQ(tower->Cooldown(), 3);

    RunFor(0.3f);
    EXPECT_EQ(tower->Cooldown(), 2);
    // One level was taken directly and one by the tap; the second card adds none.
    EXPECT_EQ(InGameCardsManager::BuildingLevels(), 2);
    EXPECT_FALSE(IsChoosing() || PauseManager::IsPause() || marker->IsEnabled());
}

TEST_F(CardWindow, ABuildingsCardRaisesItOnce) {
    InGameManager::OnMainGetLevel();
    RunFor(1);
    EXPECT_EQ(Title(), "Common Level Up");
    const int offered = Window().CardItems()[1]->CardData()->BuildingId;

    ASSERT_TRUE(Tap(Card(1)));
    RunFor(0.3f);
    ASSERT_EQ(InGameBuildingManager::BuildingsOnField().size(), 1u);
    EXPECT_EQ(InGameBuildingManager::BuildingsOnField()[0]->BuildingId, offered);
    // Raising a building does not count as a main level.
    EXPECT_EQ(InGameCardsManager::MainLevels(), 0);
}

TEST_F(CardWindow, CardsPopInClearOfTheSubtitle) {
    const Ref<InGameBuilding> tower = Build(Tower);
    const Ref<Text> subtitle = Window().transform->Find("Content/Subtitle")->object->Get<Text>();
    const auto coveredAtSomeFrame = [&] {
        // Looks at each frame, because a card that covers the words for just a moment would be
        // missed by a check at the end. The window is opened directly below, as Open would run
        // past the pop-in.
        for (float seconds = 0; seconds < 0.7f; seconds += FrameSeconds) {
            Step();
            const Rect words = subtitle->Rectangle().WorldBox(subtitle->Extent());
            for (const Ref<OneOfThreeCardItem>& card : Window().CardItems()) {
                if (card->object->IsActive() && RectTransform::Of(*card).WorldRect().Overlaps(words)) return true;
            }
        }
        return false;
    };
    Window().OpenWindowData(tower, {Offer(tower, HasteCard), Offer(tower, ChargesCard, Shot), Offer(tower, HasteCard)});
    EXPECT_FALSE(coveredAtSomeFrame()) << "a building's skills";
    DeclineCards();
    InGameManager::OnMainGetLevel();
    EXPECT_FALSE(coveredAtSomeFrame()) << "a main draw";
}

TEST_F(CardWindow, TheEndOfTheBattleDropsAPendingPick) {
    const Ref<InGameBuilding> tower = Build(Tower);
    Open(tower, {Offer(tower, HasteCard)});
    ASSERT_TRUE(Tap(Card(0)));
    errors.clear();

    // The tapped pick is still waiting to be applied when the battle ends.
    InGameManager::FakeWin();
    RunFor(1);
    EXPECT_EQ(InGameCardsManager::BuildingLevels(), 0);
    EXPECT_FALSE(IsChoosing() || PauseManager::IsPause());
}

TEST_F(CardWindow, ACardThatIsBrokenStillClosesIt) {
    const Ref<InGameBuilding> tower = Build(Tower);
    // Each is broken in its own way: an ability's card with no ability named, a card id without an
    // entity, and a card whose ability is switched to Recruit after the offer.
    InGameCardData withoutAbility = Offer(tower, ChargesCard), withoutEntity = Offer(tower, 9999);
    InGameCardData withoutSubHolder = Offer(tower, ChargesCard, Shot);
    withoutSubHolder.AbilityId = Recruit;

    for (const InGameCardData& card : {withoutAbility, withoutEntity, withoutSubHolder}) {
        Open(tower, {card});
        // Cleared each time, so that the error found below belongs to this card.
        errors.clear();
        ASSERT_TRUE(Tap(Card(0)));
        RunFor(0.3f);
        EXPECT_FALSE(IsChoosing() || PauseManager::IsPause());
        EXPECT_FALSE(errors.empty());
    }
    // None of the three picks raised the count of Shot.
    EXPECT_EQ(tower->GetInGameAbilityData(Shot)->UseCount(), 1);
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(CardWindow, ABuildingsDrawCanBeRerolledOnceForGemsFromTheFourthOpening) {
    const Ref<InGameBuilding> tower = Build(Tower);
    const auto offersReRoll = [&](Ref<InGameBuilding> building, int gems) {
        DeclineCards();
        // The stock is emptied first so that it holds exactly the gems asked for.
        Stock::Take(StaticIds::Gem, Stock::GetCount(StaticIds::Gem));
        Stock::Add(StaticIds::Gem, gems);
        Open(building, {building ? Offer(building, HasteCard) : Offer(DieCard)});
        return TapTargets::PointOn(ReRoll()).has_value();
    };
    for (int opening = 1; opening <= 3; ++opening) EXPECT_FALSE(offersReRoll(tower, 100)) << opening;
    // The fourth opening is the first to offer it. The price is 15 gems, so 14 are too few, and an
    // empty building makes this a main draw, which has no reroll even with 100.
    EXPECT_TRUE(offersReRoll(tower, 15));
    EXPECT_FALSE(offersReRoll(tower, 14));
    EXPECT_FALSE(offersReRoll({}, 100));

    ASSERT_TRUE(offersReRoll(tower, 100));
    Tap(ReRoll());
    RunFor(1);
    EXPECT_EQ(Stock::GetCount(StaticIds::Gem), 85);
    // The window was opened with a single card, so a third one shows that a full draw was made.
    EXPECT_TRUE(Card(2)->IsActive());
    EXPECT_FALSE(Tap(ReRoll()));
    // The limit is per opening, so a new one offers it again.
    EXPECT_TRUE(offersReRoll(tower, 85));
}

TEST_F(CardWindow, APlayersGameHasNoWindowForFilming) {
    // Inactive objects are searched too, so the window is absent and not just hidden.
    EXPECT_FALSE(Scenes::Find<OneOfThreeCardsWindowCreo>(Include::Inactive));
}

TEST(FilmingWindow, StagesATowerAndFiresItsLastAbility) {
    Playtest playtest({.run = {.developerMode = true}});
    playtest.Run("wait 6");
    playtest.Run("tap BattleWindow/Start");
    // Closed first, so that the pause checked below comes from the filming window.
    WindowManager::CloseWindow(WindowType::OneOfThreeCardsWindow);
    playtest.Run("key B");
    playtest.Run("wait 1");
    EXPECT_EQ(playtest.State()["paused"], true);

    playtest.Run("tap CaptureCardsWindow/Content/Column/Card2");
    playtest.Run("wait 0.5");
    EXPECT_EQ(playtest.State()["paused"], false);
    ASSERT_EQ(InGameBuildingManager::BuildingsOnField().size(), 1u);
    EXPECT_THAT(InGameBuildingManager::BuildingsOnField()[0]->GetAvailableAbilityIndexes(), ElementsAre(2));

    const auto counts = std::make_shared<std::vector<int>>();
    AbilityManager::OnUseAbility.Add([counts](const InGameAbilityData&, int count) { counts->push_back(count); });
    playtest.Run("key N");
    // Key N fires the one unlocked slot with a count of 10.
    EXPECT_THAT(*counts, ElementsAre(10));
    EXPECT_EQ(playtest.State()["faults"], 0);
}

}  // namespace
}  // namespace brimhold
