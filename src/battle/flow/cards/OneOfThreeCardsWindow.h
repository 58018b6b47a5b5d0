#pragma once

#include "battle/flow/cards/CardChoiceWindow.h"

namespace brimhold {

/// The card choice of a level-up. A re-roll costs gems, and the first tap on a card is final.
class OneOfThreeCardsWindow : public CardChoiceWindow {
public:
    static constexpr int ReRollPerGame = 999;

private:
    int ReRollLimit() const override { return ReRollPerGame; }
    void PayForReRoll() override;
    void OnCardButtonClick(int index, const InGameCardData& cardData) override;

    ENGINE_COMPONENT(OneOfThreeCardsWindow, CardChoiceWindow, ())
};

}  // namespace brimhold
