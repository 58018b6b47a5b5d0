#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "services/stock/Cost.h"

namespace brimhold {

/// Which widget shows an item: a daily gift, one resource for a price, or a pack for a price.
enum class ShowWindowTabItemType { Free = 0, Cost = 2, BigCost = 4 };
ENGINE_ENUM(ShowWindowTabItemType, Free, Cost, BigCost)

/// An extra effect of a purchase. `OpenClass` only plays the purchase animation of an entity.
enum class AdditionalPurchaseType { None, OpenClass };
ENGINE_ENUM(AdditionalPurchaseType, None, OpenClass)

/// The look of a pack. A colour that is left out keeps the template's.
struct BigItemStyle {
    /// Replaces the item's picture by a large one.
    Sprite BigItemSprite;
    Color BackColor = Color::Clear;
    bool NeedPlus = false;
    /// Behind each entry of the pack, and of the plus.
    Color BackItemsColor = Color::Clear;

    ENGINE_RECORD(BigItemStyle, (BigItemSprite, BackColor, NeedPlus, BackItemsColor))
};

/// One thing that the shop sells or gives away.
struct ShopWindowTabItemData {
    /// Names it in one-time purchases, offers and analytics.
    std::string ProductId;
    ShowWindowTabItemType Type = ShowWindowTabItemType::Free;
    /// These two default to those of the entity `Id`.
    std::string Title;
    engine::Sprite Sprite;
    /// The resource sold. For a pack it is the wrapping, which heads the confirmation and is not granted.
    int Id = 0;
    float Count = 0;
    /// Amounts grow with quest progress.
    bool NeedScale = false;
    OrderedMap<int, int> PackIdCount;
    /// The first purchase in its kind of section gives double.
    bool NeedBonusX2 = false;
    /// Takes the place of the shop's default table.
    std::optional<OrderedMap<int, float>> ScaleByQuest;
    int OpenByQuestComplete = 0;
    /// Shown only once the player has had some of `Id`.
    bool OpenByContains = false;
    std::optional<std::string> OpenIfProductPurchase;
    std::optional<std::string> CloseIfProductPurchase;
    bool OnlyOnePurchase = false;
    brimhold::Cost Cost;
    /// Advertisement claims a day after the free one: 0 is no limit, and -1 none.
    int CountAdWatch = 0;
    OrderedMap<AdditionalPurchaseType, int> AdditionalPurchaseId;
    std::optional<brimhold::BigItemStyle> BigItemStyle;
    /// Sold only through its offer.
    bool NotShowInShop = false;

    int GetCount() const { return CeilToInt(Count); }
    /// A label for people who edit the data, such as "Gold-500".
    std::string Name() const;

    /// `Cost` less a percentage, rounded down.
    int DiscountedPrice(int discountPercent) const;
    /// What its amounts are multiplied by at the player's present progress.
    float CurrentScale() const;
    /// Whether its gates let the shop show it now.
    bool IsOnSale() const;
    bool IsSoldOut() const;
    bool OpensClass() const { return AdditionalPurchaseId.contains(AdditionalPurchaseType::OpenClass); }

    ENGINE_RECORD(ShopWindowTabItemData,
                  (ProductId, Type, Title, Sprite, Id, Count, NeedScale, PackIdCount, NeedBonusX2, ScaleByQuest,
                   OpenByQuestComplete, OpenByContains, OpenIfProductPurchase, CloseIfProductPurchase, OnlyOnePurchase,
                   Cost, CountAdWatch, AdditionalPurchaseId, BigItemStyle, NotShowInShop))
};

}  // namespace brimhold
