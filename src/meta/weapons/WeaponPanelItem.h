#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "meta/inventory/views/EquipmentItem.h"

namespace brimhold {

/// One weapon in the battle's weapon switch.
class WeaponPanelItem : public Component {
public:
    /// A tap calls back with the weapon's unique id and `index`.
    void Init(int index, std::function<void(int, int)> onSelectWeaponItem);
    void UpdateItem(const OwnedItem& weapon);
    void SetSelected(bool isSelected);

private:
    Ref<Button> button;
    Ref<EquipmentItem> equipmentItem;
    Ref<Text> selectedText;
    Ref<Image> selectedImage;

    int currUniqueId = 0;

    ENGINE_COMPONENT(WeaponPanelItem, Component, (button, equipmentItem, selectedText, selectedImage))
};

}  // namespace brimhold
