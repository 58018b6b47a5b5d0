/*
 * Carries out the shop's exchanges against the stock and the save, and reports them through
 * events. At the start the design data is indexed by kind of section, and the gates that are still
 * shut are collected; the stock and quest handlers then take entries off those lists and raise the
 * notices. A paid purchase checks the price, grants the goods, takes the payment, marks the bonus
 * as used and raises the update, in that order. The purchases, the notices and the flights into
 * the bag share one state record.
 */
#include "menus/shop/ShopWindowManager.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/records/EquipmentRecords.h"
#include "menus/offers/timed/ShopOfferWindow.h"
#include "menus/shop/ShopAmounts.h"
#include "menus/shop/ShopWindowDataManager.h"
#include "menus/shop/window/ShopWindow.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/quests/QuestManager.h"
#include "save/SavedRecord.h"
#include "services/ServerRefreshTimer.h"
#include "services/analytics/Analytics.h"
#include "services/stock/Stock.h"
#include "ui/flight/FlyResourcesAnim.h"
#include "ui/resources/NeedResourceItem.h"
#include "ui/resources/WindowsNeedResourcePanel.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr GameAnalResType Source = GameAnalResType::InAppPurchase;
constexpr int BonusFactor = 2;

struct State {
    SavedRecord<ShopWindowSave> save;
    OrderedMap<ShopWindowTabType, std::vector<int>> cacheShopWindowResourcesIdsDva;
    ShopAmounts::ScaleTable cacheSortedDefaultScales;
    /// The resources and quests that will each bring a notice. What arrived in an earlier run brings none.
    std::vector<int> openByContainsInform;
    // Holds a quest once for each item that waits for it, so a quest that opens three items raises
    // three notices. The list of resources above is kept free of duplicates.
    std::vector<int> openByQuestsInform;
    // Flights into the bag that have not finished yet. The bag is hidden when the last of them
    // ends.
    int animStartCount = 0;
};

void Start();
PerRun<State> state{&Start};

void OnAddResource(int id, int /*count*/) {
    // Taking the id off the list makes this a one-time notice: later additions of the same
    // resource find nothing to remove and stop here.
    if (!RemoveFirst(state->openByContainsInform, id)) return;
    ShopWindowManager::OnShopInformNewTab.Raise(ShopWindowManager::GetTabTypeById(id));
    ShopWindowManager::OnShopInformNew.Raise();
}

void OnCompleteQuest(const QuestData& quest, int /*index*/) {
    while (RemoveFirst(state->openByQuestsInform, quest.QuestId)) ShopWindowManager::OnShopInformNew.Raise();
}

void OnRefreshTime() {
    // A fresh record supplies the starting table, which puts the claims of the listed resources
    // back to 0. One-time purchases and used bonuses are left as they are.
    state->save->ShopFreeDailyRewards = ShopWindowSave().ShopFreeDailyRewards;
    ShopWindowManager::OnFreeClaimsReturn.Raise();
}

/// An item behind both gates brings no notice.
void AwaitGate(const ShopWindowTabItemData& item) {
    const int questId = item.OpenByQuestComplete;
    if (item.OpenByContains) {
        // A quest id of 0 means that there is no quest gate. An item with both gates fails this
        // inner test, and the else below belongs to the outer one, so neither list receives it.
        if (questId == 0 && !Stock::Contains(item.Id)) AddUnique(state->openByContainsInform, item.Id);
    } else if (questId != 0 && !QuestManager::IsCompleteQuest(questId)) {
        state->openByQuestsInform.push_back(questId);
    }
}

void Start() {
    const ShopWindowDataManager& design = ShopWindowDataManager::Get();
    for (const ShopWindowTabData* section : design.Sections()) {
        for (const ShopWindowTabItemData& item : section->TabItemDatas) {
            // Several items, or several sections of the same kind, may name one resource; it is
            // kept once for each kind.
            AddUnique(state->cacheShopWindowResourcesIdsDva[section->TabType], item.Id);
            AwaitGate(item);
        }
    }
    state->cacheSortedDefaultScales = ShopAmounts::SortedByScale(design.DefaultScaleByQuest);

    // The handlers are attached after the lists are filled, so they work on the complete set of
    // shut gates.
    Stock::OnAddResource.Add(&OnAddResource);
    QuestManager::OnCompleteQuest.Add(&OnCompleteQuest);
    ServerRefreshTimer::OnRefreshTime.Add(&OnRefreshTime);
}

std::optional<ShopWindowTabType> SectionSelling(int id) {
    for (const auto& [tabType, ids] : state->cacheShopWindowResourcesIdsDva) {
        if (Contains(ids, id)) return tabType;
    }
    return std::nullopt;
}

