/*
 * Maps modificator types to a getter and a setter on SpellData through one constant table.
 * GetDataType, GetValue and SetValue look the type up with FunctionsOf and fall back to a neutral
 * result when it has no entry. The other functions find, change, replace and append effect rows. A
 * spell to be changed is taken and returned by value, so the caller must keep the returned copy.
 */
#include "battle/spells/modificators/ModificatorsValueFunctions.h"

namespace brimhold {
namespace {

using RowId = const std::string&;

// One table entry. The accessors are plain function pointers and cannot capture anything; what
// they need comes in as arguments or template parameters.
struct Functions {
    ModificatorType type;
    DataType dataType;
    float (*get)(const SpellData&, RowId);
    void (*set)(SpellData&, float, RowId);
};

// `Field` is a template argument because a lambda that captured it would not convert to a function
// pointer.
template <auto Field>
constexpr Functions OfSpell(ModificatorType type) {
    return {type, DataType::SpellData, [](const SpellData& spell, RowId) { return spell.*Field; },
            [](SpellData& spell, float value, RowId) { spell.*Field = value; }};
}

template <auto Field>
constexpr Functions OfRow(ModificatorType type) {
    return {type, DataType::EffectData,
            [](const SpellData& spell, RowId id) {
                const std::optional<int> index = ModificatorsValueFunctions::GetEffectByUniqueId(spell, id);
                // A missing row reads as 0 without a log entry; writing to it is what gets
                // reported.
                return index ? spell.Effects[*index].*Field : 0;
            },
            [](SpellData& spell, float value, RowId id) {
                const auto change = [value](EffectData& row) { row.*Field = value; };
                spell = ModificatorsValueFunctions::ModifyEffectData(std::move(spell), id, change);
            }};
}

float Zero(const SpellData&, RowId) {
    return 0;
}

void SetAttackType(SpellData& spell, float value, RowId) {
    // The number is cut to a whole one, so 2.9 selects the attack type numbered 2. A number
    // without an enum name is logged and the old type stays.
    const auto attackType = static_cast<SpellAttackType>(TruncateToInt(value));
    if (EnumName(attackType).empty()) return Log::Error("wrong attack modificator for spell");
    spell.AttackType = attackType;
}

// Fractions are lost where the field is an integer: 2 targets grown by 0.4 come to 2.8 and are
// stored as 2. FullEffect has an entry that does nothing, so looking it up logs no error; its rows
// go through AddOrReplaceEffects.
constexpr Functions functions[] = {
    OfSpell<&SpellData::Duration>(ModificatorType::SpellDataDuration),
    OfSpell<&SpellData::Cooldown>(ModificatorType::SpellDataCooldown),
    OfRow<&EffectData::Value>(ModificatorType::EffectDataValue),
    OfRow<&EffectData::Duration>(ModificatorType::EffectDataDuration),
    {ModificatorType::SpellDataAttackType, DataType::SpellDataReplaceOnly, Zero, SetAttackType},
    {ModificatorType::SpellDataTargetsCount, DataType::SpellData,
     [](const SpellData& spell, RowId) { return static_cast<float>(spell.TargetsCount); },
     [](SpellData& spell, float value, RowId) { spell.TargetsCount = TruncateToInt(value); }},
    {ModificatorType::SpellZoneRadius, DataType::SpellData,
     [](const SpellData& spell, RowId) { return spell.SpellZoneData.RadiusOrRange; },
     [](SpellData& spell, float value, RowId) { spell.SpellZoneData.RadiusOrRange = value; }},
    {ModificatorType::FullEffect, DataType::None, Zero, [](SpellData&, float, RowId) {}},
};

const Functions* FunctionsOf(ModificatorType type) {
    const auto found = std::ranges::find(functions, type, &Functions::type);
    // The pointer leads into the constant table, so it stays valid for the whole run.
    if (found != std::end(functions)) return found;
    Log::Error("Missing modificator functions {}", EnumName(type));
    return nullptr;
}

}  // namespace

DataType ModificatorsValueFunctions::GetDataType(ModificatorType type) {
    const Functions* found = FunctionsOf(type);
    return found ? found->dataType : DataType::None;
}

float ModificatorsValueFunctions::GetValue(ModificatorType type, const SpellData& spellData,
                                           const std::string& uniqueId) {
    const Functions* found = FunctionsOf(type);
    return found ? found->get(spellData, uniqueId) : 0;
}

SpellData ModificatorsValueFunctions::SetValue(ModificatorType type, SpellData spellData, float value,
                                               const std::string& uniqueId) {
    if (const Functions* found = FunctionsOf(type)) found->set(spellData, value, uniqueId);
    return spellData;
}

std::optional<int> ModificatorsValueFunctions::GetEffectByUniqueId(const SpellData& spellData,
                                                                   const std::string& effectUniqueId) {
    const auto row = std::ranges::find(spellData.Effects, effectUniqueId, &EffectData::UniqueEffectId);
    if (row == spellData.Effects.end()) return std::nullopt;
    return static_cast<int>(row - spellData.Effects.begin());
}

SpellData ModificatorsValueFunctions::ModifyEffectData(SpellData spellData, const std::string& uniqueEffectId,
                                                       const RowChange& change) {
    // The index is found before the spell is moved on, and moving keeps the order of the rows, so
    // it still fits.
    if (const std::optional<int> index = GetEffectByUniqueId(spellData, uniqueEffectId)) {
        return ModifyEffectData(std::move(spellData), *index, change);
    }
    Log::Error("UniqueEffectId not exists {}", uniqueEffectId);
    return spellData;
}

SpellData ModificatorsValueFunctions::ModifyEffectData(SpellData spellData, int effectIndex, const RowChange& change) {
    // With an index out of range, `change` is not called.
    if (HasIndex(spellData.Effects, effectIndex)) {
        change(spellData.Effects[effectIndex]);
    } else {
        Log::Error("The spell has no effect row {}", effectIndex);
    }
    return spellData;
}

SpellData ModificatorsValueFunctions::AddEffects(SpellData spellData, const std::vector<EffectData>& effects) {
    spellData.Effects.insert(spellData.Effects.end(), effects.begin(), effects.end());
    return spellData;
}

SpellData ModificatorsValueFunctions::AddOrReplaceEffects(SpellData spellData, const std::vector<EffectData>& effects) {
    std::vector<EffectData> added;
    for (const EffectData& row : effects) {
        if (row.UniqueEffectId.empty()) {
            Log::Error("UniqueEffectId is empty");
        } else if (const std::optional<int> index = GetEffectByUniqueId(spellData, row.UniqueEffectId)) {
            // The whole row is overwritten, not merged field by field.
            spellData.Effects[*index] = row;
        } else {
            // Held back until the loop ends, so each lookup sees only the spell's own rows. Rows a
            // and b changed by b and c end as a, the new b, c.
            added.push_back(row);
        }
    }
    return AddEffects(std::move(spellData), added);
}

}  // namespace brimhold
