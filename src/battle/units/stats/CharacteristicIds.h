#pragma once

#include "engine/base/Reflection.h"

namespace brimhold::CharacteristicIds {

/// The entity ids of the characteristics that code reads. Content may write these names in their place.
enum Id : int {
    MaxHealth = 1,
    /// A percentage added to damage.
    Power = 3,
    HealthRegeneration = 4,
    MaxMana = 8,
    ManaRegeneration = 10,
    AttackSpeed = 11,
    MagicResistance = 15,
    PhysicalResistance = 16,
    CritChance = 50,
    CritPower = 51,
    /// What a kill is worth in experience and loot.
    UnitNetWorth = 72,
    ZoneNetWorth = 73,
    ResourceCoefficient = 85,
    CooldownSpeed = 167,
    PushPower = 281,
    MoveSpeed = 2002,
};
ENGINE_ENUM(Id, MaxHealth, Power, HealthRegeneration, MaxMana, ManaRegeneration, AttackSpeed, MagicResistance,
            PhysicalResistance, CritChance, CritPower, UnitNetWorth, ZoneNetWorth, ResourceCoefficient, CooldownSpeed,
            PushPower, MoveSpeed)

}  // namespace brimhold::CharacteristicIds
