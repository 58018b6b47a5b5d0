/*
 * Puts a spell's texts, icon, mana cost and cooldown into the views of the row, turning the two
 * numbers into text and leaving the rest as given.
 */
#include "meta/inventory/details/SpellDescriptionItem.h"

#include "engine/base/Strings.h"

namespace brimhold {

ENGINE_REGISTER(SpellDescriptionItem)

void SpellDescriptionItem::UpdateItem(std::string title, std::string description, const Sprite& sprite, float manaCost,
                                      float cooldown) {
    nameText->text = std::move(title);
    descriptionText->text = std::move(description);
    iconImage->sprite = sprite;
    manacostText->text = FloatText(manaCost);
    cooldownText->text = FloatText(cooldown);
}

}  // namespace brimhold
