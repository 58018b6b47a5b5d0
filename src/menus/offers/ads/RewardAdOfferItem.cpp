/*
 * Shows one timed offer and turns a tap into a rewarded advertisement and then a payment.
 * UpdateItem fills in the reward and starts the countdown, and Show makes it visible with a
 * pulsing glow. When the advertisement has been watched to its end, the reward goes to the stock,
 * the item hides and the owner is told which resource was paid.
 */
#include "menus/offers/ads/RewardAdOfferItem.h"

#include "battle/flow/loot/DropObjectManager.h"
#include "engine/base/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "meta/quests/QuestManager.h"
#include "services/AdsManager.h"
#include "services/SpriteManager.h"
#include "services/analytics/Analytics.h"
#include "services/stock/Stock.h"
#include "ui/notifications/GameNotifications.h"
#include "ui/text/TextFormater.h"

namespace brimhold {
namespace {

constexpr float GlowSeconds = 1;
constexpr float DropLifetime = 1;
constexpr int MostDrops = 10;

}  // namespace

ENGINE_REGISTER(RewardAdOfferItem)

void RewardAdOfferItem::UpdateItem(int id, int count, float showTime, Action onEndedShowTime) {
    currId = id;
    currCount = count;
    iconImage->sprite = SpriteManager::GetEntitySprite(id);
    countText->text = TextFormater::CountTextToThousand(count);

    // Killing the old fill also drops its end callback, so an earlier offer cannot close this one.
    Tweens::Kill(fillImage);
    fillImage->fill = 1;
    timeText->text = FloatText(showTime) + "s";
    // The fill runs evenly, so its value times the show time is the time left: at 0.5 of 30
    // seconds the text reads 15s. Rounding up keeps it at 1s until the fill is empty.
    Tweens::Fill(fillImage, 0, showTime)
        .Linear()
        .OnUpdate(this,
                  [this, showTime] { timeText->text = fmt::format("{}s", CeilToInt(fillImage->fill * showTime)); })
        .OnComplete(std::move(onEndedShowTime));
}

void RewardAdOfferItem::Show() {
    // The glow fades back and forth without end, so the previous one is stopped before the alpha
    // is reset.
    Tweens::Kill(glowImage);
    glowImage->alpha = 1;
    showable->Show();
    Tweens::Fade(glowImage, 0, GlowSeconds).With(Ease::InOutQuad).Forever(Loop::Yoyo);
    object->SetActive(true);
}

void RewardAdOfferItem::Hide(Action onComplete, float delay) {
    showable->Hide(std::move(onComplete), ShowableComponent::FadeSeconds, delay);
    object->SetActive(false);
}

void RewardAdOfferItem::OnButtonClick() {
    // The offer stays up and its time runs on, so the player can tap again.
    if (!AdsManager::CanShowRewardedAd()) {
        return GameNotifications::Show(transform->Position(), "RewardedAd is not ready");
    }
    // If the item is gone when the advertisement ends, the result is dropped.
    const auto report = [self = Ref(this), id = currId, count = currCount](bool complete) {
        if (self) self->RewardedAdComplete(complete, id, count);
    };
    AdsManager::ShowRewardedAd(report, AdPlacementName);
}

void RewardAdOfferItem::RewardedAdComplete(bool complete, int id, int count) {
    // An advertisement that was broken off pays nothing and leaves the offer as it was.
    if (!complete) return;
    // The last value joins the count and the quest index: 50 at quest 12 is sent as 50_12.
    Analytics::OnWatchRewardedAd(AdPlacementName, std::to_string(id), "null",
                                 fmt::format("{}_{}", count, QuestManager::GetCurrentQuestIndex()));
    Stock::Add(id, count, GameAnalResType::PlayerActivity);
    DropObjectManager::SpawnDropObject(id, Vec3(), DropLifetime, /*autoTake=*/false, count, MostDrops,
                                       DropObjectAnim::DropAndTake);
    // Hidden here as well as by the owner, so the item goes away even if no callback was set.
    Hide();
    if (onCompleteAction) onCompleteAction(id);
}

}  // namespace brimhold
