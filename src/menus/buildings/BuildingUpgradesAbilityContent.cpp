/*
 * Spreads a building's abilities over the rows found among the children, and refreshes the visible
 * rows after a purchase in one of them. Init has to come first, since it collects the rows and
 * gives them the callback.
 */
#include "menus/buildings/BuildingUpgradesAbilityContent.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/records/BuildingRecords.h"

namespace brimhold {

ENGINE_REGISTER(BuildingUpgradesAbilityContent)

void BuildingUpgradesAbilityContent::Init() {
    items = object->GetAllInChildren<BuildingUpgradesAbilityItem>();
    for (const Ref<BuildingUpgradesAbilityItem>& item : items) item->Init([this] { OnUpgradeItem(); });
}

void BuildingUpgradesAbilityContent::UpdateItems(int id) {
    const std::vector<int>& abilities = EntitiesDataManager::GetComponent<BuildingDataComponent>(id).Abilities;
    // Row number and ability slot are the same index. With two abilities and three rows, rows 0
    // and 1 are filled and row 2 is hidden.
    for (int slot = 0; slot < CountOf(items); ++slot) {
        items[slot]->object->SetActive(HasIndex(abilities, slot));
        if (HasIndex(abilities, slot)) items[slot]->UpdateItem(id, abilities[slot], slot);
    }
}

void BuildingUpgradesAbilityContent::OnUpgradeItem() {
    for (const Ref<BuildingUpgradesAbilityItem>& item : items) {
        // A hidden row was skipped by UpdateItems, so its ids may belong to the building shown
        // before.
        if (!item->object->IsActiveSelf()) continue;
        item->UpdateUpgradeCost();
        item->UpdateCanUpgradeAbility();
    }
}

}  // namespace brimhold
