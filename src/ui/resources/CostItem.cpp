/*
 * Writes a price into one cell by passing each call on to a narrower overload: an id becomes a
 * sprite, the sprite goes to the icon, and the count ends up as shortened text.
 */
#include "ui/resources/CostItem.h"

#include "services/SpriteManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(CostItem)

void CostItem::UpdateItem(int count) {
    countText->text = TextFormater::CountTextToThousand(count);
}

void CostItem::UpdateItem(int id, int count) {
    UpdateItem(count, SpriteManager::GetEntitySprite(id));
}

void CostItem::UpdateItem(int count, const Sprite& sprite) {
    iconImage->sprite = sprite;
    UpdateItem(count);
}

void CostItem::UpdateItem(int id, int needCount, int hasCount) {
    UpdateItem(needCount, hasCount, SpriteManager::GetEntitySprite(id));
}

void CostItem::UpdateItem(int needCount, int hasCount, const Sprite& sprite) {
    iconImage->sprite = sprite;
    UpdateItemEnough(needCount, hasCount);
}

// The plain text is written afresh first, so red tags never nest on repeated calls. The raw counts
// are compared: need 1500 with 1499 in stock shows a red "1.5K".
void CostItem::UpdateItemEnough(int needCount, int hasCount) {
    UpdateItem(needCount);
    if (hasCount < needCount) countText->text = fmt::format("<color=#FF4E4E>{}</color>", countText->text);
}

void CostItem::UpdateItemFull(int needCount, int hasCount, const Sprite& sprite) {
    iconImage->sprite = sprite;
    countText->text = TextFormater::CountOutOf(hasCount, needCount);
}

}  // namespace brimhold
