/*
 * Turns completed quests into running offers and keeps the record that limits how often each may
 * run. A timed offer goes through StartIfAllowed, which checks cooldown and remaining runs, to
 * ShowOfferItem, which claims a badge, records the start and may open the window; a badge at zero
 * or a purchase leads to HideOfferItem. These steps share one State, created per run of the game.
 * Whether a run is still open is not stored but worked out from its start time, its purchase flag
 * and the offer's definition.
 */
#include "menus/offers/timed/ShopOfferWindowManager.h"

#include "core/UnixTime.h"
#include "engine/scene/Scenes.h"
#include "menus/offers/timed/ShopOfferHUDItem.h"
#include "menus/offers/timed/ShopOfferPanel.h"
#include "menus/offers/timed/ShopOfferWindowSave.h"
#include "menus/shop/ShopWindowDataManager.h"
#include "menus/shop/ShopWindowManager.h"
#include "meta/quests/QuestManager.h"
#include "save/SavedRecord.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

struct State {
    SavedRecord<ShopOfferWindowSave> save;
    Ref<ShopOfferPanel> panel;
    /// The running offers, with their badges.
    OrderedMap<std::string, Ref<ShopOfferHUDItem>> offers;
    /// The window-only offer that waits for all windows to close. A later one takes its place.
    std::string offersOrderOnlyShowWindow;
};

void Start();
PerRun<State> state{&Start};

OrderedMap<std::string, ShopOfferWindowSaveData>& History() {
    return state->save->StartShopOffers;
}

/// An offer's last run, measured against its definition.
struct LastRun {
    const ShopOfferWindowSaveData& entry;
    const ShopOfferWindowData& data;

    static std::optional<LastRun> Of(const std::string& productId) {
        const ShopOfferWindowSaveData* entry = History().Find(productId);
        const ShopOfferWindowData* data = ShopOfferWindowManager::GetOfferData(productId);
        if (!entry || !data) return std::nullopt;
        return LastRun{*entry, *data};
    }

    // Negative while the run lasts. Started at 1000 with a ShowTime of 100, it gives -40 at 1060
    // and 20 at 1120.
    double SinceItsEnd() const { return UnixTime::TimeSecondsUtc() - entry.StartTime - data.ShowTime; }
    bool IsStillOpen() const { return SinceItsEnd() < 0 && !entry.Purchased; }
};

void OnCloseWindow() {
    if (WindowManager::IsSomeWindowOpen()) return;
    // The handler is removed and the id emptied before the opening, so one wait leads to one
    // opening.
    WindowManager::OnCloseWindow.Remove(&OnCloseWindow);
    ShopWindowManager::OpenShopOfferWindow(std::exchange(state->offersOrderOnlyShowWindow, {}));
}

void OpenWhenNoWindowIs(const std::string& productId) {
    if (!WindowManager::IsSomeWindowOpen()) return ShopWindowManager::OpenShopOfferWindow(productId);
    state->offersOrderOnlyShowWindow = productId;
    WindowManager::OnCloseWindow.AddUnique(&OnCloseWindow);
}

void StartIfAllowed(const std::string& productId, const ShopOfferWindowData& data) {
    // CanShow is false without an entry, so a first run needs this empty one, with no runs
    // counted.
    if (!History().contains(productId)) History()[productId] = {};
    if (ShopOfferWindowManager::HasCooldown(productId) || !ShopOfferWindowManager::CanShow(productId)) return;
    ShopOfferWindowManager::ShowOfferItem(productId, data);
}

void OnCompleteQuest(const QuestData& quest, int /*index*/) {
    for (const auto& [productId, data] : ShopWindowDataManager::Get().ShopOfferWindowDatas) {
        if (data.ShowAfterQuestId != quest.QuestId) continue;
        if (data.ShowOnlyWindow) {
            OpenWhenNoWindowIs(productId);
        } else {
            StartIfAllowed(productId, data);
        }
    }
}

void OnPurchaseSuccess(const std::string& productId) {
    // A pack can be bought while its offer is not running; without this test, marking the purchase
    // would create a history entry for it.
    if (!ShopOfferWindowManager::HasOffer(productId)) return;
    ShopOfferWindowManager::HideOfferItem(productId);
    History()[productId].Purchased = true;
}

