#pragma once

#include <string>

#include "core/Prelude.h"
#include "data/records/RarityType.h"
#include "engine/render/Sprite.h"

namespace brimhold {

enum class EquipmentType { None = 0, Weapon = 1, Head = 4, Chest = 5, Boots = 6 };
ENGINE_ENUM(EquipmentType, None, Weapon, Head, Chest, Boots)

enum class WeaponType { Pistol, Riffle, Sniper, Shotgun };
ENGINE_ENUM(WeaponType, Pistol, Riffle, Sniper, Shotgun)

/// What an item gains on reaching a rarity.
struct RarityUnlockData {
    std::string Description;
    engine::Sprite Sprite;
    engine::Color Color;

    ENGINE_RECORD(RarityUnlockData, (Description, Sprite, Color))
};

/// What a family of items gains at each rarity.
struct EquipmentInfoDataComponent {
    OrderedMap<RarityType, RarityUnlockData> RarityUnlocks;

    ENGINE_RECORD(EquipmentInfoDataComponent, (RarityUnlocks))
};

/// Names the item that describes this item's family.
struct EquipmentInfoMainDataComponent {
    int MainId = 0;

    ENGINE_RECORD(EquipmentInfoMainDataComponent, (MainId))
};

/// Where an item is worn.
struct EquipmentTypeComponent {
    EquipmentType Type = EquipmentType::None;

    ENGINE_RECORD(EquipmentTypeComponent, (Type))
};

/// The item that merging this one gives.
struct MergeDataComponent {
    int MergeItemId = 0;

    ENGINE_RECORD(MergeDataComponent, (MergeItemId))
};

/// Marks an item that merges only with its like.
struct MergeUniqueItemComponent {
    ENGINE_RECORD(MergeUniqueItemComponent, ())
};

/// An item's rarity.
struct RarityTypeComponent {
    brimhold::RarityType RarityType = brimhold::RarityType::Common;

    ENGINE_RECORD(RarityTypeComponent, (RarityType))
};

/// A weapon's kind. The player owns at most one of each.
struct WeaponTypeDataComponent {
    brimhold::WeaponType WeaponType = brimhold::WeaponType::Pistol;

    ENGINE_RECORD(WeaponTypeDataComponent, (WeaponType))
};

}  // namespace brimhold
