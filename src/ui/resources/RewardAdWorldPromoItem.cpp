/*
 * Fills a reward cell and colours its frame by rarity. UpdateRareImage must come after UpdateItem,
 * which puts the default border back; a rarity without a colour gets that default too.
 */
#include "ui/resources/RewardAdWorldPromoItem.h"

#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(RewardAdWorldPromoItem)

void RewardAdWorldPromoItem::UpdateItem(const Sprite& sprite, int count) {
    iconImage->sprite = sprite;
    countText->text = TextFormater::CountTextToThousand(count);
    borderImage->color = DefaultBorderColor;
}

void RewardAdWorldPromoItem::UpdateRareImage(RarityType rarityType) {
    borderImage->color = BorderColors.ValueOr(rarityType, DefaultBorderColor);
}

}  // namespace brimhold
