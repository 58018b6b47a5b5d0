/*
 * Carries one shop order from question to purchase. The Ask methods list what the player would get
 * and either open a confirmation or, when the price can't be met, offer the way to the gem packs.
 * The Buy methods check again, hand over the goods through ShopWindowManager and end in Finish,
 * which saves, refreshes the pages and reports the purchase.
 */
#include "menus/shop/ShopOrder.h"

#include "menus/shop/ShopAmounts.h"
#include "menus/shop/ShopWindowDataManager.h"
#include "menus/shop/ShopWindowManager.h"
#include "menus/shop/window/TransferToShopWindow.h"
#include "meta/quests/QuestManager.h"
#include "services/analytics/Analytics.h"
#include "services/locales/LocalesManager.h"
#include "services/stock/Stock.h"
#include "ui/windows/WindowConfirm.h"

namespace brimhold {

void ShopOrder::AskForResource(Confirmed onConfirm) const {
    // The amount shown is computed just as in BuyResource, so the two must change together.
    Ask(std::move(onConfirm), {{item.Id, ShopAmounts::Sold(item.Count, scale)}},
        LocalesManager::LocaleNameEntity(item.Id));
}

void ShopOrder::AskForPack(Confirmed onConfirm) const {
    OrderedMap<int, int> lines{{item.Id, item.GetCount()}};
    // A pack entry with the same id as the item replaces the item's own line.
    for (const auto& [id, amount] : ShopAmounts::Pack(item.PackIdCount, scale)) lines[id] = amount;
    Ask(std::move(onConfirm), lines, ShopWindowDataManager::Get().GetTabName(tabType));
}

void ShopOrder::BuyResource() const {
    // Checked again because the stock may have changed while the confirmation was open.
    if (!CanBuy()) return;
    PurchaseExtras();
    ShopWindowManager::PurchaseCost(tabType, item.Id, ShopAmounts::Sold(item.Count, scale), price, item.NeedBonusX2);
    MarkIfOneTime();
    Finish("ShopWindow");
}

void ShopOrder::BuyPack() const {
    if (!CanBuy()) return;
    MarkIfOneTime();
    PurchaseExtras();
    // The contents go in unscaled, with the scale beside them. Passing the result of
    // ShopAmounts::Pack as well would hand over amounts already scaled.
    ShopWindowManager::PurchaseBigCost(tabType, item.PackIdCount, price, scale, /*offerAnim=*/false);
    Finish("ShopWindow");
}

void ShopOrder::BuyOfferedPack() const {
    if (!CanBuy()) return;
    PurchaseExtras();
    // Differs from BuyPack in asking for the offer animation and in the window name reported.
    ShopWindowManager::PurchaseBigCost(tabType, item.PackIdCount, price, scale, /*offerAnim=*/true);
    MarkIfOneTime();
    Finish("ShopOfferWindow");
}

void ShopOrder::Ask(Confirmed onConfirm, const OrderedMap<int, int>& lines, std::string title) const {
    // Checks only the price; a sold-out item is turned away later, by CanBuy.
    if (!Stock::IsEnough(price)) {
        const auto showGems = [] { ShopWindowManager::OpenShop(ShopWindowTabType::GemPacks); };
        TransferToShopWindow::Instance()->ShowTransferToShop(showGems, {}, price.ResourceType, price.Count);
        return;
    }
    // The dialog keeps a copy of the order, so confirming works even if this object is gone by
    // then.
    WindowConfirm::Instance()->ShowWindowConfirm([order = *this, onConfirm] { onConfirm(order); }, {}, "", lines,
                                                 price.ResourceType, price.Count, std::move(title));
}

bool ShopOrder::CanBuy() const {
    return Stock::IsEnough(price) && !item.IsSoldOut();
}

void ShopOrder::PurchaseExtras() const {
    // Extras carry no price here, so they come with the main purchase.
    for (const auto& [type, id] : item.AdditionalPurchaseId) ShopWindowManager::PurchaseAdditional(type, id);
}

void ShopOrder::MarkIfOneTime() const {
    // The mark is kept by product id, not by item id.
    if (item.OnlyOnePurchase) ShopWindowManager::OnlyOnePurchase(item.ProductId);
}

void ShopOrder::Finish(const char* window) const {
    // Saved before listeners and analytics run, so the purchase is already stored when they react.
    ShopWindowManager::SaveGameAfterPurchase(item.ProductId);
    // The pages last refreshed before the one-time mark was set and the product's offer ended.
    ShopWindowManager::OnPurchaseUpdate.Raise();

    // Reports need some name, so the title stands in for an absent product id. On the Resources
    // tab the item's number is sent instead.
    const std::string& product = item.ProductId.empty() ? item.Title : item.ProductId;
    Analytics::CustomEvent("ShopPurchase",
                           {{"Currency", "Game"},
                            {"Window", window},
                            {"Id", tabType == ShopWindowTabType::Resources ? std::to_string(item.Id) : product},
                            {"QuestId", QuestManager::GetCurrentQuestId()}});
}

}  // namespace brimhold
