/*
 * Fills one button from its data and routes its presses. Fill stores a copy in shown, which the
 * listeners and the price display read from then on, so a press always acts on the latest data. A
 * tap runs the click action directly or, for an advertisement, after the reward; a press that is
 * held runs the hold action. Both end the hold display first and check the price again afterwards.
 */
#include "ui/interaction/ButtonInteractionItem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "services/AdsManager.h"
#include "services/SpriteManager.h"
#include "services/stock/Stock.h"
#include "ui/animation/ButtonPunch.h"
#include "ui/notifications/GameNotifications.h"
#include "ui/text/TextFormater.h"
#include "ui/widgets/ButtonHold.h"

namespace brimhold {
namespace {

constexpr float GlowSeconds = 0.3f;
constexpr int GlowPasses = 20;
constexpr float HoldFadeSeconds = 0.1f;
constexpr float HoldFillSeconds = 2;

/// Takes a copy, because an action may fill its button anew.
void Invoke(ButtonInteractionData::Action action) {
    if (action) action();
}

}  // namespace

ENGINE_REGISTER(ButtonInteractionItem)

void ButtonInteractionItem::UpdateItem(const ButtonInteractionData& data) {
    Fill(data);
    UpdateAdType();
    // Comes after Fill, which stops the glow and stores the NeedGlow that is read here.
    PlayGlowAnim();
}

void ButtonInteractionItem::UpdateItem(Action onButtonClick, Action onButtonHold, const Sprite& sprite,
                                       ButtonInteractionType type, Cost cost, std::string freeText) {
    Fill({.Type = type,
          .OnButtonClick = std::move(onButtonClick),
          .OnButtonHold = std::move(onButtonHold),
          .NeedCost = cost,
          .Sprite = sprite,
          .AdditionalText = std::move(freeText)});
}

void ButtonInteractionItem::ResetItem() {
    buttonHold->ResetAllListeners();
    // Nobody is left to hear the end of a press.
    StopHold();
}

void ButtonInteractionItem::Fill(const ButtonInteractionData& data) {
    // Must run before shown is replaced: StopGlowAnim looks at the NeedGlow of the old data, and
    // would leave an old glow running if the new data has none.
    StopGlowAnim();
    shown = data;
    ListenToButton();
    iconImage->sprite = shown.Sprite;
    UpdateButtonType();
    UpdateFreeType(shown.AdditionalText);
    // Comes after UpdateButtonType, because it paints over the type's colours when the price
    // cannot be paid.
    UpdateResourceType();
}

void ButtonInteractionItem::ListenToButton() {
    using Item = ButtonInteractionItem;
    // Clears the listeners of the previous fill; otherwise one tap would be answered once for
    // every time the item was filled.
    ResetItem();
    const bool isAd = shown.Type == ButtonInteractionType::Ad;
    // An advertisement's tap takes a detour: OnShowRewardButtonClick calls OnButtonClick itself
    // once the reward is earned.
    buttonHold->onClickAction.Add(this, isAd ? &Item::OnShowRewardButtonClick : &Item::OnButtonClick);
    buttonHold->UpdateStatus(static_cast<bool>(shown.OnButtonHold));
    if (!shown.OnButtonHold) return;
    buttonHold->onHoldAction.Add(this, &Item::OnButtonHold);
    buttonHold->onPressDownAction.Add(this, &Item::StartHold);
    buttonHold->onPressUpAction.Add(this, &Item::StopHold);
}

void ButtonInteractionItem::Paint(const ButtonInteractionTypeColor& colors) {
    itemBackImage->color = colors.ItemBackColor;
    itemBorderImage->color = colors.ItemBorderColor;
}

void ButtonInteractionItem::UpdateButtonType() {
    Paint(TypeColors.ValueOr(shown.Type));
    ad->SetActive(shown.Type == ButtonInteractionType::Ad);
    resource->SetActive(shown.Type == ButtonInteractionType::Resource);
    free->SetActive(shown.Type == ButtonInteractionType::Free);
}

void ButtonInteractionItem::UpdateFreeType(const std::string& text) {
    if (shown.Type == ButtonInteractionType::Free) additionalText->text = text;
}

void ButtonInteractionItem::UpdateResourceType() {
    if (shown.Type != ButtonInteractionType::Resource) return;
    needText->text = TextFormater::CountTextToThousand(shown.NeedCost.Count);
    needImage->sprite = SpriteManager::GetEntitySprite(shown.NeedCost.ResourceType);
    const bool isEnough = Stock::IsEnough(shown.NeedCost);
    // The grey pair only marks a price that is out of reach. The listeners stay, so a tap still
    // runs its action.
    Paint(isEnough ? TypeColors.ValueOr(shown.Type)
                   : ButtonInteractionTypeColor{NotActiveItemBackColor, NotActiveItemBorderColor});
    resourceBackImage->sprite = isEnough ? activeResourceBackSprite : nonActiveButtonSprite;
}

void ButtonInteractionItem::UpdateAdType() {
    if (shown.Type == ButtonInteractionType::Ad) object->SetActive(AdsManager::CanShowRewardedAd());
}

void ButtonInteractionItem::PlayGlowAnim() {
    if (!shown.NeedGlow) return;
    // The 20 passes of 0.3 seconds go up and down in turn for about 6 seconds. The even number
    // ends on a way down, and StopGlowAnim then sets the alpha to exactly 0.
    Tweens::Fade(glowImage, 1, GlowSeconds)
        .With(Ease::InOutQuad)
        .Repeat(GlowPasses, Loop::Yoyo)
        .OnComplete(this, &ButtonInteractionItem::StopGlowAnim);
}

void ButtonInteractionItem::StopGlowAnim() {
    // Without NeedGlow this item has started no glow for its present data, so there is nothing to
    // stop.
    if (!shown.NeedGlow) return;
    Tweens::Kill(glowImage);
    glowImage->alpha = 0;
}

void ButtonInteractionItem::OnButtonClick() {
    StopHold();
    Invoke(shown.OnButtonClick);
    // The action may have spent some of the stock or filled the item anew, so price and colours
    // are worked out again.
    UpdateResourceType();
    StopGlowAnim();
}

void ButtonInteractionItem::OnShowRewardButtonClick() {
    // Asked again at the tap, since an advertisement that was ready when the button was filled may
    // no longer be.
    if (!AdsManager::CanShowRewardedAd()) {
        return GameNotifications::Show(buttonHold->transform->Position(), "RewardedAd is not ready");
    }
    // The answer comes when the advertisement is over, and the item may be gone by then. The
    // captured Ref is checked before use for that reason.
    const auto reward = [self = Ref(this)](bool watched) {
        if (self && watched) self->OnButtonClick();
    };
    AdsManager::ShowRewardedAd(reward, shown.PlacementName);
}

void ButtonInteractionItem::OnButtonHold() {
    // Empties the hold display before the action runs, so that it is already reset if the action
    // fills the item again.
    StopHold();
    Invoke(shown.OnButtonHold);
    buttonPunch->Clicked();
    UpdateResourceType();
}

void ButtonInteractionItem::StartHold() {
    // A quick second press can come while the last one is still fading out; without this, two
    // fades would pull at the same alpha.
    Tweens::Kill(holdCG);
    Tweens::Fade(holdCG, 1, HoldFadeSeconds).Linear();
    Tweens::Fill(holdImage, 1, HoldFillSeconds).Linear();
}

void ButtonInteractionItem::StopHold() {
    Tweens::Kill(holdCG);
    Tweens::Fade(holdCG, 0, HoldFadeSeconds).Linear();
    Tweens::Kill(holdImage);
    // The fill drops to 0 at once while the group takes 0.1 seconds to fade. This also runs with
    // no press under way, as taps and ResetItem call it.
    holdImage->fill = 0;
}

}  // namespace brimhold
