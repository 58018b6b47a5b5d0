#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/units/stats/CharacteristicBoostList.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/EquipmentRecords.h"

namespace brimhold {

/// What the design data says about one kind of item. An id without an entity reads as a Common item of no type.
class EquipmentDesign {
public:
    EquipmentDesign() = default;
    explicit EquipmentDesign(int itemId) : id(itemId), entity(EntitiesDataManager::GetEntityIgnoreMissing(itemId)) {}

    template <class Record>
    bool Has() const {
        return EntitiesDataManager::HasComponent<Record>(entity);
    }
    template <class Record>
    const Record& Get() const {
        return EntitiesDataManager::GetComponent<Record>(entity);
    }

    int Id() const { return id; }
    std::string Name() const;
    std::string Description() const;
    Sprite Icon() const { return entity ? entity->Sprite : Sprite{}; }

    bool IsEquipment() const { return Has<EquipmentTypeComponent>(); }
    EquipmentType Type() const { return Get<EquipmentTypeComponent>().Type; }
    RarityType Rarity() const { return Get<RarityTypeComponent>().RarityType; }
    const std::vector<CharacteristicBoostValue>& Boosts() const { return Get<CharacteristicBoostList>().Boosts; }
    int MaxLevel() const;

    bool IsWeapon() const { return Type() == EquipmentType::Weapon; }
    WeaponType Weapon() const { return Get<WeaponTypeDataComponent>().WeaponType; }
    bool IsWeaponOf(WeaponType type) const { return Has<WeaponTypeDataComponent>() && Weapon() == type; }

    /// The item that this one becomes, when that is not left to chance.
    std::optional<int> MergeTarget() const;
    bool IsMergeable() const { return Rarity() == RarityType::Common || MergeTarget(); }

    /// The item that describes this one's whole family, which may be itself.
    EquipmentDesign Family() const;
    /// What the family gains at a rarity, or null.
    const RarityUnlockData* PerkAt(RarityType rarity) const;

private:
    int id = 0;
    const EntityData* entity = nullptr;
};

}  // namespace brimhold
