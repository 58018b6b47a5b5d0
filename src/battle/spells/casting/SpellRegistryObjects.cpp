/*
 * Finds a spell's scene object in two steps, spell id to registry id to object. No entry quietly
 * gives an empty result; an entry without an object also logs an error.
 */
#include "battle/spells/casting/SpellRegistryObjects.h"

namespace brimhold {

ENGINE_REGISTER(SpellRegistryObjects)

RegistryObject SpellRegistryObjects::GetAdditionalDataForSpell(int spellId) const {
    const std::string* registryId = data.Find(spellId);
    if (!registryId) return {};
    RegistryObject found = ObjectRegistry::GetObject(*registryId);
    if (std::holds_alternative<std::monostate>(found)) Log::Error("ObjectRegistry data is null for spell:{}", spellId);
    return found;
}

}  // namespace brimhold
