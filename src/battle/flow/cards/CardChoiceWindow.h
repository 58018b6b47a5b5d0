#pragma once

#include <string>
#include <vector>

#include "battle/flow/cards/OneOfThreeCardItem.h"
#include "ui/animation/ShowOneByOneAnim.h"
#include "ui/resources/CostItem.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

class InGameBuilding;

/// What the card window and its twin for filming share: it shows a draw, holds the battle paused while it is open, and
/// offers to draw a building's cards again. Closing it drops a pick that has not been taken yet.
class CardChoiceWindow : public WindowBase {
public:
    /// In gems.
    static constexpr int ReRollCost = 15;
    /// The first opening of a battle that may offer a re-roll.
    static constexpr int ReRollShowStartFrom = 4;

    using Items = std::vector<Ref<OneOfThreeCardItem>>;

    void OpenWindowData(const std::vector<InGameCardData>& cardDatas);
    void OpenWindowData(Ref<InGameBuilding> building, const std::vector<InGameCardData>& cardDatas);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    /// The cards of the last draw's container; those that it left unfilled are inactive.
    const Items& CardItems() const { return items; }

protected:
    virtual int ReRollLimit() const = 0;
    virtual void PayForReRoll() {}
    virtual void OnCardButtonClick(int index, const InGameCardData& cardData) = 0;

    /// Shows the window, pauses the game and pops the cards in.
    void Appear();
    /// The chosen card shines and the others leave.
    void PlaySelection(int index);

private:
    void OnStartLevel();
    void OnReRollButtonClick();
    void UpdateReRollButton();
    void UpdateItems(const std::vector<InGameCardData>& cardDatas);
    void UpdateTitles(const std::string& subject, const std::string& choice);
    void MarkBuilding(Ref<InGameBuilding> building);

    Ref<Text> titleText;
    Ref<Text> subTitleText;
    // A building's cards stand side by side, and those of a main draw one above another.
    Ref<SceneObject> horizontalCardGrid;
    Ref<SceneObject> verticalCardGrid;
    Items horizontalItems;
    Items verticalItems;
    Ref<ShowOneByOneAnim> anim;
    Ref<ShowOneByOneAnim> verticalAnim;
    Ref<Button> reRollButton;
    Ref<ShowableComponent> reRollButtonShowable;
    Ref<CostItem> reRollButtonCostItem;

    Items items;
    /// Empty for a main draw.
    Ref<InGameBuilding> currBuilding;
    // Openings and re-rolls in this battle.
    int showCount = 0;
    int usedCount = 0;

    ENGINE_COMPONENT(CardChoiceWindow, WindowBase,
                     (titleText, subTitleText, horizontalCardGrid, verticalCardGrid, horizontalItems, verticalItems,
                      anim, verticalAnim, reRollButton, reRollButtonShowable, reRollButtonCostItem))
};

}  // namespace brimhold