void Pay(Cost price) {
    Stock::Take(price.ResourceType, price.Count, Source);
}

void FlyToCell(int id, int count, Ref<Transform> strip, Ref<NeedResourceItem> cell) {
    FlyResourcesAnim::Play({.id = id,
                            .count = count,
                            .parent = strip,
                            .posTo = cell->transform->Position(),
                            .onCompleteOneElement = [cell] { cell->PlayPumpAnim(); }});
}

void FlyToBag(int id, int count, Ref<ShopWindow> shop) {
    // Counted before the flight starts, so that even a flight that ended at once would find its
    // own count to take off.
    ++state->animStartCount;
    FlyResourcesAnim::Play({.id = id,
                            .count = count,
                            .parent = shop->transform,
                            .posTo = shop->Bag->transform->Position(),
                            .onLaunchOneElement = [shop] { shop->ShowBag(); },
                            .onCompleteOneElement = [shop] { shop->PumpBag(); },
                            .onComplete =
                                [shop] {
                                    // With two flights under way, the first to end takes the count
                                    // from 2 to 1 and leaves the bag out; the second brings it to
                                    // 0 and hides it.
                                    if (--state->animStartCount <= 0) shop->HideBag();
                                }});
}

}  // namespace

void ShopWindowManager::Initialization() {
    state.EnsureStarted();
}

const ShopWindowSave& ShopWindowManager::GetSave() {
    return *state->save;
}

void ShopWindowManager::LoadSave() {
    state->save.LoadSave();
}

void ShopWindowManager::Save() {
    state->save.Save();
}

void ShopWindowManager::PurchaseCost(ShopWindowTabType tabType, int resourceId, int count, Cost price,
                                     bool firstX2Bonus) {
    if (!Stock::IsEnough(price)) return;
    // This test has to come before FirstX2BonusPurchase below, which marks the bonus as used and
    // would make it fail. With the bonus still open a count of 500 becomes 1000; the next purchase
    // in the same kind of section gives 500. The multiplication stops at the limit of the type
    // instead of overflowing.
    if (firstX2Bonus && !AlreadyGetX2Bonus(tabType)) count = SaturatingMultiply(count, BonusFactor);
    Stock::Add(resourceId, count, Source);
    Pay(price);
    if (firstX2Bonus) FirstX2BonusPurchase(tabType);
    PlayPurchaseAnimation(resourceId, count);
    OnPurchaseUpdate.Raise();
}

void ShopWindowManager::PurchaseBigCost(ShopWindowTabType tabType, const OrderedMap<int, int>& dataPackIdCount,
                                        Cost price, float scaleCount, bool offerAnim) {
    // PurchaseBig knows nothing of a price, so the stock has to be checked here, before anything
    // is granted.
    if (!Stock::IsEnough(price)) return;
    PurchaseBig(dataPackIdCount, scaleCount, offerAnim);
    Pay(price);
    FirstX2BonusPurchase(tabType);
    // PurchaseBig raises this event before the price is taken and the bonus marked. Raising it
    // again lets listeners read the final state.
    OnPurchaseUpdate.Raise();
}

void ShopWindowManager::PurchaseBig(const OrderedMap<int, int>& itemsIdCount, float scaleCount, bool offerAnim) {
    if (itemsIdCount.empty()) return;
    for (const auto& [id, amount] : ShopAmounts::Pack(itemsIdCount, scaleCount)) {
        // A pack can mix both kinds: entities with an equipment type go into the inventory, and
        // everything else is added to the stock.
        if (EntitiesDataManager::HasComponent<EquipmentTypeComponent>(id)) {
            InventoryManager::AddRange(id, amount);
        } else {
            Stock::Add(id, amount, Source);
        }
        if (!offerAnim) PlayPurchaseAnimation(id, amount);
    }
    OnPurchaseUpdate.Raise();
}

void ShopWindowManager::PurchaseFree(int resourceId, int count) {
    int* claims = state->save->ShopFreeDailyRewards.Find(resourceId);
    // A resource without an entry in the saved table cannot be claimed, so nothing is counted,
    // granted or raised.
    if (!claims) return;
    *claims = SaturatingAdd(*claims, 1);
    Stock::Add(resourceId, count, Source);
    PlayPurchaseAnimation(resourceId, count);
    OnPurchaseUpdate.Raise();
}

void ShopWindowManager::PurchaseAdditional(AdditionalPurchaseType type, int id) {
    if (type == AdditionalPurchaseType::None) return;
    PlayPurchaseAnimation(id, 1);
    OnPurchaseUpdate.Raise();
}

