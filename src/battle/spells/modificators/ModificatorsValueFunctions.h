#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/spells/modificators/ModificatorData.h"
#include "battle/spells/records/SpellData.h"

namespace brimhold {

/// Where a modificator's value lives. A `SpellDataReplaceOnly` one cannot be added to or scaled.
enum class DataType { None, SpellData, EffectData, SpellDataReplaceOnly };

/// Reads and writes the value that each `ModificatorType` stands for. A change that cannot be made is logged, and the
/// spell comes back as it was.
class ModificatorsValueFunctions {
public:
    using RowChange = std::function<void(EffectData&)>;

    static DataType GetDataType(ModificatorType type);
    static float GetValue(ModificatorType type, const SpellData& spellData, const std::string& uniqueId);
    static SpellData SetValue(ModificatorType type, SpellData spellData, float value, const std::string& uniqueId);

    /// The index of the first row with this id.
    static std::optional<int> GetEffectByUniqueId(const SpellData& spellData, const std::string& effectUniqueId);
    static SpellData ModifyEffectData(SpellData spellData, const std::string& uniqueEffectId, const RowChange& change);
    static SpellData ModifyEffectData(SpellData spellData, int effectIndex, const RowChange& change);
    static SpellData AddEffects(SpellData spellData, const std::vector<EffectData>& effects);
    /// Each row takes the place of the spell's row of the same id, or else goes last.
    static SpellData AddOrReplaceEffects(SpellData spellData, const std::vector<EffectData>& effects);
};

}  // namespace brimhold
