#pragma once

#include <vector>

#include "menus/results/RewardItem.h"
#include "ui/animation/PlayRotateItemComponent.h"
#include "ui/flight/FlyResourceTarget.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

struct LevelResult;

/// Ends a battle. It pays the rewards the moment it opens; the reveal and the flying icons that follow only show them.
class VictoryDefeatWindow : public WindowBase {
public:
    void Initialization(WindowType type) override;
    /// Pays for this result, once: a later opening only shows the same list.
    void OpenWindowData(const LevelResult& levelResult);
    void OpenWindow() override;
    void CloseWindow() override;

private:
    void OnLevelFinished(int exp, bool victory, int currLvl);
    void UpdateWindow();
    void UpdateRewards();
    void OnAddSpecialReward();
    void ShowRewards();
    void OnContinueButtonClick();
    void OnAddAllRewards();

    Ref<Button> continueButton;
    Ref<ShowableComponent> victoryShowable;
    Ref<ShowableComponent> defeatShowable;
    Ref<PlayRotateItemComponent> rotateAnim;

    std::vector<Ref<RewardItem>> rewardItems;
    std::vector<Ref<FlyResourceTarget>> flyTargets;

    bool isVictory = false;
    bool isUnpaid = false;
    int lvlExp = 0;
    int currLocationId = 0;
    int currLvlNum = 0;
    /// 0 for none.
    int specialRewardId = 0;
    int specialRewardCount = 0;
    /// Resource to amount, in the order paid. The special reward is one `StaticIds::SpecialReward`.
    OrderedMap<int, int> rewards;

    ENGINE_COMPONENT(VictoryDefeatWindow, WindowBase, (continueButton, victoryShowable, defeatShowable, rotateAnim))
};

}  // namespace brimhold
