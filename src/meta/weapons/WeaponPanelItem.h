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
    int Id() const { return id; }
    void SelectItem() { SetSelected(true); }
    void UnselectItem() { SetSelected(false); }

private:
    void SetSelected(bool isSelected);
    void OnSelectButtonClick() { onSelectWeaponItemAction(currUniqueId, id); }

    Ref<Button> button;
    Ref<EquipmentItem> equipmentItem;
    Ref<Text> selectedText;
    Ref<Image> selectedImage;

    int currUniqueId = 0;
    int id = 0;
    std::function<void(int, int)> onSelectWeaponItemAction;

    ENGINE_COMPONENT(WeaponPanelItem, Component, (button, equipmentItem, selectedText, selectedImage))
};

}  // namespace brimhold
