/*
 * Provides a small set of equipment, characteristics and resources, and short ways to hand items
 * out and read back what is owned or worn. The constructor adds the entities before a test touches
 * the inventory. Give then fills the inventory directly, without shop or reward, and its unique id
 * identifies that one copy in later calls. The enum names the item ids used in the entities, so
 * the two must change together.
 */
#pragma once

#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryManager.h"
#include "services/stock/Stock.h"
#include "support/WindowTest.h"

namespace brimhold {

/// A small armoury in place of the shipped one.
class EquipmentTest : public WindowTest {
protected:
    // Names without a number continue from the one before: FinePistol is 190, Rifle 191, Cap 192,
    // Plate 193, Sandals 194 and Relic 195. After the gap, Shotgun is 198 and Hood 199. A new name
    // in the middle would shift those after it away from their entities.
    enum Item {
        Tunic = 2,
        Mail = 70,
        Jerkin = 80,
        Pistol = 189,
        FinePistol,
        Rifle,
        Cap,
        Plate,
        Sandals,
        Relic,
        Crown = 197,  // 196 is the weapon switch's own sniper
        Shotgun,
        Hood
    };

    // Inheritance and merging run along different lines here. Pistol extends Rifle and FinePistol
    // extends Pistol, yet merging leads from Pistol to FinePistol and on to Rifle. Mail extends
    // Jerkin, which extends Tunic, and merges into Plate. Relic is headwear that merges into a
    // weapon. The boosts come in three forms: a flat number as on Tunic's 1, a percentage as on
    // Cap, and a pair of both as on Crown.
    EquipmentTest() {
        AddEntities(R"(
            1: {Type: Characteristic, Name: Health, Description: Keeps it standing}
            16: {Type: Characteristic, Name: Armour, CharacteristicInfo: {MaximumValue: 10}}
            25: {Type: Resource, Name: Gold}
            1009: {Type: Resource, Name: Blueprint, Description: For weapons, StockInventoryComponent: {}}
            300: {Type: Spell, Name: Thorns, SpellData: {Cooldown: 2.5}}
            2: {Type: Equipment, EquipmentTypeComponent: {Type: Chest}, CharacteristicBoostList: {1: 10, 16: [5, 20%]}}
            70: {from: 80, MergeDataComponent: {MergeItemId: 193}}
            80: {from: 2, RarityTypeComponent: {RarityType: Uncommon}}
            189:
              from: 191
              WeaponTypeDataComponent: {WeaponType: Pistol}
              MergeDataComponent: {MergeItemId: 190}
              WeaponInfoDataComponent: {Characteristcs: {16: 4, 1: 7}}
              EquipmentInfoDataComponent: {RarityUnlocks: {Uncommon: {Description: Faster}}}
            190: {from: 189, RarityTypeComponent: {RarityType: Uncommon}, MergeDataComponent: {MergeItemId: 191}}
            191:
              Type: Equipment
              EquipmentTypeComponent: {Type: Weapon}
              WeaponTypeDataComponent: {WeaponType: Riffle}
            192: {Type: Equipment, EquipmentTypeComponent: {Type: Head}, CharacteristicBoostList: {1: 15%}}
            193:
              from: 2
              RarityTypeComponent: {RarityType: Rare}
              EquipmentInfoMainDataComponent: {MainId: 189}
              SpellsList: {Spells: [300]}
            194: {Type: Equipment, EquipmentTypeComponent: {Type: Boots}}
            195: {from: 192, MergeDataComponent: {MergeItemId: 190}}
            197: {from: 192, CharacteristicBoostList: {1: [10, 30%], 16: [5, 20%]}}
            198: {from: 191, WeaponTypeDataComponent: {WeaponType: Shotgun}, CharacteristicBoostList: {1: 10}}
            199: {from: 192, SpellsList: {Spells: [300]}}
            EquipmentRarityDataManager: {RarityDatas: [{RarityType: Common, MaxLevel: 5}]}
        )");
    }

    /// Returns the unique id.
    static int Give(int itemId, int level = 0) {
        // Two copies of the same item get different unique ids, so they can be worn, merged or
        // upgraded apart. The item only enters the inventory and is not put on.
        const int uniqueId = InventoryManager::GenerateUniqueItemId();
        InventoryManager::Add(uniqueId, itemId, level);
        return uniqueId;
    }

    // Gives one id for each entry, so an item owned twice appears twice. The order is that of the
    // inventory's own container, which a test should not take for the order of giving.
    static std::vector<int> OwnedItemIds() {
        std::vector<int> ids;
        for (const auto& [uniqueId, item] : InventoryManager::GetInventoryItems()) ids.push_back(item.Id);
        return ids;
    }

    static int Worn(EquipmentType type) { return InventoryEquipmentManager::GetEquipmentByType(type); }
    static int Gold() { return Stock::GetCount(StaticIds::Gold); }
};

}  // namespace brimhold
