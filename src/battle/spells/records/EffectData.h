#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "data/entities/EntityData.h"
#include "data/records/DamageType.h"

namespace brimhold {

class PrefabComponent;

// clang-format off
enum class EffectType {
    Damage, Heal, ManaRestore, CharacteristicChange, Summon, Vampirism, Shield, CastSpell, Earthquake, Push,
};
ENGINE_ENUM(EffectType,
    Damage, Heal, ManaRestore, CharacteristicChange, Summon, Vampirism, Shield, CastSpell, Earthquake, Push)
// clang-format on

/// What a second hit does to the effect that the same source's same row left. The `Add` kinds stack up to
/// `MaxStackCount`; the others, and a hit beyond that, replace the running row.
enum class StackingType { UpdateAllEffect, AddValue, UpdateValue, AddDuration, UpdateDuration, AddAllValues };
ENGINE_ENUM(StackingType, UpdateAllEffect, AddValue, UpdateValue, AddDuration, UpdateDuration, AddAllValues)

/// One row of a spell: one thing that it does to whoever it reaches.
struct EffectData {
    EffectType Type = EffectType::Damage;
    brimhold::DamageType DamageType = brimhold::DamageType::None;
    /// 0 applies it once; above 0 keeps it for that many seconds; below 0 keeps it until it is removed.
    float Duration = 0;
    bool SkipTickOnAply = false;
    /// Shown on the receiver while the effect is kept.
    Ref<PrefabComponent> ParticleEffect;
    bool IgnorePower = false;
    /// Damage, healing, mana, shield capacity, the number of summons or the distance of a push.
    float Value = 0;
    /// The share of the damage that a drain heals, or the seconds that a push takes.
    float AdditionalValue = 0;
    /// Healing and mana: `Value` is a fraction of the maximum.
    bool IsPercent = false;
    brimhold::StackingType StackingType = brimhold::StackingType::UpdateAllEffect;
    int MaxStackCount = 0;
    /// The entity that is summoned.
    int SpawnObjectID = 0;
    /// The name by which modificators address this row.
    std::string UniqueEffectId;
    std::vector<AnyRecord> AdditionalComponents;

    /// Null when the row has no such record.
    template <class T>
    const T* GetComponent() const {
        return FindRecord<T>(AdditionalComponents);
    }

    bool StacksValue() const {
        return StackingType == brimhold::StackingType::AddValue || StackingType == brimhold::StackingType::AddAllValues;
    }

    void GenerateUniqueEffectId();
    /// The entities that `SpawnObjectID` may name.
    static std::vector<const EntityData*> GetFilteredTypeList();

    ENGINE_RECORD(EffectData,
                  (Type, DamageType, Duration, SkipTickOnAply, ParticleEffect, IgnorePower, Value, AdditionalValue,
                   IsPercent, StackingType, MaxStackCount, SpawnObjectID, UniqueEffectId, AdditionalComponents))
};

/// What one delivery adds to the rows that it applies.
struct InGameAdditionalEffectData {
    /// Multiplies damage and life drain when it is above 0.
    float EffectPowerPercent = 0;
};

}  // namespace brimhold
