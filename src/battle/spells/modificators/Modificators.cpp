/*
 * Collects the changes that sources make to spells and works out the resulting spell.
 * AddModificator and RemoveModificator edit `sources` and then go through Announce, which drops
 * the cached result and tells the listeners. GetModifiedSpellData fills that cache on demand:
 * Modified merges whole effect rows into the design, then groups the remaining changes by type and
 * row and writes one calculated value for each group.
 */
#include "battle/spells/modificators/Modificators.h"

#include "battle/spells/records/SpellDataExtensions.h"

namespace brimhold {

ENGINE_REGISTER(Modificators)

namespace {

using Functions = ModificatorsValueFunctions;
using ModificatorList = std::vector<ModificatorData>;

// Picks one winner among the replacing entries, or nothing if there are none. A single HigherValue
// makes the highest of them all win, even over entries that ask for LowerValue: 3 with
// HigherValue, 5 with LowerValue and 8 with None give 8. The list is a copy, as filtering alters
// it.
std::optional<float> ReplacementOf(ModificatorList modificators) {
    std::erase_if(modificators, [](const ModificatorData& modificator) { return !modificator.Replace; });
    if (modificators.empty()) return std::nullopt;

    const auto anyPrefers = [&](ReplaceType preference) {
        return std::ranges::count(modificators, preference, &ModificatorData::ReplaceResolveType) > 0;
    };
    if (anyPrefers(ReplaceType::HigherValue)) return std::ranges::max(modificators, {}, &ModificatorData::Value).Value;
    if (anyPrefers(ReplaceType::LowerValue)) return std::ranges::min(modificators, {}, &ModificatorData::Value).Value;
    return modificators.front().Value;
}

SpellData Modified(int spellId, const SpellData& design, const ModificatorList& modificators) {
    std::vector<EffectData> rows;
    OrderedMap<ModificatorType, OrderedMap<std::string, ModificatorList>> byValue;
    for (const ModificatorData& modificator : modificators) {
        if (modificator.Type == ModificatorType::FullEffect) {
            rows.insert(rows.end(), modificator.Effects.begin(), modificator.Effects.end());
        } else {
            // An id left on a change that targets no row is ignored, so it cannot split the group.
            const bool changesRow = Functions::GetDataType(modificator.Type) == DataType::EffectData;
            byValue[modificator.Type][changesRow ? modificator.UniqueId : ""].push_back(modificator);
        }
    }

    // Rows go in before values, so a change by row id can find a row that a FullEffect brought.
    SpellData spell = Functions::AddOrReplaceEffects(design, rows);
    for (const auto& [type, byRow] : byValue) {
        const DataType dataType = Functions::GetDataType(type);
        for (const auto& [rowId, group] : byRow) {
            // Every value starts from the design, so the order in which cards were taken does not matter.
            const auto [value, replaced] =
                Modificators::CalculateValue(Functions::GetValue(type, design, rowId), group, dataType);
            // Such a value cannot be added to, so without a replacement the spell keeps its own.
            if (dataType == DataType::SpellDataReplaceOnly && !replaced) {
                Log::Error("The modificator must have replace parameter for {}", spellId);
            } else {
                spell = Functions::SetValue(type, std::move(spell), value, rowId);
            }
        }
    }
    return spell;
}

}  // namespace

void Modificators::AddModificator(const std::string& sourceId, int spellId, std::vector<ModificatorData> modificator) {
    // A source id holds one list for one spell; a second add under it is refused and raises no
    // event.
    if (ContainsSourceId(sourceId)) return Log::Error("Source id for modificator is already exists : {}", sourceId);
    sources[sourceId] = {spellId, std::move(modificator)};
    Announce(OnAddModificator, spellId);
}

void Modificators::RemoveModificator(const std::string& sourceId) {
    if (!ContainsSourceId(sourceId)) return Log::Error("SourceId does not exists : {}", sourceId);
    // Copied out first, because erasing destroys the entry it is read from.
    const int spellId = sources.at(sourceId).spellId;
    sources.erase(sourceId);
    Announce(OnRemoveModificator, spellId);
}

void Modificators::Announce(const Event<int>& change, int spellId) {
    // Must precede the events, or a listener asking for the spell would get the outdated copy.
    cachedSpellData.erase(spellId);
    change.Raise(spellId);
    OnUpdate.Raise();
}

void Modificators::ResetModificators() {
    sources.clear();
    cachedSpellData.clear();
}

SpellData Modificators::GetModifiedSpellData(int spellId) {
    if (const SpellData* cached = cachedSpellData.Find(spellId)) return *cached;
    const SpellData& design = SpellDataExtensions::GetDesignSpellData(spellId);
    const ModificatorList modificators = GetModificators(spellId);
    // An unchanged spell comes straight from the design and takes no place in the cache.
    if (modificators.empty()) return design;
    return cachedSpellData[spellId] = Modified(spellId, design, modificators);
}

std::vector<ModificatorData> Modificators::GetModificators(int spellId) const {
    ModificatorList all;
    for (const auto& [sourceId, source] : sources) {
        if (source.spellId == spellId) all.insert(all.end(), source.modificators.begin(), source.modificators.end());
    }
    return all;
}

std::vector<ModificatorData> Modificators::GetModificators(int spellId, ModificatorType type) const {
    ModificatorList list = GetModificators(spellId);
    std::erase_if(list, [type](const ModificatorData& modificator) { return modificator.Type != type; });
    return list;
}

Modificators::Calculation Modificators::CalculateValue(float value, const std::vector<ModificatorData>& modificators,
                                                       DataType dataType) {
    const std::optional<float> replacement = ReplacementOf(modificators);
    value = replacement.value_or(value);
    if (dataType == DataType::SpellDataReplaceOnly) return {value, replacement.has_value()};

    float flat = 0;
    float fraction = 0;
    for (const ModificatorData& modificator : modificators) {
        if (!modificator.Replace) (modificator.IsPercent ? fraction : flat) += modificator.Value;
    }
    // A value of 10 with two flat 5s and two fractions of 0.5 gives (10 + 10) * 2 = 40; scaling
    // twice would give 45.
    return {(value + flat) * (1 + fraction), replacement.has_value()};
}

}  // namespace brimhold
