/*
 * Runs a card pick from draw to close. OpenWindowData marks the building, fills the cards and asks
 * WindowManager for the window; OpenWindow then pauses the battle, counts the opening and decides
 * on the re-roll button. currBuilding links these steps, and CloseWindow clears it. Derived
 * classes supply the re-roll limit, the payment and the answer to a click.
 */
#include "battle/flow/cards/CardChoiceWindow.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/BuildingLvlUp.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "core/PauseManager.h"
#include "services/analytics/Analytics.h"
#include "services/locales/LocalesManager.h"
#include "services/stock/StaticIds.h"
#include "services/stock/Stock.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

void ReportOffers(const std::vector<InGameCardData>& cards) {
    for (const InGameCardData& card : cards) {
        if (card.IsCreateBuildingCard) {
            Analytics::OnOneOfThreeCardBuildingGet(card.BuildingId, CountOf(InGameBuildingManager::BuildingsOnField()));
        } else {
            Analytics::OnOneOfThreeCardGet(card.CardId, card.AbilityId);
        }
    }
}

}  // namespace

void CardChoiceWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    reRollButton->onClick.AddUnique(this, &CardChoiceWindow::OnReRollButtonClick);

    // Until the first draw chooses a grid, items holds the cards of the whole window, so
    // CloseWindow already has a list to walk.
    items = object->GetAllInChildren<OneOfThreeCardItem>();
    // Both grids are wired once. The index is the card's position in its own grid, the same one
    // that UpdateItems uses to match it with the draw.
    for (const Items* grid : {&horizontalItems, &verticalItems}) {
        for (int index = 0; index < CountOf(*grid); ++index) {
            (*grid)[index]->Init(std::bind_front(&CardChoiceWindow::OnCardButtonClick, this), index);
        }
    }
    anim->Hide();
    verticalAnim->Hide();
    reRollButtonShowable->Hide();
    reRollButtonCostItem->UpdateItem(StaticIds::Gem, ReRollCost);
    InGameManager::OnStartLevel.AddUnique(this, &CardChoiceWindow::OnStartLevel);
}

void CardChoiceWindow::OpenWindowData(const std::vector<InGameCardData>& cardDatas) {
    OpenWindowData({}, cardDatas);
}

void CardChoiceWindow::OpenWindowData(Ref<InGameBuilding> building, const std::vector<InGameCardData>& cardDatas) {
    // Has to come before the window opens, since UpdateReRollButton offers nothing while
    // currBuilding is empty.
    MarkBuilding(building);
    if (building) {
        UpdateTitles(LocalesManager::LocaleNameEntity(building->BuildingId), "skill");
    } else {
        UpdateTitles("Common", "card");
    }
    UpdateItems(cardDatas);
    WindowManager::OpenWindow(WindowType::OneOfThreeCardsWindow);
    ReportOffers(cardDatas);
}

void CardChoiceWindow::OpenWindow() {
    Appear();
    ++showCount;
    UpdateReRollButton();
}

void CardChoiceWindow::CloseWindow() {
    for (const Ref<OneOfThreeCardItem>& item : items) item->CancelPick();
    HideImmediately();
    PauseManager::Unpause();

    // Must stay ahead of MarkBuilding, which forgets the building.
    if (currBuilding) currBuilding->BuildingLvlUp()->PlayLvlFx();
    MarkBuilding({});
    anim->Hide();
    verticalAnim->Hide();
    reRollButtonShowable->Hide();
}

void CardChoiceWindow::Appear() {
    ShowImmediately();
    PauseManager::Pause();
    anim->Show();
    verticalAnim->Show();
}

void CardChoiceWindow::PlaySelection(int index) {
    for (int other = 0; other < CountOf(items); ++other) {
        if (other == index) {
            items[other]->PlayGlow();
        } else {
            items[other]->PlayScale();
        }
    }
}

void CardChoiceWindow::OnStartLevel() {
    showCount = 0;
    usedCount = 0;
}

void CardChoiceWindow::OnReRollButtonClick() {
    if (usedCount >= ReRollLimit()) return;

    if (currBuilding) {
        InGameManager::OnBuildingGetLevel(currBuilding);
    } else {
        InGameManager::OnMainGetLevel(false);
    }
    ++usedCount;
    // Hidden after the new draw is requested: should that reopen the window at once,
    // UpdateReRollButton may show the button again.
    reRollButtonShowable->Hide();
    PayForReRoll();
    Analytics::OnReRollCard();
}

void CardChoiceWindow::UpdateReRollButton() {
    // OpenWindow raises showCount first, so the first three openings of a battle offer nothing and
    // the fourth can. Openings for a main draw count towards the four but never offer a re-roll
    // themselves.
    const bool isOffered = currBuilding && usedCount < ReRollLimit() && showCount >= ReRollShowStartFrom;
    if (isOffered && Stock::IsEnough(StaticIds::Gem, ReRollCost)) reRollButtonShowable->Show();
}

void CardChoiceWindow::UpdateItems(const std::vector<InGameCardData>& cardDatas) {
    // One card of the main holder is enough to lay out the whole draw vertically.
    const bool isMain = std::ranges::count(cardDatas, InGameCardData::MainHolderId, &InGameCardData::HolderId) > 0;
    horizontalCardGrid->SetActive(!isMain);
    verticalCardGrid->SetActive(isMain);
    items = isMain ? verticalItems : horizontalItems;

    for (int index = 0; index < CountOf(items); ++index) {
        // Two cards in a grid of three fill indexes 0 and 1; item 2 is switched off, so it cannot
        // show a card of an earlier draw. Cards beyond the grid's size are not shown.
        const bool isFilled = HasIndex(cardDatas, index);
        if (isFilled) items[index]->UpdateItem(cardDatas[index]);
        items[index]->object->SetActive(isFilled);
    }
}

void CardChoiceWindow::UpdateTitles(const std::string& subject, const std::string& choice) {
    titleText->text = subject + " Level Up";
    subTitleText->text = "Select a " + choice;
}

void CardChoiceWindow::MarkBuilding(Ref<InGameBuilding> building) {
    // The old building's mark goes before currBuilding is replaced. Passing an empty reference
    // therefore just removes the mark.
    if (currBuilding) currBuilding->BuildingLvlUp()->HideLvlPlace();
    currBuilding = building;
    if (currBuilding) currBuilding->BuildingLvlUp()->ShowLvlPlace();
}

}  // namespace brimhold
