#pragma once

#include <vector>

#include "data/records/EquipmentRecords.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

class WeaponUpgradeItem;
class WeaponUpgradeItemClose;

/// A row for each type of weapon that is owned, above the locked rows that its template holds.
class WeaponsContent : public WindowContent {
public:
    void Init() override;
    void CreateItems() override { UpdateContentSize(); }
    /// A row of the template's height, and the gap below it, for each row and locked row shown.
    void UpdateContentSize() override;
    void UpdateItems() override;
    void UpdateCostButtons();

private:
    void SortItems();

    /// Hidden ones too.
    std::vector<Ref<WeaponUpgradeItemClose>> closeItems;
    /// In the order made.
    OrderedMap<WeaponType, Ref<WeaponUpgradeItem>> items;

    ENGINE_COMPONENT(WeaponsContent, WindowContent, ())
};

}  // namespace brimhold
