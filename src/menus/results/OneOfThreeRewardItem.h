#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/results/CardItemLevitationAnim.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// A face-down card of the reveal, which flips over to show the reward and moves to the middle.
class OneOfThreeRewardItem : public Component {
public:
    void Init(int i, std::function<void(int)> onOpenButtonClickAction);
    void UpdateItemToReward(int currSpecialRewardId, int currSpecialRewardCount);
    /// Face down again, at full size.
    void ResetItem();

    void PlayAnim() { levitationAnim->PlayAnim(); }
    /// Ends the floating and any flip, and returns the card to its place.
    void StopAnim();
    /// Shrinks it away.
    void PlayScale();

    /// Whether it has been turned.
    bool IsShow() const { return isShow; }

private:
    void ShowReward(int id, int count);
    void Flip();
    void MoveToMiddle();

    Ref<ShowableComponent> frontShowable;
    /// Also the part that flips.
    Ref<Button> openButton;
    Ref<Text> titleText;
    Ref<Text> ribbonText;
    Ref<Image> iconImage;
    Ref<Image> borderImage;
    Ref<Image> backImage;
    Ref<Text> countText;
    Ref<CardItemLevitationAnim> levitationAnim;
    Sprite gemSprite;

    bool isShow = false;
    Tween flip;
    Tween slide;

    ENGINE_COMPONENT(OneOfThreeRewardItem, Component,
                     (frontShowable, openButton, titleText, ribbonText, iconImage, borderImage, backImage, countText,
                      levitationAnim, gemSprite))
};

}  // namespace brimhold
