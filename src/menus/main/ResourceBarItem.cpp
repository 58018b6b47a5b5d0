/*
 * Fills one counter with an icon and a formatted count, and records the id by which the bar later
 * matches stock changes to it.
 */
#include "menus/main/ResourceBarItem.h"

#include "services/SpriteManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(ResourceBarItem)

void ResourceBarItem::UpdateItem(int id, int count) {
    UpdateItem(id, count, SpriteManager::GetEntitySprite(id));
}

void ResourceBarItem::UpdateItem(int id, int count, const Sprite& sprite) {
    currId = id;
    iconImage->sprite = sprite;
    countText->text = TextFormater::CountTextToThousand(count);
}

}  // namespace brimhold
