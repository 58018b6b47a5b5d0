#pragma once

#include "data/records/EquipmentRecords.h"
#include "meta/inventory/bag/BagContent.h"
#include "meta/inventory/views/CellList.h"

namespace brimhold {

class InventoryItem;

/// A page of the bag that lists the unequipped items of some types.
class BagItemsContent : public BagContent {
public:
    void UpdateItems() override;
    /// Five cells to a row.
    void UpdateContentSize() override;
    virtual bool CorrectEquipmentTypes(EquipmentType equipmentType) const = 0;

private:
    CellList<InventoryItem> items;

    ENGINE_COMPONENT(BagItemsContent, BagContent, ())
};

/// The armour.
class InventoryEquipmentContent : public BagItemsContent {
public:
    bool CorrectEquipmentTypes(EquipmentType type) const override {
        return type != EquipmentType::None && type != EquipmentType::Weapon;
    }

    ENGINE_COMPONENT(InventoryEquipmentContent, BagItemsContent, ())
};

/// The spare weapons.
class InventoryWeaponEquipmentContent : public BagItemsContent {
public:
    bool CorrectEquipmentTypes(EquipmentType type) const override { return type == EquipmentType::Weapon; }

    ENGINE_COMPONENT(InventoryWeaponEquipmentContent, BagItemsContent, ())
};

/// The alchemist's page. No type of item belongs there, so the shipped bag goes without it.
class AlchemistContent : public BagItemsContent {
public:
    bool CorrectEquipmentTypes(EquipmentType) const override { return false; }

    ENGINE_COMPONENT(AlchemistContent, BagItemsContent, ())
};

}  // namespace brimhold
