#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/records/DamageType.h"

namespace brimhold {

/// A unit's plain attack.
struct AutoAttackDamageComponent {
    int Damage = 0;
    brimhold::DamageType DamageType = brimhold::DamageType::None;
    /// The spell whose effects every blow also applies, or 0.
    int AttackEffect = 0;

    ENGINE_RECORD(AutoAttackDamageComponent, (Damage, DamageType, AttackEffect))
};

/// The spell that a unit casts in place of a plain attack.
struct AutoAttackSpellComponent {
    int SpellId = 0;

    ENGINE_RECORD(AutoAttackSpellComponent, (SpellId))
};

/// The spells that a unit casts by itself.
struct SpellsList {
    std::vector<int> Spells;

    ENGINE_RECORD(SpellsList, (Spells))
};

/// How much a stretch of the map scales what lives on it.
struct TileDataComponent {
    int OpenTilesCondition = 0;
    float UnitsPowerMultiplier = 0;
    float ZoneNetWorthMultiplier = 0;
    float ResourceCapacityMultiplier = 0;

    ENGINE_RECORD(TileDataComponent,
                  (OpenTilesCondition, UnitsPowerMultiplier, ZoneNetWorthMultiplier, ResourceCapacityMultiplier))
};

}  // namespace brimhold
