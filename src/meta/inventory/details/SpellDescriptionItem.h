/*
 * Declares a row that keeps no spell data besides what its views show. One call of UpdateItem
 * replaces all five, so nothing of the spell before it remains.
 */
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimhold {

/// The row that describes the spell of an item.
class SpellDescriptionItem : public Component {
public:
    // Both strings are taken by value, so a caller can move them in.
    void UpdateItem(std::string title, std::string description, const Sprite& sprite, float manaCost, float cooldown);

private:
    Ref<Image> iconImage;
    Ref<Text> descriptionText;
    Ref<Text> nameText;
    Ref<Text> manacostText;
    Ref<Text> cooldownText;

    ENGINE_COMPONENT(SpellDescriptionItem, Component,
                     (iconImage, descriptionText, nameText, manacostText, cooldownText))
};

}  // namespace brimhold
