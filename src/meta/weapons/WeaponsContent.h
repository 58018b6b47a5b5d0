#pragma once

#include "data/records/EquipmentRecords.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

class WeaponUpgradeItem;

/// A row for each type of weapon that is owned, above the locked rows that its template holds.
class WeaponsContent : public WindowContent {
public:
    void Init() override { UpdateItems(); }
    void CreateItems() override {}
    void UpdateItems() override;
    void UpdateCostButtons();

private:
    void SortItems();

    /// In the order made.
    OrderedMap<WeaponType, Ref<WeaponUpgradeItem>> items;

    ENGINE_COMPONENT(WeaponsContent, WindowContent, ())
};

}  // namespace brimhold
