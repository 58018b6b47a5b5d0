#pragma once

/// The entity ids of the characteristics that code reads.
namespace brimhold::CharacteristicIds {

inline constexpr int MaxHealth = 1;
/// A percentage added to damage.
inline constexpr int Power = 3;
inline constexpr int HealthRegeneration = 4;
inline constexpr int MaxMana = 8;
inline constexpr int ManaRegeneration = 10;
inline constexpr int AttackSpeed = 11;
inline constexpr int MagicResistance = 15;
inline constexpr int PhysicalResistance = 16;
inline constexpr int CritChance = 50;
inline constexpr int CritPower = 51;
/// What a kill is worth in experience and loot.
inline constexpr int UnitNetWorth = 72;
inline constexpr int ZoneNetWorth = 73;
inline constexpr int ResourceCoefficient = 85;
inline constexpr int CooldownSpeed = 167;
inline constexpr int PushPower = 281;
inline constexpr int MoveSpeed = 2002;

}  // namespace brimhold::CharacteristicIds
