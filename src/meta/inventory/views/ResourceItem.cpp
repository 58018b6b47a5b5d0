/*
 * Shows a resource's icon and count, and passes taps on to a callback. OnCreate adds a single
 * handler to the button, and that handler reads onClick at each tap, so Init can change the
 * callback without touching the button.
 */
#include "meta/inventory/views/ResourceItem.h"

#include "services/SpriteManager.h"
#include "ui/text/TextFormater.h"
#include "ui/widgets/FillCells.h"

namespace brimhold {

ENGINE_REGISTER(ResourceItem)

void ResourceItem::ShowCosts(std::span<const Ref<ResourceItem>> cells, const CostData& costData) {
    FillCells(cells, costData.Cost,
              [](ResourceItem& cell, Cost cost) { cell.UpdateItem(cost.ResourceType, cost.Count); });
}

void ResourceItem::OnCreate() {
    if (!itemButton) return;
    itemButton->onClick.Add(this, [this] {
        // A tap before Init, or after an Init with an empty callback, does nothing.
        if (onClick) onClick(this);
    });
}

void ResourceItem::Init(int itemId, Callback onItemButtonClick) {
    ItemId = itemId;
    onClick = std::move(onItemButtonClick);
}

void ResourceItem::UpdateItem(int itemId, int count) {
    UpdateItem(itemId, count, SpriteManager::GetEntitySprite(itemId));
}

void ResourceItem::UpdateItem(int itemId, int count, const Sprite& sprite) {
    ItemId = itemId;
    itemImage->sprite = sprite;
    countText->text = TextFormater::CountTextToThousand(count);
}

void ResourceItem::UpdateItem(int itemId, int needCount, int hasCount, const Sprite& sprite) {
    // Sets the id and the icon. The plain count it writes is replaced by the pair right after.
    UpdateItem(itemId, hasCount, sprite);
    countText->text = TextFormater::CountOutOf(hasCount, needCount);
}

}  // namespace brimhold
