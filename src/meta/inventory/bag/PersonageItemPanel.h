#pragma once

#include <vector>

#include "battle/units/stats/CharacteristicIds.h"
#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "meta/inventory/InventoryEquipmentSave.h"

namespace brimhold {

class CharacteristicItem;
class PersonageItem;

/// The equipment slots among its children, and the chief stats that they come to.
class PersonageItemPanel : public Component {
public:
    void Init();
    void UpdatePanel();

private:
    void UpdatePersonageItems();
    void UpdateNewItems();
    void UpdatePersonageCharacteristics();
    void OnCharacteristicDetailsButtonClick();

    /// One for each stat row among the children.
    std::vector<int> EquipmentCharacteristics{CharacteristicIds::Power, CharacteristicIds::MaxHealth};
    Ref<Button> characteristicDetailsButton;

    OrderedMap<InventoryEquipmentSlotType, Ref<PersonageItem>> personageItems;
    std::vector<Ref<CharacteristicItem>> characteristicItems;

    ENGINE_COMPONENT(PersonageItemPanel, Component, (EquipmentCharacteristics, characteristicDetailsButton))
};

}  // namespace brimhold
