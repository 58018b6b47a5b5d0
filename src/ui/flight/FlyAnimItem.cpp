/*
 * Gives the icon the sprite that SpriteManager returns for an entity id.
 */
#include "ui/flight/FlyAnimItem.h"

#include "services/SpriteManager.h"

namespace brimhold {

ENGINE_REGISTER(FlyAnimItem)

void FlyAnimItem::UpdateItem(int id) {
    itemImage->sprite = SpriteManager::GetEntitySprite(id);
}

}  // namespace brimhold
