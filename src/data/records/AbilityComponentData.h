/*
 * Defines the record in which content describes one ability: what kind it is, which spell or unit
 * id goes with it, and how it picks targets and looks.
 */
#pragma once

#include "core/Prelude.h"

namespace brimhold {

enum class AbilityType { Spawn, UseSpell };
// Repeats the enumerators, so a new one has to be added in both places.
ENGINE_ENUM(AbilityType, Spawn, UseSpell)

enum class TargetSettings { ClosesTarget, TryDifferentTargets, Clusters };
ENGINE_ENUM(TargetSettings, ClosesTarget, TryDifferentTargets, Clusters)

enum class AbilityViewType { Core, Strong, Ultimate };
ENGINE_ENUM(AbilityViewType, Core, Strong, Ultimate)

/// What a building does when the die lands on one of its ability slots.
struct AbilityComponentData {
    AbilityType Type = AbilityType::Spawn;
    int SpellId = 0;
    // The namespace is spelled out because the field has the same name as its enum.
    brimhold::TargetSettings TargetSettings = brimhold::TargetSettings::ClosesTarget;
    int SpawnUnitId = 0;
    int MaxLevel = 0;
    brimhold::AbilityViewType AbilityViewType = brimhold::AbilityViewType::Core;

    ENGINE_RECORD(AbilityComponentData, (Type, SpellId, TargetSettings, SpawnUnitId, MaxLevel, AbilityViewType))
};

}  // namespace brimhold