void ShopWindowManager::SaveGameAfterPurchase(const std::string& productId) {
    // A purchase without a product id raises no success event, but the call to save below is still
    // made.
    if (!productId.empty()) OnPurchaseSuccess.Raise(productId);
    ApplicationLoader::CallSaveEvent();
}

void ShopWindowManager::PlayPurchaseAnimation(int id, int count) {
    if (count <= 0) return;
    const Ref<WindowsNeedResourcePanel> strip = WindowsNeedResourcePanel::Instance();
    // When there is no strip, or the strip has no cell for this resource, the icons fly to the
    // shop's bag. Without a shop window either, nothing flies; the grant itself does not depend on
    // this.
    if (const Ref<NeedResourceItem> cell = strip ? strip->GetItem(id) : nullptr) {
        FlyToCell(id, count, strip->transform, cell);
    } else if (const Ref<ShopWindow> shop = WindowManager::GetWindow<ShopWindow>()) {
        FlyToBag(id, count, shop);
    }
}

void ShopWindowManager::OnlyOnePurchase(const std::string& productId) {
    AddUnique(state->save->OnlyOnePurchases, productId);
}

bool ShopWindowManager::AlreadyPurchase(const std::string& productId) {
    return Contains(GetSave().OnlyOnePurchases, productId);
}

void ShopWindowManager::FirstX2BonusPurchase(ShopWindowTabType tabType) {
    // PurchaseCost calls this for a later bonus purchase as well as the first; adding uniquely
    // keeps one saved entry for each kind.
    AddUnique(state->save->FirstX2BonusPurchases, tabType);
}

bool ShopWindowManager::AlreadyGetX2Bonus(ShopWindowTabType tabType) {
    return Contains(GetSave().FirstX2BonusPurchases, tabType);
}

bool ShopWindowManager::IsCorrectResourceId(int resourceId) {
    return GetSave().ShopFreeDailyRewards.contains(resourceId);
}

int ShopWindowManager::GetWatchCountFreeDailyReward(int resourceId) {
    return GetSave().ShopFreeDailyRewards.ValueOr(resourceId);
}

ShopWindowTabType ShopWindowManager::GetTabTypeById(int id) {
    if (const auto tabType = SectionSelling(id)) return *tabType;
    Log::Error("ShopWindowManager => GetTabTypeById: {} not contains in cacheShopWindowResourcesIds", id);
    return ShopWindowTabType::StarterPack;
}

const OrderedMap<int, float>& ShopWindowManager::GetSortedDefaultScales() {
    return state->cacheSortedDefaultScales;
}

bool ShopWindowManager::IsShopContainsId(int id) {
    return SectionSelling(id).has_value();
}

bool ShopWindowManager::ContainsShopItemId(int id) {
    return IsShopContainsId(id) && Stock::Contains(id);
}

bool ShopWindowManager::IsContainsShopCurrentTab(ShopWindowTabType tabType) {
    const Ref<ShopWindow> shop = WindowManager::GetWindow<ShopWindow>();
    return shop && shop->IsCurrentTabTypeIsActive(tabType);
}

bool ShopWindowManager::IsContainsShopCurrentTabById(int id) {
    // The first test keeps out ids that the shop does not sell. GetTabTypeById would log an error
    // for them and answer StarterPack, which could match the section now on show.
    return IsShopContainsId(id) && IsContainsShopCurrentTab(GetTabTypeById(id));
}

void ShopWindowManager::OpenShop(ShopWindowTabType tabType) {
    if (const Ref<ShopWindow> shop = WindowManager::GetWindow<ShopWindow>()) shop->OpenWindowData(tabType);
}

void ShopWindowManager::OpenShopOfferWindow(const std::string& productId) {
    const ShopWindowDataManager& design = ShopWindowDataManager::Get();
    const ShopOfferWindowData* offer = design.ShopOfferWindowDatas.Find(productId);
    const Ref<ShopOfferWindow> window = WindowManager::GetWindow<ShopOfferWindow>();
    // Both are needed before the search begins, so a product without an offer opens no window and
    // sends no analytics event.
    if (!offer || !window) return;

    for (const ShopWindowTabData* section : design.Sections()) {
        const ShopWindowTabItemData* item = section->GetTabItemData(productId);
        if (!item) continue;
        // The section's kind is passed along because the item does not hold it. The return below
        // ends the search at the first section with the product, so one window opens and one event
        // is sent.
        window->OpenWindowData(*item, *offer, section->TabType);
        Analytics::CustomEvent("ShopOfferWindow", {{"ProductId", item->ProductId}});
        return;
    }
}

}  // namespace brimhold
