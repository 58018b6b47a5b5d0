#pragma once

#include <functional>

#include "menus/shop/ShopWindowTabItemData.h"
#include "menus/shop/ShopWindowTabType.h"

namespace brimhold {

/// A purchase on the terms that the player was shown. It is a plain value, so nothing that happens between the question
/// and the last step (an offer that starts or ends, a quest that completes) changes what is paid or given.
class ShopOrder {
public:
    using Confirmed = std::function<void(const ShopOrder&)>;

    /// `item` is design data, which lasts for the run.
    ShopOrder(const ShopWindowTabItemData& item, ShopWindowTabType tabType, int price, float scale)
        : item(item), tabType(tabType), price{item.Cost.ResourceType, price}, scale(scale) {}

    // These ask the player to confirm, or point one who cannot pay to the gem section.
    void AskForResource(Confirmed onConfirm) const;
    void AskForPack(Confirmed onConfirm) const;

    // No step of these runs when the stock does not cover the price, or a one-time product is already bought.
    void BuyResource() const;
    void BuyPack() const;
    /// No icons fly.
    void BuyOfferedPack() const;

private:
    void Ask(Confirmed onConfirm, const OrderedMap<int, int>& lines, std::string title) const;
    bool CanBuy() const;
    void PurchaseExtras() const;
    void MarkIfOneTime() const;
    void Finish(const char* window) const;

    const ShopWindowTabItemData& item;
    ShopWindowTabType tabType;
    Cost price;
    float scale;
};

}  // namespace brimhold
