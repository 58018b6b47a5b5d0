#pragma once

#include "battle/flow/cards/CardChoiceWindow.h"

namespace brimhold {

/// A developer's card window for filming a staged moment. B shows it and leaves the arrow tower with only its last
/// ability, at a high level; any card then raises that tower, and N makes it fire a long series.
class OneOfThreeCardsWindowCreo : public CardChoiceWindow {
public:
    static constexpr int ReRollPerGame = 1;

    bool IsManaged() const override { return false; }

private:
    void OnStart() override { Initialization(GetWindowType()); }
    void OnUpdate() override;
    int ReRollLimit() const override { return ReRollPerGame; }
    void OnCardButtonClick(int index, const InGameCardData& cardData) override;
    Routine CloseSoon();

    ENGINE_COMPONENT(OneOfThreeCardsWindowCreo, CardChoiceWindow, ())
};

}  // namespace brimhold