void Start() {
    ShopWindowManager::OnPurchaseSuccess.Add(&OnPurchaseSuccess);
    QuestManager::OnCompleteQuest.Add(&OnCompleteQuest);
    state->panel = Scenes::Find<ShopOfferPanel>(Include::Inactive);
    if (state->panel) state->panel->Init();
}

Ref<ShopOfferHUDItem> BadgeFor(const std::string& productId) {
    // An offer that is already running keeps its badge instead of taking a second one.
    if (const Ref<ShopOfferHUDItem> own = state->offers.ValueOr(productId)) return own;
    return state->panel ? state->panel->GetFreeItem() : nullptr;
}

}  // namespace

void ShopOfferWindowManager::Init() {
    state.EnsureStarted();
}

bool ShopOfferWindowManager::HasOffer(const std::string& productId) {
    return state->offers.contains(productId);
}

const ShopOfferWindowData* ShopOfferWindowManager::GetOfferData(const std::string& productId) {
    return ShopWindowDataManager::Get().ShopOfferWindowDatas.Find(productId);
}

double ShopOfferWindowManager::GetStartTimeOffer(const std::string& productId) {
    return History().ValueOr(productId).StartTime;
}

float ShopOfferWindowManager::GetLeftTime(const std::string& productId, float showTime) {
    // The times are subtracted as doubles first, because a float is too coarse for UTC seconds.
    // With a `showTime` of 600 and a start at 1000, 350 are left at 1250; at 1700 the sum is -100
    // and the result 0.
    return std::max(0.0f, showTime + static_cast<float>(GetStartTimeOffer(productId) - UnixTime::TimeSecondsUtc()));
}

bool ShopOfferWindowManager::HasShowTime(const std::string& productId) {
    const std::optional<LastRun> run = LastRun::Of(productId);
    return run && run->SinceItsEnd() < 0;
}

bool ShopOfferWindowManager::HasCooldown(const std::string& productId) {
    const std::optional<LastRun> run = LastRun::Of(productId);
    // A purchase ends the run early, so this holds from then on, through the rest of the show time
    // and the `Cooldown` after it. With a ShowTime of 100, a Cooldown of 50 and a start at 1000,
    // it is over at 1150.
    return run && !run->IsStillOpen() && run->SinceItsEnd() < run->data.Cooldown;
}

bool ShopOfferWindowManager::CanShow(const std::string& productId) {
    const std::optional<LastRun> run = LastRun::Of(productId);
    if (!run || ShopWindowManager::AlreadyPurchase(productId)) return false;
    // With a limit of 3 and 3 runs started, the third may be resumed while it is open, but no
    // fourth starts.
    if (run->entry.ShowCount == run->data.ShowCount) return run->IsStillOpen();
    return run->entry.ShowCount < run->data.ShowCount;
}

void ShopOfferWindowManager::ShowOfferItem(const std::string& productId, const ShopOfferWindowData& data) {
    const Ref<ShopOfferHUDItem> badge = BadgeFor(productId);
    if (!badge) return;
    // Recorded only once a badge is found, so a full panel costs no run, and before UpdateItem,
    // which reads the start time. A run still within its time keeps its start and count.
    if (!HasShowTime(productId)) Save(productId);

    badge->UpdateItem(productId, data.Sprite, data.BackColor, data.TextColor, data.ShowTime);
    badge->object->SetActive(true);
    state->offers[productId] = badge;
    if (!data.NotShowOfferWindow) ShopWindowManager::OpenShopOfferWindow(productId);
    OnAddNewOffer.Raise(productId);
}

void ShopOfferWindowManager::HideOfferItem(const std::string& productId) {
    if (const Ref<ShopOfferHUDItem> badge = state->offers.ValueOr(productId)) badge->Release();
    state->offers.erase(productId);
}

void ShopOfferWindowManager::Save(const std::string& productId) {
    ShopOfferWindowSaveData& entry = History()[productId];
    // Leaving out Purchased resets it to false for the new run.
    entry = {.StartTime = UnixTime::TimeSecondsUtc(), .ShowCount = SaturatingAdd(entry.ShowCount, 1)};
}

void ShopOfferWindowManager::LoadSave() {
    state->save.LoadSave();
}

void ShopOfferWindowManager::Save() {
    state->save.Save();
}

}  // namespace brimhold
