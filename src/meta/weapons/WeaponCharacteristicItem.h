#pragma once

#include <string>

#include "meta/inventory/views/CharacteristicItem.h"

namespace brimhold {

/// A stat row with a bar.
class WeaponCharacteristicItem : public Component {
public:
    /// Without a maximum, any amount fills the bar.
    static float FillOf(float count, float maxCount);

    void UpdateItem(int id, std::string title, float count, const Sprite& sprite, float maxCount);

private:
    Ref<CharacteristicItem> characteristicItem;
    Ref<Image> fillImage;

    ENGINE_COMPONENT(WeaponCharacteristicItem, Component, (characteristicItem, fillImage))
};

}  // namespace brimhold
