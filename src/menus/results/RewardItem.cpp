/*
 * Fills one reward cell with an icon, a shortened amount and the colours for its resource.
 */
#include "menus/results/RewardItem.h"

#include "services/SpriteManager.h"
#include "ui/style/WindowViewManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(RewardItem)

void RewardItem::UpdateItem(int id, int count) {
    currId = id;
    itemImage->sprite = SpriteManager::GetEntitySprite(id);
    contText->text = TextFormater::CountTextToThousand(count);
    UpdateColors();
}

void RewardItem::OnCreate() {
    // Must run before the first UpdateItem, which overwrites these colours.
    ownStyle = {
        .Back = bgImage->color, .Light = lightImage->color, .Border = borderImage->color, .Glow = glowImage->color};
}

void RewardItem::UpdateColors() {
    const ResourceTypeStyleData* const found = WindowViewManager::FindResourceTypeStyle(currId);
    // Cells are reused, so the fallback has to be written as well; otherwise the last resource's
    // colours would stay.
    const ResourceTypeStyleData& style = found ? *found : ownStyle;
    bgImage->color = style.Back;
    lightImage->color = style.Light;
    borderImage->color = style.Border;
    glowImage->color = style.Glow;
}

}  // namespace brimhold
