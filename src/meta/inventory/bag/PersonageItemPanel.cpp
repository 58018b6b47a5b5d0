/*
 * Draws the equipment slots and the stat rows beside them. Init indexes the slot views by slot
 * type, and UpdatePanel then fills the slots, marks the new items and writes the stats, in that
 * order.
 */
#include "meta/inventory/bag/PersonageItemPanel.h"

#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/PlayerCharacteristicsBoost.h"
#include "meta/inventory/bag/PersonageItem.h"
#include "meta/inventory/views/CharacteristicItem.h"
#include "services/SpriteManager.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(PersonageItemPanel)

void PersonageItemPanel::Init() {
    characteristicItems = object->GetAllInChildren<CharacteristicItem>();
    for (const Ref<PersonageItem>& view : object->GetAllInChildren<PersonageItem>()) {
        // Two views with the same slot type would share this entry, and the later one would take
        // it.
        personageItems[view->SlotType] = view;
        view->Init();
    }
    characteristicDetailsButton->onClick.Add(this, &PersonageItemPanel::OnCharacteristicDetailsButtonClick);
}

void PersonageItemPanel::UpdatePanel() {
    UpdatePersonageItems();
    // Reads the ids that UpdatePersonageItems has just put into the views. Run earlier, it would
    // mark slots by their former items.
    UpdateNewItems();
    UpdatePersonageCharacteristics();
}

void PersonageItemPanel::UpdatePersonageItems() {
    for (const auto& [slot, uniqueId] : InventoryEquipmentManager::GetInventoryEquipedItemsDva()) {
        // A slot that has no view on this panel is skipped.
        if (const Ref<PersonageItem> view = personageItems.ValueOr(slot)) view->UpdateItem(uniqueId);
    }
}

void PersonageItemPanel::UpdateNewItems() {
    const std::vector<int> newItems = InventoryManager::GetNewInventoryItems();
    for (const auto& [slot, view] : personageItems) {
        Contains(newItems, view->UniqueId) ? view->ActiveNew() : view->DeactiveNew();
    }
}

void PersonageItemPanel::UpdatePersonageCharacteristics() {
    // Stops at the shorter list, so a spare stat id or a spare row is left alone.
    for (int row = 0; row < std::min(CountOf(EquipmentCharacteristics), CountOf(characteristicItems)); ++row) {
        const int id = EquipmentCharacteristics[row];
        const float value = PlayerCharacteristicsBoost::GetEquipmentCharacteristicValue(id);
        // Rounded up, so 12.1 shows as 13. Without bound player stats the value is 0.
        characteristicItems[row]->UpdateItem(std::ceil(value), SpriteManager::GetEntitySprite(id));
    }
}

void PersonageItemPanel::OnCharacteristicDetailsButtonClick() {
    WindowManager::OpenWindow(WindowType::PersonageStatDetailsWindow);
}

}  // namespace brimhold
