/*
 * Runs the popup from a one-second tick, which first tries to accrue a point and then counts down
 * the cooldown. At its end a resource is drawn by weight, scaled by quest progress and shown.
 * Whether the reward is taken or the time runs out, OnShowEndItem closes the offer and starts the
 * next cooldown. Points and taken counts live in the save, which is set only once OnStart has
 * loaded it, while the cooldown is kept in memory alone.
 */
#include "menus/offers/ads/PopupRewardAdOffer.h"

#include <cmath>

#include "core/FrameUpdateEvent.h"
#include "core/UnixTime.h"
#include "core/WorldManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "menus/offers/ads/RewardAdOfferItem.h"
#include "meta/quests/QuestManager.h"
#include "ui/animation/ButtonIdleAnimation.h"

namespace brimhold {

ENGINE_REGISTER(PopupRewardAdOffer)

void PopupRewardAdOffer::OnCreate() {
    WorldManager::OnInitialization.Add(this, &PopupRewardAdOffer::OnInitialization);
}

void PopupRewardAdOffer::OnStart() {
    item->Init([self = Ref(this)](int id) {
        if (self) self->OnTakeResource(id);
    });
    const auto* settings = EntitiesDataManager::GetManagerData<SpecialOfferDataManager>();
    // The settings are copied before the call below, which reads the cooldown from them. Without
    // settings the item is still hidden, and as the save stays unset, the point count reads 0 and
    // no tick shows an offer.
    if (settings) dataManager = settings->PopupRewardAdOfferData;
    OnShowEndItem();
    if (!settings) return Log::Error("PopupRewardAdOffer => the design data has no SpecialOfferDataManager");

    isWork = true;
    LoadSave();
    // Needs the loaded save, because it writes the points into it.
    CalculateOfflineRewardsPoints();
}

void PopupRewardAdOffer::OnInitialization() {
    // Every level that loads announces itself.
    FrameUpdateEvent::OnSecondTick.AddUnique(this, &PopupRewardAdOffer::OnSecondTick);
}

void PopupRewardAdOffer::OnSecondTick() {
    // Points accrue during cut scenes and while an offer is on show; only the cooldown below is
    // held up then, or while there are no points.
    CheckRewardPointCooldown();
    if (!isWork || !isCooldown || GetRewardsPointsCount() <= 0) return;
    // A cooldown of 2.5 goes to 1.5, 0.5 and -0.5, so it ends on the third tick.
    if (--leftTime > 0) return;
    // Cleared before StartWork, which sets it again through OnShowEndItem when there is nothing to
    // offer. In the reverse order the popup would then never try again.
    isCooldown = false;
    StartWork();
}

void PopupRewardAdOffer::StartWork() {
    const int id = GetRandomId();
    if (id == NoOffer) return OnShowEndItem();
    // The id was drawn from this same map, so the lookup finds it. A base of 50 at a scale of 1.25
    // gives 62.5, which is rounded up to 63.
    const auto baseCount = static_cast<float>(dataManager.ResourceCountScale.at(id).DefaultCount);
    ShowItem(id, CeilToInt(GetScale(id) * baseCount), dataManager.ShowTime);
}

void PopupRewardAdOffer::ShowItem(int id, int count, float showTime) {
    item->UpdateItem(id, count, showTime, [self = Ref(this)] {
        if (self) self->OnShowEndItem();
    });
    item->Show();
    anim->StartAnim();
}

void PopupRewardAdOffer::OnShowEndItem() {
    item->Hide();
    isCooldown = true;
    // This can run twice for one offer, since the fill may end after the reward was taken; the
    // cooldown then starts over from the later call.
    leftTime = dataManager.CooldownTime;
    anim->StopAnim();
}

void PopupRewardAdOffer::OnTakeResource(int id) {
    const RewardOfferResourceScaleData* row = dataManager.ResourceCountScale.Find(id);
    // Only limited resources are counted. An offer that runs out unused comes past neither this
    // nor the point below, so it costs nothing.
    if (row && row->LimitCount > 0) ++Record().LimitCountRewardAdOffers[id];
    RemoveRewardPoint();
    OnShowEndItem();
}

int PopupRewardAdOffer::GetRandomId() const {
    OrderedMap<int, int> weights;
    int total = 0;
    for (const auto& [id, row] : dataManager.ResourceCountScale) {
        if (!CanOffer(id, row)) continue;
        weights[id] = row.Priority;
        total = SaturatingAdd(total, row.Priority);
    }
    if (total <= 0) return NoOffer;

    // The added 1 makes the lowest roll 1, so a weight of 0 is never drawn. With weights 3 and 1,
    // rolls 1 to 3 bring the total down to 0 or less at the first entry, and a roll of 4 does so
    // at the second.
    int roll = Random::Range(0, total) + 1;
    for (const auto& [id, weight] : weights) {
        roll = SaturatingSubtract(roll, weight);
        if (roll <= 0) return id;
    }
    return NoOffer;
}

bool PopupRewardAdOffer::CanOffer(int id, const RewardOfferResourceScaleData& row) const {
    if (!QuestManager::IsCompleteQuest(row.QuestId)) return false;
    // A limit of 3 allows the offer while 0, 1 or 2 have been taken. The save must be loaded for a
    // row with a limit, as value() throws when it is unset.
    return row.LimitCount <= 0 || save.value()->LimitCountRewardAdOffers.ValueOr(id) < row.LimitCount;
}

float PopupRewardAdOffer::GetScale(int id) const {
    const RewardOfferResourceScaleData* row = dataManager.ResourceCountScale.Find(id);
    if (!row || (row->QuestId != 0 && !QuestManager::IsCompleteQuest(row->QuestId))) return 1;
    return row->ScaleAt(QuestManager::GetCurrentQuestIndex());
}

void PopupRewardAdOffer::AddRewardPoint(int count, bool ignoreMaxCount) {
    int& points = Record().AvailableRewardsCount;
    points = SaturatingAdd(points, count);
    // With a maximum of 5, adding 3 to 4 gives 5, or 7 if the maximum is ignored.
    if (!ignoreMaxCount) points = std::min(points, dataManager.MaxRewardPointsCount);
}

// With a maximum of 5, going from 5 to 4 restarts the clock, while going from 4 to 3 keeps the
// progress already made towards the next point.
void PopupRewardAdOffer::RemoveRewardPoint() {
    PopupRewardAdOfferSave& record = Record();
    if (record.AvailableRewardsCount <= 0) return;
    // Nothing accrues into a full store, so the next point starts now.
    if (record.AvailableRewardsCount == dataManager.MaxRewardPointsCount) {
        record.RewardPointStartCooldown = UnixTime::TimeSeconds();
    }
    --record.AvailableRewardsCount;
}

void PopupRewardAdOffer::CheckRewardPointCooldown() {
    if (!save || GetRewardsPointsCount() >= dataManager.MaxRewardPointsCount) return;
    const double now = UnixTime::TimeSeconds();
    if (now - Record().RewardPointStartCooldown < dataManager.RewardPointCooldown) return;
    // The clock restarts from now, so time beyond the cooldown is not carried over as it is in the
    // offline calculation.
    Record().RewardPointStartCooldown = now;
    AddRewardPoint(1, false);
}

void PopupRewardAdOffer::CalculateOfflineRewardsPoints() {
    const double pointTime = dataManager.RewardPointCooldown;
    if (pointTime <= 0) return Log::Error("PopupRewardAdOffer => RewardPointCooldown must be above 0");

    PopupRewardAdOfferSave& record = Record();
    const double now = UnixTime::TimeSeconds();
    const double elapsed = now - record.RewardPointStartCooldown;
    const int room = SaturatingSubtract(dataManager.MaxRewardPointsCount, record.AvailableRewardsCount);
    // With 600 seconds a point and 1500 elapsed, 2 points are due, or 1 if there is room for only
    // one.
    const int gained = std::min(FloorToInt(elapsed / pointTime), room);
    // A clock that was set back gives nothing. When no point is due, the start time is left alone,
    // so the time waited so far still counts.
    if (elapsed < 0 || gained == 0) return;
    record.AvailableRewardsCount += gained;
    // In that example the remainder is 300, so the next point is already half accrued.
    record.RewardPointStartCooldown = now - std::fmod(elapsed, pointTime);
}

}  // namespace brimhold
