#pragma once

#include <string>
#include <vector>

#include "battle/spells/modificators/ModificatorsValueFunctions.h"

namespace brimhold {

/// The changes that cards have made to the spells of one unit or building. Each source brings a list for one spell;
/// the spell that results is worked out when first asked for, and kept until its sources change.
class Modificators : public Component {
public:
    struct Calculation {
        float value;
        bool replaced;
    };

    /// With the spell's id.
    Event<int> OnAddModificator;
    Event<int> OnRemoveModificator;
    Event<> OnUpdate;

    void AddModificator(const std::string& sourceId, int spellId, std::vector<ModificatorData> modificator);
    void RemoveModificator(const std::string& sourceId);
    bool ContainsSourceId(const std::string& sourceId) const { return sources.contains(sourceId); }
    void ResetModificators();

    SpellData GetModifiedSpellData(int spellId);
    /// In the order of their sources.
    std::vector<ModificatorData> GetModificators(int spellId) const;
    std::vector<ModificatorData> GetModificators(int spellId, ModificatorType type) const;

    /// Replaces first, then adds the flat values, then scales once by the sum of the fractions.
    static Calculation CalculateValue(float value, const std::vector<ModificatorData>& modificators, DataType dataType);

private:
    struct Source {
        int spellId = 0;
        std::vector<ModificatorData> modificators;
    };

    void Announce(const Event<int>& change, int spellId);

    OrderedMap<std::string, Source> sources;
    OrderedMap<int, SpellData> cachedSpellData;

    ENGINE_COMPONENT(Modificators, Component, ())
};

}  // namespace brimhold
