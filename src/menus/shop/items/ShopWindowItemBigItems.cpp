/*
 * Fills in one entry of a pack, looking the picture up by entity id and turning the amount into
 * text.
 */
#include "menus/shop/items/ShopWindowItemBigItems.h"

#include "services/SpriteManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowItemBigItems)

void ShopWindowItemBigItems::Init(int id, int count) {
    itemImage->sprite = SpriteManager::GetEntitySprite(id);
    countText->text = TextFormater::CountTextToThousand(count);
}

}  // namespace brimhold
