#pragma once

#include <functional>
#include <vector>

#include "menus/results/OneOfThreeRewardItem.h"
#include "ui/animation/ScrollingBackAnim.h"
#include "ui/animation/ShowOneByOneAnim.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

/// Reveals a level's special reward on one of three cards. The choice is for show: the reward is already granted.
class OneOfThreeRewardsWindow : public WindowBase {
public:
    void Initialization(WindowType type) override;
    /// `onComplete` may be empty; it runs after the player has closed the window.
    void OpenWindowData(int specialRewardId, int specialRewardCount, std::function<void()> onComplete);
    void OpenWindow() override;
    void CloseWindow() override;

private:
    void OnOpenButtonClick(int index);
    void OnContinueButtonClick();
    void ResetItems();
    void PlayItemsAnim();
    void StopItemsAnim();

    Ref<Button> continueButton;
    Ref<ShowableComponent> continueButtonShowable;
    Ref<ScrollingBackAnim> scrollAnim;
    Ref<ShowOneByOneAnim> anim;

    std::vector<Ref<OneOfThreeRewardItem>> items;
    int currSpecialRewardId = 0;
    int currSpecialRewardCount = 0;
    std::function<void()> onCompleteAction;

    ENGINE_COMPONENT(OneOfThreeRewardsWindow, WindowBase, (continueButton, continueButtonShowable, scrollAnim, anim))
};

}  // namespace brimhold
